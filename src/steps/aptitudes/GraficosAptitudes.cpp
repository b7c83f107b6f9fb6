/*
 * Forwards each window-level aptitude chart call to the overload taking a TCuestionario, passing
 * the frmAptitudes chart (OLE1 bars, OLE2 lines) and the shared questionnaire state gral.
 */
#include "steps/aptitudes/GraficosAptitudes.h"

#include "model/ModuleState.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Carga.h"
#include "steps/aptitudes/frmAptitudes.h"

namespace lumven {

void Dibujar_Grafico_Aptitudes(frmAptitudes &w) {
    Dibujar_Grafico_Aptitudes(*w.OLE1, gral);
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g) {
    Colorear_Grafico_Aptitudes(g, gral);
}

void Dibujar_Grafico_Aptitudes_Areas(frmAptitudes &w) {
    Dibujar_Grafico_Aptitudes_Areas(*w.OLE2, gral);
}

} // namespace lumven
