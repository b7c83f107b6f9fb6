/*
 * Builds the two status-bar texts from a student record, trimming each field before joining them
 * with the fixed blanks shown.
 */
#include "app/steps/interests/TextosEstado.h"

#include "model/ModuleState.h"

namespace lumven {

QString textoEstadoNombre(const TDatosAlumno &a) {
    return a.Nombre.trimmed() + QLatin1Char(' ') + a.Apel1.trimmed() + QStringLiteral("  ") +
           a.Apel2.trimmed();
}

QString textoEstadoCurso(const TDatosAlumno &a) {
    return a.Curso.trimmed() + QLatin1Char(' ') + a.Opcion.trimmed();
}

} // namespace lumven
