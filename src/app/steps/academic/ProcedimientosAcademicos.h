#pragma once
// The academic step's grids and charts (the scoring itself is model/puntuacion/Academico):
// filling the mark grids from the records, the area scores from the grids, the academic column
// of an integration grid, and the two academic charts, each on the grid or chart it is given.

#include "model/puntuacion/Academico.h"
#include "widgets/chart/Rellenos.h"

namespace lumven {
namespace grid {
class Rejilla;
}
namespace chart {
class Grafico;
class GraficoBarras;
class GraficoLineas;
} // namespace chart

// The ESO grid from gNotasESO (marks and each subject's mean, " " when it has none); for
// a Bacharelato stage the Bacharelato grid from gNotasBachi. Program writes: no edit handling runs.
void Cargar_Rejillas_Notas(grid::Rejilla &eso, grid::Rejilla &bachi);

// The marks as the grids hold them now.
academico::NotasESO notasRejillaESO(const grid::Rejilla &eso);
academico::NotasBachi notasRejillaBachi(const grid::Rejilla &bachi);

// gPuntosESO (with gCodigo and gFecha) from the ESO grid; gPuntosBachi from the Bacharelato grid.
void Calcular_Puntos_ESO(const grid::Rejilla &eso);
void Calcular_Puntos_Bachi(const grid::Rejilla &bachi);

// The "Rendemento" column (3, rows 2 to 13) of an integration grid: the academic score as the
// step shows it (academico::rendementoMostrado; the mean of ESO and Bacharelato is shown only,
// kept nowhere). The caller has the rows coloured.
void pasarRendementoAreas(grid::Rejilla &rejilla, const TCuestionario &c);

// The academic-performance bar chart and the first-approximation line chart of the window,
// from the questionnaire open in the program (Rellenos.h draws them from any questionnaire).
void Dibujar_Grafico_Rendemento(chart::GraficoBarras &grafico);
void Dibujar_Grafico_Aproximacion(chart::GraficoLineas &grafico);

} // namespace lumven
