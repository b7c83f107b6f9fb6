#pragma once
// The stage of a questionnaire: "E" is ESO, "B" is Bacharelato, compared exactly.
// Nothing else is a stage; the register refuses to open a questionnaire with any other text.

#include <QString>

namespace lumven {

inline bool esESO(const QString &etapa) {
    return etapa == QLatin1String("E");
}
inline bool esBachillerato(const QString &etapa) {
    return etapa == QLatin1String("B");
}

} // namespace lumven
