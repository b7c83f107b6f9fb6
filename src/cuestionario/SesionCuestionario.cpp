/*
 * Runs the questionnaire session over the shared gral state. It reads the interests answers and
 * observations, checks whether a save may go ahead, writes a step's rows and the summary row
 * inside one transaction, and moves between or leaves the steps. SesionCuestionario is one static
 * instance: pasoGrabado follows each successful step save, and integracionCambiada follows each
 * recalculation. A failed interests read is remembered and blocks every save until a later read
 * succeeds. When the interests window is not loaded, grabar reads the interests itself and keeps
 * the result in lecturaIntereses_, which tomarLecturaIntereses hands over once.
 */
#include "cuestionario/SesionCuestionario.h"

#include "model/ModuleState.h"
#include "model/TextoLimpo.h"
#include "model/puntuacion/Integracion.h"
#include "model/puntuacion/Intereses.h"
#include "model/tablas/PuntosProfesiones.h"
#include "model/tablas/PuntosResumen.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/Carga.h"
#include "platform/ui/MessageBox.h"

#include <utility>

namespace lumven {

namespace {

// A failure while writing, tagged with the phrase of the rows that failed.
struct FalloEscritura {
    // The error as caught, rethrown inside this wrapper so the outer handler can report it with
    // the phrase of the write that failed.
    db::DbError error;
    QString frase;
};

} // namespace

// Returns SinFilas when no rows match, Leidas after copying the answers into gral, and Fallo after
// showing the error; gral.gRespuestasIntereses changes only on Leidas.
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

bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha) {
    try {
        // The observations are replaced only when a summary row exists; the result is true either
        // way, unless the read throws.
        if (const auto observ = leerObservacionesResumen(gral.gBD, codigo, fecha))
            gral.gResumen.Observ = *observ;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerResumen);
        return false;
    }
}

// Stamps the summary with the open questionnaire's key and copies the twelve final means, indices
// 1 to 12, from mediasFinales.
void Calcular_Media_Areas() {
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    const auto medias = mediasFinales(gral);
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = medias[k];
}

SesionCuestionario &SesionCuestionario::instancia() {
    static SesionCuestionario sesion;
    // Unloading every window forgets a read that stands for the interests window's load.
    static const bool anotada =
        (ui::detalle::anotarDescarga([] { SesionCuestionario::instancia().olvidarLecturaIntereses(); }),
         true);
    (void)anotada;
    return sesion;
}

LecturaBD SesionCuestionario::leerIntereses() {
    gral.gResumen.Observ = observacionFija(QString());
    // Nothing of another questionnaire may be shown or saved.
    gral.gRespuestasIntereses = TRespuestasIntereses{gral.gCodigo, gral.gFecha, {}};
    // The failed flag is cleared before reading and set again below only when a read fails.
    lecturaDelPaso(Paso::Intereses, false);

    const LecturaBD leida = Leer_Puntos_Profesiones(gral.gCodigo, gral.gFecha);
    // Indices 1 to 120 are copied as doubles and index 0 stays 0. On SinFilas or Fallo the answers
    // were just reset, so the scores come out from empty answers.
    std::array<double, 121> respuestas{};
    for (size_t q = 1; q < respuestas.size(); ++q)
        respuestas[q] = gral.gRespuestasIntereses.Puntos[q];
    const auto puntos = puntosIntereses(respuestas);
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosIntereses.Puntos[k] = puntos[k];
    switch (leida) {
    case LecturaBD::Leidas:
        // A failed observations read marks the step as failed, but the observations are still
        // cleaned and the means still computed.
        if (!Leer_Observaciones_Resumen(gral.gCodigo, gral.gFecha))
            lecturaDelPaso(Paso::Intereses, true);
        // As the observations box gives them back.
        gral.gResumen.Observ = observacionFija(sinControles(gral.gResumen.Observ.trimmed(), true));
        Calcular_Media_Areas();
        break;
    case LecturaBD::Fallo:
        lecturaDelPaso(Paso::Intereses, true);
        break;
    case LecturaBD::SinFilas:
        break;
    }
    return leida;
}

// Hands the kept read over once; afterwards lecturaIntereses_ is empty.
std::optional<LecturaBD> SesionCuestionario::tomarLecturaIntereses() {
    return std::exchange(lecturaIntereses_, std::nullopt);
}

void SesionCuestionario::olvidarLecturaIntereses() {
    lecturaIntereses_.reset();
}

void SesionCuestionario::lecturaDelPaso(Paso paso, bool fallida) {
    lecturaFallida_[static_cast<size_t>(paso)] = fallida;
}

bool SesionCuestionario::lecturaFallida(Paso paso) const {
    return lecturaFallida_[static_cast<size_t>(paso)];
}

// A step with no failed read may always save; otherwise the cursor is restored, a warning is shown
// and nothing is written.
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
    // Emitted only after the transaction has succeeded.
    emit pasoGrabado(paso);
    return true;
}

bool SesionCuestionario::grabarResumen(const QString &codigo, const QString &fecha) {
    // A summary-only save: with no step rows, grabar writes just the summary row.
    return grabar(codigo, fecha, nullptr, kFraseGrabarResumen);
}

bool SesionCuestionario::grabar(const QString &codigo, const QString &fecha,
                                const std::function<void(db::Database &)> &filasPaso, const QString &frase) {
    // When the interests window is not loaded and no read is kept, the interests are read now, so
    // the summary row is written from this questionnaire's data.
    if (!pasos::cargado(Paso::Intereses) && !lecturaIntereses_)
        lecturaIntereses_ = leerIntereses();
    // Only the interests step's failed-read flag gates the save here, whichever step is saving.
    if (!puedeGrabar(Paso::Intereses))
        return false;
    try {
        // Step rows first, then the summary row; each write's DbError is wrapped with the phrase
        // of the rows that failed, so the message names the step or the summary.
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
        // Reported under the step's phrase, or under the summary's when there are no step rows.
        avisarErrorBD(e, filasPaso ? frase : kFraseGrabarResumen);
    }
    return false;
}

void SesionCuestionario::recalcularIntegracion() {
    Calcular_Media_Areas();
    emit integracionCambiada();
}

namespace {

// Returns a reference to the flag in gral so callers can both read and set it; Intereses leaves
// the switch and gets gPaso3Hecho.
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
    // The step counts as done while the save runs and returns to its previous value if the save
    // fails; unloading and showing the next step happen only after success.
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
    // Leaving clears all three done flags and the interests answers, then unloads the calling
    // window first and the other two after it.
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
    // Copies the whole current state into gUlt for reprinting.
    gral.gUlt = gral;
}

} // namespace lumven
