#pragma once
// The area labels of the aptitude areas page, the integration pages and the interests pages.

#include "model/Areas.h"

#include <QString>
#include <array>

namespace lumven::informes {

// "1 Medio ambiente - Agropecuario" .. "12 Informática e novas tecnoloxías" (k 1..12).
inline const QString &etiquetaAreaNumerada(int k) {
    static const std::array<QString, kNumAreas + 1> e = rotulos(&RotulosArea::informe);
    return e.at(static_cast<size_t>(k));
}

// The same without the number: "Medio ambiente - Agropecuario".
inline QString etiquetaArea(int k) {
    const QString &n = etiquetaAreaNumerada(k);
    return n.mid(n.indexOf(QLatin1Char(' ')) + 1);
}

} // namespace lumven::informes
