#pragma once
// The final mean of each area and the questionnaire's summary row (table PUNTOS_RESUMEN).

#include "app/cuestionario/SesionCuestionario.h"
#include "db/Database.h"
#include "model/Records.h"
#include "model/tablas/PuntosResumen.h"

#include <QString>
#include <array>
#include <functional>

namespace lumven {

// Stores the summary row alone, in its own transaction, through the questionnaire session;
// on failure one box and false.
bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha);

} // namespace lumven
