/*
 * Hands the summary row write to the session singleton and returns its success.
 */
#include "results/Resumen.h"

#include "cuestionario/SesionCuestionario.h"

namespace lumven {

bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha) {
    return SesionCuestionario::instancia().grabarResumen(codigo, fecha);
}

} // namespace lumven
