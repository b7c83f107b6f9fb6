// Test entry: one QApplication (offscreen unless told otherwise) around GoogleTest, with the
// program's windows given to the questionnaire session.
#include "app/Pasos.h"
#include "print/Fuentes.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumven::print::instalarFuentesVentanas();
    lumven::usarVentanasPrograma();
    ::testing::InitGoogleTest(&argc, argv);
    // Boxes are answered only by what a test has scripted: a question nobody scripted fails
    // the test that asked it, and is taken as closed.
    lumven::ui::MessageBox::setScripted(true);
    lumven::ui::MessageBox::setSinGuion([](const lumven::ui::CajaMostrada &c) {
        ADD_FAILURE() << "unscripted question: \"" << c.texto.toStdString() << "\" ("
                      << c.titulo.toStdString() << ")";
    });
    return RUN_ALL_TESTS();
}
