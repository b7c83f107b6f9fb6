#pragma once
// The login: admits the administrator (password in table PASSWORD) or the guest.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

// Who the typed name and password admit.
enum class Acceso { Rechazado, Invitado, Orientador };

// The login check on the typed texts as typed (nothing trimmed, only upper-cased); sets gUsuario.
// Reads table PASSWORD for the administrator; a database failure is thrown as DbError.
Acceso Comprobar_Acceso(const QString &usuario, const QString &password);

class frmPassword : public QDialog {
    Q_OBJECT
  public:
    frmPassword();
    void cargar();

    // true = refuse: no PASSWORD row for gUsuario, or a password that does not match it.
    static bool Comprobar_Password(const QString &password);
    // The main window's items that the guest cannot use.
    static const QStringList &menusInvitado();

    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLabel *Label1, *Label2, *lblPassword;
    QLineEdit *txtUsuario, *txtPassword;
    QPushButton *cmdAceptar, *cmdCancelar;

    void reject() override; // Escape does nothing here

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    bool ambosCheos() const;
    void admitir();
    bool mSaliendo = false;
};

} // namespace lumven
