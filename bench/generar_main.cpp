// lumven-generar: a data folder filled with generated questionnaires, for benchmarks.
//   lumven-generar --data-dir D --cuestionarios N [--seed S]
#include "Generador.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    // Forces the offscreen platform only when QT_QPA_PLATFORM is unset or empty, so the generator
    // runs with no display while a platform the caller chose is kept; it has to come before the
    // application object is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("lumven-generar");

    QCommandLineParser cli;
    cli.setApplicationDescription(
        "Makes a LUMVEN data folder with the installer and fills it with N generated "
        "questionnaires (the same seed gives the same data).");
    cli.addHelpOption();
    const QCommandLineOption dataDir("data-dir", "The data folder to make (it must not hold LUMVEN.MDB).",
                                     "D");
    const QCommandLineOption cuantos("cuestionarios", "How many questionnaires.", "N");
    // With its default of "1", an omitted --seed parses as 1; okS turns false only when a given
    // value is not an unsigned number.
    const QCommandLineOption semilla("seed", "The seed (default 1).", "S", "1");
    cli.addOptions({dataDir, cuantos, semilla});
    cli.process(app);

    bool okN = false, okS = false;
    const int n = cli.value(cuantos).toInt(&okN);
    const uint s = cli.value(semilla).toUInt(&okS);
    // Usage errors exit with 2, apart from the 1 of a failed generation; zero questionnaires pass,
    // since only a negative or unreadable N is refused.
    if (!cli.isSet(dataDir) || !cli.isSet(cuantos) || !okN || n < 0 || !okS) {
        std::fprintf(stderr,
                     "lumven-generar: --data-dir D --cuestionarios N (N >= 0) [--seed S] (see --help)\n");
        return 2;
    }
    try {
        QElapsedTimer t;
        t.start();
        const auto g = lumven::banco::generarCarpeta(cli.value(dataDir), n, s);
        // Elapsed milliseconds become seconds with one decimal, e.g. 12345 ms prints 12.3 s.
        std::printf("%s: %d students, %d questionnaires in %.1f s\n", qPrintable(g.baseDatos), g.alumnos,
                    g.cuestionarios, double(t.elapsed()) / 1000.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
