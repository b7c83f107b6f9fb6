#pragma once
// The datasheets of the interests step's two charts, filled from values: the window fills its
// charts from the questionnaire open in the program, the reports fill charts of the same
// designs (Disenos.h), offscreen, from the questionnaire they print.

#include "model/Records.h"

#include <QString>
#include <array>

namespace lumven {
struct TCuestionario;
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

// The interests bar chart: the twelve scores, area 12 first (columns 3 to 14), coloured by the
// highlight rule.
void llenarGraficoIntereses(chart::GraficoBarras &grafico, const TPuntosArea &puntos);

// The integration line chart whole: "Media" from the summary's final means, "Intereses",
// "Rendemento" (the academic score of the mean) and "Aptitudes", over "1" to "12".
void llenarGraficoIntegracion(chart::GraficoLineas &grafico, const TCuestionario &q);

// Two rows of the integration chart: "Intereses" from the scores, "Media" from the texts of
// areas 1..12.
void actualizarGraficoIntegracion(chart::GraficoLineas &grafico, const TPuntosArea &intereses,
                                  const std::array<QString, 13> &medias);

} // namespace lumven
