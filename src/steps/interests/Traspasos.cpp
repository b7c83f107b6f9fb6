/*
 * Forwards each call of the interests step and the result integration into the window or procedure
 * that owns it, so those callers need none of the other steps' headers. The academic window and
 * its grid are reached through ui::Registro, which loads the window when needed.
 */
#include "steps/interests/Traspasos.h"

#include "platform/grid/Rejilla.h"
#include "platform/ui/Registro.h"
#include "register/frmAlumno.h"
#include "scoring/academic/ProcedimientosAcademicos.h"
#include "shell/frmMain.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/aptitudes/TraspasosAptitudes.h"
#include "steps/aptitudes/frmAptitudes.h"

// Each hand-over is one call into the window or procedure that owns it.

namespace lumven::intereses_traspaso {

void pasarAptitudesAreas() {
    Pasar_Aptitudes_Areas();
}
void descargarAptitudes() {
    ui::Registro<frmAptitudes>::unload();
}

void pasarESOAreas() {
    Pasar_ESO_Areas();
}
void pasarBachiAreas() {
    Pasar_Bachi_Areas();
}
void pasarESOBachiAreas() {
    Pasar_ESO_Bachi_Areas();
}
void mostrarAcademico() {
    ui::mostrarModal(ui::Registro<frmDatosAcademicos>::ensureLoaded());
}
void descargarAcademico() {
    ui::Registro<frmDatosAcademicos>::unload();
}
// This is always true here, since the functions below reach frmDatosAcademicos directly.
bool hayIntegracionAcademica() {
    return true;
}
QString textoIntegracionAcademica(int col, int fila) {
    // Loads the academic window, hidden, when needed, so reading a cell can bring that window into
    // memory.
    return ui::Registro<frmDatosAcademicos>::ensureLoaded().vaSpread1->texto(col, fila);
}
void colorIntegracionAcademica(int col, int fila, const QColor &color) {
    ui::Registro<frmDatosAcademicos>::ensureLoaded().vaSpread1->setColorTexto(col, fila, color);
}

void mostrarAlumno() {
    frmAlumno::mostrar();
}

void escribirEstado(const QString &panel1, const QString &panel2) {
    // When there is no main window instance, the status texts are dropped.
    if (frmMain *principal = frmMain::instancia())
        principal->ponerEstado(panel1, panel2);
}

} // namespace lumven::intereses_traspaso
