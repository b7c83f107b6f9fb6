/*
 * Fills the interests bar chart and the integration line chart from area scores. They use the
 * academic charts' layout: bars reversed so area 1 stands at the top, and one line category per
 * area.
 */
#include "widgets/chart/RellenosIntereses.h"

#include "model/Cuestionario.h"
#include "model/Numeros.h"
#include "model/puntuacion/Integracion.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/Rellenos.h"

namespace lumven {

namespace {

void fuenteGrafico(chart::Grafico &g) {
    g.setFuenteArea(8, QStringLiteral("MS Sans Serif"), true);
}

} // namespace

void llenarGraficoIntereses(chart::GraficoBarras &g, const TPuntosArea &puntos) {
    fuenteGrafico(g);
    g.actualizar();
    g.borrarContenido();
    for (int c = 3; c <= 14; ++c)
        g.setCelda(1, c, categoriasRendemento()[15 - c]); // the academic chart's area names
    for (int c = 3; c <= 14; ++c)
        g.setCelda(3, c, Formatear_Numero(puntos.Puntos[15 - c]));
    for (int j = 1; j <= 12; ++j)
        g.colorearPunto(j, puntos.Puntos[13 - j]);
}

void llenarGraficoIntegracion(chart::GraficoLineas &g, const TCuestionario &q) {
    g.actualizar();
    // The datasheet keeps no formats, so this clears the same cells as borrarContenido.
    g.borrarContenidoYFormatos();
    g.setCelda(2, 1, QStringLiteral("Media"));
    g.setCelda(3, 1, QStringLiteral("Intereses"));
    g.setCelda(4, 1, QStringLiteral("Rendemento"));
    g.setCelda(5, 1, QStringLiteral("Aptitudes"));
    const Integracion filas = integracion(q);
    for (int k = 1; k <= 12; ++k) {
        g.setCelda(5, k + 2, Formatear_Numero(filas[k].aptitudes));
        g.setCelda(4, k + 2, Formatear_Numero(filas[k].rendemento));
        g.setCelda(3, k + 2, Formatear_Numero(filas[k].intereses));
        g.setCelda(2, k + 2, Formatear_Numero(q.gResumen.Puntos[k]));
    }
    for (int k = 1; k <= 12; ++k)
        g.setCelda(1, k + 2, QString::number(k));
}

// Rewrites only the interests and mean rows, leaving the names, the academic and aptitude rows and
// the labels. The means come already formatted, and index 0 of either array is never read.
void actualizarGraficoIntegracion(chart::GraficoLineas &g, const TPuntosArea &intereses,
                                  const std::array<QString, 13> &medias) {
    fuenteGrafico(g);
    g.actualizar();
    for (int k = 1; k <= 12; ++k)
        g.setCelda(3, k + 2, Formatear_Numero(intereses.Puntos[k]));
    for (int k = 1; k <= 12; ++k)
        g.setCelda(2, k + 2, medias[k]);
}

} // namespace lumven
