#pragma once
// The questionnaire password box: asks the guest for a new questionnaire's password
// (gModo 1) or checks it before the questionnaire is opened (2) or deleted (8).

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

class frmBloqueo : public QDialog {
    Q_OBJECT
  public:
    frmBloqueo();
    void cargar();

    // Loads and shows the box modally, with `titulo` as its title when it is not empty.
    // `alCerrar` runs once the box has closed: true when an entry was accepted.
    static void mostrar(const QString &titulo, std::function<void(bool aceptado)> alCerrar);

    void reject() override; // Esc and the window's close act as "&Cancelar"

    QLabel *lblContra;
    QLineEdit *txtBloqueo;
    QPushButton *cmdAceptar, *cmdCancelar;

  private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cerrar(bool aceptado);

    std::function<void(bool)> alCerrar_;
};

} // namespace lumven
