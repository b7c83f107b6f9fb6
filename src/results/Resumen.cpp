#include "results/Resumen.h"

#include "cuestionario/SesionCuestionario.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Integracion.h"
#include "platform/ui/AvisoErrorBD.h"

namespace lumven {

void Calcular_Media_Areas() {
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    const auto medias = mediasFinales(gral);
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = medias[k];
}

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
