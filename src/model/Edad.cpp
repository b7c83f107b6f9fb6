/*
 * Reads day-first date texts through Qt and counts completed years; a birth date after hoy is
 * refused as an unreadable one.
 */
#include "model/Edad.h"

namespace lumven {

std::optional<QDate> Leer_Fecha(const QString &ddmmyyyy) {
    const QDate d = QDate::fromString(ddmmyyyy.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDate> Leer_Fecha_Nacimiento(const QString &ddmmyyyy, const QDate &hoy) {
    const std::optional<QDate> d = Leer_Fecha(ddmmyyyy);
    if (!d || *d > hoy)
        return std::nullopt;
    return d;
}

int Calcular_Edad(const QDate &nacimiento, const QDate &hoy) {
    int edad = hoy.year() - nacimiento.year();
    // Born 15/06/2000, on 14/06/2020: 20 less one is 19; a 29 February birth counts as reached on
    // 1 March in a common year.
    if (nacimiento.month() > hoy.month() ||
        (nacimiento.month() == hoy.month() && nacimiento.day() > hoy.day()))
        --edad;
    return edad;
}

} // namespace lumven
