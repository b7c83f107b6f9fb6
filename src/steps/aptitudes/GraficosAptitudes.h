#pragma once
// The two charts of the aptitudes step: the bar chart of the eight aptitude scores and the
// line chart of the aptitude score of each area.

#include <QString>
#include <array>

class QWidget;

namespace lumven {
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart
class frmAptitudes;
struct TCuestionario;

// Category label of datasheet column c (3..10): aptitude 11 - c, so aptitude 1 stands at the top.
QString categoriaGraficoAptitudes(int columna);

// Refills the bar chart OLE1 from gPuntuacionAptitud and colours it.
void Dibujar_Grafico_Aptitudes(frmAptitudes &w);
// The same on any chart of this design, from a questionnaire's aptitude scores.
void Dibujar_Grafico_Aptitudes(chart::GraficoBarras &grafico, const TCuestionario &c);
void Dibujar_Grafico_Aptitudes(); // the loaded window (loading it, hidden, when needed)
// Bars of 7 or more dark blue; lower ones grey, with a grey value label.
void Colorear_Grafico_Aptitudes(chart::GraficoBarras &grafico);
void Colorear_Grafico_Aptitudes(chart::GraficoBarras &grafico, const TCuestionario &c);
// Refills the line chart OLE2 from gPuntosAptitudes.
void Dibujar_Grafico_Aptitudes_Areas(frmAptitudes &w);
void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &grafico, const TCuestionario &c);
void Dibujar_Grafico_Aptitudes_Areas();

} // namespace lumven
