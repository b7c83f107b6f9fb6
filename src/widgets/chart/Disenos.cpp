/*
 * Builds the chart widgets of the step windows with their fixed look: bar charts with a category
 * count, and line charts with series styles and axis titles, each with a natural size in
 * millimetres. The academic and interests charts go through the shared barras and lineas helpers,
 * which also set an Arial area font of size 8. The two aptitudes charts are built directly and get
 * their font when they are drawn.
 */
#include "widgets/chart/Disenos.h"

namespace lumven::chart {

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so a point is about 0.3528 mm.
constexpr double kMmPorPunto = 25.4 / 72.0;

// For example, the interests bar chart's 537 × 204 points become about 189.4 × 72.0 mm.
QSizeF puntosAMm(double ancho, double alto) {
    return {ancho * kMmPorPunto, alto * kMmPorPunto};
}

GraficoBarras *barras(int categorias, QSizeF natural, QWidget *parent) {
    auto *g = new GraficoBarras(categorias, parent);
    g->setFuenteArea(8, QStringLiteral("Arial"), true);
    g->setTamanoNatural(natural);
    return g;
}

GraficoLineas *lineas(std::vector<EstiloSerie> estilos, bool tituloCategorias, QSizeF natural,
                      QWidget *parent) {
    auto *g = new GraficoLineas(std::move(estilos), parent);
    g->setFuenteArea(8, QStringLiteral("Arial"), true);
    g->setTituloEjeValores(QStringLiteral("Puntuacións"));
    // The category axis gets "Campos Profesionais" only on request; both callers here pass true.
    if (tituloCategorias)
        g->setTituloEjeCategorias(QStringLiteral("Campos Profesionais"));
    g->setTamanoNatural(natural);
    return g;
}

} // namespace

EstiloSerie estiloMedia() {
    return {QStringLiteral("Media"), QColor(150, 150, 150), Qt::SolidLine, 3.5};
}
EstiloSerie estiloIntereses() {
    return {QStringLiteral("Intereses"), QColor(255, 0, 0), Qt::DashLine, 2};
}
EstiloSerie estiloRendemento() {
    return {QStringLiteral("Rendemento"), QColor(0, 0, 255), Qt::DashDotLine, 2};
}
EstiloSerie estiloAptitudes(const QString &nombre) {
    return {nombre, QColor(51, 153, 102), Qt::DotLine, 2};
}

EstiloSerie estiloAptitudesAreas() {
    return {QStringLiteral("Aptitudes"), QColor(0, 0, 128), Qt::SolidLine, 2};
}

// The aptitude charts take their font when they are drawn (Dibujar_Grafico_Aptitudes).
GraficoBarras *crearGraficoAptitudes(QWidget *parent) {
    // Eight categories, one per aptitude, with the size already given in millimetres.
    auto *g = new GraficoBarras(8, parent);
    g->setTamanoNatural({176, 81});
    return g;
}

GraficoLineas *crearGraficoAptitudesAreas(QWidget *parent) {
    auto *g = new GraficoLineas({estiloAptitudesAreas()}, parent);
    g->setTituloEjeValores(QStringLiteral("Puntuacións"));
    g->setTamanoNatural({161, 59});
    return g;
}

GraficoBarras *crearGraficoRendemento(QWidget *parent) {
    return barras(12, puntosAMm(542.25, 210), parent);
}

GraficoLineas *crearGraficoAproximacion(QWidget *parent) {
    // Both line charts share 551.25 × 163.5 points, about 194.5 × 57.7 mm.
    return lineas({estiloMedia(), estiloRendemento(), estiloAptitudes()}, true, puntosAMm(551.25, 163.5),
                  parent);
}

GraficoBarras *crearGraficoIntereses(QWidget *parent) {
    return barras(12, puntosAMm(537, 204), parent);
}

GraficoLineas *crearGraficoIntegracion(QWidget *parent) {
    // Here the aptitude series is named "Aptitude", while the academic chart keeps the default
    // "Aptitudes".
    return lineas(
        {estiloMedia(), estiloIntereses(), estiloRendemento(), estiloAptitudes(QStringLiteral("Aptitude"))},
        true, puntosAMm(551.25, 163.5), parent);
}

} // namespace lumven::chart
