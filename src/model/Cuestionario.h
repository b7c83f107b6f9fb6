#pragma once
// One questionnaire as a value: the student, its key, the three steps' records and the scores.
// The running program works on one (`gral`), keeps a copy of the last one finished (`gral.gUlt`),
// and reports and the exchange take one as an argument.

#include "model/Records.h"

#include <QString>
#include <array>

namespace lumven {

struct TCuestionario {
    QString gCodigo;
    QString gFecha;
    TDatosAlumno gAlumno;
    QString gDNI;
    QString gCursoCod;
    QString gCentro;
    bool gConNotasESO = false;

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

    bool operator==(const TCuestionario &) const = default;
};

} // namespace lumven
