// Message boxes through their seam, their titles, and the wait pointer.
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumven::ui;

namespace {

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MessageBox::setScripted(true);
        MessageBox::clearRecord();
    }
    void TearDown() override {
        MessageBox::clearRecord();
        restaurarCursor();
    }
};

} // namespace

TEST_F(MessageBoxTest, RecordsEveryBoxWithTextIconTitleAndAnswer) {
    MessageBox::aviso("Falta o curso.", Icono::Exclamacion, "Alumnos");
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    const Respuesta r = MessageBox::pregunta("¿Desexa realmente saír da aplicación?", "Menú");
    EXPECT_EQ(r, Respuesta::Cancelar);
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

TEST_F(MessageBoxTest, QuestionsTakeQueuedAnswersInOrderThenAceptar) {
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    MessageBox::setNextAnswer(Respuesta::Aceptar);
    MessageBox::setNextAnswer(Respuesta::Cancelar);
    // A plain box between them takes no answer from the queue.
    EXPECT_EQ(MessageBox::pregunta("uno"), Respuesta::Cancelar);
    MessageBox::aviso("aviso", Icono::Informacion);
    EXPECT_EQ(MessageBox::pendingAnswers(), 2);
    EXPECT_EQ(MessageBox::pregunta("dous"), Respuesta::Aceptar);
    EXPECT_EQ(MessageBox::pregunta("tres"), Respuesta::Cancelar);
    EXPECT_EQ(MessageBox::pregunta("catro"), Respuesta::Aceptar);
    EXPECT_EQ(MessageBox::pendingAnswers(), 0);

    MessageBox::setNextAnswer(Respuesta::Cancelar);
    MessageBox::clearRecord();
    EXPECT_TRUE(MessageBox::mostradas().empty());
    EXPECT_EQ(MessageBox::pendingAnswers(), 0);
}

TEST_F(MessageBoxTest, UntitledBoxTakesTheActiveWindowsCaptionOrLumven) {
    MessageBox::aviso("sen xanela", Icono::Exclamacion);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "LUMVEN");

    QWidget ventana;
    ventana.setWindowTitle("Datos do Alumno");
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    MessageBox::aviso("con xanela", Icono::Exclamacion);
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "Datos do Alumno");
    EXPECT_EQ(MessageBox::tituloActivo(), "Datos do Alumno");

    // A given title wins.
    MessageBox::pregunta("?", "Borrar");
    EXPECT_EQ(MessageBox::mostradas().back().titulo, "Borrar");

    // A modal window in front is the active one.
    QWidget modal;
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
        ponerCursorEspera();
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
    EXPECT_TRUE(cursorEnEspera());
    restaurarCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
