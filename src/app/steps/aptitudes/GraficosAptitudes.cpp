/*
 * Both aptitude chart fillers of the window pass the program's module state `gral` to the
 * overloads that take a questionnaire.
 */
#include "app/steps/aptitudes/GraficosAptitudes.h"

#include "model/ModuleState.h"
#include "widgets/chart/Grafico.h"
#include "widgets/ui/Carga.h"

namespace lumven {

void Dibujar_Grafico_Aptitudes(chart::GraficoBarras &g) {
    Dibujar_Grafico_Aptitudes(g, gral);
}

void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &g) {
    Dibujar_Grafico_Aptitudes_Areas(g, gral);
}

} // namespace lumven
