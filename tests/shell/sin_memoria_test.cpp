// The login and the password change when Argon2id cannot get its memory from the allocator: one
// box that says so (never "wrong password"), nothing changed, the window stays.
#include "support/EntornoShell.h"
#include "support/SenMemoria.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lumven;
using namespace lumven::test;

namespace {

// The exact text the box must carry; any other wording, such as a wrong-password message, makes
// both tests fail.
const QString kSinMemoria = QString::fromUtf8("Non se puido comprobar o contrasinal por falta de memoria. "
                                              "Peche outros programas e volva a intentalo.");

class SinMemoria : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        // Stores a real hash of CLAVE1 for ORIENTA, so the entry is correct and a refusal can only
        // come from the memory.
        gral.gBD.exec(QStringLiteral("UPDATE PASSWORD SET PASSWORD = ? WHERE USUARIO = 'ORIENTA'"),
                      {hashReal(QStringLiteral("CLAVE1"))});
    }
    // Reads ORIENTA's stored hash, or an empty string when the row is missing, so a deleted row
    // also counts as a change against the earlier value.
    static QString hashGardado() {
        db::Selection s(gral.gBD, QStringLiteral("SELECT PASSWORD FROM PASSWORD WHERE USUARIO = 'ORIENTA'"));
        return s.next() ? s.text(QStringLiteral("PASSWORD")) : QString();
    }
    // The boxes shown, one a line: "title: text".
    static QString caixas() {
        QStringList r;
        for (const ui::CajaMostrada &c : cajas())
            r << c.titulo + QStringLiteral(": ") + c.texto;
        return r.join(QLatin1Char('\n'));
    }
};

} // namespace

TEST_F(SinMemoria, TheLoginSaysSoAndAdmitsNobody) {
    frmPassword &w = ui::Carga<frmPassword>::ensureLoaded();
    w.show();
    QTest::keyClicks(w.txtUsuario, QStringLiteral("ORIENTA"));
    QTest::keyClicks(w.txtPassword, QStringLiteral("CLAVE1"));
    // Each check inside the lambda adds one line when it fails, and the lambda returns them
    // joined. Expecting the empty string means one failure message lists every broken check
    // together.
    EXPECT_EQ(enFilloSenMemoria([&] {
                  QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
                  QStringList r;
                  // Exactly one box, titled LUMVEN, with the memory text; a second box or any
                  // other text makes the joined list differ, and the list is reported.
                  if (caixas() != QStringLiteral("LUMVEN: ") + kSinMemoria)
                      r << caixas();
                  // The login must still be loaded and the main window must not be.
                  if (!ui::Carga<frmPassword>::cargado() || ui::Carga<frmMain>::cargado())
                      r << QStringLiteral("the login let somebody in or closed");
                  // The typed password must stay in its box, so the user can try again without
                  // retyping it.
                  if (w.txtPassword->text() != QStringLiteral("CLAVE1"))
                      r << QStringLiteral("the password box was emptied");
                  return r.join(QLatin1Char('\n'));
              }),
              QString());
    // With memory the same entry goes through.
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(cajas().empty());
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

TEST_F(SinMemoria, ThePasswordChangeSaysSoAndKeepsTheStoredPassword) {
    // The change window works for gUsuario, which is set to the user whose row hashGardado reads.
    gral.gUsuario = QStringLiteral("ORIENTA");
    ui::Carga<frmMain>::ensureLoaded().show();
    // Opens the window through the main menu's handler, as a user would; it is then taken from its
    // loader.
    frmMain::instancia()->mnuMantPasswd_Click();
    frmMantPasswd &w = *ui::Carga<frmMantPasswd>::instancia();
    QTest::keyClicks(w.txtVelloContras, QStringLiteral("CLAVE1"));
    QTest::keyClicks(w.txtNovoContras, QStringLiteral("NOVA"));
    QTest::keyClicks(w.txtNovoContras2, QStringLiteral("NOVA"));
    // The hash before the attempt; the stored value must equal it both inside enFilloSenMemoria
    // and after it returns.
    const QString antes = hashGardado();
    EXPECT_EQ(enFilloSenMemoria([&] {
                  // Answers Aceptar to the confirmation the click raises, so the change goes on
                  // past the question.
                  ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
                  QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
                  QStringList r;
                  // The question, then the failure.
                  if (cajas().size() != 2 || cajas()[1].texto != kSinMemoria ||
                      cajas()[1].titulo != QStringLiteral("LUMVEN"))
                      r << caixas();
                  if (hashGardado() != antes)
                      r << QStringLiteral("the stored password changed");
                  // The window must stay open so the user can try again.
                  if (!ui::Carga<frmMantPasswd>::cargado())
                      r << QStringLiteral("the window closed");
                  return r.join(QLatin1Char('\n'));
              }),
              QString());
    // Checked again after enFilloSenMemoria returns, against the database as it is left.
    EXPECT_EQ(hashGardado(), antes);
}
