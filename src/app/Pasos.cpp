#include "app/cuestionario/Pasos.h"

#include "app/cuestionario/SesionCuestionario.h"
#include "app/register/frmAlumno.h"
#include "app/shell/frmMain.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "widgets/ui/Carga.h"

namespace lumven::pasos {

void mostrar(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        ui::mostrarModal(ui::Carga<frmAptitudes>::ensureLoaded());
        return;
    case Paso::Academico:
        ui::mostrarModal(ui::Carga<frmDatosAcademicos>::ensureLoaded());
        return;
    case Paso::Intereses:
        ui::mostrarModal(ui::Carga<frmInteresesProfesionales>::ensureLoaded());
        return;
    }
}

void descargar(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        ui::Carga<frmAptitudes>::unload();
        return;
    case Paso::Academico:
        ui::Carga<frmDatosAcademicos>::unload();
        SesionCuestionario::instancia().olvidarLectura(Paso::Academico);
        return;
    case Paso::Intereses:
        ui::Carga<frmInteresesProfesionales>::unload();
        SesionCuestionario::instancia().olvidarLectura(Paso::Intereses);
        return;
    }
}

bool cargado(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        return ui::Carga<frmAptitudes>::cargado();
    case Paso::Academico:
        return ui::Carga<frmDatosAcademicos>::cargado();
    case Paso::Intereses:
        break;
    }
    return ui::Carga<frmInteresesProfesionales>::cargado();
}

void mostrarAlumno() {
    frmAlumno::mostrar();
}

void escribirEstado(const QString &panel1, const QString &panel2) {
    if (frmMain *principal = frmMain::instancia())
        principal->ponerEstado(panel1, panel2);
}

} // namespace lumven::pasos
