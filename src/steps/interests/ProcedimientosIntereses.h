#pragma once
// The shared procedures of the interests step: they reach the step window's grids and charts,
// loading the window (hidden) when it is not loaded.

namespace lumven {

namespace chart {
class GraficoBarras;
}

// The twelve interests scores from the answers on screen (never from the record).
void Calcular_Puntos_Intereses();
// gRespuestasIntereses into the answers grid, as whole numbers.
void Cargar_Rejilla_Intereses();
// The twelve scores into column 4 of the integration grid, then the row colours.
void Pasar_Intereses_Areas();
// Every answer cell "0" and the twelve scores 0; the answers record stays as it is.
void Limpiar_Intereses();

// The interests bar chart from gPuntosIntereses, coloured.
void Dibujar_Grafico_Intereses();
void Cargar_Grafico_Intereses();
void Colorear_Grafico_Intereses(chart::GraficoBarras &grafico);
// The integration chart's "Intereses" row from the scores and its "Media" row from the
// integration grid's "Media Total" texts; then the grid's row colours.
void Actualizar_Grafico_Integracion();

} // namespace lumven
