// Renders each of the six charts with sample values to PNG files, to look at them.
//   lumven-chartdemo [output folder]
#include "model/Areas.h"
#include "model/Numeros.h"
#include "widgets/chart/Disenos.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <array>
#include <cstdio>
#include <memory>

using namespace lumven::chart;

namespace {

const QStringList kAptitudes = {"Habilidades sociais",
                                "Aptitude Artística",
                                "Capacidade para a memorización",
                                "Razoamento",
                                "Habilidades para o cálculo",
                                "Aptitudes verbais",
                                "Aptitude espacial",
                                "Habilidades Manuais e/ou Mecánicas"};

QString fmt(double v) {
    return lumven::Formatear_Numero(v);
}

// area k (1..12) -> score
using Puntos = std::array<double, 13>;

// Fills a bar chart for the twelve areas. Index k of the scores is area k, and index 0 is not
// read. Column c (3..14) gets area 15-c, so column 3 shows area 12 and column 14 shows area 1. Row
// 1 holds each column's label and row 3 its formatted score. Point 13-k gets area k's score, so
// area 1 colours point 12 and area 12 colours point 1.
void barrasAreas(GraficoBarras &g, const Puntos &p) {
    // The font is set on every fill because the rendemento chart is filled a second time before
    // its second picture.
    g.setFuenteArea(8, "MS Sans Serif", true);
    // Clearing first keeps the first fill's cells from showing in the refill for 3b.
    g.borrarContenido();
    for (int c = 3; c <= 14; ++c)
        g.setCelda(1, c, QString::fromUtf8(lumven::rotulosAreas()[15 - c].grafico));
    for (int c = 3; c <= 14; ++c)
        g.setCelda(3, c, fmt(p[static_cast<size_t>(15 - c)]));
    for (int k = 1; k <= 12; ++k)
        g.colorearPunto(13 - k, p[static_cast<size_t>(k)]);
}

// Writes the picture to carpeta/nombre.png and reports each file on standard output. The result is
// returned so main can tell whether any of the seven pictures failed.
bool guardar(const Grafico &g, const QString &carpeta, const QString &nombre) {
    const QString ruta = QDir(carpeta).filePath(nombre + ".png");
    const bool ok = g.imagen(150).save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    // Chooses the offscreen platform unless the caller set one, so the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The result of mkpath is not checked. A folder that cannot be made shows up as FAILED lines
    // when the pictures are saved.
    QDir().mkpath(carpeta);
    bool ok = true;

    // Element 0 is unused and element k is area k. The values include the ends 0 and 10, and 6.996
    // lies just below 7.
    const Puntos aptAreas{0, 5.2, 7.0, 6.4, 8.1, 3.3, 6.996, 9.5, 4.0, 7.25, 2.5, 0, 10};
    const Puntos rend{0, 7.5, 6.25, 8.0, 6.996, 9.1, 4.33, 7.0, 5.5, 3.0, 10.0, 0, 6.67};
    const Puntos inter{0, 3.33, 7.0, 6.67, 10, 0, 5.33, 8.67, 2.0, 9.33, 6.0, 1.33, 7.67};

    {
        std::unique_ptr<GraficoBarras> g(crearGraficoAptitudes());
        // Index 0 is unused. Column c gets apt[11-c], so column 3 shows apt[8] and column 10 shows
        // apt[1]. Point j gets apt[9-j], so point 1 also takes apt[8]. Labels go the other way:
        // column 3 gets kAptitudes[0].
        const std::array<double, 9> apt{0, 7.2, 6.8, 10, 4.4, 0, 8.8, 5.6, 7.0};
        g->setFuenteArea(8, "MS Sans Serif", true);
        g->borrarContenido();
        for (int c = 3; c <= 10; ++c)
            g->setCelda(1, c, kAptitudes[c - 3]);
        for (int c = 3; c <= 10; ++c)
            g->setCelda(3, c, apt[static_cast<size_t>(11 - c)]);
        for (int j = 1; j <= 8; ++j)
            g->colorearPunto(j, apt[static_cast<size_t>(9 - j)]);
        ok &= guardar(*g, carpeta, "1-aptitudes");
    }
    {
        std::unique_ptr<GraficoLineas> g(crearGraficoAptitudesAreas());
        g->borrarContenido();
        // Column 1 holds the series name. Row 1, columns 3 to 14, holds the area numbers 1 to 12,
        // and row 2 holds the scores.
        g->setCelda(2, 1, "Aptitudes");
        for (int k = 1; k <= 12; ++k) {
            g->setCelda(1, k + 2, QString::number(k));
            g->setCelda(2, k + 2, fmt(aptAreas[static_cast<size_t>(k)]));
        }
        ok &= guardar(*g, carpeta, "2-aptitudes-areas");
    }
    {
        std::unique_ptr<GraficoBarras> g(crearGraficoRendemento());
        barrasAreas(*g, rend);
        ok &= guardar(*g, carpeta, "3-rendemento");
        // The same chart after area 4 crosses 7 and area 1 falls below it.
        Puntos despues = rend;
        despues[4] = 8.5;
        despues[1] = 5.0;
        barrasAreas(*g, despues);
        ok &= guardar(*g, carpeta, "3b-rendemento-cambiado");
    }
    {
        std::unique_ptr<GraficoLineas> g(crearGraficoAproximacion());
        g->borrarContenido();
        g->setCelda(2, 1, "Media");
        g->setCelda(3, 1, "Rendemento");
        g->setCelda(4, 1, "Aptitudes");
        for (int k = 1; k <= 12; ++k) {
            const auto i = static_cast<size_t>(k);
            g->setCelda(3, k + 2, fmt(rend[i]));
            // Media is the mean of aptitude and rendemento. For area 1 it is (5.2 + 7.5) / 2 =
            // 6.35.
            g->setCelda(2, k + 2, fmt((aptAreas[i] + rend[i]) / 2));
            g->setCelda(4, k + 2, fmt(aptAreas[i]));
        }
        for (int k = 1; k <= 12; ++k)
            g->setCelda(1, k + 2, QString::number(k));
        ok &= guardar(*g, carpeta, "4-aproximacion");
    }
    {
        std::unique_ptr<GraficoBarras> g(crearGraficoIntereses());
        barrasAreas(*g, inter);
        ok &= guardar(*g, carpeta, "5-intereses");
    }
    {
        std::unique_ptr<GraficoLineas> g(crearGraficoIntegracion());
        g->borrarContenidoYFormatos();
        const QStringList nombres = {"Media", "Intereses", "Rendemento", "Aptitudes"};
        for (int f = 2; f <= 5; ++f)
            g->setCelda(f, 1, nombres[f - 2]);
        for (int k = 1; k <= 12; ++k) {
            const auto i = static_cast<size_t>(k);
            g->setCelda(5, k + 2, fmt(aptAreas[i]));
            g->setCelda(4, k + 2, fmt(rend[i]));
            g->setCelda(3, k + 2, fmt(inter[i]));
            // Media here is the mean of the three series. For area 1 it is (5.2 + 7.5 + 3.33) / 3,
            // about 5.34.
            g->setCelda(2, k + 2, fmt((aptAreas[i] + rend[i] + inter[i]) / 3));
        }
        for (int k = 1; k <= 12; ++k)
            g->setCelda(1, k + 2, QString::number(k));
        ok &= guardar(*g, carpeta, "6-integracion");
    }
    // Exits with 1 if any picture failed to save, otherwise 0.
    return ok ? 0 : 1;
}
