/*
 * The login window checks a user name and password. A guest account gets in with its import,
 * export, print, query, delete and password menus disabled; the orientador account gets in after
 * its stored password is checked; anyone else is refused. Admission unloads this window and shows
 * the main one, while leaving ends the program. mSaliendo separates the close caused by its own
 * unload from the title-bar button, which also ends the program.
 */
#include "shell/frmPassword.h"

#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/tablas/Password.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/Carga.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/MessageBox.h"
#include "shell/Arranque.h"
#include "shell/frmMain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

namespace {

QFont sansSerif(double puntos, bool negra = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    f.setBold(negra);
    return f;
}

QLineEdit *caixaContrasinal(QWidget *pai, const char *nome) {
    auto *t = new QLineEdit(pai);
    t->setObjectName(QLatin1String(nome));
    // Both boxes take at most seven characters.
    t->setMaxLength(7);
    return t;
}

} // namespace

// gUsuario is set, upper-cased, before any check, because Comprobar_Password reads it. Names
// compare without regard to case. The guest gets in when both user and password equal the guest
// account name. Any user other than the orientador account is refused without reading the
// database, and only the orientador's password is checked.
Acceso Comprobar_Acceso(const QString &usuario, const QString &password) {
    gral.gUsuario = usuario.toUpper();
    const QString invitado = gral.gCuentaInvitado.toUpper();
    if (usuario.toUpper() == invitado && password.toUpper() == invitado)
        return Acceso::Invitado;
    if (usuario.toUpper() != gral.gCuentaOrientador.toUpper())
        return Acceso::Rechazado;
    return frmPassword::Comprobar_Password(password) ? Acceso::Rechazado : Acceso::Orientador;
}

// True when the password does not match the one stored for gUsuario, so true means refused.
bool frmPassword::Comprobar_Password(const QString &password) {
    return !passwordCorrecta(gral.gBD, gral.gUsuario, password);
}

const QStringList &frmPassword::menusInvitado() {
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

    Label1 = new QLabel(QStringLiteral("Sistema de asesoramento para a Orientación Profesional"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansSerif(13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label1->setGeometry(4, 4, width() - 8, 84);

    Label2 = new QLabel(QStringLiteral("Usuario"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(sansSerif(12));
    Label2->setGeometry(12, 98, 104, 24);
    txtUsuario = caixaContrasinal(this, "txtUsuario");
    txtUsuario->setGeometry(124, 98, 100, 24);

    lblPassword = new QLabel(QStringLiteral("Contrasinal"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    lblPassword->setFont(sansSerif(12));
    lblPassword->setGeometry(12, 132, 110, 24);
    txtPassword = caixaContrasinal(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtPassword->setGeometry(124, 132, 100, 24);

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Saír"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Not auto-default, so Enter presses a button only once it has been made the default.
    for (QPushButton *b : {cmdAceptar, cmdCancelar}) {
        b->setFont(sansSerif(9.75));
        b->setAutoDefault(false);
    }
    cmdAceptar->setGeometry(12, 172, 90, 28);
    cmdCancelar->setGeometry(width() - 102, 172, 90, 28);
    cmdAceptar->setEnabled(false);

    // Aceptar is enabled only while neither box is blank after trimming. Only typing in the
    // password box makes it the default, so Enter then accepts.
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
    return !txtUsuario->text().trimmed().isEmpty() && !txtPassword->text().trimmed().isEmpty();
}

void frmPassword::cmdAceptar_Click() {
    const QString usuario = txtUsuario->text(), password = txtPassword->text();
    Acceso acceso = Acceso::Rechazado;
    // A database failure or running out of memory during the check shows its own box and leaves
    // the window open for another try.
    try {
        acceso = Comprobar_Acceso(usuario, password);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" comprobando o contrasinal."), windowTitle());
        return;
    } catch (const passwords::SinMemoria &) {
        ui::MessageBox::aviso(passwords::SinMemoria::mensaje(), ui::Icono::Exclamacion, windowTitle());
        return;
    }
    if (acceso == Acceso::Rechazado) {
        ui::MessageBox::aviso(QStringLiteral("Usuario ou contrasinal incorrectos. Volva a intentalo."),
                              ui::Icono::Stop, windowTitle());
        return;
    }
    // The main window is loaded here so its guest restrictions are in place before admitir shows
    // it.
    if (acceso == Acceso::Invitado) {
        frmMain &principal = ui::Carga<frmMain>::ensureLoaded();
        for (const QString &item : menusInvitado())
            principal.item(item)->setEnabled(false);
    }
    admitir();
}

void frmPassword::admitir() {
    // Set before the unload, so the closeEvent it causes only accepts and does not end the
    // program.
    mSaliendo = true;
    ui::Carga<frmPassword>::unload();
    frmMain &principal = ui::Carga<frmMain>::ensureLoaded();
    principal.show();
    principal.activateWindow();
}

void frmPassword::cmdCancelar_Click() {
    // Set before the unload, so the close it causes is accepted without coming back here.
    mSaliendo = true;
    ui::Carga<frmPassword>::unload();
    Terminar_Programa(0);
}

// Escape does nothing.
void frmPassword::reject() {}

void frmPassword::closeEvent(QCloseEvent *e) {
    if (mSaliendo) {
        e->accept();
        return;
    }
    // The title-bar button: no other window is loaded, so the program ends.
    e->accept();
    cmdCancelar_Click();
}

} // namespace lumven
