#include "cuestionario/SesionCuestionario.h"

#include "model/ModuleState.h"
#include "model/tablas/PuntosResumen.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/MessageBox.h"
#include "results/Resumen.h"

namespace lumven {

namespace {

// A failure while writing, tagged with the phrase of the rows that failed.
struct FalloEscritura {
    db::DbError error;
    QString frase;
};

} // namespace

SesionCuestionario &SesionCuestionario::instancia() {
    static SesionCuestionario sesion;
    return sesion;
}

void SesionCuestionario::lecturaDelPaso(Paso paso, bool fallida) {
    lecturaFallida_[static_cast<size_t>(paso)] = fallida;
}

bool SesionCuestionario::lecturaFallida(Paso paso) const {
    return lecturaFallida_[static_cast<size_t>(paso)];
}

bool SesionCuestionario::grabarPaso(Paso paso, const std::function<void(db::Database &)> &filasPaso,
                                    const QString &frase) {
    if (!grabar(gral.gCodigo, gral.gFecha, filasPaso, frase))
        return false;
    emit pasoGrabado(paso);
    return true;
}

bool SesionCuestionario::grabarResumen(const QString &codigo, const QString &fecha) {
    return grabar(codigo, fecha, nullptr, kFraseGrabarResumen);
}

bool SesionCuestionario::grabar(const QString &codigo, const QString &fecha,
                                const std::function<void(db::Database &)> &filasPaso, const QString &frase) {
    pasos::prepararIntereses();
    if (lecturaFallida(Paso::Intereses)) {
        ui::restaurarCursor();
        ui::MessageBox::aviso(kAvisoLecturaFallida, ui::Icono::Exclamacion);
        return false;
    }
    try {
        db::enTransaccion(gral.gBD, [&] {
            if (filasPaso) {
                try {
                    filasPaso(gral.gBD);
                } catch (const db::DbError &e) {
                    throw FalloEscritura{e, frase};
                }
            }
            try {
                escribirFilaResumen(gral.gBD, codigo, fecha, gral);
            } catch (const db::DbError &e) {
                throw FalloEscritura{e, kFraseGrabarResumen};
            }
        });
        return true;
    } catch (const FalloEscritura &f) {
        avisarErrorBD(f.error, f.frase);
    } catch (const db::DbError &e) { // begin or commit
        avisarErrorBD(e, filasPaso ? frase : kFraseGrabarResumen);
    }
    return false;
}

void SesionCuestionario::recalcularIntegracion() {
    Calcular_Media_Areas();
    emit integracionCambiada();
}

void SesionCuestionario::copiarParaReimprimir() {
    gral.gUlt = gral;
}

} // namespace lumven
