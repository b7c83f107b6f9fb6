#pragma once
// The stored marks: PUNTOS_NOTAS_MEDIAS_ESO (one row per questionnaire and ESO subject, three
// marks) and PUNTOS_NOTAS_MEDIAS_BACHI (one row per questionnaire and Bacharelato subject).

#include "db/Database.h"
#include "model/Records.h"

#include <QString>
#include <functional>

namespace lumven {

// Every function works on the database it is given and throws db::DbError; a writer runs inside
// the caller's transaction.

// One row each, added or edited through PrimaryKey.
void Grabar_Nota_ESO(db::Database &bd, const QString &codigo, const QString &fecha, const QString &asCodigo,
                     Entero puntos1, Entero puntos2, Entero puntos3);
void Grabar_Nota_Bachi(db::Database &bd, const QString &codigo, const QString &fecha, const QString &asCodigo,
                       double puntos);
// The 23 ESO rows of the questionnaire, subjects "A" to "W" in order, zeros included.
void Grabar_Notas_ESO_Alumno(db::Database &bd, const QString &codigo, const QString &fecha,
                             const TNotasESO &notas);
// The 60 Bacharelato rows, first year "B11".."B124" then second year "B21".."B236".
void grabarNotasBachi(db::Database &bd, const QString &codigo, const QString &fecha,
                      const TNotasBachi &notas);

// The questionnaire's ESO rows into `notas`; subjects without a row keep their marks. A row whose
// code is no subject letter is passed to `codigoDesconocido` and skipped. A mark that holds no
// value throws. True when a row held a mark.
bool Leer_Notas_ESO(db::Database &bd, const QString &codigo, const QString &fecha, TNotasESO &notas,
                    const std::function<void()> &codigoDesconocido = {});
// The newest questionnaire of the student before `fecha` whose ESO rows hold a mark, or "".
QString fechaNotasESOAnteriores(db::Database &bd, const QString &codigo, const QString &fecha);
// Whether the questionnaire's own ESO rows hold a mark.
bool tieneNotasESO(db::Database &bd, const QString &codigo, const QString &fecha);
// The questionnaire's Bacharelato rows: first-year codes always, second-year codes only when
// `conSegundo` (course "2B"). Other codes are passed over.
void Leer_Notas_Bachi(db::Database &bd, const QString &codigo, const QString &fecha, bool conSegundo,
                      TNotasBachi &notas);

} // namespace lumven
