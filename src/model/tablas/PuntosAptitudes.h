#pragma once
// Table PUNTOS_APTITUDES: one row per answer, keyed (CODIGO, FECHA, AP_CODIGO, PR_ORDEN).
// Every function works on the database it is given and throws db::DbError.

#include "db/Database.h"
#include "model/Records.h"

#include <QString>
#include <functional>

namespace lumven {

inline const QString kFraseGrabarAptitudes = QStringLiteral(" actualizando datos das aptitudes.");
inline const QString kFraseLeerAptitudes = QStringLiteral(" lendo datos das aptitudes.");

// The forty answers, aptitude after aptitude (HMM ... HSO), items 1 to 5. No transaction of its own.
void escribirRespuestasAptitudes(db::Database &bd, const QString &codigo, const QString &fecha,
                                 const TRespuestasAptitudes &respuestas);
// Reads the stored answers of (codigo, fecha) into `destino`: each row replaces its answer,
// answers without a row keep their value. A row whose aptitude code is none of the eight is
// passed to `codigoDesconocido` and skipped; a row with an item outside 1..5 is skipped.
// Returns the number of rows read.
int leerRespuestasAptitudes(db::Database &bd, const QString &codigo, const QString &fecha,
                            TRespuestasAptitudes &destino,
                            const std::function<void()> &codigoDesconocido = {});

} // namespace lumven
