#pragma once
// The shared module's reader of table PUNTOS_PROFESIONES: the program's database, a box on a
// failure.

#include "app/cuestionario/SesionCuestionario.h"
#include "model/Records.h"
#include "model/tablas/PuntosProfesiones.h"

#include <QString>

namespace lumven {

inline const QString kFraseGrabarProfesiones = QStringLiteral(" actualizando datos das profesions.");

} // namespace lumven
