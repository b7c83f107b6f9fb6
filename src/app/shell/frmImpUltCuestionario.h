#pragma once
// "Imprimir último cuestionario": asks before printing the last finished questionnaire again.

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumven {

class frmImpUltCuestionario : public QWidget {
    Q_OBJECT
  public:
    frmImpUltCuestionario();
    void cargar() {} // the dialog has no load of its own

    QLabel *Label1 = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;

  private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

struct TCuestionario;

// The print of the last questionnaire: one job prints the copy it is given whole. Nothing else
// changes, the working questionnaire included. True when the job was ended.
bool Imprimir_Ultimo_Cuestionario(const TCuestionario &copia);

} // namespace lumven
