#include "steps/academic/TraspasosAcademicos.h"

#include "model/ModuleState.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Registro.h"
#include "results/Integracion.h"
#include "results/Resumen.h"
#include "steps/academic/TablasNotas.h"
#include "steps/interests/ProcedimientosIntereses.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven::traspasoAcademico {

grid::Rejilla *rejillaIntereses() {
    return ui::Registro<frmInteresesProfesionales>::ensureLoaded().vaSpread2;
}
chart::Grafico *graficoIntegracion() {
    return ui::Registro<frmInteresesProfesionales>::ensureLoaded().OLE2;
}

void Colorear_Areas_Academicos() {
    lumven::Colorear_Areas_Academicos();
}
void Colorear_Areas_Intereses() {
    lumven::Colorear_Areas_Intereses();
}
void Pasar_Aptitudes_Areas() {}
void Cargar_Grafico_Intereses() {
    lumven::Cargar_Grafico_Intereses();
}
void Limpiar_Intereses() {
    lumven::Limpiar_Intereses();
}
void recalcularIntegracion() {
    Calcular_Media_Areas();
    Dibujar_Grafico_Integracion();
}
bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase) {
    return Grabar_Paso_Con_Resumen(gral.gCodigo, gral.gFecha, filas, frase);
}

void mostrarAptitudes() {}
void mostrarIntereses() {
    ui::mostrarModal(ui::Registro<frmInteresesProfesionales>::ensureLoaded());
}
void descargarIntereses() {
    ui::Registro<frmInteresesProfesionales>::unload();
}
void descargarAptitudes() {}
void mostrarAlumno() {}

} // namespace lumven::traspasoAcademico
