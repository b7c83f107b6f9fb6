#pragma once
// "Impresión dos cuestionarios baleiros": how many blank questionnaires to print (0 to 9).

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

class frmImprimir : public QWidget {
    Q_OBJECT
  public:
    frmImprimir();
    // Form_Load: centred, the count "1".
    void cargar();

    QLabel *Label1 = nullptr;
    QLineEdit *txtNumero = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;

  private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace lumven
