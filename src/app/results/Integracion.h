#pragma once
// The integration chart of the interests step and the aptitude column and highlighting of the
// integration grids, painted on the grid or chart they are given.

namespace lumven {

struct TCuestionario;
struct TPuntosArea;
namespace grid {
class Rejilla;
}
namespace chart {
class GraficoLineas;
}

// The twelve area scores of `aptitudes` into the "Aptitudes" column (2, rows 2 to 13) of an
// integration grid, as numbers; the caller has the rows coloured.
void Pasar_Aptitudes_Areas(grid::Rejilla &rejilla, const TPuntosArea &aptitudes);

// Fills the integration chart whole: series "Media", "Intereses", "Rendemento", "Aptitudes"
// over "1" to "12", from the questionnaire's summary and score records.
void Dibujar_Grafico_Integracion(chart::GraficoLineas &grafico, const TCuestionario &c);

// Each area row of the academic step's integration grid: dark blue when its "Media" shows 7
// or more, else grey 128 (columns 4, 2, 3, 1).
void Colorear_Areas_Academicos(grid::Rejilla &rejilla);
// Each area row of the interests step's integration grid: dark blue when its "Media Total"
// shows 7 or more, else grey 102 (columns 1 to 5).
void Colorear_Areas_Intereses(grid::Rejilla &rejilla);

} // namespace lumven
