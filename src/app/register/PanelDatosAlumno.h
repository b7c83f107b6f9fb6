#pragma once
// The student and questionnaire data panel, built alike by the register and by the student view.

#include "model/Records.h"

#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lumven {

// The window that derives from this class builds the panel with construirPanelDatos() and keeps
// the panel's controls as its own members. The panel is a plain frame, so that the lock of a
// container walks it as any other panel.
class PanelDatosAlumno {
  public:
    QFrame *pnlpanel = nullptr;
    QGroupBox *fraAlumno = nullptr, *fraCuestionario = nullptr;
    QLineEdit *txtDNI1 = nullptr, *txtCodigo = nullptr, *txtApel1 = nullptr, *txtApel2 = nullptr,
              *txtNombre = nullptr, *txtFechaNac = nullptr, *txtEdad = nullptr, *txtCenCodigo = nullptr,
              *txtCenDesc = nullptr, *txtFechaAct = nullptr;
    // The school list button "...", on the register only (null in the view).
    QPushButton *cmdListarCentro = nullptr;
    QLabel *lblCodigo = nullptr, *lblCurso = nullptr, *lblGrupo = nullptr, *lblModalidad = nullptr,
           *lblOpcion = nullptr;
    QComboBox *cmbCurso = nullptr, *cmbGrupo = nullptr, *cmbModalidad = nullptr, *cmbOpcion = nullptr;

  protected:
    // Where the two windows' panels differ; places in twips.
    struct Disposicion {
        int arriba = 0;       // the panel's top on the window
        int alto = 0;         // the panel's height
        int arribaAlumno = 0; // the student frame's top in the panel
        // The left of the labels "Idade actual" and "Nome do centro"; their boxes stand 1320
        // further right, and the school name box always ends 7905 twips from the frame's left.
        int izqDerecha = 0;
        // The register's panel: the boxes' length limits, the school list button, and the
        // school name that is only shown.
        bool editable = false;
    };

    PanelDatosAlumno() = default;
    ~PanelDatosAlumno() = default;
    PanelDatosAlumno(const PanelDatosAlumno &) = delete;
    PanelDatosAlumno &operator=(const PanelDatosAlumno &) = delete;

    // Builds the panel on `ventana`, its controls created in the order the tab key follows.
    void construirPanelDatos(QWidget *ventana, const Disposicion &d);

    // Shows the student's identity and school code as stored. The birth date, the age, the
    // school's name and the lists follow each window's own rules.
    void mostrarIdentidad(const TDatosAlumno &a);

    // Seeks the school code in CENTROS and shows the school's name; a code not there is reported
    // and both school boxes emptied. False when the database failed: its box was shown, titled
    // `titulo`, and the boxes are as they were.
    bool buscarCentro(const QString &titulo);
};

} // namespace lumven
