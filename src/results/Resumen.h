#pragma once
// The final mean of each area and the questionnaire's summary row (table PUNTOS_RESUMEN).

#include "model/Cuestionario.h"
#include "model/Records.h"
#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <functional>

namespace lumven {

inline const QString kFraseGrabarResumen = QStringLiteral(" actualizando datos do resumen.");
inline const QString kFraseLeerResumen = QStringLiteral(" lendo datos do resumen.");

constexpr int kLargoObserv = 255;

// The observations as the summary record holds them: without blanks at both ends, cut to
// 255 characters and padded with blanks to 255.
QString observacionFija(const QString &texto);

// The academic score R of area k that the final mean and the integration chart use:
// ESO for stage "E"; otherwise the half-sum of Bacharelato and ESO when the ESO-marks flag
// is set, else Bacharelato.
double puntuacionAcademicaResumen(int k);
// The same for a given questionnaire.
double puntuacionAcademicaResumen(const TCuestionario &q, int k);

// gResumen's key becomes (gCodigo, gFecha) and its twelve means (A + R + I) / 3, unrounded.
void Calcular_Media_Areas();

// Adds or rewrites the summary row of (codigo, fecha) from gResumen and gAlumno, the means
// stored as numbers rounded to two decimals. Runs inside the caller's transaction; throws DbError.
void escribirFilaResumen(db::Database &bd, const QString &codigo, const QString &fecha);

// Stores the summary row alone, in its own transaction; on failure one box and false.
bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha);

// A step's save: the step's rows (written by `filasPaso`, inside the transaction) and the
// summary row of (codigo, fecha), all or nothing. The interests window is loaded first, so
// that its load has refreshed the observations and means before they are stored. On a
// failure nothing is written and one box is shown: the step's phrase when its rows failed,
// the summary's when the summary row did. Refused, with a box, while the interests window
// could not read the questionnaire's stored answers or observations. Returns true when saved.
bool Grabar_Paso_Con_Resumen(const QString &codigo, const QString &fecha,
                             const std::function<void(db::Database &)> &filasPaso,
                             const QString &fraseFilasPaso);

// Reads the stored observations of (codigo, fecha) into gResumen.Observ. True when read or when
// there is no row (the observations then stay as they were); a row with no observations reads
// as empty ones. On failure one box, false, and the observations stay as they were.
bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha);

} // namespace lumven
