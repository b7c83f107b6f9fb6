#pragma once
// The shared state of the running program: one instance, reached by every window as `gral`.

#include "db/Database.h"
#include "model/Cuestionario.h"

#include <QString>

namespace lumven {

// The questionnaire being worked on is the base value.
struct GralLumven : TCuestionario {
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

    // Step flags
    bool gPaso1Hecho = false;
    bool gPaso2Hecho = false;
    bool gPaso3Hecho = false;

    // School picker and reports
    QString gLovTipo;
    QString gLovValor;

    // Data exchange
    QString gRutaCopia;

    // Copy of the last questionnaire, for printing it again
    TCuestionario gUlt;

    // Everything back to its start value, except the open connection and the settings.
    void reiniciar();
};

extern GralLumven gral;

} // namespace lumven
