
/*
 * Gives the questionnaire session an implementation of VentanasPasos that maps each Paso to its
 * window class through ui::Carga, so the session names steps and never window classes.
 * usarVentanasPrograma registers one static instance with the session singleton. The student view
 * and the main window's status bar are reached through the same object.
 */
#include "app/Pasos.h"
#include "app/register/frmAlumno.h"
#include "app/shell/frmMain.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/ui/Carga.h"

#include "app/steps/interests/TextosEstado.h"

namespace lumven {

namespace {

// The step windows, the student view and the main window's status bar, as the session uses them.
class VentanasPrograma : public VentanasPasos {
  public:
    void mostrar(Paso paso) override {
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

    void descargar(Paso paso) override {
        switch (paso) {
        case Paso::Aptitudes:
            ui::Carga<frmAptitudes>::unload();
            return;
        case Paso::Academico:
            ui::Carga<frmDatosAcademicos>::unload();
            return;
        case Paso::Intereses:
            ui::Carga<frmInteresesProfesionales>::unload();
            return;
        }
    }

    // Intereses breaks out of the switch to the final return, which also covers any value outside
    // the three enumerators, so the function returns on every path.
    bool cargado(Paso paso) const override {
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

    void mostrarAlumno() override { frmAlumno::mostrar(); }

    // Writes the student's name text and course text into the status bar's two panels; when
    // instancia returns null there is no main window, and nothing is written.
    void mostrarUltimoAlumno(const TDatosAlumno &alumno) override {
        if (frmMain *principal = frmMain::instancia())
            principal->ponerEstado(textoEstadoNombre(alumno), textoEstadoCurso(alumno));
    }
};

} // namespace

// The object is static, built on the first call and kept until the program ends, so the reference
// the session holds stays valid for every later call.
void usarVentanasPrograma() {
    static VentanasPrograma ventanas;
    SesionCuestionario::instancia().usarVentanas(ventanas);
}

} // namespace lumven
