#include "cuestionario/SesionCuestionario.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Integracion.h"
#include "model/tablas/PuntosResumen.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/MessageBox.h"

namespace lumven {

namespace {

// A failure while writing, tagged with the phrase of the rows that failed.
struct FalloEscritura {
    db::DbError error;
    QString frase;
};

} // namespace

void Calcular_Media_Areas() {
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    const auto medias = mediasFinales(gral);
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = medias[k];
}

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

bool SesionCuestionario::puedeGrabar(Paso paso) const {
    if (!lecturaFallida(paso))
        return true;
    ui::restaurarCursor();
    ui::MessageBox::aviso(kAvisoLecturaFallida, ui::Icono::Exclamacion);
    return false;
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
    if (!puedeGrabar(Paso::Intereses))
        return false;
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

namespace {

bool &hecho(Paso paso) {
    switch (paso) {
    case Paso::Aptitudes:
        return gral.gPaso1Hecho;
    case Paso::Academico:
        return gral.gPaso2Hecho;
    case Paso::Intereses:
        break;
    }
    return gral.gPaso3Hecho;
}

} // namespace

bool SesionCuestionario::moverA(Paso desde, Paso destino, const std::function<bool()> &grabar) {
    const bool antes = hecho(desde);
    hecho(desde) = true;
    if (!grabar()) {
        hecho(desde) = antes;
        return false;
    }
    pasos::descargar(desde);
    pasos::mostrar(destino);
    return true;
}

void SesionCuestionario::salir(Paso desde) {
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = false;
    pasos::limpiarIntereses();
    pasos::descargar(desde);
    for (Paso p : {Paso::Aptitudes, Paso::Academico, Paso::Intereses})
        if (p != desde)
            pasos::descargar(p);
}

void SesionCuestionario::mostrarAlumno() {
    pasos::mostrarAlumno();
}

void SesionCuestionario::copiarParaReimprimir() {
    gral.gUlt = gral;
}

} // namespace lumven
