#include "results/Resumen.h"

#include "cuestionario/SesionCuestionario.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "platform/ui/AvisoErrorBD.h"

namespace lumven {

bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha) {
    return SesionCuestionario::instancia().grabarResumen(codigo, fecha);
}

bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha) {
    try {
        if (const auto observ = leerObservacionesResumen(gral.gBD, codigo, fecha))
            gral.gResumen.Observ = *observ;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerResumen);
        return false;
    }
}

} // namespace lumven
