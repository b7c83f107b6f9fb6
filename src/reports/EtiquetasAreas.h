#pragma once
// The area labels of the aptitude areas page and the academic integration page.

#include <QString>
#include <array>

namespace lumven::informes {

// "1 Medio ambiente - Agropecuario" .. "12 Informática e novas tecnoloxías" (k 1..12).
inline const QString &etiquetaAreaNumerada(int k) {
    static const std::array<QString, 13> e = {
        QString(),
        QStringLiteral("1 Medio ambiente - Agropecuario"),
        QStringLiteral("2 Artístico"),
        QStringLiteral("3 Biosanitario"),
        QStringLiteral("4 Científico - Experimental"),
        QStringLiteral("5 Científico - Técnico"),
        QStringLiteral("6 Económico - Administrativo"),
        QStringLiteral("7 Educativo"),
        QStringLiteral("8 Humanístico - Social e de servicios"),
        QStringLiteral("9 Lingüístico - Literario"),
        QStringLiteral("10 Mecánico - Técnico"),
        QStringLiteral("11 Militar e de seguridade"),
        QStringLiteral("12 Informática e novas tecnoloxías"),
    };
    return e.at(static_cast<size_t>(k));
}

// The same without the number: "Medio ambiente - Agropecuario".
inline QString etiquetaArea(int k) {
    const QString &n = etiquetaAreaNumerada(k);
    return n.mid(n.indexOf(QLatin1Char(' ')) + 1);
}

} // namespace lumven::informes
