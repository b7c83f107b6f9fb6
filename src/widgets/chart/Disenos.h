#pragma once
// The six charts of the step windows as each window stores them: kind, categories, series
// styles, axis titles and natural size. The drawing procedures then write their datasheets.

#include "widgets/chart/Grafico.h"

namespace lumven::chart {

// Series styles of the line charts.
EstiloSerie estiloMedia();      // grey (150, 150, 150), thick solid
EstiloSerie estiloIntereses();  // red (255, 0, 0), medium dashed
EstiloSerie estiloRendemento(); // blue (0, 0, 255), medium dash-dot
EstiloSerie
estiloAptitudes(const QString &nombre = QStringLiteral("Aptitudes")); // green (51, 153, 102), medium dotted
EstiloSerie estiloAptitudesAreas(); // the aptitudes step's own line: navy (0, 0, 128), medium solid

// The aptitudes step's OLE1: bars of the eight aptitude scores.
GraficoBarras *crearGraficoAptitudes(QWidget *parent = nullptr);
// The aptitudes step's OLE2: line of the aptitude score per area, value axis titled "Puntuacións".
GraficoLineas *crearGraficoAptitudesAreas(QWidget *parent = nullptr);
// The academic step's OLE1: bars of the twelve academic scores.
GraficoBarras *crearGraficoRendemento(QWidget *parent = nullptr);
// The academic step's OLE2: "Media", "Rendemento", "Aptitudes".
GraficoLineas *crearGraficoAproximacion(QWidget *parent = nullptr);
// The interests step's OLE1: bars of the twelve interests scores.
GraficoBarras *crearGraficoIntereses(QWidget *parent = nullptr);
// The interests step's OLE2: "Media", "Intereses", "Rendemento", "Aptitude".
GraficoLineas *crearGraficoIntegracion(QWidget *parent = nullptr);

} // namespace lumven::chart
