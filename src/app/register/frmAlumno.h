#pragma once
// The read-only view of the open questionnaire's student (the steps' "&Alumno" button).

#include "app/register/PanelDatosAlumno.h"

#include <QDialog>

class QPushButton;

namespace lumven {

class frmAlumno : public QDialog, public PanelDatosAlumno {
    Q_OBJECT
  public:
    frmAlumno();
    void cargar();

    // Loads the view from gral.gAlumno and gral.gFecha and shows it modally.
    static void mostrar();

    void reject() override; // Esc acts as "&Saír"

    QPushButton *cmdSalir;

  private:
    void txtFechaNac_LostFocus();
    void txtCenCodigo_LostFocus();
    void cmbCurso_Click();
    void conservarAspecto();
};

} // namespace lumven
