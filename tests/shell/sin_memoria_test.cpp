// The login and the password change when Argon2id cannot get its memory: one box that says
// so (never "wrong password"), nothing changed, the window stays.
#include "support/EntornoShell.h"

#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lumven;
using namespace lumven::test;

namespace {

const QString kSinMemoria = QString::fromUtf8("Non se puido comprobar o contrasinal por falta de memoria. "
                                              "Peche outros programas e volva a intentalo.");

class SinMemoria : public EntornoShell {
  protected:
    void TearDown() override {
        passwords::simularSinMemoria(false);
        EntornoShell::TearDown();
    }
    static QString hashGardado() {
        db::Selection s(gral.gBD, QStringLiteral("SELECT PASSWORD FROM PASSWORD WHERE USUARIO = 'ORIENTA'"));
        return s.next() ? s.text(QStringLiteral("PASSWORD")) : QString();
    }
};

} // namespace

TEST(Contrasinais, OnlyTheLackOfMemoryIsAFailureToCheck) {
    passwords::useMinimumCostForTests();
    const QString h = passwords::hashPassword(QStringLiteral("lua"));
    EXPECT_TRUE(passwords::verifyPassword(h, QStringLiteral("LUA")));
    EXPECT_FALSE(passwords::verifyPassword(h, QStringLiteral("SOL")));
    // A hash that says Argon2id but does not parse is a mismatch, not a failure.
    EXPECT_FALSE(passwords::verifyPassword(QStringLiteral("$argon2id$v=19$m=x"), QStringLiteral("LUA")));
    passwords::simularSinMemoria(true);
    EXPECT_THROW(passwords::hashPassword(QStringLiteral("lua")), passwords::SinMemoria);
    EXPECT_THROW(passwords::verifyPassword(h, QStringLiteral("LUA")), passwords::SinMemoria);
    EXPECT_THROW(passwords::verifyPassword(h, QStringLiteral("SOL")), passwords::SinMemoria);
    passwords::simularSinMemoria(false);
}

TEST_F(SinMemoria, TheLoginSaysSoAndAdmitsNobody) {
    frmPassword &w = ui::Carga<frmPassword>::ensureLoaded();
    w.show();
    QTest::keyClicks(w.txtUsuario, QStringLiteral("ORIENTA"));
    QTest::keyClicks(w.txtPassword, QStringLiteral("CLAVE1"));
    passwords::simularSinMemoria(true);
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    passwords::simularSinMemoria(false);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto, kSinMemoria);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].titulo, QStringLiteral("LUMVEN"));
    EXPECT_TRUE(ui::Carga<frmPassword>::cargado());
    EXPECT_FALSE(ui::Carga<frmMain>::cargado());
    EXPECT_EQ(w.txtPassword->text(), QStringLiteral("CLAVE1"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

TEST_F(SinMemoria, ThePasswordChangeSaysSoAndKeepsTheStoredPassword) {
    gral.gUsuario = QStringLiteral("ORIENTA");
    ui::Carga<frmMain>::ensureLoaded().show();
    frmMain::instancia()->mnuMantPasswd_Click();
    frmMantPasswd &w = *ui::Carga<frmMantPasswd>::instancia();
    QTest::keyClicks(w.txtVelloContras, QStringLiteral("CLAVE1"));
    QTest::keyClicks(w.txtNovoContras, QStringLiteral("NOVA"));
    QTest::keyClicks(w.txtNovoContras2, QStringLiteral("NOVA"));
    const QString antes = hashGardado();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    passwords::simularSinMemoria(true);
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    passwords::simularSinMemoria(false);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 2u); // the question, then the failure
    EXPECT_EQ(ui::MessageBox::mostradas()[1].texto, kSinMemoria);
    EXPECT_EQ(ui::MessageBox::mostradas()[1].titulo, QStringLiteral("LUMVEN"));
    EXPECT_EQ(hashGardado(), antes);
    EXPECT_TRUE(ui::Carga<frmMantPasswd>::cargado());
}
