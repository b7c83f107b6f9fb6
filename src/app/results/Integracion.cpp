/*
 * Paints the interest step's integration chart and, in the integration grids, the aptitude column
 * and area-row colours. Rows 2 to 13 hold the twelve areas.
 */
#include "app/results/Integracion.h"

#include "model/Areas.h"
#include "model/Cuestionario.h"
#include "model/Numeros.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/RellenosIntereses.h"
#include "widgets/grid/Rejilla.h"

namespace lumven {

namespace {
// The dark blue of a highlighted row.
const QColor kDestacado{0, 0, 80};
}

void Dibujar_Grafico_Integracion(chart::GraficoLineas &grafico, const TCuestionario &c) {
    llenarGraficoIntegracion(grafico, c);
}

void Colorear_Areas_Academicos(grid::Rejilla &g) {
    for (int r = 2; r <= 13; ++r) {
        // Column 4 alone decides the colour, which then goes to four of the row's columns.
        const QColor c = alMenos7(numeroInicial(g.texto(4, r))) ? kDestacado : QColor(128, 128, 128);
        for (int col : {4, 2, 3, 1})
            g.setColorTexto(col, r, c);
    }
}

void Colorear_Areas_Intereses(grid::Rejilla &g) {
    for (int r = 2; r <= 13; ++r) {
        const QColor c = alMenos7(numeroInicial(g.texto(5, r))) ? kDestacado : QColor(102, 102, 102);
        // Here column 5 decides, and the colour covers columns 1 to 5 in one range.
        g.setColorTexto(grid::Rango{1, r, 5, r}, c);
    }
}

void Pasar_Aptitudes_Areas(grid::Rejilla &g, const TPuntosArea &aptitudes) {
    // Area i goes to row i + 1: area 1 to row 2, area 12 to row 13.
    for (int i = 1; i <= kNumAreas; ++i)
        g.setNumero(2, i + 1, aptitudes.Puntos[i]);
}

} // namespace lumven
