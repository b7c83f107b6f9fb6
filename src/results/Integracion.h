#pragma once
// The integration chart of the interests step and the highlighting of the integration grids.

namespace lumven {

// Writes the twelve area scores of gPuntosAptitudes into the "Aptitudes" column of the
// integration grids (the academic step's unless the last questionnaire is being reprinted,
// then the interests step's) and has their rows coloured. Loads those windows, hidden, when
// they are not loaded.
void Pasar_Aptitudes_Areas();

// Fills the integration chart whole: series "Media", "Intereses", "Rendemento", "Aptitudes"
// over "1" to "12", from gResumen and the score records. Run right after Calcular_Media_Areas.
void Dibujar_Grafico_Integracion();

// Each area row of the academic step's integration grid: dark blue when its "Media" shows 7
// or more, else grey 128 (columns 4, 2, 3, 1).
void Colorear_Areas_Academicos();
// Each area row of the interests step's integration grid: dark blue when its "Media Total"
// shows 7 or more, else grey 102 (columns 1 to 5).
void Colorear_Areas_Intereses();

} // namespace lumven
