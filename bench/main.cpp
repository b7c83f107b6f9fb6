// The benchmarks' entry point: Qt's offscreen platform, boxes answered by the program itself.
#include "app/shell/Programa.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumven::ui::MessageBox::setScripted(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The connection and the windows go before the application object: a driver left past it
    // crashes the exit.
    lumven::Liberar_Estado();
    return 0;
}
