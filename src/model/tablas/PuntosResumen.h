#pragma once
// Table PUNTOS_RESUMEN: one summary row per questionnaire, the twelve final means and the
// observations. Every function works on the database it is given and throws db::DbError.

#include "db/Database.h"
#include "model/Cuestionario.h"

#include <QString>
#include <optional>

namespace lumven {

inline const QString kFraseGrabarResumen = QStringLiteral(" actualizando datos do resumen.");
inline const QString kFraseLeerResumen = QStringLiteral(" lendo datos do resumen.");

constexpr int kLargoObserv = 255;

// The observations as the summary record holds them: without blanks at both ends, cut to
// 255 characters and padded with blanks to 255.
QString observacionFija(const QString &texto);

// Adds or rewrites the summary row of (codigo, fecha) from the questionnaire's summary and
// student, the means stored as numbers rounded to two decimals. Runs inside the caller's
// transaction.
void escribirFilaResumen(db::Database &bd, const QString &codigo, const QString &fecha,
                         const TCuestionario &c);

// The stored observations of (codigo, fecha) as observacionFija gives them (a row with none
// reads as empty ones), or nullopt when there is no row.
std::optional<QString> leerObservacionesResumen(db::Database &bd, const QString &codigo,
                                                const QString &fecha);

} // namespace lumven
