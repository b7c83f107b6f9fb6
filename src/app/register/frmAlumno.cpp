#include "app/register/frmAlumno.h"

#include "app/register/Controles.h"
#include "model/Edad.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/Formularios.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace lumven {

frmAlumno::frmAlumno() {
    setObjectName(QStringLiteral("frmAlumno"));
    setWindowTitle(QStringLiteral("Datos do alumno"));
    ui::prepararVentana(*this, 8430, 4665);

    construirPanelDatos(this, {.arriba = 0, .alto = 4005, .arribaAlumno = 60, .izqDerecha = 3720});

    cmdSalir =
        ui::boton(this, "cmdSalir", QStringLiteral("&Saír"), twips(7080, 4110, 1215, 495), ui::fuenteBoton());
    connect(cmdSalir, &QPushButton::clicked, this, [] { ui::Carga<frmAlumno>::unload(); });
}

void frmAlumno::cargar() {
    Centrar_Formulario(*this);
    pnlpanel->setEnabled(false);
    llenarListas(cmbCurso, cmbGrupo, cmbModalidad, cmbOpcion);

    const TDatosAlumno &a = gral.gAlumno;
    mostrarIdentidad(a);
    txtFechaNac->setText(Leer_Fecha(a.FechaNac) ? a.FechaNac.trimmed() : QString());
    txtFechaNac_LostFocus();
    txtCenCodigo_LostFocus();

    seleccionarTexto(cmbCurso, a.Curso);
    cmbCurso_Click();
    seleccionarTexto(cmbGrupo, a.Grupo);
    seleccionarTexto(cmbModalidad, a.Modalidad);
    seleccionarTexto(cmbOpcion, a.Opcion);
    txtFechaAct->setText(gral.gFecha);
    conservarAspecto();
}

// The panel is disabled as a whole, yet each control keeps the look of its own state, as the
// course rule left it.
void frmAlumno::conservarAspecto() {
    for (QWidget *w : pnlpanel->findChildren<QWidget *>()) {
        if (!w->isEnabledTo(pnlpanel))
            continue;
        QPalette p = w->palette();
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rol = static_cast<QPalette::ColorRole>(r);
            p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
        }
        w->setPalette(p);
    }
}

void frmAlumno::mostrar() {
    ui::mostrarModal(ui::Carga<frmAlumno>::ensureLoaded());
}

void frmAlumno::reject() {
    ui::Carga<frmAlumno>::unload();
}

// The stored date cannot be edited here: only the age is worked out, or left empty.
void frmAlumno::txtFechaNac_LostFocus() {
    const std::optional<QDate> fecha = Leer_Fecha_Nacimiento(txtFechaNac->displayText(), ui::Clock::today());
    txtEdad->setText(fecha ? QString::number(Calcular_Edad(*fecha, ui::Clock::today())) : QString());
}

// As the register's lookup, but an empty code is sought too and gCentro is left alone.
void frmAlumno::txtCenCodigo_LostFocus() {
    buscarCentro(windowTitle());
}

void frmAlumno::cmbCurso_Click() {
    // Shown as stored: the option box of "2º Bacharelato" stays on whatever its modality.
    const QString curso = cmbCurso->currentText();
    const bool modalidad = pideModalidad(curso), opcion = codigoCurso(curso) == curso::Segundo_Bach;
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
