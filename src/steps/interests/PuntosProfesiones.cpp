/*
 * Reads the interests answers of one questionnaire into a local record. It copies that record into
 * gral.gRespuestasIntereses only when rows were found, so an empty or failed read leaves the
 * previous answers in place.
 */
#include "steps/interests/PuntosProfesiones.h"

#include "model/ModuleState.h"
#include "platform/ui/AvisoErrorBD.h"

namespace lumven {

LecturaBD Leer_Puntos_Profesiones(const QString &codigo, const QString &fecha) {
    try {
        TRespuestasIntereses leido;
        if (!leerRespuestasIntereses(gral.gBD, codigo, fecha, leido,
                                     [] { avisarErrorBD(0, QString(), kFraseLeerProfesiones); }))
            return LecturaBD::SinFilas;
        gral.gRespuestasIntereses = leido;
        return LecturaBD::Leidas;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerProfesiones);
        return LecturaBD::Fallo;
    }
}

} // namespace lumven
