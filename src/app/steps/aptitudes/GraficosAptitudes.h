#pragma once
// The two charts of the aptitudes step: the bar chart of the eight aptitude scores and the
// line chart of the aptitude score of each area.

#include "widgets/chart/Rellenos.h"

namespace lumven {
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

// The window's charts from the questionnaire open in the program (Rellenos.h draws them from
// any questionnaire).
// Refills the window's bar chart (OLE1) from gPuntuacionAptitud and colours it.
void Dibujar_Grafico_Aptitudes(chart::GraficoBarras &grafico);
// Refills the window's line chart (OLE2) from gPuntosAptitudes.
void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &grafico);

} // namespace lumven
