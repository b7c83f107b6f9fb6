#pragma once
// The three steps of the questionnaire, and what the questionnaire session needs of the
// windows: one interface, given to the session at start-up by the application, whose windows
// implement it. The session includes no window.

#include "model/Records.h"

namespace lumven {

enum class Paso { Aptitudes = 1, Academico = 2, Intereses = 3 };

class VentanasPasos {
  public:
    virtual ~VentanasPasos() = default;
    // The step's window shown modally (loaded first when it is not).
    virtual void mostrar(Paso paso) = 0;
    // The step's window unloaded; the next use loads it afresh.
    virtual void descargar(Paso paso) = 0;
    // Whether the step's window is loaded.
    virtual bool cargado(Paso paso) const = 0;
    // The register's read-only student view, modal.
    virtual void mostrarAlumno() = 0;
    // The main window's status bar, when there is a main window, names the student of the last
    // finished questionnaire.
    virtual void mostrarUltimoAlumno(const TDatosAlumno &alumno) = 0;
};

} // namespace lumven
