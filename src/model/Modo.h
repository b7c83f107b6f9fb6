#pragma once
// The coded values of the module state: what the register or the exchange window was opened
// for (gModo), and the course codes of a questionnaire (gCursoCod).

#include "model/Records.h"

#include <QLatin1String>

namespace lumven {

namespace modo {
inline constexpr Entero Nuevo = 1;                 // a new questionnaire
inline constexpr Entero Modificar = 2;             // an existing questionnaire opened again
inline constexpr Entero ExportarAnonimo = 3;       // export without names
inline constexpr Entero ExportarCompleto = 4;      // export of everything
inline constexpr Entero ImportarAlumnos = 5;       // import of a student list
inline constexpr Entero ImportarCuestionarios = 7; // merge of questionnaires
inline constexpr Entero BorrarCuestionario = 8;    // deletion of one questionnaire
} // namespace modo

namespace curso {
inline constexpr QLatin1String Terceiro_ESO("3E");
inline constexpr QLatin1String Cuarto_ESO("4E");
inline constexpr QLatin1String Primeiro_Bach("1B");
inline constexpr QLatin1String Segundo_Bach("2B");
} // namespace curso

} // namespace lumven
