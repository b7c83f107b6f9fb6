#pragma once
// The read-only view of the open questionnaire's student (the steps' "&Alumno" button).

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

class frmAlumno : public QDialog {
    Q_OBJECT
  public:
    frmAlumno();
    void cargar();

    // Loads the view from gral.gAlumno and gral.gFecha and shows it modally.
    static void mostrar();

    void reject() override; // Esc acts as "&Saír"

    QFrame *pnlpanel;
    QGroupBox *fraAlumno, *fraCuestionario;
    QLineEdit *txtDNI1, *txtCodigo, *txtApel1, *txtApel2, *txtNombre, *txtFechaNac, *txtEdad, *txtCenCodigo,
        *txtCenDesc, *txtFechaAct;
    QLabel *lblModalidad, *lblOpcion;
    QComboBox *cmbCurso, *cmbGrupo, *cmbModalidad, *cmbOpcion;
    QPushButton *cmdSalir;

  private:
    void txtFechaNac_LostFocus();
    void txtCenCodigo_LostFocus();
    void cmbCurso_Click();
    void conservarAspecto();
};

} // namespace lumven
