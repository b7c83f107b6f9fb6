#pragma once
// Table PUNTOS_PROFESIONES: the 120 interests answers of a questionnaire, one row each, keyed
// (CODIGO, FECHA, PR_CODIGO). Every function works on the database it is given and throws
// db::DbError; a writer runs inside the caller's transaction.

#include "db/Database.h"
#include "model/Records.h"

#include <QString>
#include <functional>

namespace lumven {

// Adds or rewrites the row of statement `prCodigo` ("1".."120").
void Grabar_Puntos_Profesiones(db::Database &bd, const QString &codigo, const QString &fecha,
                               const QString &prCodigo, Entero puntos);
// The 120 rows of (codigo, fecha) from the record's answers, statement q with PR_CODIGO "q".
void grabarRespuestasIntereses(db::Database &bd, const QString &codigo, const QString &fecha,
                               const TRespuestasIntereses &respuestas);

// Reads the stored answers of (codigo, fecha) into `leido` (key included; answers without a
// row 0) and returns whether there was a row. A row whose statement number is empty or outside
// 1..120 is passed to `fueraDeRango` and skipped; a key or mark that holds no value, or a
// statement that is no number, throws.
bool leerRespuestasIntereses(db::Database &bd, const QString &codigo, const QString &fecha,
                             TRespuestasIntereses &leido, const std::function<void()> &fueraDeRango = {});

} // namespace lumven
