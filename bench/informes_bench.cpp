// How long a report takes to build, charts included: on the recording printer (the drawing
// itself) and into a PDF file (what the user waits for). No database is read.
#include "model/Cuestionario.h"
#include "print/Fuentes.h"
#include "print/QtPrinter.h"
#include "print/RecordingPrinter.h"
#include "reports/CuestionarioVacio.h"
#include "reports/InformeAcademico.h"
#include "reports/InformeAptitudes.h"
#include "reports/InformeIntereses.h"
#include "reports/Reimpresion.h"
#include "reports/Trabajo.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

using namespace lumven;

namespace {

// Builds in memory the one questionnaire every report draws: aptitude answers are 1 + (k + i) % 5,
// e.g. k = 1, i = 1 gives 3, and the twelve scores run from 4.4 to 8.8 for aptitudes, from 5.3 to
// 8.6 for ESO and down from 8.6 to 4.2 for bachillerato.
TCuestionario cuestionario() {
    TCuestionario c;
    c.gCentro = QStringLiteral("IES Rosalía de Castro");
    c.gFecha = QStringLiteral("05/03/2026");
    c.gAlumno.Etapa = QStringLiteral("B");
    c.gAlumno.Nombre = QStringLiteral("Uxía");
    c.gConNotasESO = true;
    for (int k = 1; k <= 8; ++k) {
        for (int i = 1; i <= 5; ++i)
            c.gRespuestasAptitudes.Puntos[k][i] = static_cast<Entero>(1 + (k + i) % 5);
        c.gPuntuacionAptitud[k] = 6;
    }
    for (int k = 1; k <= 12; ++k) {
        c.gPuntosAptitudes.Puntos[k] = 4 + k * 0.4;
        c.gPuntosESO.Puntos[k] = 5 + k * 0.3;
        c.gPuntosBachi.Puntos[k] = 9 - k * 0.4;
    }
    return c;
}

using Informe = std::function<void(print::Printer &, const TCuestionario &)>;

// The aptitude texts are built inside the call, so their cost is timed with the drawing.
const Informe kAptitudes = [](print::Printer &p, const TCuestionario &c) {
    informes::Imprimir_Informe_Aptitudes(p, c, informes::textosAptitudes(c));
};
const Informe kAcademico = &informes::Imprimir_Informe_Academico;
const Informe kUltimo = &informes::Imprimir_Ultimo_Cuestionario;
// The interests step's six pages, its two charts drawn from the questionnaire.
const Informe kIntereses = [](print::Printer &p, const TCuestionario &c) {
    // Both chart images are made from the questionnaire at each call, inside the timing.
    const informes::PantallaIntereses pantalla{[](int k) { return QString::number(k % 4); },
                                               QStringLiteral("Obs."), informes::imagenGraficoIntereses(c),
                                               informes::imagenGraficoIntegracion(c)};
    informes::seccionesInformeIntereses(p, c, pantalla);
};
const Informe kBaleiro = [](print::Printer &p, const TCuestionario &c) {
    informes::Imprimir_Cuestionario_Vacio(p, {c.gCentro, c.gFecha});
};

void enGravadora(benchmark::State &state, const Informe &informe) {
    // The questionnaire and the printer are built once, outside the timed loop.
    const TCuestionario c = cuestionario();
    print::RecordingPrinter rec;
    for (auto _ : state) {
        rec.reiniciar();
        informes::imprimirTrabajo(rec, [&](print::Printer &p) { informe(p, c); });
    }
}

void enPdf(benchmark::State &state, const Informe &informe) {
    const TCuestionario c = cuestionario();
    // Every iteration writes the same informe.pdf; the temporary folder and the file are removed
    // when dir leaves scope.
    QTemporaryDir dir;
    print::QtPrinter pdf(dir.filePath(QStringLiteral("informe.pdf")));
    for (auto _ : state)
        informes::imprimirTrabajo(pdf, [&](print::Printer &p) { informe(p, c); });
}

BENCHMARK_CAPTURE(enGravadora, aptitudes, kAptitudes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enGravadora, academico, kAcademico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enGravadora, ultimo, kUltimo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enPdf, aptitudes, kAptitudes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enPdf, academico, kAcademico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enPdf, ultimo, kUltimo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enGravadora, intereses, kIntereses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enGravadora, baleiro, kBaleiro)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enPdf, intereses, kIntereses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enPdf, baleiro, kBaleiro)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Forced offscreen only when unset or empty, before the application object exists, so the
    // reports draw with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Font substitutions and scripted message boxes are set before any benchmark runs, so every
    // report is built under them.
    print::instalarSustitucionesFuentes();
    ui::MessageBox::setScripted(true);
    // Initialize reads the benchmark's flags from what QApplication left in argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
