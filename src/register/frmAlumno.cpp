/*
 * Shows the student held in gral.gAlumno in a fixed-size dialog built from twip measurements. The
 * constructor creates and places the controls; cargar then fills them from gral.gAlumno. cargar
 * works out the age and looks up the school, applies the course rule to modality and option, and
 * disables the whole panel while keeping each control's look. The Saír button and reject both
 * unload the form through ui::Carga.
 */
#include "register/frmAlumno.h"

#include "model/ModuleState.h"
#include "model/tablas/Centros.h"
#include "platform/db/Database.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/Carga.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/MessageBox.h"
#include "register/Controles.h"
#include "register/Edad.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace lumven {

using ui::Icono;
using ui::MessageBox;

namespace {

// A label with no object name, moved to its place and sized to its text.
QLabel *etiqueta(QWidget *padre, const QString &texto, int izq, int arriba) {
    auto *l = new QLabel(texto, padre);
    l->move(tw(izq), tw(arriba));
    l->adjustSize();
    return l;
}

// Creates a `W` child of `padre`, gives it the object name and places it with colocar in twips.
template <class W> W *control(QWidget *padre, const char *nombre, int izq, int arriba, int ancho, int alto) {
    auto *w = new W(padre);
    w->setObjectName(QLatin1String(nombre));
    colocar(w, izq, arriba, ancho, alto);
    return w;
}

} // namespace

frmAlumno::frmAlumno() {
    setObjectName(QStringLiteral("frmAlumno"));
    setWindowTitle(QStringLiteral("Datos do alumno"));
    // The window gets a title bar but no close, minimise or maximise buttons; leaving goes through
    // Saír or reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(8430), tw(4665));
    setFont(fuenteSansSerif(8.25));

    pnlpanel = control<QFrame>(this, "pnlpanel", 0, 0, 8415, 4005);
    pnlpanel->setFrameShape(QFrame::Panel);
    pnlpanel->setFrameShadow(QFrame::Raised);
    fraAlumno = control<QGroupBox>(pnlpanel, "fraAlumno", 120, 60, 8175, 3885);
    fraAlumno->setTitle(QStringLiteral(" Datos do alumno e data do cuestionario "));

    etiqueta(fraAlumno, QStringLiteral("D.N.I."), 360, 360);
    txtDNI1 = control<QLineEdit>(fraAlumno, "txtDNI1", 1920, 360, 1900, 300);
    etiqueta(fraAlumno, QStringLiteral("Código do alumno"), 360, 720);
    txtCodigo = control<QLineEdit>(fraAlumno, "txtCodigo", 1920, 720, 1900, 300);
    etiqueta(fraAlumno, QStringLiteral("Apelidos e nome"), 360, 1080);
    txtApel1 = control<QLineEdit>(fraAlumno, "txtApel1", 1920, 1080, 1900, 300);
    txtApel2 = control<QLineEdit>(fraAlumno, "txtApel2", 3960, 1080, 1900, 300);
    // The comma label is kept so it can get a bold font after the group's children are set to
    // regular.
    auto *coma = etiqueta(fraAlumno, QStringLiteral(","), 5925, 1095);
    txtNombre = control<QLineEdit>(fraAlumno, "txtNombre", 6000, 1080, 1900, 300);
    etiqueta(fraAlumno, QStringLiteral("Data nacemento"), 360, 1440);
    txtFechaNac = control<QLineEdit>(fraAlumno, "txtFechaNac", 1920, 1440, 1095, 300);
    hacerCajaFecha(txtFechaNac);
    etiqueta(fraAlumno, QStringLiteral("Idade actual"), 3720, 1440);
    txtEdad = control<QLineEdit>(fraAlumno, "txtEdad", 5040, 1440, 735, 300);
    etiqueta(fraAlumno, QStringLiteral("Código do centro"), 360, 1800);
    txtCenCodigo = control<QLineEdit>(fraAlumno, "txtCenCodigo", 1920, 1800, 945, 300);
    etiqueta(fraAlumno, QStringLiteral("Nome do centro"), 3720, 1800);
    txtCenDesc = control<QLineEdit>(fraAlumno, "txtCenDesc", 5040, 1800, 2865, 300);

    fraCuestionario = control<QGroupBox>(fraAlumno, "fraCuestionario", 360, 2160, 7500, 1575);
    fraCuestionario->setTitle(QStringLiteral(" Datos do cuestionario "));
    etiqueta(fraCuestionario, QStringLiteral("Curso"), 480, 360);
    cmbCurso = control<QComboBox>(fraCuestionario, "cmbCurso", 1560, 360, 2535, 315);
    etiqueta(fraCuestionario, QStringLiteral("Grupo"), 4440, 360);
    cmbGrupo = control<QComboBox>(fraCuestionario, "cmbGrupo", 5160, 360, 1935, 315);
    lblModalidad = etiqueta(fraCuestionario, QStringLiteral("Modalidade"), 480, 720);
    lblModalidad->setObjectName(QStringLiteral("lblModalidad"));
    cmbModalidad = control<QComboBox>(fraCuestionario, "cmbModalidad", 1560, 720, 2535, 315);
    lblOpcion = etiqueta(fraCuestionario, QStringLiteral("Opción"), 4440, 720);
    lblOpcion->setObjectName(QStringLiteral("lblOpcion"));
    cmbOpcion = control<QComboBox>(fraCuestionario, "cmbOpcion", 5160, 720, 1935, 315);
    etiqueta(fraCuestionario, QStringLiteral("Data do cuestionario"), 480, 1080);
    txtFechaAct = control<QLineEdit>(fraCuestionario, "txtFechaAct", 3000, 1080, 1095, 300);
    hacerCajaFecha(txtFechaAct);

    for (QGroupBox *f : {fraAlumno, fraCuestionario})
        f->setFont(fuenteSansSerif(8.25, true));
    // findChildren is recursive, so the inner group's controls also get the regular font. The
    // inner group itself and the comma are skipped.
    for (QWidget *w : fraAlumno->findChildren<QWidget *>())
        if (w != fraCuestionario && w != coma)
            w->setFont(fuenteSansSerif(8.25));
    coma->setFont(fuenteSansSerif(8.25, true));

    cmdSalir = control<QPushButton>(this, "cmdSalir", 7080, 4110, 1215, 495);
    cmdSalir->setText(QStringLiteral("&Saír"));
    cmdSalir->setFont(fuenteBoton());
    connect(cmdSalir, &QPushButton::clicked, this, [] { ui::Carga<frmAlumno>::unload(); });
    // Called after every text box exists, since only boxes present at that moment are connected.
    mostrarTextosDesdeElPrincipio(*this);
}

// The order matters: the lists are filled before anything is selected, and the texts are set
// before the two lookups read them. The course is chosen before cmbCurso_Click, which clears
// modality and option when it disables them, so those two are selected afterwards.
void frmAlumno::cargar() {
    Centrar_Formulario(*this);
    // Disabling the panel makes every field read-only; conservarAspecto later restores their
    // normal look.
    pnlpanel->setEnabled(false);
    llenarListas(cmbCurso, cmbGrupo, cmbModalidad, cmbOpcion);

    const TDatosAlumno &a = gral.gAlumno;
    txtDNI1->setText(a.Dni);
    txtApel1->setText(a.Apel1);
    txtApel2->setText(a.Apel2);
    txtNombre->setText(a.Nombre);
    // A stored date that Leer_Fecha rejects is shown empty, which also leaves the age empty.
    txtFechaNac->setText(Leer_Fecha(a.FechaNac) ? a.FechaNac.trimmed() : QString());
    txtCodigo->setText(a.Codigo);
    txtCenCodigo->setText(a.CenCod);
    txtFechaNac_LostFocus();
    txtCenCodigo_LostFocus();

    seleccionarTexto(cmbCurso, a.Curso);
    cmbCurso_Click();
    seleccionarTexto(cmbGrupo, a.Grupo);
    seleccionarTexto(cmbModalidad, a.Modalidad);
    seleccionarTexto(cmbOpcion, a.Opcion);
    txtFechaAct->setText(gral.gFecha);
    // Run last, so that the enabled states set by the course rule are already in place.
    conservarAspecto();
}

// The panel is disabled as a whole, yet each control keeps the look of its own state, as the
// course rule left it.
void frmAlumno::conservarAspecto() {
    // isEnabledTo(pnlpanel) ignores the panel's own disabling. It is false for modality and option
    // when the course rule turned them off, so those keep their disabled look.
    for (QWidget *w : pnlpanel->findChildren<QWidget *>()) {
        if (!w->isEnabledTo(pnlpanel))
            continue;
        QPalette p = w->palette();
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rol = static_cast<QPalette::ColorRole>(r);
            // Copying the Active colours into the Disabled group makes a control disabled only by
            // the panel look enabled.
            p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
        }
        w->setPalette(p);
    }
}

void frmAlumno::mostrar() {
    // Loads the form if needed and shows it modally.
    ui::mostrarModal(ui::Carga<frmAlumno>::ensureLoaded());
}

// Esc or another rejection unloads the form instead of only hiding it.
void frmAlumno::reject() {
    ui::Carga<frmAlumno>::unload();
}

// The stored date cannot be edited here: only the age is worked out, or left empty.
void frmAlumno::txtFechaNac_LostFocus() {
    // The box's displayed text, mask blanks included, is read against today's date. A text that
    // gives no date leaves the age empty.
    const std::optional<QDate> fecha = Leer_Fecha_Nacimiento(txtFechaNac->displayText(), ui::Clock::today());
    txtEdad->setText(fecha ? QString::number(Calcular_Edad(*fecha, ui::Clock::today())) : QString());
}

// As the register's lookup, but an empty code is sought too and gCentro is left alone.
void frmAlumno::txtCenCodigo_LostFocus() {
    // On a database error the user is warned and both fields stay as they were. A school that is
    // not found is warned about and both the code and name are cleared.
    std::optional<QString> nombre;
    try {
        nombre = Buscar_Centro(gral.gBD, txtCenCodigo->text());
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" buscando datos do centro."), windowTitle());
        return;
    }
    if (nombre) {
        txtCenDesc->setText(*nombre);
        return;
    }
    MessageBox::aviso(QStringLiteral("O centro non está dado de alta."), Icono::Exclamacion, windowTitle());
    txtCenDesc->clear();
    txtCenCodigo->clear();
}

// Indexes 2 and 3 of the course list (the two Bacharelato years) enable modality; only index 3
// enables option. For index 0, "3º ESO", both are cleared and disabled, and -1 does the same.
void frmAlumno::cmbCurso_Click() {
    const int curso = cmbCurso->currentIndex();
    const bool modalidad = curso == 2 || curso == 3, opcion = curso == 3;
    if (!modalidad)
        cmbModalidad->setCurrentIndex(-1);
    cmbModalidad->setEnabled(modalidad);
    lblModalidad->setEnabled(modalidad);
    if (!opcion)
        cmbOpcion->setCurrentIndex(-1);
    cmbOpcion->setEnabled(opcion);
    lblOpcion->setEnabled(opcion);
}

} // namespace lumven
