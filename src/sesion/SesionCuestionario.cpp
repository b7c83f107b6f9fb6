/*
 * Runs the questionnaire session over the shared gral records: it reads each step's stored rows,
 * remembers per step whether a read was done ahead without its window and whether it failed, and
 * writes a step together with the summary row. Windows are reached only through the VentanasPasos
 * given to usarVentanas; before that, a do-nothing set answers. A read done ahead is consumed by
 * lecturaParaCargar when the window loads and dropped when it unloads. A step whose read failed
 * cannot be saved.
 */
#include "sesion/SesionCuestionario.h"

#include "model/Etapa.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/TextoLimpo.h"
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Integracion.h"
#include "model/puntuacion/Intereses.h"
#include "model/tablas/PuntosAptitudes.h"
#include "model/tablas/PuntosNotas.h"
#include "model/tablas/PuntosProfesiones.h"
#include "model/tablas/PuntosResumen.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/MessageBox.h"

#include <utility>

namespace lumven {

namespace {

// A failure while writing, tagged with the phrase of the rows that failed.
struct FalloEscritura {
    db::DbError error;
    QString frase;
};

const QString kFraseLeerESO = QStringLiteral(" lendo datos das asignaturas.");
const QString kFraseLeerBachi = QStringLiteral(" lendo datos das asignaturas .");

// The enum's values 1 to 3 are the index, so slot 0 of the per-step arrays is unused.
size_t indice(Paso paso) {
    return static_cast<size_t>(paso);
}

// No windows: nothing loaded, nothing shown.
class SinVentanas : public VentanasPasos {
  public:
    void mostrar(Paso) override {}
    void descargar(Paso) override {}
    bool cargado(Paso) const override { return false; }
    void mostrarAlumno() override {}
    void mostrarUltimoAlumno(const TDatosAlumno &) override {}
};

VentanasPasos &sinVentanas() {
    static SinVentanas ninguna;
    return ninguna;
}

// Empties the academic step's records: every mark and both area score records (not the code,
// the date nor gConNotasESO).
void Limpiar_Historial_Academico() {
    for (auto &fila : gral.gNotasESO.Puntos)
        fila.fill(0);
    gral.gNotasBachi.Primero.fill(0);
    gral.gNotasBachi.Segundo.fill(0);
    gral.gPuntosESO.Puntos.fill(0);
    gral.gPuntosBachi.Puntos.fill(0);
}

} // namespace

// The answers go to a local copy and reach gral only when rows were read, so no rows or a failure
// leave the old answers. The reader's callback shows a box numbered 0 with no description.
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
        if (const auto observ = leerObservacionesResumen(gral.gBD, codigo, fecha))
            gral.gResumen.Observ = *observ;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerResumen);
        return false;
    }
}

void Calcular_Media_Areas() {
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    const auto medias = mediasFinales(gral);
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = medias[k];
}

void Limpiar_Intereses() {
    for (int k = 1; k <= kNumAreas; ++k)
        gral.gPuntosIntereses.Puntos[k] = 0;
    emit SesionCuestionario::instancia().interesesLimpiados();
}

SesionCuestionario &SesionCuestionario::instancia() {
    static SesionCuestionario sesion;
    return sesion;
}

void SesionCuestionario::usarVentanas(VentanasPasos &ventanas) {
    ventanas_ = &ventanas;
}

VentanasPasos &SesionCuestionario::ventanas() const {
    // Before usarVentanas, the no-window set reports nothing loaded, so leerSinVentana reads every
    // step except aptitudes.
    return ventanas_ ? *ventanas_ : sinVentanas();
}

LecturaBD SesionCuestionario::leerIntereses() {
    gral.gResumen.Observ = observacionFija(QString());
    // Nothing of another questionnaire may be shown or saved.
    gral.gRespuestasIntereses = TRespuestasIntereses{gral.gCodigo, gral.gFecha, {}};
    // The step is marked not failed before the read, so only this read's outcome counts.
    lecturaDelPaso(Paso::Intereses, false);

    const LecturaBD leida = Leer_Puntos_Profesiones(gral.gCodigo, gral.gFecha);
    // The scores are computed even when no row was read, then from zero answers. Index 0 stays 0,
    // and answers 1 to 120 are copied.
    std::array<double, 121> respuestas{};
    for (size_t q = 1; q < respuestas.size(); ++q)
        respuestas[q] = gral.gRespuestasIntereses.Puntos[q];
    const auto puntos = puntosIntereses(respuestas);
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosIntereses.Puntos[k] = puntos[k];
    switch (leida) {
    case LecturaBD::Leidas:
        // A failed observations read marks the step failed, yet the means are still computed.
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

void SesionCuestionario::leerAcademico() {
    // While step 2 is not done, its records start from zero, so a missing row shows zeros rather
    // than what the records held before.
    if (!gral.gPaso2Hecho)
        Limpiar_Historial_Academico();
    lecturaDelPaso(Paso::Academico, false);
    const QString &codigo = gral.gCodigo, &fecha = gral.gFecha;
    const bool bachi = esBachillerato(gral.gAlumno.Etapa);
    // A Bacharelato questionnaire without ESO marks of its own shows those of the student's
    // newest earlier questionnaire that has any.
    bool propias = false;
    try {
        const auto sinAsignatura = [] { avisarErrorBD(0, QString(), kFraseLeerESO); };
        propias = Leer_Notas_ESO(gral.gBD, codigo, fecha, gral.gNotasESO, sinAsignatura);
        if (bachi && !propias) {
            const QString anterior = fechaNotasESOAnteriores(gral.gBD, codigo, fecha);
            if (!anterior.isEmpty())
                Leer_Notas_ESO(gral.gBD, codigo, anterior, gral.gNotasESO, sinAsignatura);
        }
    } catch (const db::DbError &e) {
        // A failure of either read marks the academic step failed; both reads share that one flag.
        lecturaDelPaso(Paso::Academico, true);
        avisarErrorBD(e, kFraseLeerESO);
    }
    if (bachi) {
        try {
            Leer_Notas_Bachi(gral.gBD, codigo, fecha, gral.gCursoCod == curso::Segundo_Bach,
                             gral.gNotasBachi);
        } catch (const db::DbError &e) {
            lecturaDelPaso(Paso::Academico, true);
            avisarErrorBD(e, kFraseLeerBachi);
        }
        // A questionnaire opened again for modification counts its own ESO marks as it did when
        // it was saved.
        const bool reabierto = gral.gModo == modo::Modificar && !gral.gPaso2Hecho;
        // gConNotasESO changes only when neither read failed, so a failed read keeps the saved
        // value.
        if (reabierto && !lecturaFallida(Paso::Academico))
            gral.gConNotasESO = propias;
    }
    // While step 3 is not done, the interests are read ahead too, when their window is not loaded.
    if (!gral.gPaso3Hecho)
        leerSinVentana(Paso::Intereses);
    // In Modificar, the area scores are recomputed from the marks just read; the Bacharelato
    // scores are recomputed only when bachi is true.
    if (gral.gModo == modo::Modificar) {
        const academico::Puntos eso = academico::puntosESO(academico::notasDe(gral.gNotasESO));
        gral.gPuntosESO.Codigo = gral.gCodigo;
        gral.gPuntosESO.Fecha = gral.gFecha;
        for (int k = 1; k <= kNumAreas; ++k)
            gral.gPuntosESO.Puntos[k] = eso[k];
        if (bachi) {
            const academico::Puntos b = academico::puntosBachi(academico::notasDe(gral.gNotasBachi));
            for (int k = 1; k <= kNumAreas; ++k)
                gral.gPuntosBachi.Puntos[k] = b[k];
        }
    }
}

void SesionCuestionario::trasLeerIntereses(LecturaBD leida) {
    // The load writes the aptitude and academic columns of both integration grids, which
    // reaches the academic step.
    if (leida == LecturaBD::Leidas)
        leerSinVentana(Paso::Academico);
}

void SesionCuestionario::leerSinVentana(Paso paso) {
    Lectura &l = lecturas_[indice(paso)];
    // Aptitudes is never read ahead. A loaded window has done its own read, and a step already
    // read ahead is not read twice.
    if (paso == Paso::Aptitudes || ventanas().cargado(paso) || l.sinVentana)
        return;
    // Set before reading, this flag stops the loop academic → interests → academic. leerAcademico
    // calls leerSinVentana(Intereses), whose trasLeerIntereses calls leerSinVentana(Academico),
    // and that call returns at once.
    l.sinVentana = true;
    if (paso == Paso::Academico) {
        leerAcademico();
        return;
    }
    // The interests result is kept, so lecturaParaCargar can reuse it without a second read.
    if (!l.hecha)
        l.hecha = leerIntereses();
    trasLeerIntereses(*l.hecha);
}

LecturaBD SesionCuestionario::lecturaParaCargar(Paso paso) {
    // Takes the slot and resets it, so the next load after this one reads afresh.
    const Lectura l = std::exchange(lecturas_[indice(paso)], Lectura{});
    if (paso == Paso::Academico) {
        // The academic step counts as read whether or not a read failed; any failure is recorded
        // in lecturaFallida.
        if (!l.sinVentana)
            leerAcademico();
        return LecturaBD::Leidas;
    }
    // An interests read done ahead is reused, and its academic follow-up runs only if it did not
    // already run ahead.
    const LecturaBD leida = l.hecha ? *l.hecha : leerIntereses();
    if (!l.sinVentana)
        trasLeerIntereses(leida);
    return leida;
}

void SesionCuestionario::olvidarLectura(Paso paso) {
    lecturas_[indice(paso)] = Lectura{};
}

void SesionCuestionario::reiniciar() {
    lecturas_.fill(Lectura{});
    lecturaFallida_.fill(false);
}

void SesionCuestionario::lecturaDelPaso(Paso paso, bool fallida) {
    lecturaFallida_[indice(paso)] = fallida;
}

bool SesionCuestionario::lecturaFallida(Paso paso) const {
    return lecturaFallida_[indice(paso)];
}

bool SesionCuestionario::puedeGrabar(Paso paso) const {
    if (!lecturaFallida(paso))
        return true;
    ui::restaurarCursor();
    ui::MessageBox::aviso(kAvisoLecturaFallida, ui::Icono::Exclamacion);
    return false;
}

bool SesionCuestionario::releerAptitudes() {
    // Reads into a copy whose answers are zeroed, so gral changes only when rows come back.
    TRespuestasAptitudes leidas = gral.gRespuestasAptitudes;
    for (auto &apt : leidas.Puntos)
        apt.fill(0);
    int filas = 0;
    try {
        filas = leerRespuestasAptitudes(gral.gBD, gral.gCodigo, gral.gFecha, leidas,
                                        [] { avisarErrorBD(0, QString(), kFraseLeerAptitudes); });
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerAptitudes);
        return false;
    }
    // Once the read succeeds without error, the step is no longer failed, so the next save attempt
    // passes the check.
    lecturaDelPaso(Paso::Aptitudes, false);
    // With no stored rows, there is nothing to review, and the save goes on with gral's answers
    // unchanged.
    if (filas == 0)
        return true;
    gral.gRespuestasAptitudes = leidas;
    emit respuestasReleidas();
    ui::MessageBox::aviso(
        QStringLiteral("Volvéronse a ler as respostas gardadas das aptitudes. Revíseas antes de gravar."),
        ui::Icono::Exclamacion);
    // Returning false stops this save; the next save passes because the flag was cleared.
    return false;
}

bool SesionCuestionario::comprobarLectura(Paso paso) {
    // The aptitudes step reads its stored answers again instead of asking to reopen the
    // questionnaire.
    if (paso == Paso::Aptitudes && lecturaFallida(paso) && !releerAptitudes())
        return false;
    return puedeGrabar(paso);
}

bool SesionCuestionario::grabarPaso(Paso paso, const std::function<void(db::Database &)> &filasPaso,
                                    const QString &frase) {
    if (!comprobarLectura(paso))
        return false;
    // The later steps show this one's scores and the summary row carries the interests step's
    // observations: what their windows' loads would read is read now.
    if (paso == Paso::Aptitudes)
        leerSinVentana(Paso::Academico);
    leerSinVentana(Paso::Intereses);
    // Checked again because the interests read just done ahead may have failed.
    if (!puedeGrabar(Paso::Intereses))
        return false;
    // The means are recomputed before writing, because the summary row is written from gral.
    Calcular_Media_Areas();
    if (!escribir(filasPaso, frase))
        return false;
    // The whole state is copied for reprinting only after the interests step is saved.
    if (paso == Paso::Intereses)
        copiarParaReimprimir();
    emit pasoGrabado(paso);
    return true;
}

bool SesionCuestionario::escribir(const std::function<void(db::Database &)> &filasPaso,
                                  const QString &frase) {
    try {
        // Each write is tagged with its own phrase, so a failing summary row shows
        // kFraseGrabarResumen rather than the step's phrase.
        db::enTransaccion(gral.gBD, [&] {
            try {
                if (filasPaso)
                    filasPaso(gral.gBD);
            } catch (const db::DbError &e) {
                throw FalloEscritura{e, frase};
            }
            try {
                escribirFilaResumen(gral.gBD, gral.gCodigo, gral.gFecha, gral);
            } catch (const db::DbError &e) {
                throw FalloEscritura{e, kFraseGrabarResumen};
            }
        });
        return true;
    } catch (const FalloEscritura &f) {
        avisarErrorBD(f.error, f.frase);
    } catch (const db::DbError &e) { // begin or commit
        avisarErrorBD(e, frase);
    }
    return false;
}

namespace {

// Returns a reference, so callers can set the flag; Intereses, and any other value, give
// gPaso3Hecho.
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
    // The step counts as done while it is being saved. The flag goes back to its earlier value if
    // the save fails or throws, so a failed move changes nothing.
    hecho(desde) = true;
    bool grabado = false;
    try {
        grabado = grabar();
    } catch (...) {
        hecho(desde) = antes;
        throw;
    }
    if (!grabado) {
        hecho(desde) = antes;
        return false;
    }
    // The current step is unloaded before the next one is shown.
    descargarPaso(desde);
    mostrarPaso(destino);
    return true;
}

void SesionCuestionario::salir(Paso desde) {
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = false;
    // With the flags cleared, the interests are read ahead (when their window is not loaded)
    // before their scores are zeroed.
    leerSinVentana(Paso::Intereses);
    Limpiar_Intereses();
    descargarPaso(desde);
    for (Paso p : {Paso::Aptitudes, Paso::Academico, Paso::Intereses})
        if (p != desde)
            descargarPaso(p);
}

void SesionCuestionario::mostrarAlumno() {
    ventanas().mostrarAlumno();
}

void SesionCuestionario::mostrarPaso(Paso paso) {
    ventanas().mostrar(paso);
}

void SesionCuestionario::descargarPaso(Paso paso) {
    ventanas().descargar(paso);
    // Aptitudes keeps no read-ahead state, so only the other steps forget theirs; their failure
    // flags stay.
    if (paso != Paso::Aptitudes)
        olvidarLectura(paso);
}

void SesionCuestionario::copiarParaReimprimir() {
    gral.gUlt = gral;
    ventanas().mostrarUltimoAlumno(gral.gUlt.gAlumno);
}

} // namespace lumven
