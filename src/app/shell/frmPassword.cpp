/*
 * The login window and the access check behind it. Comprobar_Acceso chooses guest, counsellor or
 * refusal by comparing against the account names in gral. Aceptar acts on the result: for a guest
 * it disables the guest's menu items in the main window, and admitir then swaps this window for
 * frmMain. Saír and the title-bar close both end the program, and Escape does nothing. mSaliendo
 * tells closeEvent that the window is already being unloaded.
 */
#include "app/shell/frmPassword.h"

#include "app/shell/Arranque.h"
#include "app/shell/frmMain.h"
#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/tablas/Password.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

Acceso Comprobar_Acceso(const QString &usuario, const QString &password) {
    // gUsuario is set to the upper-cased name before any check, even when access is then refused;
    // Comprobar_Password reads it.
    gral.gUsuario = usuario.toUpper();
    const QString invitado = gral.gCuentaInvitado.toUpper();
    // A guest needs a password equal to the guest account name, both compared ignoring case. No
    // database is read for this case.
    if (usuario.toUpper() == invitado && password.toUpper() == invitado)
        return Acceso::Invitado;
    // Any name that is neither account is refused before the database is touched.
    if (usuario.toUpper() != gral.gCuentaOrientador.toUpper())
        return Acceso::Rechazado;
    // Comprobar_Password returns true for a wrong password, because it negates passwordCorrecta,
    // so true maps to Rechazado.
    return frmPassword::Comprobar_Password(password) ? Acceso::Rechazado : Acceso::Orientador;
}

bool frmPassword::Comprobar_Password(const QString &password) {
    return !passwordCorrecta(gral.gBD, gral.gUsuario, password);
}

const QStringList &frmPassword::menusInvitado() {
    // Every name here must match an object name given in frmMain::crearMenus: cmdAceptar_Click
    // calls setEnabled on what item() returns for each one.
    static const QStringList items = {
        QStringLiteral("mnuImportar"),         QStringLiteral("mnuImpCuestionarios"),
        QStringLiteral("mnuImpAlumnos"),       QStringLiteral("mnuExportar"),
        QStringLiteral("mnuExpTodosCompleto"), QStringLiteral("mnuExpTodoAnonimo"),
        QStringLiteral("mnuImprimir"),         QStringLiteral("mnuSelecImpresora"),
        QStringLiteral("mnuConsultas"),        QStringLiteral("mnuNumAlumnos"),
        QStringLiteral("mnuConResultados"),    QStringLiteral("mnuBorrar"),
        QStringLiteral("mnuMantPasswd"),
    };
    return items;
}

frmPassword::frmPassword()
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("LUMVEN"));
    setFixedSize(tw(3600), tw(3135));

    Label1 =
        ui::etiqueta(this, "Label1", QStringLiteral("Sistema de asesoramento para a Orientación Profesional"),
                     QRect(4, 4, width() - 8, 84), ui::fuenteSansSerif(13.5, true), Qt::AlignCenter);
    Label1->setWordWrap(true);
    ponerColorTexto(Label1, QColor(0, 0, 128));

    Label2 = ui::etiqueta(this, "Label2", QStringLiteral("Usuario"), QRect(12, 98, 104, 24),
                          ui::fuenteSansSerif(12));
    txtUsuario = ui::caja(this, "txtUsuario", QRect(124, 98, 100, 24), 7);

    lblPassword = ui::etiqueta(this, "lblPassword", QStringLiteral("Contrasinal"), QRect(12, 132, 110, 24),
                               ui::fuenteSansSerif(12));
    txtPassword = ui::caja(this, "txtPassword", QRect(124, 132, 100, 24), 7);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    const QFont botones = ui::fuenteSansSerif(9.75);
    cmdAceptar = ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), QRect(12, 172, 90, 28), botones);
    cmdCancelar =
        ui::boton(this, "cmdCancelar", QStringLiteral("&Saír"), QRect(width() - 102, 172, 90, 28), botones);
    // With auto-default off, Enter goes only to Aceptar, and only after the password handler makes
    // it the default.
    for (QPushButton *b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);
    cmdAceptar->setEnabled(false);

    // Editing the user name only changes whether Aceptar is enabled; the default flag follows the
    // password box alone.
    connect(txtUsuario, &QLineEdit::textChanged, this, [this] { cmdAceptar->setEnabled(ambosCheos()); });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] {
        const bool cheos = ambosCheos();
        cmdAceptar->setEnabled(cheos);
        cmdAceptar->setDefault(cheos);
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPassword::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPassword::cmdCancelar_Click);
}

void frmPassword::cargar() {
    Centrar_Formulario(*this);
    txtUsuario->setFocus();
}

bool frmPassword::ambosCheos() const {
    // Blanks-only entries count as empty here, though the check itself receives the untrimmed
    // text.
    return !txtUsuario->text().trimmed().isEmpty() && !txtPassword->text().trimmed().isEmpty();
}

void frmPassword::cmdAceptar_Click() {
    const QString usuario = txtUsuario->text(), password = txtPassword->text();
    Acceso acceso = Acceso::Rechazado;
    try {
        acceso = Comprobar_Acceso(usuario, password);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" comprobando o contrasinal."), windowTitle());
        return;
    } catch (const passwords::SinMemoria &) {
        ui::MessageBox::aviso(passwords::SinMemoria::mensaje(), ui::Icono::Exclamacion, windowTitle());
        return;
    }
    // A wrong name and a wrong password give the same message, and the window stays open for
    // another try.
    if (acceso == Acceso::Rechazado) {
        ui::MessageBox::aviso(QStringLiteral("Usuario ou contrasinal incorrectos. Volva a intentalo."),
                              ui::Icono::Stop, windowTitle());
        return;
    }
    if (acceso == Acceso::Invitado) {
        // Loaded here so the guest's items are disabled before admitir shows the main window.
        frmMain &principal = ui::Carga<frmMain>::ensureLoaded();
        for (const QString &item : menusInvitado())
            principal.item(item)->setEnabled(false);
    }
    admitir();
}

void frmPassword::admitir() {
    // Set before the unload, so a close caused by the unload is accepted without ending the
    // program.
    mSaliendo = true;
    ui::Carga<frmPassword>::unload();
    frmMain &principal = ui::Carga<frmMain>::ensureLoaded();
    principal.show();
    principal.activateWindow();
}

void frmPassword::cmdCancelar_Click() {
    // Set for the same reason as in admitir, before the unload and the program's end.
    mSaliendo = true;
    ui::Carga<frmPassword>::unload();
    Terminar_Programa(0);
}

// Escape is swallowed: only Saír, the title bar or a successful login leave this window.
void frmPassword::reject() {}

void frmPassword::closeEvent(QCloseEvent *e) {
    if (mSaliendo) {
        e->accept();
        return;
    }
    // The title-bar button: no other window is loaded, so the program ends.
    e->accept();
    // Reaching this line means mSaliendo was false; cmdCancelar_Click sets it before its own
    // unload.
    cmdCancelar_Click();
}

} // namespace lumven
