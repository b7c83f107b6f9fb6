/*
 * Defines the one shared state and its reset.
 */
#include "model/ModuleState.h"

namespace lumven {

GralLumven gral;

void GralLumven::reiniciar() {
    // Assigning through the base clears every questionnaire field, leaving the connection
    // untouched.
    static_cast<TCuestionario &>(*this) = {};
    gUlt = {};
    gUsuario.clear();
    gModo = 0;
    gAcceso = 0;
    gPaso1Hecho = gPaso2Hecho = gPaso3Hecho = false;
    gLovTipo.clear();
    gLovValor.clear();
    gRutaCopia.clear();
}

} // namespace lumven
