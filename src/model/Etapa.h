#pragma once
// The stage of a questionnaire decides which marks count. Exactly "E" (case included) takes the
// ESO rules; every other text takes the Bacharelato rules. The register writes only "E" or "B".

#include <QString>

namespace lumven {

inline bool esESO(const QString &etapa) {
    return etapa == QLatin1String("E");
}
inline bool esBachillerato(const QString &etapa) {
    return !esESO(etapa);
}

} // namespace lumven
