/*
 * Passes the summary-row save to the questionnaire session and returns its result.
 */
#include "app/results/Resumen.h"

#include "app/cuestionario/SesionCuestionario.h"

namespace lumven {

bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha) {
    return SesionCuestionario::instancia().grabarResumen(codigo, fecha);
}

} // namespace lumven
