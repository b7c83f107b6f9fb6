#pragma once
// The stored marks: PUNTOS_NOTAS_MEDIAS_ESO (one row per questionnaire and ESO subject, three
// marks) and PUNTOS_NOTAS_MEDIAS_BACHI (one row per questionnaire and Bacharelato subject).

#include "model/Records.h"

#include <QString>

namespace lumven {

// One row each, added or edited through PrimaryKey. Throw db::DbError; the caller holds the
// transaction.
void grabarNotaESO(const QString &codigo, const QString &fecha, const QString &asCodigo, Entero puntos1,
                   Entero puntos2, Entero puntos3);
void grabarNotaBachi(const QString &codigo, const QString &fecha, const QString &asCodigo, double puntos);

// The questionnaire's ESO rows into `notas`; subjects without a row keep their marks. A row whose
// code is no subject letter shows its own box and is passed over. Throws db::DbError (a mark
// that holds no value included). True when a row held a mark.
bool leerNotasESO(const QString &codigo, const QString &fecha, TNotasESO &notas);
// The newest questionnaire of the student before `fecha` whose ESO rows hold a mark, or "".
QString fechaNotasESOAnteriores(const QString &codigo, const QString &fecha);
// Whether the questionnaire's own ESO rows hold a mark.
bool tieneNotasESO(const QString &codigo, const QString &fecha);
// The questionnaire's Bacharelato rows: first-year codes always, second-year codes only when
// `conSegundo` (course "2B"). Other codes are passed over. Throws db::DbError.
void leerNotasBachi(const QString &codigo, const QString &fecha, bool conSegundo, TNotasBachi &notas);

// The box of a failed table access: "Error número: " n ", " description and the phrase of what
// was being done, exclamation icon; then the normal pointer.
void avisoError(int numero, const QString &descripcion, const QString &frase);

} // namespace lumven
