#pragma once
// The datasheets of the aptitude and academic charts, filled from a questionnaire value: the
// windows fill their charts from the questionnaire open in the program, the reports fill
// charts of the same designs (Disenos.h), offscreen, from the questionnaire they print.

#include <QString>
#include <array>

namespace lumven {
struct TCuestionario;
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

// Category label of the aptitude chart's datasheet column c (3..10): aptitude 11 - c, so
// aptitude 1 stands at the top.
QString categoriaGraficoAptitudes(int columna);
// The category names of the academic-performance chart, area 1..12.
const std::array<QString, 13> &categoriasRendemento();

// The aptitude bar chart from gPuntuacionAptitud, coloured by the highlight rule.
void Dibujar_Grafico_Aptitudes(chart::GraficoBarras &grafico, const TCuestionario &c);
void Colorear_Grafico_Aptitudes(chart::GraficoBarras &grafico, const TCuestionario &c);
// The aptitude-per-area line chart from gPuntosAptitudes.
void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &grafico, const TCuestionario &c);
// The academic-performance bar chart and the first-approximation line chart, from the
// academic score as the step shows it (rendementoMostrado).
void Dibujar_Grafico_Rendemento(chart::GraficoBarras &grafico, const TCuestionario &c);
void Colorear_Grafico_Rendemento(chart::GraficoBarras &grafico, const TCuestionario &c);
void Dibujar_Grafico_Aproximacion(chart::GraficoLineas &grafico, const TCuestionario &c);

} // namespace lumven
