// Message boxes through their seam, their titles, and the wait pointer.
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace lumven::ui;

namespace {

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Scripted mode comes first, so nothing this test does puts a real box on screen; clearing
        // the record then leaves mostradas() holding only this test's boxes and no answers left
        // over from an earlier test.
        MessageBox::setScripted(true);
        MessageBox::clearRecord();
    }
    void TearDown() override {
        MessageBox::clearRecord();
        // Drops any wait pointer a test left behind, so the next test starts with the normal
        // pointer whatever its guards did.
        restaurarCursor();
    }
};

} // namespace

TEST_F(MessageBoxTest, RecordsEveryBoxWithTextIconTitleAndAnswer) {
    MessageBox::aviso("Falta o curso.", Icono::Exclamacion, "Alumnos");
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    // The question takes the answer queued just before it. Its record carries Icono::Pregunta
    // although no icon is passed.
    const Respuesta r = MessageBox::pregunta("¿Desexa realmente saír da aplicación?", "Menú");
    EXPECT_EQ(r, Respuesta::Cancelar);
    // tituloAplicacion() is the "LUMVEN" that m[2] is checked against.
    MessageBox::aviso("Contrasinal incorrecto", Icono::Stop, MessageBox::tituloAplicacion());

    const auto &m = MessageBox::mostradas();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].texto, "Falta o curso.");
    EXPECT_EQ(m[0].titulo, "Alumnos");
    EXPECT_EQ(m[0].icono, Icono::Exclamacion);
    EXPECT_FALSE(m[0].pregunta);
    EXPECT_EQ(m[1].texto, QString::fromUtf8("¿Desexa realmente saír da aplicación?"));
    EXPECT_EQ(m[1].icono, Icono::Pregunta);
    EXPECT_TRUE(m[1].pregunta);
    EXPECT_EQ(m[1].respuesta, Respuesta::Cancelar);
    EXPECT_EQ(m[2].titulo, "LUMVEN");
    EXPECT_EQ(m[2].icono, Icono::Stop);
}

// Answers come out in the order they were queued. Three are queued, "uno" takes the first, and the
// aviso takes none, so two are still pending.
TEST_F(MessageBoxTest, QuestionsTakeQueuedAnswersInOrderAndAnUnscriptedOneIsReported) {
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    MessageBox::setNextAnswer(Respuesta::Aceptar);
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    // A plain box between them takes no answer from the queue.
    EXPECT_EQ(MessageBox::pregunta("uno"), Respuesta::Cancelar);
    MessageBox::aviso("aviso", Icono::Informacion);
    EXPECT_EQ(MessageBox::pendingAnswers(), 2);
    EXPECT_EQ(MessageBox::pregunta("dous"), Respuesta::Aceptar);
    EXPECT_EQ(MessageBox::pregunta("tres"), Respuesta::Cancelar);
    EXPECT_EQ(MessageBox::pendingAnswers(), 0);

    // Nothing scripted: the question is reported and taken as closed, never as Aceptar.
    std::vector<QString> informadas;
    auto anterior = MessageBox::setSinGuion([&](const CajaMostrada &c) { informadas.push_back(c.texto); });
    EXPECT_EQ(MessageBox::pregunta(QString::fromUtf8("¿Borrar tódolos cuestionarios?")), Respuesta::Cancelar);
    MessageBox::aviso("aviso", Icono::Informacion); // a notice needs no answer
    MessageBox::setSinGuion(anterior);
    EXPECT_EQ(informadas, std::vector<QString>{QString::fromUtf8("¿Borrar tódolos cuestionarios?")});
    EXPECT_EQ(MessageBox::mostradas().back().texto, "aviso");

    // clearRecord empties the answer queue as well as the record. The answer queued here is gone,
    // and pendingAnswers() reads 0.
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    MessageBox::clearRecord();
    EXPECT_TRUE(MessageBox::mostradas().empty());
    EXPECT_EQ(MessageBox::pendingAnswers(), 0);
}

TEST_F(MessageBoxTest, UntitledBoxTakesTheActiveWindowsCaptionOrLumven) {
    // No window is active yet, so the title falls back to "LUMVEN".
    MessageBox::aviso("sen xanela", Icono::Exclamacion);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "LUMVEN");

    QWidget ventana;
    ventana.setWindowTitle("Datos do Alumno");
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // Activation arrives through the event loop, so the box is shown only once the window is
    // really active; otherwise it could still take the "LUMVEN" fallback.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    MessageBox::aviso("con xanela", Icono::Exclamacion);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "Datos do Alumno");
    EXPECT_EQ(MessageBox::tituloActivo(), "Datos do Alumno");

    // A given title wins.
    MessageBox::setNextAnswer(Respuesta::Aceptar);
    MessageBox::pregunta("?", "Borrar");
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "Borrar");

    // A modal window in front is the active one.
    QWidget modal;
    // A second, application-modal window shown and activated over ventana makes the box take the
    // modal window's caption, not that of the window behind it.
    modal.setWindowTitle(QString::fromUtf8("Contrasinal do cuestionario"));
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QApplication::setActiveWindow(&modal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    MessageBox::aviso("modal", Icono::Informacion);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, QString::fromUtf8("Contrasinal do cuestionario"));
    modal.close();
    ventana.close();
}

// Guards nest. When the inner one ends, the pointer still waits because the outer guard holds it.
// After both end, no override cursor is left at all.
TEST_F(MessageBoxTest, WaitPointerGuardPutsThePointerBack) {
    EXPECT_FALSE(cursorEnEspera());
    {
        CursorEspera espera;
        EXPECT_TRUE(cursorEnEspera());
        {
            CursorEspera otra;
            EXPECT_TRUE(cursorEnEspera());
        }
        EXPECT_TRUE(cursorEnEspera());
    }
    EXPECT_FALSE(cursorEnEspera());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MessageBoxTest, RestaurarCursorEndsEveryWaitAndLeavesLaterGuardsAlone) {
    {
        CursorEspera a;
        // Here two waits are stacked on top of the one guard a holds.
        ponerCursorEspera();
        // restaurarCursor ends every wait at once, the guard's among them. So b, made afterwards,
        // starts a wait of its own that a's end cannot take away.
        restaurarCursor();
        EXPECT_FALSE(cursorEnEspera());
        CursorEspera b; // a new wait after the reset
        EXPECT_TRUE(cursorEnEspera());
        // b ends first, then a, which has nothing left to put back
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    {
        CursorEspera a;
        restaurarCursor();
        ponerCursorEspera(); // a window's load shows the hourglass again
    }                        // a's end leaves that one alone
    // The hourglass put up after the reset outlives guard a, and only another restaurarCursor
    // clears it.
    EXPECT_TRUE(cursorEnEspera());
    restaurarCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// Unscripted boxes are real boxes, on the offscreen platform too: nothing answers them but
// `accion`, which acts on the box in front once it is up.
class CajaReal : public ::testing::Test {
  protected:
    void SetUp() override {
        MessageBox::setScripted(false);
        MessageBox::clearRecord();
    }
    void TearDown() override {
        MessageBox::setScripted(true);
        MessageBox::clearRecord();
    }
    // A zero timer fires only once an event loop runs, which here is the loop of the box's own
    // modal exec, so the box is the active modal widget by then. accion is captured by value
    // because the timer outlives this call. A box still up after accion is rejected, so the test
    // never blocks.
    void alAparecer(std::function<void(QMessageBox &)> accion) {
        QTimer::singleShot(0, [accion] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            accion(*caja);
            if (caja->isVisible())
                caja->reject();
        });
    }
    // Sorted, so the check does not depend on the order the style lays the buttons out in.
    static QStringList textosBotones(const QMessageBox &caja) {
        QStringList r;
        for (QAbstractButton *b : caja.buttons())
            r << b->text();
        r.sort();
        return r;
    }
};

} // namespace

TEST_F(CajaReal, QuestionHasAceptarAndCancelarAndClosingIsCancel) {
    QStringList botones;
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    alAparecer([&](QMessageBox &caja) {
        botones = textosBotones(caja);
        titulo = caja.windowTitle();
        texto = caja.text();
        icono = caja.icon();
        caja.reject(); // the window's close box
    });
    // Closing the box answers Cancelar, and that answer is both returned and recorded.
    EXPECT_EQ(MessageBox::pregunta(QString::fromUtf8("¿Desexa borrar o cuestionario?")), Respuesta::Cancelar);
    EXPECT_EQ(botones, QStringList({"Aceptar", "Cancelar"}));
    EXPECT_EQ(titulo, "LUMVEN");
    EXPECT_EQ(texto, QString::fromUtf8("¿Desexa borrar o cuestionario?"));
    EXPECT_EQ(icono, QMessageBox::Question);
    ASSERT_EQ(MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(MessageBox::mostradas()[0].respuesta, Respuesta::Cancelar);

    alAparecer([](QMessageBox &caja) {
        for (QAbstractButton *b : caja.buttons())
            if (b->text() == "Aceptar")
                b->click();
    });
    EXPECT_EQ(MessageBox::pregunta("?", "Borrar"), Respuesta::Aceptar);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "Borrar");
}

TEST_F(CajaReal, NoticeHasOnlyAceptarAndItsIcon) {
    QStringList botones;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    alAparecer([&](QMessageBox &caja) {
        botones = textosBotones(caja);
        icono = caja.icon();
    });
    MessageBox::aviso("Contrasinal incorrecto", Icono::Stop, "Contrasinal");
    EXPECT_EQ(botones, QStringList({"Aceptar"}));
    EXPECT_EQ(icono, QMessageBox::Critical);
    // The notice was closed by alAparecer's reject, not by a button, yet its record still holds
    // Aceptar.
    EXPECT_EQ(MessageBox::mostradas().back().respuesta, Respuesta::Aceptar);
}

// Plain TEST with no fixture: it sets the global modes itself and clears the record again at its
// end.
TEST(CajasEnSaidaErros, EachBoxIsOneLineOnStandardErrorAndNoQuestionIsAccepted) {
    MessageBox::setScripted(false);
    MessageBox::setEnSaidaErros(true);
    MessageBox::clearRecord();
    QTemporaryFile ficheiro;
    ASSERT_TRUE(ficheiro.open());
    // Flushing first keeps text already buffered for the real stderr out of the file. dup keeps a
    // copy of descriptor 2 so it can be restored afterwards.
    std::fflush(stderr);
    const int antes = ::dup(STDERR_FILENO);
    ::dup2(ficheiro.handle(), STDERR_FILENO);
    // The "\n\r" inside the text comes out as a single space, so each box is exactly one line: the
    // title, a colon, then the text.
    MessageBox::aviso(QString::fromUtf8("Error Nº 3024 en la apertura de la base de datos\n\rNon está"),
                      Icono::Stop, "Abrir base de datos");
    const Respuesta r = MessageBox::pregunta(QString::fromUtf8("¿Borrar tódolos cuestionarios?"), "LUMVEN");
    std::fflush(stderr);
    ::dup2(antes, STDERR_FILENO);
    ::close(antes);
    // The modes are global, so they are reset before any check, and the tests that follow see
    // scripted boxes again.
    MessageBox::setEnSaidaErros(false);
    MessageBox::setScripted(true);

    // With no one to answer on stderr, the question counts as Cancelar and is recorded as such.
    EXPECT_EQ(r, Respuesta::Cancelar);
    ficheiro.seek(0);
    EXPECT_EQ(
        QString::fromLocal8Bit(ficheiro.readAll()),
        QString::fromUtf8("Abrir base de datos: Error Nº 3024 en la apertura de la base de datos Non está\n"
                          "LUMVEN: ¿Borrar tódolos cuestionarios?\n"));
    ASSERT_EQ(MessageBox::mostradas().size(), 2u);
    EXPECT_EQ(MessageBox::mostradas()[1].respuesta, Respuesta::Cancelar);
    MessageBox::clearRecord();
}
