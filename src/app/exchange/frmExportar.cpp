/*
 * A fixed-size dialog in which a person picks a file, then runs one of four operations chosen by
 * gral.gModo: the anonymous or complete export, the KAVI student import, or the questionnaire
 * merge. Three lists are chained by signals: the drive sets the directory, the directory sets the
 * file list, and a click on a file fills the name box. cargar must run before the window is shown,
 * because it sets the title, the extension label and the delete checkbox from gModo. Each
 * operation runs under a DialogoAvance scoped to a try block, so the progress and the wait cursor
 * are gone before any result box. Success unloads the window through ui::Carga.
 */
#include "app/exchange/frmExportar.h"

#include "app/exchange/DialogoAvance.h"
#include "exchange/Exportacion.h"
#include "exchange/FusionCuestionarios.h"
#include "exchange/ImportacionAlumnos.h"
#include "exchange/Rutas.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "sesion/BorrarCuestionarios.h"
#include "widgets/files/ListasFicheros.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace lumven {

namespace {

// Joins the heading with the file name and every stored bad line, adding one "... e N liñas máis."
// line when maisFaltas counts lines not stored; two stored lines and maisFaltas 3 give three lines
// under the heading.
QString textoFaltas(const QString &ficheiro, const exchange::ListaKavi &lista) {
    QStringList linas = lista.faltas;
    if (lista.maisFaltas > 0)
        linas << QStringLiteral("... e %1 liñas máis.").arg(lista.maisFaltas);
    return QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n")
               .arg(ficheiro) +
           linas.join(QLatin1Char('\n'));
}

} // namespace

frmExportar::frmExportar(QWidget *padre)
    : QDialog(padre,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmExportar"));
    // Width and height are fixed, matching the fixed-size hint above, so the layout placed below
    // never has to reflow.
    setFixedSize(tw(7515), tw(4230));

    Unidad = new files::ListaUnidades(this);
    Unidad->setObjectName(QStringLiteral("Unidad"));
    ui::colocar(Unidad, 360, 240, 3735, 315);
    Directorio = new files::ListaDirectorios(this);
    Directorio->setObjectName(QStringLiteral("Directorio"));
    ui::colocar(Directorio, 360, 720, 3735, 1890);
    Ficheros = new files::ListaFicheros(this);
    Ficheros->setObjectName(QStringLiteral("Ficheros"));
    ui::colocar(Ficheros, 4200, 240, 3015, 2430);

    lblBD = ui::etiqueta(this, "lblBD", QStringLiteral("Indique o nome da base de datos da copia"),
                         twips(360, 2880, 4095, 255));
    lblBD->setForegroundRole(QPalette::WindowText);
    txtBDCopia = ui::caja(this, "txtBDCopia", twips(4200, 2760, 2415, 375));
    lbltipo = ui::etiqueta(this, "lbltipo", QStringLiteral(".mdb"), twips(6720, 2880, 615, 255));
    lbltipo->setForegroundRole(QPalette::WindowText);
    chkBorrar = new QCheckBox(QStringLiteral("Borrar tódolos datos antes da importación"), this);
    chkBorrar->setObjectName(QStringLiteral("chkBorrar"));
    ui::colocar(chkBorrar, 360, 3360, 4215, 255);

    const QFont letraBotons = ui::fuenteSansSerif(9.75);
    cmdAceptar =
        ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), twips(4680, 3480, 1215, 495), letraBotons);
    cmdCancelar = ui::boton(this, "cmdCancelar", QStringLiteral("&Cancelar"), twips(6000, 3480, 1215, 495),
                            letraBotons);
    // Neither button becomes a default, so Return typed in the name box presses neither of them.
    for (QPushButton *b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);

    connect(Unidad, &files::ListaUnidades::unidadCambiada, this, &frmExportar::Unidad_Change);
    connect(Directorio, &files::ListaDirectorios::pathCambiado, this, &frmExportar::Directorio_Change);
    connect(Ficheros, &files::ListaFicheros::ficheroPulsado, this, &frmExportar::Ficheros_Click);
    connect(txtBDCopia, &QLineEdit::textChanged, this, &frmExportar::txtBDCopia_Change);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmExportar::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmExportar::cmdCancelar_Click);
}

void frmExportar::cargar() {
    Centrar_Formulario(*this);
    struct Modo {
        int modo;
        const char *titulo;
        const char *tipo;
        bool borrar;
    };
    // Each mode gives the title, the extension shown in lbltipo (later appended to the chosen
    // path), and whether the delete checkbox shows, which only the two imports do; a gModo missing
    // from the table leaves all three untouched.
    static const Modo modos[] = {
        {modo::ExportarAnonimo, "Exporta-los datos dos cuestionarios LUMVEN de forma anónima", ".mdb", false},
        {modo::ExportarCompleto, "Exporta-los datos dos cuestionarios LUMVEN", ".mdb", false},
        {modo::ImportarAlumnos, "Importa-los datos de alumnos do KAVI", ".txt", true},
        {modo::ImportarCuestionarios, "Importa-los datos dos cuestionarios LUMVEN", ".mdb", true},
    };
    for (const Modo &m : modos)
        if (m.modo == gral.gModo) {
            setWindowTitle(QString::fromUtf8(m.titulo));
            lbltipo->setText(QLatin1String(m.tipo));
            chkBorrar->setVisible(m.borrar);
        }
    // The drive list and the directory list both start at the user's home directory.
    const QString casa = QDir::homePath();
    Unidad->ponerUnidadDe(casa);
    Directorio->setPath(casa);
    txtBDCopia->setFocus(); // a name typed at once goes into the name box
}

void frmExportar::Unidad_Change(const QString &raiz) {
    Directorio->setPath(raiz);
}

void frmExportar::Directorio_Change(const QString &ruta) {
    Ficheros->setPath(ruta);
}

void frmExportar::Ficheros_Click(const QString &nome) {
    txtBDCopia->setText(nome);
}

// Cuts the name at its first dot, because the extension comes from lbltipo: "datos.mdb" typed or
// clicked becomes "datos". The setText re-emits textChanged, but the new text has no dot, so the
// second call changes nothing.
void frmExportar::txtBDCopia_Change(const QString &texto) {
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        txtBDCopia->setText(texto.left(punto));
}

// While an operation runs, the press does nothing; reject routes Escape here too, so the window
// cannot close under the work.
void frmExportar::cmdCancelar_Click() {
    if (mOcupada)
        return;
    pechar();
}

void frmExportar::reject() {
    cmdCancelar_Click();
}

// Unloads through ui::Carga instead of only hiding; every success path and "&Cancelar" end here.
void frmExportar::pechar() {
    ui::Carga<frmExportar>::unload();
}

void frmExportar::cmdAceptar_Click() {
    // The progress dialog lets events through while the work runs: no second press meanwhile.
    if (mOcupada)
        return;
    mOcupada = true;
    // The guard clears mOcupada on every way out of this method: the invalid-name return, each
    // operation's own returns, and a thrown exception.
    const auto libre = qScopeGuard([this] { mOcupada = false; });
    const QString nome = txtBDCopia->text();
    if (!exchange::nomeValido(nome)) {
        ui::MessageBox::aviso(QStringLiteral("Indique o nome do ficherio, sen \"/\"."),
                              ui::Icono::Exclamacion, windowTitle());
        return;
    }
    // gRutaCopia keeps the path without its extension, which the messages then append themselves;
    // the file actually opened is ficheiro, with lbltipo's extension added.
    gral.gRutaCopia = exchange::unirRuta(Directorio->path(), nome);
    const QString ficheiro = exchange::ficheiroConExtension(gral.gRutaCopia, lbltipo->text());
    switch (gral.gModo) {
    case modo::ExportarAnonimo:
    case modo::ExportarCompleto:
        exportar(ficheiro, gral.gModo == modo::ExportarAnonimo);
        break;
    case modo::ImportarAlumnos:
        importarAlumnos(ficheiro);
        break;
    case modo::ImportarCuestionarios:
        importarCuestionarios(ficheiro);
        break;
    default:
        break;
    }
}

// A path that exists but is not a regular file, such as a directory, gets its own message,
// distinct from a path that is absent.
bool frmExportar::ficheiroExiste(const QString &ficheiro) {
    const QFileInfo f(ficheiro);
    if (f.isFile())
        return true;
    ui::MessageBox::aviso(
        QStringLiteral("O ficherio ") + gral.gRutaCopia + lbltipo->text() +
            (f.exists() ? QStringLiteral(" non é un ficherio ordinario.") : QStringLiteral(" non existe.")),
        ui::Icono::Stop, windowTitle());
    return false;
}

// The destination is checked before the overwrite question, so a database error shows without
// asking first.
void frmExportar::exportar(const QString &ficheiro, bool anonima) {
    const QString titulo = windowTitle();
    const QString frase = QStringLiteral(" lendo datos dos alumnos.");
    try {
        exchange::comprobarDestino(gral.gBD, ficheiro);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, frase, titulo);
        return;
    }
    // Only an existing file prompts, and any answer but Aceptar returns without writing anything.
    if (QFileInfo::exists(ficheiro) &&
        ui::MessageBox::pregunta(QStringLiteral("O ficherio ") + gral.gRutaCopia +
                                     QStringLiteral(".mdb xa existe. ¿Desexa grabalo de todas maneiras?"),
                                 titulo) != ui::Respuesta::Aceptar)
        return;
    try {
        DialogoAvance avance(this, QStringLiteral("Copiando a base de datos..."));
        exchange::exportarBaseDatos(gral.gBD, ficheiro, anonima, &avance);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, frase, titulo);
        return;
    }
    QString texto = QStringLiteral("A nova base de datos ") + gral.gRutaCopia +
                    QStringLiteral(".mdb foi xerada correctamente.");
    if (anonima)
        texto += QStringLiteral("\nForon copiados tódolos datos da base de datos orixinal agás os DNI e os "
                                "nomes dos alumnos.");
    ui::MessageBox::aviso(texto, ui::Icono::Informacion, titulo);
    pechar();
}

// Ends in one of four boxes: a database error, an import error reporting zero loaded, a list with
// bad lines (nothing loaded), or the loaded count; only the last closes the window.
void frmExportar::importarAlumnos(const QString &ficheiro) {
    const QString titulo = windowTitle();
    const QString frase = QStringLiteral(" lendo datos dos alumnos.");
    if (!ficheiroExiste(ficheiro))
        return;
    // The dialog and the cursor are gone before any box shows.
    exchange::ListaKavi lista;
    try {
        DialogoAvance avance(this, QStringLiteral("Cargando os alumnos..."));
        lista = exchange::importarListaKavi(gral.gBD, ficheiro, &avance);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, frase, titulo);
        return;
    } catch (const exchange::ErroImportacion &e) {
        // The import error carries the student whose values the table refused, when there is one,
        // and that student is named as repeated.
        QString texto = textoErrorBD(e.erro, frase);
        if (const auto &a = e.alumno) // only where the table refused that student's values
            texto += QStringLiteral("\n\nALUMNO REPETIDO:  ") + a->Apel1 + QLatin1Char(' ') + a->Apel2 +
                     QStringLiteral(", ") + a->Nombre + QLatin1Char('.');
        ui::MessageBox::aviso(texto + QStringLiteral("\n\nForon cargados 0 alumnos de forma correcta."),
                              ui::Icono::Exclamacion, titulo);
        return;
    }
    // A list that is not correcta reports its bad lines, and the window stays open so another file
    // can be chosen.
    if (!lista.correcta()) {
        ui::MessageBox::aviso(textoFaltas(ficheiro, lista), ui::Icono::Exclamacion, titulo);
        return;
    }
    ui::MessageBox::aviso(QStringLiteral("Foron cargados %1 alumnos de forma correcta.").arg(lista.alumnos),
                          ui::Icono::Informacion, titulo);
    pechar();
}

void frmExportar::importarCuestionarios(const QString &ficheiro) {
    const QString titulo = windowTitle();
    if (!ficheiroExiste(ficheiro))
        return;
    // The checkbox is read before the work starts, so the choice cannot change midway.
    const bool borrar = chkBorrar->isChecked();
    bool feito = false;
    Borrado borrado;
    try {
        // From "&Aceptar" on, the checks of the other file included. With the deletion, one bar
        // moves through it and then through the merge.
        DialogoAvance avance(this, QStringLiteral("Cargando os cuestionarios..."));
        // Both Tramo objects drive the same bar: the deletion's takes the bounds 0 and 1, the
        // merge's 1 and 4, each out of 4.
        exchange::Tramo tramoBorrado(avance, 0, 1, 4), tramoFusion(avance, 1, 4, 4);
        // Called by fusionarCuestionarios before merging; returning true lets the merge go on. The
        // question is asked under a Pausa, which hides the bar and shows the normal cursor; the
        // inner block ends the Pausa before the deletion starts, so the bar is back while rows are
        // deleted.
        const auto antes = [&] {
            if (!borrar)
                return true;
            {
                const DialogoAvance::Pausa pausa(avance);
                if (!preguntarBorrarCuestionarios(titulo))
                    return true; // the merge goes on without the deletion
            }
            borrado = borrarCuestionarios([&tramoBorrado](int f, int total) { tramoBorrado.paso(f, total); });
            // A deletion that did not finish returns false, which leaves feito false, and
            // avisarBorrado reports it once the progress is gone.
            return borrado.feito;
        };
        // Without the deletion, the merge reports straight to avance; with it, the merge goes
        // through tramoFusion so the bar carries on past the deletion's part.
        feito = exchange::fusionarCuestionarios(
            gral.gBD, ficheiro, antes, borrar ? static_cast<exchange::Avance *>(&tramoFusion) : &avance);
    } catch (const db::DbError &e) {
        // This box uses its own fixed title instead of the window's, unlike the other error paths
        // here.
        ui::MessageBox::aviso(QStringLiteral("Error Nº ") + QString::number(e.number) +
                                  QStringLiteral(" en la apertura /carga de la base de datos") +
                                  QStringLiteral("\n\r") + e.description,
                              ui::Icono::Stop, QStringLiteral("Abrir base de datos"));
        return;
    }
    if (!feito) { // the deletion failed: it says so once the progress has gone
        avisarBorrado(borrado, titulo);
        return;
    }
    ui::MessageBox::aviso(
        QStringLiteral("Foron cargados correctamente tódolos datos da base de datos indicada."),
        ui::Icono::Informacion, titulo);
    pechar();
}

} // namespace lumven
