// Test entry: one QApplication (offscreen unless told otherwise) around GoogleTest.
#include "platform/print/Fuentes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumven::print::instalarFuentesVentanas();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
