#pragma once
// Table PUNTOS_PROFESIONES: the 120 interests answers of a questionnaire, one row each.

#include "model/Records.h"
#include "platform/db/Database.h"

#include <QString>

namespace lumven {

inline const QString kFraseGrabarProfesiones = QStringLiteral(" actualizando datos das profesions.");
inline const QString kFraseLeerProfesiones = QStringLiteral(" lendo datos das profesións.");

// Adds or rewrites the 120 rows of (codigo, fecha) from the record's answers, statement q
// with PR_CODIGO "q". Runs inside the caller's transaction; throws DbError.
void escribirPuntosProfesiones(db::Database &bd, const QString &codigo, const QString &fecha,
                               const TRespuestasIntereses &respuestas);

enum class LecturaBD { Leidas, SinFilas, Fallo };

// Reads the stored answers of (codigo, fecha). Leidas: gRespuestasIntereses becomes the record
// of those rows (answers without a row 0). SinFilas: nothing is touched. Fallo: the box has
// been shown and nothing is touched. A row whose statement number is empty or outside 1..120
// shows the box with number 0 and is skipped.
LecturaBD Leer_Puntos_Profesiones(const QString &codigo, const QString &fecha);

} // namespace lumven
