#pragma once
// The shared procedures of the interests step, each on the grid or chart it is given.

#include <QString>
#include <array>

namespace lumven {

struct TPuntosArea;
struct TRespuestasIntereses;
namespace grid {
class Rejilla;
}
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

// The twelve interests scores from the answers grid (never from the record).
void Calcular_Puntos_Intereses(const grid::Rejilla &respuestas);
// The answers of `leidas` into the answers grid, as whole numbers.
void Cargar_Rejilla_Intereses(grid::Rejilla &respuestas, const TRespuestasIntereses &leidas);
// The twelve scores into column 4 of the integration grid, then the row colours.
void Pasar_Intereses_Areas(grid::Rejilla &integracion, const TPuntosArea &intereses);

// The interests bar chart from the scores, coloured.
void Dibujar_Grafico_Intereses(chart::GraficoBarras &grafico, const TPuntosArea &intereses);
void Cargar_Grafico_Intereses(chart::GraficoBarras &grafico, const TPuntosArea &intereses);
// The integration chart's "Intereses" row from the scores and its "Media" row from the
// integration grid's "Media Total" texts; then the grid's row colours.
void Actualizar_Grafico_Integracion(chart::GraficoLineas &grafico, grid::Rejilla &integracion,
                                    const TPuntosArea &intereses);

} // namespace lumven
