/*
 * A fixed-size dialog that changes the logged-in user's password. Its three password boxes become
 * usable in order as each one is filled. Aceptar checks the new password, asks for confirmation,
 * compares the two new entries and then calls Cambiar_Password. The result code picks the warning
 * to show; any other result, kCambiado among them, unloads the dialog. Saír and Escape both unload
 * it through ui::Carga.
 */
#include "app/shell/frmMantPasswd.h"
#include "widgets/ui/Formularios.h"

#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/tablas/Password.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

namespace {

const QString kTitulo = QStringLiteral("LUMVEN");

void avisarEnBranco() {
    ui::MessageBox::aviso(QStringLiteral("O contrasinal novo non pode estar en branco"), ui::Icono::Stop,
                          kTitulo);
}

} // namespace

frmMantPasswd::frmMantPasswd(QWidget *padre)
    : QDialog(padre,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMantPasswd"));
    setWindowTitle(QStringLiteral("Mantemento do Contrasinal"));
    setFixedSize(tw(4200), tw(2610));

    const QFont letra = ui::fuenteSansSerif(12);
    // One row: the label at x 8 and its box at x 182, on the same y. The rows sit 34 pixels apart.
    auto fila = [&](int y, const char *nomeEtiqueta, const QString &texto, const char *nomeCaixa,
                    QLabel *&etiqueta, QLineEdit *&caixa) {
        etiqueta = ui::etiqueta(this, nomeEtiqueta, texto, QRect(8, y, 170, 24), letra);
        caixa = ui::caja(this, nomeCaixa, QRect(182, y, 90, 24), 7);
        caixa->setEchoMode(QLineEdit::Password);
        caixa->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    };
    fila(12, "lblVelloContras", QStringLiteral("Vello Contrasinal"), "txtVelloContras", lblVelloContras,
         txtVelloContras);
    fila(46, "lblNovoContras", QStringLiteral("Novo Contrasinal"), "txtNovoContras", lblNovoContras,
         txtNovoContras);
    fila(80, "lblNovoContras2", QStringLiteral("Repita o Contrasinal"), "txtNovoContras2", lblNovoContras2,
         txtNovoContras2);

    cmdAceptar = ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), QRect(8, height() - 42, 95, 30));
    // With auto-default off on both buttons, focus never moves the default, so Enter always means
    // Aceptar once it is enabled.
    cmdAceptar->setAutoDefault(false);
    cmdAceptar->setDefault(true);
    cmdCancelar =
        ui::boton(this, "cmdCancelar", QStringLiteral("&Saír"), QRect(width() - 103, height() - 42, 95, 30));
    cmdCancelar->setAutoDefault(false);

    connect(txtVelloContras, &QLineEdit::textChanged, this, &frmMantPasswd::txtVelloContras_Change);
    connect(txtNovoContras, &QLineEdit::textChanged, this, &frmMantPasswd::txtNovoContras_Change);
    connect(txtNovoContras2, &QLineEdit::textChanged, this, &frmMantPasswd::txtNovoContras2_Change);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmMantPasswd::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmMantPasswd::cmdCancelar_Click);
}

void frmMantPasswd::cargar() {
    // At load only the old-password row is usable; the rest become usable as the boxes fill.
    for (QWidget *w : std::initializer_list<QWidget *>{lblNovoContras, txtNovoContras, lblNovoContras2,
                                                       txtNovoContras2, cmdAceptar})
        w->setEnabled(false);
}

void frmMantPasswd::txtVelloContras_Change() {
    // Emptying the old password disables every later row, even boxes that are already filled.
    if (txtVelloContras->text().isEmpty()) {
        for (QWidget *w : std::initializer_list<QWidget *>{lblNovoContras, txtNovoContras, lblNovoContras2,
                                                           txtNovoContras2, cmdAceptar})
            w->setEnabled(false);
        return;
    }
    lblNovoContras->setEnabled(true);
    txtNovoContras->setEnabled(true);
    // Refilling the old password restores the later rows from what they still hold. For example,
    // if both new boxes still have text, Aceptar is enabled again at once.
    if (!txtNovoContras->text().isEmpty()) {
        lblNovoContras2->setEnabled(true);
        txtNovoContras2->setEnabled(true);
        cmdAceptar->setEnabled(!txtNovoContras2->text().isEmpty());
    }
}

void frmMantPasswd::txtNovoContras_Change() {
    const bool cheo = !txtNovoContras->text().isEmpty();
    lblNovoContras2->setEnabled(cheo);
    txtNovoContras2->setEnabled(cheo);
    // Aceptar needs both new boxes filled.
    cmdAceptar->setEnabled(cheo && !txtNovoContras2->text().isEmpty());
}

void frmMantPasswd::txtNovoContras2_Change() {
    // The repeat box can only be typed in while the first new box is filled, so only its own text
    // is checked here.
    cmdAceptar->setEnabled(!txtNovoContras2->text().isEmpty());
}

int frmMantPasswd::Cambiar_Password(const QString &actual, const QString &nuevo) {
    return static_cast<int>(cambiarPassword(gral.gBD, gral.gUsuario, actual, nuevo));
}

void frmMantPasswd::cmdAceptar_Click() {
    // The blank check runs before the confirmation, so a blanks-only password never reaches the
    // question.
    if (passwordEnBranco(txtNovoContras->text())) {
        avisarEnBranco();
        return;
    }
    if (ui::MessageBox::pregunta(QStringLiteral("¿Está seguro de gardar este contrasinal?"), kTitulo) !=
        ui::Respuesta::Aceptar)
        return;
    // The comparison ignores case: "abc" and "ABC" match. The text sent on is the first box's,
    // exactly as typed.
    if (txtNovoContras2->text().toUpper() != txtNovoContras->text().toUpper()) {
        ui::MessageBox::aviso(QStringLiteral("Os contrasinais introducidos non coinciden"), ui::Icono::Stop,
                              kTitulo);
        return;
    }
    int resultado = kSinUsuario;
    // Both caught errors return before the switch, so the switch only ever sees the call's own
    // result.
    try {
        resultado = Cambiar_Password(txtVelloContras->text(), txtNovoContras->text());
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" cambiando o contrasinal."), kTitulo);
        return;
    } catch (const passwords::SinMemoria &) {
        ui::MessageBox::aviso(passwords::SinMemoria::mensaje(), ui::Icono::Exclamacion, kTitulo);
        return;
    }
    switch (resultado) {
    case kSinUsuario:
        ui::MessageBox::aviso(QStringLiteral("Non se atopou o usuario"), ui::Icono::Stop, kTitulo);
        return;
    case kVelloIncorrecto:
        ui::MessageBox::aviso(QStringLiteral("O contrasinal vello introducido non é correcto"),
                              ui::Icono::Stop, kTitulo);
        return;
    // The store also refuses a blanks-only password and answers kNovoBaleiro, which gets the same
    // warning as the check above.
    case kNovoBaleiro:
        avisarEnBranco();
        return;
    default:
        ui::Carga<frmMantPasswd>::unload();
    }
}

void frmMantPasswd::cmdCancelar_Click() {
    ui::Carga<frmMantPasswd>::unload();
}

// Escape runs the Saír path, so the dialog unloads through ui::Carga instead of QDialog's own
// reject.
void frmMantPasswd::reject() {
    cmdCancelar_Click();
}

} // namespace lumven
