#pragma once
// The shared module's reader of table PUNTOS_PROFESIONES: the program's database, a box on a
// failure.

#include "model/Records.h"
#include "model/tablas/PuntosProfesiones.h"

#include <QString>

namespace lumven {

inline const QString kFraseGrabarProfesiones = QStringLiteral(" actualizando datos das profesions.");
inline const QString kFraseLeerProfesiones = QStringLiteral(" lendo datos das profesións.");

enum class LecturaBD { Leidas, SinFilas, Fallo };

// Reads the stored answers of (codigo, fecha). Leidas: gRespuestasIntereses becomes the record
// of those rows (answers without a row 0). SinFilas: nothing is touched. Fallo: the box has
// been shown and nothing is touched. A row whose statement number is empty or outside 1..120
// shows the box with number 0 and is skipped.
LecturaBD Leer_Puntos_Profesiones(const QString &codigo, const QString &fecha);

} // namespace lumven
