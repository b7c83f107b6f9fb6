/*
 * Maps each Paso to its step window class through ui::Registro, so the session can show, unload or
 * reach a step's widgets without naming a window class. The accessors load the window when it is
 * not loaded and return the grid or chart member by reference. escribirEstado writes to the main
 * window only when one exists.
 */
#include "cuestionario/Pasos.h"

#include "platform/chart/Grafico.h"
#include "platform/ui/Registro.h"
#include "register/frmAlumno.h"
#include "shell/frmMain.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/aptitudes/frmAptitudes.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven::pasos {

void mostrar(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        // ensureLoaded creates the window when it is not loaded, and the window is then shown
        // modally.
        ui::mostrarModal(ui::Registro<frmAptitudes>::ensureLoaded());
        return;
    case Paso::Academico:
        ui::mostrarModal(ui::Registro<frmDatosAcademicos>::ensureLoaded());
        return;
    case Paso::Intereses:
        ui::mostrarModal(ui::Registro<frmInteresesProfesionales>::ensureLoaded());
        return;
    }
}

void descargar(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        ui::Registro<frmAptitudes>::unload();
        return;
    case Paso::Academico:
        ui::Registro<frmDatosAcademicos>::unload();
        return;
    case Paso::Intereses:
        ui::Registro<frmInteresesProfesionales>::unload();
        return;
    }
}

void prepararIntereses() {
    // Loads the interests window without showing it.
    ui::Registro<frmInteresesProfesionales>::ensureLoaded();
}

grid::Rejilla &rejillaIntegracionAcademica() {
    // The reference belongs to the window, so it holds only while that window stays loaded.
    return *ui::Registro<frmDatosAcademicos>::ensureLoaded().vaSpread1;
}

grid::Rejilla &rejillaIntegracionIntereses() {
    return *ui::Registro<frmInteresesProfesionales>::ensureLoaded().vaSpread2;
}

chart::GraficoLineas &graficoIntegracion() {
    return *ui::Registro<frmInteresesProfesionales>::ensureLoaded().OLE2;
}

void mostrarAlumno() {
    frmAlumno::mostrar();
}

void escribirEstado(const QString &panel1, const QString &panel2) {
    // Writes nothing when frmMain::instancia returns null.
    if (frmMain *principal = frmMain::instancia())
        principal->ponerEstado(panel1, panel2);
}

} // namespace lumven::pasos
