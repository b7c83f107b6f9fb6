#pragma once
// The shared state of the running program: one instance, reached by every window as `gral`.

#include "model/Records.h"
#include "platform/db/Database.h"

#include <QString>
#include <array>

namespace lumven {

struct GralLumven {
    // Connection, account and operation
    db::Database gBD;
    QString gRutaBD;
    Entero gModal = 0;
    QString gUsuario;
    Entero gModo = 0;
    Entero gAcceso = 0;

    // Installation settings, read-only after start-up
    QString gCuentaInvitado;
    QString gCuentaOrientador;
    QString gPasswordCuestionarioOrientador; // stored as a hash, never in the clear

    // The questionnaire being worked on
    QString gCodigo;
    QString gFecha;
    TDatosAlumno gAlumno;
    QString gDNI;
    QString gCursoCod;
    QString gCentro;
    bool gConNotasESO = false;

    // Step records and scores
    TRespuestasAptitudes gRespuestasAptitudes;
    std::array<double, 9> gPuntuacionAptitud{}; // 1..8
    TNotasESO gNotasESO;
    TNotasBachi gNotasBachi;
    TRespuestasIntereses gRespuestasIntereses;
    TPuntosArea gPuntosAptitudes;
    TPuntosArea gPuntosESO;
    TPuntosArea gPuntosBachi;
    TPuntosArea gPuntosIntereses;
    TResumen gResumen;

    // Step flags
    bool gPaso1Hecho = false;
    bool gPaso2Hecho = false;
    bool gPaso3Hecho = false;
    bool gImprimiendoUlt = false;

    // School picker and reports
    QString gLovTipo;
    QString gLovValor;
    QString gHora;

    // Data exchange
    QString gRutaCopia;
    TDatosAlumno gAlumnoImp;
    TResumen gResumenImp;

    // Copy of the last questionnaire, for printing it again
    TDatosAlumno gUltAlumno;
    QString gUltFecha;
    QString gUltCentro;
    bool gUltConNotasESO = false;
    TRespuestasAptitudes gUltRespuestasAptitudes;
    TNotasESO gUltNotasESO;
    TNotasBachi gUltNotasBachi;
    TRespuestasIntereses gUltRespuestasIntereses;
    TPuntosArea gUltPuntosAptitudes;
    TPuntosArea gUltPuntosESO;
    TPuntosArea gUltPuntosBachi;
    TPuntosArea gUltPuntosIntereses;
    TResumen gUltResumen;

    // Everything back to its start value, except the open connection and the settings.
    void reiniciar();
};

extern GralLumven gral;

} // namespace lumven
