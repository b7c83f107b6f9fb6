// The administrator's password change.
#include "support/EntornoShell.h"

#include "db/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture for the password change: the user is ORIENTA, and the main window is loaded and shown so
// it can parent the form.
class CambioClave : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        // Set before any form opens, since the change works on the row of gral.gUsuario, as
        // NoRowForTheUser and ResultsOfCambiarPassword show.
        gral.gUsuario = QStringLiteral("ORIENTA");
        ui::Carga<frmMain>::ensureLoaded().show();
    }
    // Opens the form through the main window's menu handler and checks that its parent is the main
    // window.
    frmMantPasswd &abrir() {
        frmMain::instancia()->mnuMantPasswd_Click();
        frmMantPasswd &w = *ui::Carga<frmMantPasswd>::instancia();
        EXPECT_EQ(w.parentWidget(), frmMain::instancia());
        return w;
    }
    // Reads ORIENTA's stored PASSWORD whatever gral.gUsuario holds; with no row the result is an
    // empty string.
    static QString hashGardado() {
        db::Selection s(gral.gBD, QStringLiteral("SELECT PASSWORD FROM PASSWORD WHERE USUARIO = ?"),
                        {QStringLiteral("ORIENTA")});
        return s.next() ? s.text(QStringLiteral("PASSWORD")) : QString();
    }
    // True when the stored hash verifies clave.
    static bool admite(const QString &clave) { return passwords::verifyPassword(hashGardado(), clave); }
    // Types each text with key clicks, top box first, because each box is enabled only once the
    // one above holds text.
    static void encher(frmMantPasswd &w, const QString &vello, const QString &novo, const QString &repe) {
        QTest::keyClicks(w.txtVelloContras, vello);
        QTest::keyClicks(w.txtNovoContras, novo);
        QTest::keyClicks(w.txtNovoContras2, repe);
    }
    // Enabled state of the five controls below the current-password box, top to bottom, for
    // comparison as one vector.
    static std::vector<bool> activos(const frmMantPasswd &w) {
        return {w.lblNovoContras->isEnabled(), w.txtNovoContras->isEnabled(), w.lblNovoContras2->isEnabled(),
                w.txtNovoContras2->isEnabled(), w.cmdAceptar->isEnabled()};
    }
};

// One row of the table in Cases.
struct CasoCambio {
    // Label shown by SCOPED_TRACE when the case fails.
    const char *que;
    QString vello, novo, repe;
    // Answers for the confirmation question, in order; an empty list means Aceptar.
    std::vector<ui::Respuesta> respostas;
    QString mensaxe;  // "" = changed, window closed
    QString admitida; // the password the stored row admits afterwards
};

} // namespace

// Modal and fixed in size, with three password boxes that hide what is typed and hold at most 7
// characters each.
TEST_F(CambioClave, WindowAsDesigned) {
    frmMantPasswd &w = abrir();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mantemento do Contrasinal"));
    EXPECT_EQ(w.size(), QSize(280, 174));
    EXPECT_EQ(w.lblVelloContras->text(), QStringLiteral("Vello Contrasinal"));
    EXPECT_EQ(w.lblNovoContras->text(), QStringLiteral("Novo Contrasinal"));
    EXPECT_EQ(w.lblNovoContras2->text(), QStringLiteral("Repita o Contrasinal"));
    EXPECT_EQ(w.cmdAceptar->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(w.cmdCancelar->text(), QStringLiteral("&Saír"));
    for (QLineEdit *t : {w.txtVelloContras, w.txtNovoContras, w.txtNovoContras2}) {
        EXPECT_EQ(t->maxLength(), 7);
        EXPECT_EQ(t->echoMode(), QLineEdit::Password);
    }
    // The default button, so Return in a box presses Aceptar, as EnterPressesAceptar shows.
    EXPECT_TRUE(w.cmdAceptar->isDefault());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

// Each control is enabled only while the box above it holds text and is itself enabled.
TEST_F(CambioClave, TheEnablingChain) {
    frmMantPasswd &w = abrir();
    EXPECT_TRUE(w.txtVelloContras->isEnabled());
    EXPECT_EQ(activos(w), (std::vector<bool>{false, false, false, false, false}));
    QTest::keyClicks(w.txtVelloContras, QStringLiteral(" "));
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, false, false, false})); // a blank counts
    QTest::keyClicks(w.txtNovoContras, QStringLiteral("N"));
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, true, true, false}));
    QTest::keyClicks(w.txtNovoContras2, QStringLiteral("N"));
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, true, true, true}));

    // Emptying the current box disables everything below at once; the texts stay.
    w.txtVelloContras->clear();
    EXPECT_EQ(activos(w), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(w.txtNovoContras2->text(), QStringLiteral("N"));
    // Filling it again brings back the boxes that still hold text.
    QTest::keyClicks(w.txtVelloContras, QStringLiteral("V"));
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, true, true, true}));

    w.txtNovoContras2->clear();
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, true, true, false}));
    w.txtNovoContras->clear();
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, false, false, false}));
    w.txtVelloContras->clear();
    QTest::keyClicks(w.txtVelloContras, QStringLiteral("V"));
    // The current box refilled with both new boxes empty enables only the new password's label and
    // box, as at the start.
    EXPECT_EQ(activos(w), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(CambioClave, Cases) {
    const QString incorrecto = QStringLiteral("O contrasinal vello introducido non é correcto");
    const QString distintos = QStringLiteral("Os contrasinais introducidos non coinciden");
    // The second case shows the checks ignore case: "clave1" matches CLAVE1, and "NoVa" with
    // "nOvA" count as equal and store a password that admits NOVA. The third keeps the blanks
    // around " NOVA ".
    const CasoCambio casos[] = {
        {"changed", "CLAVE1", "NOVA", "NOVA", {}, "", "NOVA"},
        {"current in other capitals, new ones differing only in capitals",
         "clave1",
         "NoVa",
         "nOvA",
         {},
         "",
         "NOVA"},
        {"blanks are part of the new password", "CLAVE1", " NOVA ", " NOVA ", {}, "", " NOVA "},
        {"cancel in the question", "CLAVE1", "NOVA", "NOVA", {ui::Respuesta::Cancelar}, "?", "CLAVE1"},
        {"new ones differ", "CLAVE1", "NOVA", "NOVB", {}, distintos, "CLAVE1"},
        {"wrong current password", "CLAVE2", "NOVA", "NOVA", {}, incorrecto, "CLAVE1"},
        {"current password with a blank", "CLAVE1 ", "NOVA", "NOVA", {}, incorrecto, "CLAVE1"},
    };
    for (const CasoCambio &c : casos) {
        SCOPED_TRACE(c.que);
        // Back to the installed password.
        gral.gBD.exec(QStringLiteral("UPDATE PASSWORD SET PASSWORD = ? WHERE USUARIO = ?"),
                      {passwords::hashPassword(QStringLiteral("CLAVE1")), QStringLiteral("ORIENTA")});
        // Cleared each case so cajas() indices start from this case's boxes.
        ui::MessageBox::clearRecord();
        frmMantPasswd &w = abrir();
        encher(w, c.vello, c.novo, c.repe);
        // Scripted before the click, in order, one per question asked.
        for (ui::Respuesta r : c.respostas)
            ui::MessageBox::setNextAnswer(r);
        // With no answer listed, the question is accepted.
        if (c.respostas.empty())
            ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);

        // The confirmation question comes first in every case, even with differing or wrong
        // passwords: those checks follow the question, as their boxes sit at index 1.
        ASSERT_GE(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, QStringLiteral("¿Está seguro de gardar este contrasinal?"));
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Pregunta);
        EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
        if (QString(c.mensaxe).isEmpty()) {
            EXPECT_EQ(cajas().size(), 1u);
            EXPECT_FALSE(ui::Carga<frmMantPasswd>::cargado());
            // What is stored is a hash, not the password as typed.
            EXPECT_TRUE(passwords::isHash(hashGardado())); // never in the clear
        } else {
            // "?" marks a cancelled question: no second box, and the form stays with its texts.
            if (QString(c.mensaxe) == QLatin1String("?")) {
                EXPECT_EQ(cajas().size(), 1u);
            } else {
                // Otherwise the refusal follows as a Stop box titled with the program name.
                ASSERT_EQ(cajas().size(), 2u);
                EXPECT_EQ(cajas()[1].texto, c.mensaxe);
                EXPECT_EQ(cajas()[1].icono, ui::Icono::Stop);
                EXPECT_EQ(cajas()[1].titulo, QStringLiteral("LUMVEN"));
            }
            ASSERT_TRUE(ui::Carga<frmMantPasswd>::cargado());
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.txtNovoContras->text(), c.novo);
            // Unloaded so the next case opens a fresh form.
            ui::Carga<frmMantPasswd>::unload();
        }
        EXPECT_TRUE(admite(c.admitida));
        // The same stored row admits the lower-case spelling too.
        EXPECT_TRUE(admite(c.admitida.toLower())); // compared without regard to case
        // Runs pending deferred deletions so the unloaded form is destroyed before the next case
        // loads another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new password made only of blanks is refused before the question, even when the repeat differs
// or the current password is wrong: the blank check comes before both.
TEST_F(CambioClave, ANewPasswordOfBlanksIsRefusedBeforeTheQuestion) {
    struct Caso {
        const char *que;
        QString vello, novo, repe;
    };
    const Caso casos[] = {
        {"three blanks, repeated", "CLAVE1", "   ", "   "},
        {"one blank, repeated", "CLAVE1", " ", " "},
        {"blanks, repeated otherwise", "CLAVE1", "  ", "NOVA"},
        {"blanks, with a wrong current password", "CLAVE2", "  ", "  "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        ui::MessageBox::clearRecord();
        frmMantPasswd &w = abrir();
        encher(w, c.vello, c.novo, c.repe);
        // Enabled because blanks count as text in the enabling chain.
        ASSERT_TRUE(w.cmdAceptar->isEnabled());
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton); // nothing is asked: no answer scripted
        // Only the refusal box; no question was asked.
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, QStringLiteral("O contrasinal novo non pode estar en branco"));
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
        EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
        EXPECT_FALSE(cajas()[0].pregunta);
        ASSERT_TRUE(ui::Carga<frmMantPasswd>::cargado());
        EXPECT_TRUE(w.isVisible());
        // The three texts stay as typed, so the person can correct them.
        EXPECT_EQ(w.txtVelloContras->text(), c.vello);
        EXPECT_EQ(w.txtNovoContras->text(), c.novo);
        EXPECT_EQ(w.txtNovoContras2->text(), c.repe);
        // The stored password is unchanged.
        EXPECT_TRUE(admite(QStringLiteral("CLAVE1")));
        ui::Carga<frmMantPasswd>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A user with no row: the question is asked, then "Non se atopou o usuario" follows, and ORIENTA's
// row is untouched.
TEST_F(CambioClave, NoRowForTheUser) {
    gral.gUsuario = QStringLiteral("NINGUN");
    frmMantPasswd &w = abrir();
    encher(w, QStringLiteral("CLAVE1"), QStringLiteral("NOVA"), QStringLiteral("NOVA"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].texto, QStringLiteral("Non se atopou o usuario"));
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Stop);
    EXPECT_TRUE(admite(QStringLiteral("CLAVE1")));
}

// Cambiar_Password returns a code per outcome: wrong current password, blank new password,
// changed, or no row for the user; here the current password is checked without regard to case.
TEST_F(CambioClave, ResultsOfCambiarPassword) {
    EXPECT_EQ(frmMantPasswd::Cambiar_Password(QStringLiteral("MAL"), QStringLiteral("X")),
              frmMantPasswd::kVelloIncorrecto);
    EXPECT_EQ(frmMantPasswd::Cambiar_Password(QStringLiteral("clave1"), QStringLiteral(" ")),
              frmMantPasswd::kNovoBaleiro);
    EXPECT_EQ(frmMantPasswd::Cambiar_Password(QStringLiteral("clave1"), QStringLiteral("x")),
              frmMantPasswd::kCambiado);
    // The change stored X, so X is now the current password for the next call.
    EXPECT_TRUE(admite(QStringLiteral("X")));
    gral.gUsuario = QStringLiteral("orienta"); // the key is upper-cased
    // The row found through the lower-cased user name changes from X to Y.
    EXPECT_EQ(frmMantPasswd::Cambiar_Password(QStringLiteral("X"), QStringLiteral("Y")),
              frmMantPasswd::kCambiado);
    gral.gUsuario = QStringLiteral("OTRO");
    // OTRO has no row, so nothing is stored and Y still holds.
    EXPECT_EQ(frmMantPasswd::Cambiar_Password(QStringLiteral("Y"), QStringLiteral("Z")),
              frmMantPasswd::kSinUsuario);
    EXPECT_TRUE(admite(QStringLiteral("Y")));
}

// Comprobar_Acceso reads the new row at once: the old password is refused and the new one, typed
// in lower case, grants Orientador access.
TEST_F(CambioClave, TheNewPasswordServesTheNextLogin) {
    frmMantPasswd &w = abrir();
    encher(w, QStringLiteral("CLAVE1"), QStringLiteral("OUTRA"), QStringLiteral("OUTRA"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_FALSE(ui::Carga<frmMantPasswd>::cargado());
    EXPECT_EQ(Comprobar_Acceso(QStringLiteral("ORIENTA"), QStringLiteral("CLAVE1")), Acceso::Rechazado);
    EXPECT_EQ(Comprobar_Acceso(QStringLiteral("ORIENTA"), QStringLiteral("outra")), Acceso::Orientador);
}

TEST_F(CambioClave, ADatabaseErrorShowsABoxAndKeepsTheWindow) {
    frmMantPasswd &w = abrir();
    encher(w, QStringLiteral("CLAVE1"), QStringLiteral("NOVA"), QStringLiteral("NOVA"));
    // Dropped after the boxes are filled, so the question is asked and the update then fails.
    gral.gBD.exec(QStringLiteral("DROP TABLE PASSWORD"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(cajas().size(), 2u);
    // The error box starts with "Error número: " and ends with " cambiando o contrasinal.", and
    // the form stays loaded.
    EXPECT_TRUE(cajas()[1].texto.startsWith(QStringLiteral("Error número: ")));
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" cambiando o contrasinal.")));
    EXPECT_TRUE(ui::Carga<frmMantPasswd>::cargado());
}

TEST_F(CambioClave, SairAndEscapeStoreNothing) {
    frmMantPasswd &w = abrir();
    encher(w, QStringLiteral("CLAVE1"), QStringLiteral("NOVA"), QStringLiteral("NOVA"));
    // "Saír" unloads the form with no question.
    QTest::mouseClick(w.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmMantPasswd>::cargado());
    // The closed form is destroyed before the second one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmMantPasswd &w2 = abrir();
    encher(w2, QStringLiteral("CLAVE1"), QStringLiteral("NOVA"), QStringLiteral("NOVA"));
    // Escape in the last box also unloads it without storing anything.
    QTest::keyClick(w2.txtNovoContras2, Qt::Key_Escape);
    EXPECT_FALSE(ui::Carga<frmMantPasswd>::cargado());
    EXPECT_TRUE(cajas().empty());
    EXPECT_TRUE(admite(QStringLiteral("CLAVE1")));
}

TEST_F(CambioClave, EnterPressesAceptar) {
    frmMantPasswd &w = abrir();
    encher(w, QStringLiteral("CLAVE1"), QStringLiteral("NOVA"), QStringLiteral("NOVA"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::keyClick(w.txtNovoContras2, Qt::Key_Return);
    // Return in the last box presses the default Aceptar: after the question is accepted, the
    // change is stored and the form unloads.
    EXPECT_FALSE(ui::Carga<frmMantPasswd>::cargado());
    EXPECT_TRUE(admite(QStringLiteral("NOVA")));
}
