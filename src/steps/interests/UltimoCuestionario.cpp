/*
 * Keeps a copy of the current questionnaire as the last one and builds the student's two status
 * texts.
 */
#include "steps/interests/UltimoCuestionario.h"

#include "model/ModuleState.h"

namespace lumven {

void copiarUltimoCuestionario()
{
    // Every current record and score is copied into its gUlt counterpart. Nothing is cleared, so
    // the current questionnaire stays loaded after the copy.
    GralLumven &g = gral;
    g.gUltAlumno = g.gAlumno;
    g.gUltRespuestasAptitudes = g.gRespuestasAptitudes;
    g.gUltNotasESO = g.gNotasESO;
    g.gUltNotasBachi = g.gNotasBachi;
    g.gUltRespuestasIntereses = g.gRespuestasIntereses;
    g.gUltPuntosAptitudes = g.gPuntosAptitudes;
    g.gUltPuntosESO = g.gPuntosESO;
    g.gUltPuntosBachi = g.gPuntosBachi;
    g.gUltPuntosIntereses = g.gPuntosIntereses;
    g.gUltResumen = g.gResumen;
    g.gUltFecha = g.gFecha;
    g.gUltCentro = g.gCentro;
    g.gUltConNotasESO = g.gConNotasESO;
}

QString textoEstadoNombre(const TDatosAlumno &a)
{
    // Each part is trimmed. Name and first surname are joined by one space, the two surnames by
    // two.
    return a.Nombre.trimmed() + QLatin1Char(' ') + a.Apel1.trimmed() + QStringLiteral("  ") + a.Apel2.trimmed();
}

QString textoEstadoCurso(const TDatosAlumno &a)
{
    return a.Curso.trimmed() + QLatin1Char(' ') + a.Opcion.trimmed();
}

} // namespace lumven
