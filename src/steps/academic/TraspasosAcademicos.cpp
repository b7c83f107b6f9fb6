// Each body is one call into the owner of the window or procedure.
#include "steps/academic/TraspasosAcademicos.h"

#include "model/ModuleState.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Registro.h"
#include "register/frmAlumno.h"
#include "results/Integracion.h"
#include "results/Resumen.h"
#include "steps/aptitudes/TraspasosAptitudes.h"
#include "steps/aptitudes/frmAptitudes.h"
#include "steps/interests/ProcedimientosIntereses.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven::traspasoAcademico {

namespace {
// Shared by rejillaIntereses, graficoIntegracion and mostrarIntereses, so all three reach the same
// window instance that ui::Registro::ensureLoaded hands back, loading it first when needed.
frmInteresesProfesionales &intereses() {
    return ui::Registro<frmInteresesProfesionales>::ensureLoaded();
}
} // namespace

// The pointer is the window's own member, read only after the window has been loaded.
grid::Rejilla *rejillaIntereses() {
    return intereses().vaSpread2;
}
chart::Grafico *graficoIntegracion() {
    return intereses().OLE2;
}

// Each wrapper has the same name as the lumven:: procedure it forwards to, so the explicit
// lumven:: qualification is what keeps the call from resolving to the wrapper itself.
void Colorear_Areas_Academicos() {
    lumven::Colorear_Areas_Academicos();
}
void Colorear_Areas_Intereses() {
    lumven::Colorear_Areas_Intereses();
}
void Pasar_Aptitudes_Areas() {
    lumven::Pasar_Aptitudes_Areas();
}
void Cargar_Grafico_Intereses() {
    lumven::Cargar_Grafico_Intereses();
}
void Limpiar_Intereses() {
    lumven::Limpiar_Intereses();
}

// The area means are recomputed before the integration chart is redrawn.
void recalcularIntegracion() {
    Calcular_Media_Areas();
    Dibujar_Grafico_Integracion();
}

// The student code and questionnaire date come from the shared state gral, so gCodigo and gFecha
// must already name the questionnaire being saved.
bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase) {
    return Grabar_Paso_Con_Resumen(gral.gCodigo, gral.gFecha, filas, frase);
}

void mostrarAptitudes() {
    ui::mostrarModal(ui::Registro<frmAptitudes>::ensureLoaded());
}
void mostrarIntereses() {
    ui::mostrarModal(intereses());
}
void descargarIntereses() {
    ui::Registro<frmInteresesProfesionales>::unload();
}
void descargarAptitudes() {
    ui::Registro<frmAptitudes>::unload();
}
void mostrarAlumno() {
    frmAlumno::mostrar();
}

} // namespace lumven::traspasoAcademico
