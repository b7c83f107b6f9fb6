#pragma once
// The reader of table PUNTOS_PROFESIONES on the program's database (gral.gBD), with a box on a
// failure.

#include "cuestionario/SesionCuestionario.h"
#include "model/Records.h"
#include "model/tablas/PuntosProfesiones.h"

#include <QString>

namespace lumven {

inline const QString kFraseGrabarProfesiones = QStringLiteral(" actualizando datos das profesions.");

} // namespace lumven
