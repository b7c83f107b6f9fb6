#pragma once
// The final mean of each area and the questionnaire's summary row (table PUNTOS_RESUMEN).

#include "cuestionario/SesionCuestionario.h"
#include "model/Records.h"
#include "model/tablas/PuntosResumen.h"
#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <functional>

namespace lumven {

// Stores the summary row alone, in its own transaction, through the questionnaire session;
// on failure one box and false.
bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha);

// Reads the stored observations of (codigo, fecha) into gResumen.Observ. True when read or when
// there is no row (the observations then stay as they were); a row with no observations reads
// as empty ones. On failure one box, false, and the observations stay as they were.
bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha);

} // namespace lumven
