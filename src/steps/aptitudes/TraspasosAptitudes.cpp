/*
 * Copies the aptitude area scores into the integration grids of the academic and interests
 * windows. It also forwards the aptitudes step's other hand-overs to their owners: the save with
 * the summary, showing or unloading later windows, and the student view. The grids are reached
 * through ui::Registro, which loads a window that is not loaded yet.
 */
#include "steps/aptitudes/TraspasosAptitudes.h"

#include "model/Areas.h"
#include "model/ModuleState.h"
#include "platform/grid/Rejilla.h"
#include "platform/ui/Registro.h"
#include "register/frmAlumno.h"
#include "results/Integracion.h"
#include "results/Resumen.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/interests/ProcedimientosIntereses.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven {

void Pasar_Aptitudes_Areas() {
    // While gImprimiendoUlt is set, only the interests grid gets the scores and the academic grid
    // is left as it is.
    if (!gral.gImprimiendoUlt)
        traspasoAptitudes::aptitudesEnIntegracionAcademica();
    traspasoAptitudes::aptitudesEnIntegracionIntereses();
}

namespace traspasoAptitudes {

void aptitudesEnIntegracionAcademica() {
    grid::Rejilla &g = *ui::Registro<frmDatosAcademicos>::ensureLoaded().vaSpread1;
    // Area i goes to row i + 1, so area 1 lands in row 2 and area 12 in row 13; row 1 is not
    // touched.
    for (int i = 1; i <= kNumAreas; ++i)
        g.setNumero(2, i + 1, gral.gPuntosAptitudes.Puntos[i]);
    Colorear_Areas_Academicos();
}

void aptitudesEnIntegracionIntereses() {
    grid::Rejilla &g = *ui::Registro<frmInteresesProfesionales>::ensureLoaded().vaSpread2;
    for (int i = 1; i <= kNumAreas; ++i)
        g.setNumero(2, i + 1, gral.gPuntosAptitudes.Puntos[i]);
    Colorear_Areas_Intereses();
}

void recalcularIntegracion() {
    Calcular_Media_Areas();
    Dibujar_Grafico_Integracion();
}

bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase) {
    return Grabar_Paso_Con_Resumen(gral.gCodigo, gral.gFecha, filas, frase);
}

void mostrarAcademico() {
    ui::mostrarModal(ui::Registro<frmDatosAcademicos>::ensureLoaded());
}

void salirDePasosSiguientes() {
    // This runs first, while the interests window is still loaded, because it writes into that
    // window's answer grid.
    Limpiar_Intereses();
    ui::Registro<frmDatosAcademicos>::unload();
    ui::Registro<frmInteresesProfesionales>::unload();
}

void mostrarAlumno() {
    frmAlumno::mostrar();
}

} // namespace traspasoAptitudes
} // namespace lumven
