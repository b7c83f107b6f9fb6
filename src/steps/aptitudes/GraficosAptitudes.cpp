#include "steps/aptitudes/GraficosAptitudes.h"

#include "model/ModuleState.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Registro.h"
#include "steps/aptitudes/frmAptitudes.h"

namespace lumven {

void Dibujar_Grafico_Aptitudes(frmAptitudes &w) {
    Dibujar_Grafico_Aptitudes(*w.OLE1, gral);
}

void Dibujar_Grafico_Aptitudes() {
    Dibujar_Grafico_Aptitudes(ui::Registro<frmAptitudes>::ensureLoaded());
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g) {
    Colorear_Grafico_Aptitudes(g, gral);
}

void Dibujar_Grafico_Aptitudes_Areas(frmAptitudes &w) {
    Dibujar_Grafico_Aptitudes_Areas(*w.OLE2, gral);
}

void Dibujar_Grafico_Aptitudes_Areas() {
    Dibujar_Grafico_Aptitudes_Areas(ui::Registro<frmAptitudes>::ensureLoaded());
}

} // namespace lumven
