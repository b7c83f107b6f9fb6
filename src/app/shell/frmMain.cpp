/*
 * The main window: a fixed-size frame with a background picture, a two-panel status bar, and the
 * menu bar built by crearMenus, whose actions each call one handler. Most handlers set gral.gModo
 * where the next form needs it, then open that form modally through abrirModal. Leaving goes
 * through salir, which closes the database and ends the program. mSaliendo lets closeEvent skip
 * the question when the Saír item has already asked. closeEvent also refuses to close while a
 * DialogoAvance is running.
 */
#include "app/shell/frmMain.h"

#include "app/exchange/DialogoAvance.h"
#include "app/exchange/frmExportar.h"
#include "app/queries/frmConResultados.h"
#include "app/queries/frmConsulta.h"
#include "app/register/frmDatosPersona.h"
#include "app/shell/Arranque.h"
#include "app/shell/Imagenes.h"
#include "app/shell/frmAcercaDe.h"
#include "app/shell/frmImpUltCuestionario.h"
#include "app/shell/frmImprimir.h"
#include "app/shell/frmMantPasswd.h"
#include "exchange/Avance.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "print/QtPrinter.h"
#include "sesion/BorrarCuestionarios.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

namespace lumven {

namespace {

// Gets form W from ui::Carga with padre as its parent, then shows it modally.
template <class W> void abrirModal(QWidget *padre) {
    ui::mostrarModal(ui::Carga<W>::ensureLoaded(padre));
}

// The client area: the background colour and the background picture from the top left corner.
class Fondo : public QWidget {
  public:
    // The picture is read once, when the area is built. Auto-fill paints the palette colour set in
    // cargar underneath it.
    explicit Fondo(QWidget *pai) : QWidget(pai), imaxe_(fondoPrincipal()) { setAutoFillBackground(true); }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // Drawn at its own size from the corner; whatever it does not cover shows the background
        // colour.
        p.drawImage(QPoint(0, 0), imaxe_);
    }

  private:
    QImage imaxe_;
};

} // namespace

frmMain::frmMain()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("LUMVEN - Sistema de asesoramento para a Orientación Profesional"));
    setWindowIcon(iconoLumven());
    setFixedSize(tw(11880), tw(8595));
    setCentralWidget(new Fondo(this));

    staEstado = new QStatusBar(this);
    staEstado->setObjectName(QStringLiteral("staEstado"));
    staEstado->setSizeGripEnabled(false);
    staEstado->setFixedHeight(tw(375));
    mPanel1 = new QLabel(staEstado);
    mPanel1->setObjectName(QStringLiteral("Panel1"));
    mPanel2 = new QLabel(staEstado);
    mPanel2->setObjectName(QStringLiteral("Panel2"));
    for (QLabel *p : {mPanel1, mPanel2})
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stretch factors 3 and 2 split the bar's width 3:2 between the two panels.
    staEstado->addWidget(mPanel1, 3);
    staEstado->addWidget(mPanel2, 2);
    setStatusBar(staEstado);

    crearMenus();
}

void frmMain::crearMenus() {
    QMenuBar *barra = menuBar();
    // Gives both the menu and the action that opens it the same object name, so
    // item("mnuImportar") finds that action.
    auto submenu = [](auto *pai, const char *nome, const QString &texto) {
        QMenu *m = pai->addMenu(texto);
        m->setObjectName(QLatin1String(nome));
        m->menuAction()->setObjectName(QLatin1String(nome));
        return m;
    };
    // Each named action is what item(), and through it the guest list in frmPassword, looks up; it
    // triggers exactly one handler.
    auto accion = [this](auto *menu, const char *nome, const QString &texto, void (frmMain::*f)()) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, f);
    };
    // Separators are named too ("mnuLinea(0)"), so they can be found like any other child.
    auto separador = [](QMenu *menu, const char *nome) {
        menu->addSeparator()->setObjectName(QLatin1String(nome));
    };

    QMenu *arquivo = submenu(barra, "mnuArquivo", QStringLiteral("&Arquivo"));
    QMenu *importar = submenu(arquivo, "mnuImportar", QStringLiteral("&Importar"));
    accion(importar, "mnuImpCuestionarios", QStringLiteral("Importar datos dos cuestionarios LUMVEN"),
           &frmMain::mnuImpCuestionarios_Click);
    accion(importar, "mnuImpAlumnos", QStringLiteral("Importar datos dos a&lumnos (KAVI)"),
           &frmMain::mnuImpAlumnos_Click);
    QMenu *exportar = submenu(arquivo, "mnuExportar", QStringLiteral("&Exportar"));
    accion(exportar, "mnuExpTodosCompleto", QStringLiteral("Exportar da&tos LUMVEN (completo)"),
           &frmMain::mnuExpTodosCompleto_Click);
    accion(exportar, "mnuExpTodoAnonimo", QStringLiteral("Exportar &datos LUMVEN (anónimo)"),
           &frmMain::mnuExpTodoAnonimo_Click);
    separador(arquivo, "mnuLinea(0)");
    QMenu *imprimir = submenu(arquivo, "mnuImprimir", QStringLiteral("&Imprimir"));
    accion(imprimir, "mnuSelecImpresora", QStringLiteral("&Seleccionar impresora"),
           &frmMain::mnuSelecImpresora_Click);
    accion(imprimir, "mnuImprimirCuestionario", QStringLiteral("Cuestionario &Baleiro"),
           &frmMain::mnuImprimirCuestionario_Click);
    accion(imprimir, "mnuImprimirUltCuest", QStringLiteral("&Último Cuestionario"),
           &frmMain::mnuImprimirUltCuest_Click);
    separador(arquivo, "mnuLinea2");
    accion(arquivo, "mnuSalir", QStringLiteral("&Saír"), &frmMain::mnuSalir_Click);

    QMenu *ferramentas = submenu(barra, "mnuFerramentas", QStringLiteral("&Ferramentas"));
    accion(ferramentas, "mnuCuestionarios", QStringLiteral("Busca/&Modificación/Novo"),
           &frmMain::mnuCuestionarios_Click);
    separador(ferramentas, "mnuLinea3");
    QMenu *consultas = submenu(ferramentas, "mnuConsultas", QStringLiteral("&Consultas"));
    accion(consultas, "mnuNumAlumnos", QStringLiteral("Consultas do &número de alumnos "),
           &frmMain::mnuNumAlumnos_Click);
    accion(consultas, "mnuConResultados", QStringLiteral("Consultas dos &resultados obtidos"),
           &frmMain::mnuConResultados_Click);
    separador(ferramentas, "mnuLinea4");
    accion(ferramentas, "mnuBorrar", QStringLiteral("&Borrar cuestionarios..."), &frmMain::mnuBorrar_Click);
    separador(ferramentas, "mnuLinea1");
    accion(ferramentas, "mnuMantPasswd", QStringLiteral("&Administración de usuarios"),
           &frmMain::mnuMantPasswd_Click);

    // "Acerca de" is an action placed straight on the menu bar, with no submenu.
    accion(barra, "mnuAcerca", QStringLiteral("&Acerca de ..."), &frmMain::mnuAcerca_Click);
}

void frmMain::cargar() {
    Centrar_Formulario(*this);
    // The colour goes on the window and on the central widget, because Fondo fills its own
    // background.
    for (QWidget *w : {static_cast<QWidget *>(this), centralWidget()})
        ui::ponerColorFondo(w, QColor(239, 239, 239));
}

frmMain *frmMain::instancia() {
    return ui::Carga<frmMain>::instancia();
}

QAction *frmMain::item(const QString &nombre) const {
    // findChild searches every descendant, so items nested in submenus are found too. An unknown
    // name gives nullptr.
    return findChild<QAction *>(nombre);
}

void frmMain::ponerEstado(const QString &panel1, const QString &panel2) {
    mPanel1->setText(panel1);
    mPanel2->setText(panel2);
}

QString frmMain::panel(int n) const {
    // Any n other than 1 or 2 gives an empty string.
    return n == 1 ? mPanel1->text() : n == 2 ? mPanel2->text() : QString();
}

void frmMain::mnuImpCuestionarios_Click() {
    // All four import and export items open the same frmExportar form; only the gral.gModo set
    // first differs between them.
    gral.gModo = modo::ImportarCuestionarios;
    abrirModal<frmExportar>(this);
}

void frmMain::mnuImpAlumnos_Click() {
    gral.gModo = modo::ImportarAlumnos;
    abrirModal<frmExportar>(this);
}

void frmMain::mnuExpTodosCompleto_Click() {
    gral.gModo = modo::ExportarCompleto;
    abrirModal<frmExportar>(this);
}

void frmMain::mnuExpTodoAnonimo_Click() {
    gral.gModo = modo::ExportarAnonimo;
    abrirModal<frmExportar>(this);
}

void frmMain::mnuSelecImpresora_Click() {
    // Every error is ignored; cancelling changes nothing.
    try {
        print::configurarImpresora(this);
    } catch (...) {
    }
}

void frmMain::mnuImprimirCuestionario_Click() {
    abrirModal<frmImprimir>(this);
}

void frmMain::mnuImprimirUltCuest_Click() {
    // An empty student name in gral.gUlt means there is no questionnaire to reprint, so the
    // warning shows instead of the dialog.
    if (gral.gUlt.gAlumno.Nombre.isEmpty()) {
        ui::MessageBox::aviso(QStringLiteral("Non hai ningún cuestionario seleccionado"),
                              ui::Icono::Exclamacion, QStringLiteral("LUMVEN"));
        return;
    }
    abrirModal<frmImpUltCuestionario>(this);
}

void frmMain::mnuCuestionarios_Click() {
    // The personal-data form opens in Nuevo mode from this item.
    gral.gModo = modo::Nuevo;
    abrirModal<frmDatosPersona>(this);
}

void frmMain::mnuNumAlumnos_Click() {
    abrirModal<consultas::frmConsulta>(this);
}

void frmMain::mnuConResultados_Click() {
    abrirModal<consultas::frmConResultados>(this);
}

void frmMain::mnuBorrar_Click() {
    // Nothing is deleted unless the user confirms.
    if (!preguntarBorrarCuestionarios(windowTitle()))
        return;
    Borrado borrado;
    {
        // The deletion and the compaction of a large file take a while: the wait cursor, and the
        // progress as the file's pages are read and written, shown at once.
        DialogoAvance avance(this, QStringLiteral("Borrando os cuestionarios..."), true);
        // The dialog and latexo are destroyed in reverse order at the end of this block, before
        // the result is reported.
        exchange::LatexoSqlite latexo(gral.gBD, &avance);
        // Each (done, total) step of the deletion is passed on to the progress dialog.
        borrado = borrarCuestionarios([&avance](int feito, int total) { avance.paso(feito, total); });
    }
    avisarBorrado(borrado, windowTitle()); // once the progress has gone
}

void frmMain::mnuMantPasswd_Click() {
    abrirModal<frmMantPasswd>(this);
}

void frmMain::mnuAcerca_Click() {
    abrirModal<frmAcercaDe>(this);
}

bool frmMain::preguntarSalida() {
    // Only Aceptar counts as yes; any other answer keeps the program open.
    return ui::MessageBox::pregunta(QStringLiteral("¿Desexa realmente saír da aplicación?"), windowTitle()) ==
           ui::Respuesta::Aceptar;
}

void frmMain::salir() {
    // Set first, so the close() that mnuSalir_Click issues next is accepted by closeEvent without
    // asking again.
    mSaliendo = true;
    Cerrar_Base_Datos();
    Terminar_Programa(0);
}

void frmMain::mnuSalir_Click() {
    if (!preguntarSalida())
        return;
    salir();
    // Reaches closeEvent, which sees mSaliendo and accepts at once.
    close();
}

void frmMain::closeEvent(QCloseEvent *e) {
    // A close asked for while a long piece of work runs is dropped: the work cannot stop halfway,
    // and the program stays where it was once the work ends.
    if (DialogoAvance::enCurso() > 0) {
        e->ignore();
        return;
    }
    // A close from the title bar or the system asks first; declining keeps the window open.
    if (!mSaliendo && !preguntarSalida()) {
        e->ignore();
        return;
    }
    // When the Saír item already ran salir, it is not run a second time.
    if (!mSaliendo)
        salir();
    e->accept();
}

} // namespace lumven
