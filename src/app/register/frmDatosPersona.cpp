/*
 * Runs the register window, where a student is searched for, shown, created or edited together
 * with one questionnaire, which is then handed to the first step. A search fills gral.gAlumno and
 * shows either that student's questionnaire dates or, for several students, a list of them, from
 * which Elixir repeats the search exactly. Novo, Modificar and Borrar act on the selected date
 * once comprobarAcceso has set gral.gAcceso, possibly through frmBloqueo, and they continue in
 * callbacks. An edit unlocks the data panel until Aceptar validates, checks the key and saves;
 * grabar then resets the shared questionnaire state, unloads the step windows and this window, and
 * opens the aptitudes step.
 */
#include "app/register/frmDatosPersona.h"

#include "model/Limites.h"

#include "app/register/Controles.h"
#include "app/register/frmBloqueo.h"
#include "app/register/frmLovs.h"
#include "db/Database.h"
#include "model/Edad.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/TextoLimpo.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace lumven {

using ui::Icono;
using ui::MessageBox;
using ui::Respuesta;

namespace {

const QString kTitulo = QStringLiteral("Alumnos e cuestionarios dos alumnos");

// A box's text as the register keeps it: no control characters, no blanks around it.
QString tomado(const QLineEdit *c) {
    return sinControles(c->text()).trimmed();
}

} // namespace

frmDatosPersona::frmDatosPersona() {
    construir();
}

void frmDatosPersona::construir() {
    setObjectName(QStringLiteral("frmDatosPersona"));
    setWindowTitle(kTitulo);
    ui::prepararVentana(*this, 8430, 8070);

    // Search panel
    pnlDatosBusq = ui::control<QFrame>(this, "pnlDatosBusq", twips(120, 0, 5655, 1500));
    pnlDatosBusq->setFrameShape(QFrame::Panel);
    pnlDatosBusq->setFrameShadow(QFrame::Raised);
    // Every search option is 3000 by 375 twips at the panel's left; only the top changes.
    auto opcion = [&](const char *nombre, const QString &texto, int arriba) {
        auto *o = ui::control<QRadioButton>(pnlDatosBusq, nombre, twips(120, arriba, 3000, 375));
        o->setText(texto);
        return o;
    };
    optDNI = opcion("optDNI", QStringLiteral("Busca polo D.N.I. do alumno"), 120);
    txtDNI = ui::caja(pnlDatosBusq, "txtDNI", twips(3255, 120, 2300, 285), limites::kDni);
    optCodigo = opcion("optCodigo", QStringLiteral("Busca polo código do alumno"), 480);
    txtCodAlumno = ui::caja(pnlDatosBusq, "txtCodAlumno", twips(3255, 480, 2300, 285), limites::kCodigo);
    optNombre = opcion("optNombre", QStringLiteral("Busca polos apelidos do alumno"), 840);
    txtBApel1 = ui::caja(pnlDatosBusq, "txtBApel1", twips(3255, 840, 2300, 300), limites::kApelido);
    txtBApel2 = ui::caja(pnlDatosBusq, "txtBApel2", twips(3255, 1200, 2300, 300), limites::kApelido);

    cmdBuscar = ui::botonComando(this, "cmdBuscar", QStringLiteral("&Buscar"), 7080, 240);
    cmdLimpiar = ui::botonComando(this, "cmdLimpiar", QStringLiteral("&Limpar"), 7080, 840);
    cmdBorrar = ui::botonComando(this, "cmdBorrar", QStringLiteral("&Borrar Cuestion."), 7080, 1440);
    cmdNuevo = ui::botonComando(this, "cmdNuevo", QStringLiteral("&Novo"), 7080, 2040);
    cmdElegir = ui::botonComando(this, "cmdElegir", QStringLiteral("&Elixir"), 7080, 2640);
    cmdModificar = ui::botonComando(this, "cmdModificar", QStringLiteral("&Modificar"), 6840, 3720);
    // Until a search has run there is nothing to delete, add, choose or edit; Elixir shows only
    // when a search finds several students.
    cmdBorrar->setEnabled(false);
    cmdNuevo->setEnabled(false);
    cmdModificar->setEnabled(false);
    cmdElegir->setEnabled(false);
    cmdElegir->hide();

    lblRepetidos =
        ui::etiqueta(this, "lblRepetidos", QStringLiteral("Alumnos cos mesmos apelidos"), 240, 1560);
    lblRepetidos->hide();
    lblTituloLista =
        ui::etiqueta(this, "lblTituloLista", QStringLiteral("Cuestionarios realizados ó alumno"), 360, 2040);
    lblTituloLista->setFont(ui::fuenteSansSerif(8.25, true));
    lblTituloLista->adjustSize();

    // The two lists share the area below the search panel: formaUnAlumno shows lstAlumnos for one
    // student and the wider lstPersonas for several.
    lstAlumnos = ui::control<QTreeWidget>(this, "lstAlumnos", twips(3600, 1800, 2055, 1575));
    lstPersonas = ui::control<QTreeWidget>(this, "lstPersonas", twips(120, 1800, 5535, 1575));
    lstPersonas->hide();

    // Data panel
    construirPanelDatos(
        this, {.arriba = 2520, .alto = 4935, .arribaAlumno = 960, .izqDerecha = 3480, .editable = true});
    pnlpanel->lower(); // the questionnaire list and "&Modificar" stand over its empty top

    cmdAceptar = ui::botonComando(this, "cmdAceptar", QStringLiteral("&Aceptar"), 120, 7440);
    cmdCancelar = ui::botonComando(this, "cmdCancelar", QStringLiteral("&Cancelar"), 5760, 7440);
    cmdSalir = ui::botonComando(this, "cmdSalir", QStringLiteral("&Saír"), 7080, 7440);

    // toggled fires for the option being turned off as well; only the one turned on reacts.
    connect(optDNI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            elegirTipoBusqueda();
    });
    connect(optCodigo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            elegirTipoBusqueda();
    });
    connect(optNombre, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            elegirTipoBusqueda();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmDatosPersona::cmdBuscar_Click);
    connect(cmdElegir, &QPushButton::clicked, this, &frmDatosPersona::cmdElegir_Click);
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmDatosPersona::cmdLimpiar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmDatosPersona::cmdCancelar_Click);
    connect(cmdNuevo, &QPushButton::clicked, this, &frmDatosPersona::cmdNuevo_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmDatosPersona::cmdModificar_Click);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmDatosPersona::cmdBorrar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDatosPersona::cmdAceptar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmDatosPersona::cmdSalir_Click);
    // The button exists because this window's panel is built editable.
    connect(cmdListarCentro, &QPushButton::clicked, this, &frmDatosPersona::cmdListarCentro_Click);
    connect(lstPersonas, &QTreeWidget::itemClicked, this, &frmDatosPersona::lstPersonas_Click);
    // currentItemChanged also catches keyboard moves, which itemClicked misses.
    connect(lstPersonas, &QTreeWidget::currentItemChanged, this, &frmDatosPersona::lstPersonas_Click);
    connect(lstPersonas, &QTreeWidget::itemDoubleClicked, this, [this] { cmdElegir->setEnabled(true); });
    connect(lstAlumnos, &QTreeWidget::itemClicked, this, &frmDatosPersona::lstAlumnos_Click);
    // Double-clicking a date only locks the panel again; nothing is opened.
    connect(lstAlumnos, &QTreeWidget::itemDoubleClicked, this, &frmDatosPersona::bloquearPanel);
    // activated comes only from the user's choice, so code that sets a list's index must call
    // these handlers itself, as abrirCuestionario does.
    connect(cmbCurso, &QComboBox::activated, this, &frmDatosPersona::cmbCurso_Click);
    connect(cmbModalidad, &QComboBox::activated, this, &frmDatosPersona::cmbModalidad_Click);
    // Focus loss on these two boxes is caught in eventFilter, which runs their lost-focus checks.
    txtCenCodigo->installEventFilter(this);
    txtFechaNac->installEventFilter(this);
}

void frmDatosPersona::cargar() {
    // mCargando keeps elegirTipoBusqueda from moving the focus while the window loads.
    mCargando = true;
    Centrar_Formulario(*this);
    bloquearPanel();
    gral.gCursoCod.clear();
    mBusquedaExacta = false;
    hacerListaInforme(lstAlumnos, {QStringLiteral("Data do cuestionario")}, {2000});
    hacerListaInforme(lstPersonas,
                      {QStringLiteral("DNI"), QStringLiteral("Código"), QStringLiteral("Nome do alumno")},
                      {1000, 1000, 3700});
    llenarListas(cmbCurso, cmbGrupo, cmbModalidad, cmbOpcion);
    optDNI->setChecked(true);
    // Called directly because setChecked(true) on an option that is already checked emits no
    // toggled, so the boxes would not be reset.
    elegirTipoBusqueda();
    cmdAceptar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    mCargando = false;
}

void frmDatosPersona::abrir() {
    ui::mostrarModal(ui::Carga<frmDatosPersona>::ensureLoaded());
}

void frmDatosPersona::closeEvent(QCloseEvent *e) {
    // No close box: the register is left through "&Saír" or the hand-over.
    e->ignore();
}

bool frmDatosPersona::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == txtCenCodigo)
            txtCenCodigo_LostFocus();
        else if (o == txtFechaNac)
            txtFechaNac_LostFocus();
    }
    // The event still goes on to the box after the check.
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------
// Search

void frmDatosPersona::elegirTipoBusqueda() {
    const bool dni = optDNI->isChecked(), codigo = optCodigo->isChecked(), nombre = optNombre->isChecked();
    auto poner = [](QLineEdit *c, bool activa) {
        c->setEnabled(activa);
        // A box that is switched off is emptied, so its old text never reaches a later search.
        if (!activa)
            c->clear();
    };
    poner(txtDNI, dni);
    poner(txtCodAlumno, codigo);
    poner(txtBApel1, nombre);
    poner(txtBApel2, nombre);
    if (mCargando)
        return;
    if (dni)
        txtDNI->setFocus();
    else if (codigo)
        txtCodAlumno->setFocus();
    else if (nombre)
        txtBApel1->setFocus();
}

void frmDatosPersona::formaUnAlumno(bool uno) {
    lblRepetidos->setVisible(!uno);
    lstPersonas->setVisible(!uno);
    lstAlumnos->setVisible(uno);
    cmdElegir->setVisible(!uno);
    // Elixir waits for a row to be picked again after each change of form.
    cmdElegir->setEnabled(false);
}

void frmDatosPersona::cmdBuscar_Click() {
    lstAlumnos->clear();
    CriterioBusqueda c;
    // DNI is the fallback when neither of the other options is on.
    c.tipo = optCodigo->isChecked()   ? TipoBusqueda::Codigo
             : optNombre->isChecked() ? TipoBusqueda::Apellidos
                                      : TipoBusqueda::Dni;
    // For a surname search this is the DNI box, which elegirTipoBusqueda emptied when that option
    // was switched off.
    c.texto = c.tipo == TipoBusqueda::Codigo ? txtCodAlumno->text() : txtDNI->text();
    c.apel1 = txtBApel1->text();
    c.apel2 = txtBApel2->text();
    // Exact only during cmdElegir_Click's repeated search.
    c.exacta = mBusquedaExacta;

    ResultadoBusqueda r;
    try {
        r = buscarEnRegistro(gral.gBD, c);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" buscando datos do alumno."), kTitulo);
        return;
    }
    mostrarBusqueda(r);
}

void frmDatosPersona::mostrarBusqueda(const ResultadoBusqueda &r) {
    // The search panel stays locked until cmdLimpiar_Click enables it again.
    pnlDatosBusq->setEnabled(false);
    lstPersonas->clear();
    mAlumnoEncontrado = false;
    if (r.filas.empty()) {
        MessageBox::aviso(QStringLiteral("O alumno non está dado de alta."), Icono::Exclamacion, kTitulo);
        // Nothing found: gAlumno drops the searched student and mAlumnoEncontrado stays false, so
        // Novo starts an AlumnoNuevo.
        olvidarAlumnoBuscado(gral.gAlumno);
        txtCenCodigo->clear();
        txtCenDesc->setText(QStringLiteral("XX"));
        cmdNuevo->setEnabled(true);
        cmdBuscar->setEnabled(false);
        return;
    }
    const bool uno = r.filas.size() == 1;
    formaUnAlumno(uno);
    if (!uno) {
        // Added at once: a list of a whole district's students is laid out once.
        QList<QTreeWidgetItem *> filas;
        filas.reserve(qsizetype(r.filas.size()));
        for (const FilaHomonimo &f : r.filas)
            filas << new QTreeWidgetItem(QStringList{f.dni, f.codigo, f.nombre});
        lstPersonas->addTopLevelItems(filas);
    }
    // gAlumno takes r.ultimo even when several rows came back, and r.fechas fill the date list,
    // which is hidden in that case.
    tomarAlumnoEncontrado(gral.gAlumno, r.ultimo);
    for (const QString &f : r.fechas)
        new QTreeWidgetItem(lstAlumnos, {f});
    mostrarAlumno(gral.gAlumno);

    // Only a single row counts as found; that later makes Novo a CuestionarioNuevo and makes
    // empezarEdicion keep the stored code and DNI.
    mAlumnoEncontrado = uno;
    // Several students: "&Novo" waits for the one chosen with "&Elixir".
    cmdNuevo->setEnabled(uno);
    cmdBuscar->setEnabled(false);
    if (!uno) {
        // Selecting the first row and running its handler enables Elixir at once.
        lstPersonas->setCurrentItem(lstPersonas->topLevelItem(0));
        lstPersonas_Click();
        lstPersonas->setFocus();
        return;
    }
    if (lstAlumnos->topLevelItemCount() > 0) {
        // The first date is selected, and lstAlumnos_Click enables Borrar and Modificar for it.
        lstAlumnos->setCurrentItem(lstAlumnos->topLevelItem(0));
        lstAlumnos_Click();
        lstAlumnos->setFocus();
    }
    gral.gCursoCod.clear();
}

void frmDatosPersona::mostrarAlumno(const TDatosAlumno &a) {
    mostrarIdentidad(a);
    // A stored birth date that is no birth date shows as the empty box, with no age.
    txtEdad->clear();
    // The age was cleared first because txtFechaNac_LostFocus returns early on the empty box and
    // would otherwise keep the previous student's age.
    txtFechaNac->setText(Leer_Fecha_Nacimiento(a.FechaNac, ui::Clock::today()) ? a.FechaNac.trimmed()
                                                                               : QString());
    txtFechaNac_LostFocus();
    // The school code is looked up only when it is not empty, and a name that is found also goes
    // into gCentro.
    txtCenCodigo_LostFocus();
}

void frmDatosPersona::cmdElegir_Click() {
    QTreeWidgetItem *fila = lstPersonas->currentItem();
    if (!fila)
        return;
    // Columns 0 and 1 hold the DNI and the code, as lstPersonas was filled; the code wins when
    // both are present.
    const QString dni = fila->text(0).trimmed();
    const QString codigo = fila->text(1);
    mBusquedaExacta = true;
    if (!codigo.isEmpty()) {
        // When the option changes, checking it runs elegirTipoBusqueda, which empties the other
        // boxes before the text is put in.
        optCodigo->setChecked(true);
        txtCodAlumno->setText(codigo);
        cmdBuscar_Click();
    } else if (!dni.isEmpty()) {
        optDNI->setChecked(true);
        txtDNI->setText(dni);
        cmdBuscar_Click();
    }
    gral.gCursoCod.clear();
    // Reset even when the row had neither a code nor a DNI and no search ran.
    mBusquedaExacta = false;
}

void frmDatosPersona::lstPersonas_Click() {
    cmdElegir->setEnabled(true);
    // Picking a student from the surname list withdraws Borrar and Modificar, which act on the
    // date list.
    cmdBorrar->setEnabled(false);
    cmdModificar->setEnabled(false);
}

void frmDatosPersona::lstAlumnos_Click() {
    bloquearPanel();
    // Borrar and Modificar follow whether a date row is current.
    const bool hay = lstAlumnos->currentItem() != nullptr;
    cmdBorrar->setEnabled(hay);
    cmdModificar->setEnabled(hay);
}

void frmDatosPersona::cmdLimpiar_Click() {
    lstAlumnos->clear();
    lstPersonas->clear();
    formaUnAlumno(true);
    cmdElegir->hide();
    cmdBuscar->setEnabled(true);
    for (QPushButton *b : {cmdNuevo, cmdModificar, cmdBorrar, cmdAceptar, cmdCancelar})
        b->setEnabled(false);
    // terminarEdicion forgets the opened questionnaire's key and enables the date list again.
    terminarEdicion();
    bloquearPanel();
    for (QLineEdit *c : {txtDNI, txtDNI1, txtApel1, txtApel2, txtNombre, txtFechaNac, txtFechaAct, txtCodigo,
                         txtCenCodigo, txtCenDesc, txtEdad})
        c->clear();
    for (QComboBox *c : {cmbCurso, cmbGrupo, cmbModalidad, cmbOpcion})
        c->setCurrentIndex(-1);
    // The search panel that mostrarBusqueda locked is unlocked again here.
    pnlDatosBusq->setEnabled(true);
    txtDNI->setEnabled(true);
    optDNI->setChecked(true);
    elegirTipoBusqueda();
    txtDNI->setFocus();
    mAlumnoEncontrado = false;
    gral.gCursoCod.clear();
}

void frmDatosPersona::cmdCancelar_Click() {
    bloquearPanel();
    terminarEdicion();
    // The dates are cleared, so a new Buscar is needed before another questionnaire can be picked.
    lstAlumnos->clear();
    cmdBuscar->setEnabled(true);
    for (QPushButton *b : {cmdNuevo, cmdModificar, cmdBorrar, cmdAceptar, cmdCancelar})
        b->setEnabled(false);
}

void frmDatosPersona::cmbCurso_Click() {
    const QString curso = cmbCurso->currentText();
    auto poner = [](QComboBox *c, QLabel *l, bool activa) {
        if (!activa)
            c->setCurrentIndex(-1);
        c->setEnabled(activa);
        l->setEnabled(activa);
    };
    poner(cmbModalidad, lblModalidad, pideModalidad(curso));
    // The modality is settled first, so admiteOpcion sees a modality that is already cleared when
    // the course takes none.
    poner(cmbOpcion, lblOpcion, admiteOpcion(curso, cmbModalidad->currentText()));
}

void frmDatosPersona::cmbModalidad_Click() {
    const bool opcion = admiteOpcionTrasModalidad(cmbCurso->currentText(), cmbModalidad->currentText());
    if (!opcion)
        cmbOpcion->setCurrentIndex(-1);
    cmbOpcion->setEnabled(opcion);
    lblOpcion->setEnabled(opcion);
}

// ---------------------------------------------------------------------------------------------
// Questionnaires

bool frmDatosPersona::esInvitado() const {
    // gUsuario is compared with the guest account in capitals, so it matches only when gUsuario
    // itself is held in capitals.
    return gral.gUsuario == gral.gCuentaInvitado.toUpper();
}

QString frmDatosPersona::fechaSeleccionada() const {
    QTreeWidgetItem *fila = lstAlumnos->currentItem();
    // Empty when no date row is current, which makes Modificar and Borrar do nothing.
    return fila ? fila->text(0).trimmed() : QString();
}

// An edit fixes the questionnaire's key: no other date, no new or deleted questionnaire until
// "&Aceptar" or "&Cancelar".
void frmDatosPersona::empezarEdicion() {
    desbloquearPanel();
    // The questionnaire date, the school name and the age stay disabled, because the code sets
    // them rather than the user.
    txtFechaAct->setEnabled(false);
    txtCenDesc->setEnabled(false);
    txtEdad->setEnabled(false);
    lstAlumnos->setEnabled(false);
    cmdNuevo->setEnabled(false);
    cmdBorrar->setEnabled(false);
    cmdAceptar->setEnabled(true);
    cmdCancelar->setEnabled(true);
    // A found student keeps his stored code and identity-card number, never the search text.
    if (mAlumnoEncontrado) {
        txtCodigo->setText(gral.gAlumno.Codigo);
        txtCodigo->setEnabled(false);
        txtDNI1->setText(gral.gAlumno.Dni);
        if (optDNI->isChecked())
            txtDNI1->setEnabled(false);
    } else if (optDNI->isChecked()) {
        txtDNI1->setText(tomado(txtDNI));
        txtDNI1->setEnabled(false);
    } else if (optCodigo->isChecked()) {
        txtCodigo->setText(tomado(txtCodAlumno));
        txtCodigo->setEnabled(false);
    }
}

void frmDatosPersona::terminarEdicion() {
    lstAlumnos->setEnabled(true);
    mCodigoAbierto.clear();
    mFechaAbierta.clear();
    mPasswordAbierto.clear();
}

void frmDatosPersona::cmdNuevo_Click() {
    // Uses the same dd/MM/yyyy form as the list rows, so a plain text comparison catches a
    // questionnaire already made today.
    const QString hoy = ui::Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < lstAlumnos->topLevelItemCount(); ++i)
        if (lstAlumnos->topLevelItem(i)->text(0).trimmed() == hoy) {
            MessageBox::aviso(QStringLiteral("Non se poden rexistrar dous cuestionarios na mesma data. "
                                             "Seleccione 'Modificar'."),
                              Icono::Exclamacion, kTitulo);
            return;
        }
    gral.gModo = modo::Nuevo;
    // CuestionarioNuevo for a found student, AlumnoNuevo otherwise; Comprobar_Claves and
    // Grabar_Alumno_Cuestionario act on this choice.
    mGrabacion = mAlumnoEncontrado ? TipoGrabacion::CuestionarioNuevo : TipoGrabacion::AlumnoNuevo;
    empezarEdicion();
    txtFechaAct->setText(hoy);
    cmdModificar->setEnabled(false);
    gral.gCursoCod.clear();
}

void frmDatosPersona::comprobarAcceso(const QString &fecha, std::function<void()> despues) {
    // gAcceso starts at 0, and only the Libre case or a matching password in frmBloqueo raises it
    // to 1; despues runs in every outcome once any password box has closed, and it reads gAcceso
    // itself.
    gral.gAcceso = 0;
    if (esInvitado()) {
        std::optional<DatosCuestionario> datos;
        try {
            // For the guest, the stored password of this very questionnaire replaces
            // gAlumno.Password; if there is no questionnaire, the password is empty.
            datos = Leer_Cuestionario(gral.gBD, gral.gAlumno.Codigo, fecha);
        } catch (const db::DbError &e) {
            avisarErrorBD(e, QStringLiteral(" buscando datos do alumno."), kTitulo);
            // despues still runs, with gAcceso at 0, so the follow-on step returns early.
            despues();
            return;
        }
        gral.gAlumno.Password = datos ? datos->Password : QString();
    }
    switch (accesoCuestionario(esInvitado(), gral.gAlumno.Password)) {
    case AccesoCuestionario::Libre:
        gral.gAcceso = 1;
        despues();
        return;
    case AccesoCuestionario::SinContrasena:
        MessageBox::aviso(QStringLiteral("O cuestionario non ten contrasinal. Só o orientador pode "
                                         "acceder a el."),
                          Icono::Informacion, kTitulo);
        despues();
        return;
    case AccesoCuestionario::PideContrasena:
        // frmBloqueo sets gAcceso itself, so the callback ignores its flag.
        frmBloqueo::mostrar(QString(), [despues](bool) { despues(); });
        return;
    }
}

void frmDatosPersona::cmdModificar_Click() {
    const QString fecha = fechaSeleccionada();
    if (fecha.isEmpty())
        return;
    gral.gModo = modo::Modificar;
    // fecha is captured by value because the callback may run after the password box closes.
    comprobarAcceso(fecha, [this, fecha] { abrirCuestionario(fecha); });
}

void frmDatosPersona::abrirCuestionario(const QString &fecha) {
    // Reached with gAcceso at 0 after a refused, cancelled or failed check.
    if (gral.gAcceso != 1)
        return;
    gral.gDNI = gral.gAlumno.Dni;
    gral.gFecha = fecha;
    gral.gCodigo = gral.gAlumno.Codigo;
    std::optional<DatosCuestionario> datos;
    try {
        datos = Leer_Cuestionario(gral.gBD, gral.gCodigo, gral.gFecha);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" buscando datos do alumno."), kTitulo);
        return;
    }
    // A questionnaire that no longer exists leaves the panel locked.
    if (!datos)
        return;
    TDatosAlumno &a = gral.gAlumno;
    a.Curso = datos->Curso, a.Grupo = datos->Grupo, a.Modalidad = datos->Modalidad;
    a.Opcion = datos->Opcion, a.Password = datos->Password;
    // The opened key and password are kept apart from the boxes, so grabar writes to this
    // questionnaire whatever the boxes show later.
    mCodigoAbierto = gral.gCodigo.trimmed();
    mFechaAbierta = fecha;
    mPasswordAbierto = datos->Password;
    mGrabacion = TipoGrabacion::CuestionarioModificado;

    // Course first, then its rule, then modality and its rule, then option; each rule clears and
    // disables the lists that depend on it, so this order leaves only allowed values selected.
    seleccionarTexto(cmbCurso, a.Curso);
    cmbCurso_Click();
    seleccionarTexto(cmbGrupo, a.Grupo);
    seleccionarTexto(cmbModalidad, a.Modalidad);
    cmbModalidad_Click();
    seleccionarTexto(cmbOpcion, a.Opcion);

    empezarEdicion();
    txtFechaAct->setText(fecha);
    // The student's code is the questionnaire's key: it cannot change here.
    txtCodigo->setEnabled(false);
    // Run again after empezarEdicion so that the modality and option lists' enabled state follows
    // the course rule over the unlocked panel.
    cmbCurso_Click();
}

void frmDatosPersona::cmdBorrar_Click() {
    const QString fecha = fechaSeleccionada();
    if (fecha.isEmpty())
        return;
    gral.gModo = modo::BorrarCuestionario;
    comprobarAcceso(fecha, [this, fecha] { borrarCuestionario(fecha); });
}

void frmDatosPersona::borrarCuestionario(const QString &fecha) {
    if (gral.gAcceso != 1) {
        // No access: gCursoCod is cleared and the list is left as it is.
        gral.gCursoCod.clear();
        return;
    }
    if (MessageBox::pregunta(QStringLiteral("¿Está seguro de que desexa borrar tódolos datos do "
                                            "cuestionario seleccionado do alumno?"),
                             kTitulo) != Respuesta::Aceptar) {
        // Declining withdraws Borrar; the date stays selected.
        cmdBorrar->setEnabled(false);
        return;
    }
    try {
        Borrar_Cuestionario(gral.gBD, gral.gAlumno.Codigo, fecha);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" borrando datos do cuestionario."), kTitulo);
        return;
    }
    for (int i = 0; i < lstAlumnos->topLevelItemCount(); ++i)
        if (lstAlumnos->topLevelItem(i)->text(0).trimmed() == fecha)
            delete lstAlumnos->takeTopLevelItem(i--);
    lstAlumnos->setCurrentItem(nullptr);
    cmdBorrar->setEnabled(false);
    cmdModificar->setEnabled(false);
    gral.gCursoCod.clear();
}

TDatosAlumno frmDatosPersona::datosTecleados() const {
    TDatosAlumno a;
    a.Dni = tomado(txtDNI1);
    a.Codigo = tomado(txtCodigo);
    a.Apel1 = tomado(txtApel1);
    a.Apel2 = tomado(txtApel2);
    a.Nombre = tomado(txtNombre);
    // displayText keeps the mask, so an empty date arrives as the mask's blank form rather than as
    // empty text.
    a.FechaNac = txtFechaNac->displayText().trimmed();
    a.CenCod = tomado(txtCenCodigo);
    a.Curso = cmbCurso->currentText().trimmed();
    a.Grupo = cmbGrupo->currentText().trimmed();
    a.Modalidad = cmbModalidad->currentText().trimmed();
    a.Opcion = cmbOpcion->currentText().trimmed();
    return a;
}

bool frmDatosPersona::validarDatos() {
    // validarAlumno returns a message when the data fail, and the message is shown as it is; no
    // message means the data are valid.
    const std::optional<QString> fallo = validarAlumno(datosTecleados(), ui::Clock::today());
    if (fallo)
        MessageBox::aviso(*fallo, Icono::Exclamacion, kTitulo);
    return !fallo;
}

bool frmDatosPersona::claveLibre() {
    const QString codigo = tomado(txtCodigo);
    ResultadoGrabacion r;
    try {
        // Checked before the confirmation, so a taken key is reported before anything is asked or
        // saved.
        r = Comprobar_Claves(gral.gBD, mGrabacion, codigo, txtFechaAct->displayText());
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" actualizando datos das aptitudes."), kTitulo);
        return false;
    }
    // Any result other than Grabado is shown through textoClaveOcupada and stops the save.
    if (r != ResultadoGrabacion::Grabado)
        MessageBox::aviso(textoClaveOcupada(r, codigo), Icono::Exclamacion, kTitulo);
    return r == ResultadoGrabacion::Grabado;
}

void frmDatosPersona::cmdAceptar_Click() {
    if (!validarDatos())
        return;
    // gCursoCod is set here, and grabar carries it into the new questionnaire state.
    gral.gCursoCod = codigoCurso(cmbCurso->currentText().trimmed());
    gral.gConNotasESO = false;

    if (gral.gModo == modo::Nuevo) {
        if (!claveLibre())
            return;
        if (MessageBox::pregunta(QStringLiteral("¿Está seguro de que desexa rexistra-los datos do "
                                                "alumno e un novo cuestionario do alumno?"),
                                 kTitulo) != Respuesta::Aceptar)
            return;
        // For the guest, frmBloqueo in Nuevo mode stores the hash of the entered password in
        // gAlumno.Password, which grabar then saves; cancelling saves nothing.
        if (esInvitado()) {
            // Without a password of its own the guest's questionnaire is not saved.
            frmBloqueo::mostrar(QStringLiteral("Contrasinal para restrinxi-lo acceso ó cuestionario"),
                                [this](bool aceptado) {
                                    if (aceptado)
                                        grabar();
                                });
            return;
        }
        // Any other user's questionnaire takes gPasswordCuestionarioOrientador as its password.
        gral.gAlumno.Password = gral.gPasswordCuestionarioOrientador;
        grabar();
    } else if (gral.gModo == modo::Modificar) {
        if (MessageBox::pregunta(QStringLiteral("¿Está seguro de que desexa modifica-los datos do "
                                                "alumno e os datos do cuestionario seleccionado?"),
                                 kTitulo) != Respuesta::Aceptar)
            return;
        grabar();
    }
}

void frmDatosPersona::grabar() {
    // For a modified questionnaire, the key and password come from what abrirCuestionario stored,
    // not from the boxes.
    const bool modificado = mGrabacion == TipoGrabacion::CuestionarioModificado;
    gral.gDNI = tomado(txtDNI1);
    gral.gFecha = modificado ? mFechaAbierta : txtFechaAct->displayText().trimmed();
    gral.gCodigo = modificado ? mCodigoAbierto : tomado(txtCodigo);

    TDatosAlumno alumno = datosTecleados();
    alumno.Codigo = gral.gCodigo;
    const DatosCuestionario datos{alumno.Curso, alumno.Grupo, alumno.Modalidad, alumno.Opcion,
                                  modificado ? mPasswordAbierto : gral.gAlumno.Password};

    ResultadoGrabacion r;
    try {
        r = Grabar_Alumno_Cuestionario(gral.gBD, mGrabacion, alumno, gral.gFecha, datos);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" actualizando datos das aptitudes."), kTitulo);
        return;
    }
    // A refused save leaves the window open with the data as typed.
    if (r != ResultadoGrabacion::Grabado) {
        MessageBox::aviso(textoClaveOcupada(r, alumno.Codigo), Icono::Exclamacion, kTitulo);
        return;
    }

    // The questionnaire starts from a clean value, whatever an earlier one left in memory or in
    // windows still loaded: only its key, its student and its school go on.
    TCuestionario nuevo;
    nuevo.gCodigo = gral.gCodigo;
    nuevo.gFecha = gral.gFecha;
    nuevo.gDNI = gral.gDNI;
    nuevo.gCursoCod = gral.gCursoCod;
    nuevo.gCentro = gral.gCentro;
    nuevo.gAlumno = alumno;
    nuevo.gAlumno.CenNom = gral.gAlumno.CenNom;
    nuevo.gAlumno.Password = datos.Password;
    nuevo.gAlumno.Etapa = etapaCurso(alumno.Curso);
    // Assigning through the TCuestionario base replaces only gral's TCuestionario part; any
    // members gral has beyond that base keep their values.
    static_cast<TCuestionario &>(gral) = nuevo;
    // The steps start undone and each step window is unloaded, so none of them shows data from an
    // earlier questionnaire.
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = false;
    for (Paso p : {Paso::Aptitudes, Paso::Academico, Paso::Intereses})
        SesionCuestionario::instancia().descargarPaso(p);

    // This window is unloaded before the first step opens.
    ui::Carga<frmDatosPersona>::unload();
    abrirPasoAptitudes();
}

void frmDatosPersona::cmdSalir_Click() {
    ui::Carga<frmDatosPersona>::unload();
}

// ---------------------------------------------------------------------------------------------
// School and birth date

void frmDatosPersona::txtCenCodigo_LostFocus() {
    // An empty code is skipped, so a blank box does not produce a report of a missing school.
    if (txtCenCodigo->text().isEmpty())
        return;
    // True also when the school was not found; the name box is then empty, so gCentro becomes
    // empty too.
    if (buscarCentro(kTitulo))
        gral.gCentro = txtCenDesc->text();
}

void frmDatosPersona::cmdListarCentro_Click() {
    gral.gLovValor.clear();
    gral.gLovTipo = QStringLiteral("1");
    // The callback gets 0 when frmLovs left a value in gLovValor and 1 when it left it empty; a 1
    // only puts the focus back on the code box.
    mnLov_Valor(gral.gLovValor, [this](Entero r) {
        if (r != 0) {
            txtCenCodigo->setFocus();
            return;
        }
        // The chosen code goes into the box and is looked up at once, as if the focus had left it.
        txtCenCodigo->setText(gral.gLovValor);
        txtCenCodigo_LostFocus();
    });
}

void frmDatosPersona::mnLov_Valor(const QString &, std::function<void(Entero)> alCerrar) {
    frmLovs::mostrar([alCerrar] { alCerrar(gral.gLovValor.isEmpty() ? 1 : 0); });
}

void frmDatosPersona::txtFechaNac_LostFocus() {
    const QString texto = txtFechaNac->displayText();
    // The blank mask is not checked, so leaving an empty date box keeps whatever age is shown.
    if (texto == kFechaVacia)
        return;
    const std::optional<QDate> fecha = Leer_Fecha_Nacimiento(texto, ui::Clock::today());
    if (!fecha) {
        MessageBox::aviso(QStringLiteral("Introduza unha data válida."), Icono::Exclamacion, kTitulo);
        // A date after today goes with the age it would give; a date that is no date leaves
        // the age of the last one.
        if (Leer_Fecha(texto))
            txtEdad->clear();
        // Once cleared, the box shows the blank mask again.
        txtFechaNac->clear();
        return;
    }
    txtEdad->setText(QString::number(Calcular_Edad(*fecha, ui::Clock::today())));
}

void frmDatosPersona::bloquearPanel() {
    // ultimo is passed as 0 on each call and is not read afterwards.
    Entero ultimo = 0;
    Bloquear_Contenedor(*this, pnlpanel, ultimo);
}

void frmDatosPersona::desbloquearPanel() {
    Entero ultimo = 0;
    Desbloquear_Contenedor(*this, pnlpanel, ultimo);
}

// ---------------------------------------------------------------------------------------------

void abrirPasoAptitudes() {
    // Opens the first step through the shared session, after grabar has reset gral.
    SesionCuestionario::instancia().mostrarPaso(Paso::Aptitudes);
}

} // namespace lumven
