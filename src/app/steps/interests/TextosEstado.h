#pragma once
// The main window's status bar after a questionnaire is finished.

#include "model/Records.h"

#include <QString>

namespace lumven {

// The main window's status bar: panel 1 the name, a blank, the first surname, two blanks and
// the second surname; panel 2 the course, a blank and the option; each field trimmed.
QString textoEstadoNombre(const TDatosAlumno &a);
QString textoEstadoCurso(const TDatosAlumno &a);

} // namespace lumven
