#pragma once
// Birth dates and the age in completed years.

#include <QDate>
#include <QString>
#include <optional>

namespace lumven {

// The text of an empty masked date box.
inline const QString kFechaVacia = QStringLiteral("__/__/____");

// A "dd/mm/yyyy" text read day first; nullopt when it is no calendar date.
std::optional<QDate> Leer_Fecha(const QString &ddmmyyyy);

// A birth date: a "dd/mm/yyyy" calendar date that is not after `hoy`; nullopt otherwise.
std::optional<QDate> Leer_Fecha_Nacimiento(const QString &ddmmyyyy, const QDate &hoy);

// Completed years on `hoy`; a birthday falling on `hoy` counts as reached.
int Calcular_Edad(const QDate &nacimiento, const QDate &hoy);

} // namespace lumven
