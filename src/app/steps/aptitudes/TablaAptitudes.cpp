/*
 * Reads the stored aptitude answers of a student and date into the module state, and zeroes the
 * answers and scores. A database exception during the read becomes an error box and a false
 * result. `Limpiar_Aptitudes` runs before the read, so values the read does not reach stay zero.
 */
#include "app/steps/aptitudes/TablaAptitudes.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Aptitudes.h"
#include "widgets/ui/AvisoErrorBD.h"

namespace lumven {

bool Leer_Puntos_Aptitudes(const QString &codigo, const QString &fecha, int *filas) {
    try {
        // The lambda, if `leerRespuestasAptitudes` calls it, shows the same box with number 0 and
        // an empty description. The row count goes to `filas` only when no exception is thrown.
        const int n = leerRespuestasAptitudes(gral.gBD, codigo, fecha, gral.gRespuestasAptitudes,
                                              [] { avisarErrorBD(0, QString(), kFraseLeerAptitudes); });
        if (filas)
            *filas = n;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e.number, e.description, kFraseLeerAptitudes);
        return false;
    }
}

// Every array is indexed from 1, so element 0 of each is left as it was.
void Limpiar_Aptitudes() {
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            gral.gRespuestasAptitudes.Puntos[k][i] = 0;
    for (int a = 1; a <= kNumAreas; ++a)
        gral.gPuntosAptitudes.Puntos[a] = 0;
    for (int k = 1; k <= kNumAptitudes; ++k)
        gral.gPuntuacionAptitud[k] = 0;
}

} // namespace lumven
