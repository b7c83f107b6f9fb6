#pragma once
// The change of the logged-in account's password (the administrator's).

#include "model/tablas/Password.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

class frmMantPasswd : public QDialog {
    Q_OBJECT
  public:
    // Results of Cambiar_Password.
    static constexpr int kSinUsuario = static_cast<int>(CambioPassword::SinUsuario);
    static constexpr int kCambiado = static_cast<int>(CambioPassword::Cambiado);
    static constexpr int kVelloIncorrecto = static_cast<int>(CambioPassword::VelloIncorrecto);
    static constexpr int kNovoBaleiro = static_cast<int>(CambioPassword::NovoBaleiro); // blanks only, refused

    explicit frmMantPasswd(QWidget *padre = nullptr);
    void cargar();

    // Changes the PASSWORD row of gUsuario when `actual` matches it; the new password is stored
    // hashed. Nothing is trimmed. A database failure is thrown as DbError.
    static int Cambiar_Password(const QString &actual, const QString &nuevo);

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void reject() override; // Escape presses "&Saír"

    QLabel *lblVelloContras, *lblNovoContras, *lblNovoContras2;
    QLineEdit *txtVelloContras, *txtNovoContras, *txtNovoContras2;
    QPushButton *cmdAceptar, *cmdCancelar;

  private:
    void txtVelloContras_Change();
    void txtNovoContras_Change();
    void txtNovoContras2_Change();
};

} // namespace lumven
