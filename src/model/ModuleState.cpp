#include "model/ModuleState.h"

namespace lumven {

GralLumven gral;

void GralLumven::reiniciar()
{
    const QString ruta = gRutaBD;
    const QString invitado = gCuentaInvitado, orientador = gCuentaOrientador,
                  password = gPasswordCuestionarioOrientador;
    const Entero modal = gModal;

    gUsuario.clear();
    gModo = 0;
    gAcceso = 0;
    gCodigo.clear();
    gFecha.clear();
    gAlumno = {};
    gDNI.clear();
    gCursoCod.clear();
    gCentro.clear();
    gConNotasESO = false;
    gRespuestasAptitudes = {};
    gPuntuacionAptitud = {};
    gNotasESO = {};
    gNotasBachi = {};
    gRespuestasIntereses = {};
    gPuntosAptitudes = {};
    gPuntosESO = {};
    gPuntosBachi = {};
    gPuntosIntereses = {};
    gResumen = {};
    gPaso1Hecho = gPaso2Hecho = gPaso3Hecho = gImprimiendoUlt = false;
    gLovTipo.clear();
    gLovValor.clear();
    gHora.clear();
    gRutaCopia.clear();
    gAlumnoImp = {};
    gResumenImp = {};
    gUltAlumno = {};
    gUltFecha.clear();
    gUltCentro.clear();
    gUltConNotasESO = false;
    gUltRespuestasAptitudes = {};
    gUltNotasESO = {};
    gUltNotasBachi = {};
    gUltRespuestasIntereses = {};
    gUltPuntosAptitudes = {};
    gUltPuntosESO = {};
    gUltPuntosBachi = {};
    gUltPuntosIntereses = {};
    gUltResumen = {};

    gRutaBD = ruta;
    gCuentaInvitado = invitado;
    gCuentaOrientador = orientador;
    gPasswordCuestionarioOrientador = password;
    gModal = modal;
}

} // namespace lumven
