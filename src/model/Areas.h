#pragma once
// The twelve professional areas, always in this order.

#include <QString>
#include <array>

namespace lumven {

constexpr int kNumAreas = 12;

// Names indexed 1..12 (element 0 empty).
inline const std::array<QString, 13> &nombresAreas()
{
    static const std::array<QString, 13> nombres = {
        QString(),
        QStringLiteral("Medio ambiente e agropecuario"),
        QStringLiteral("Artístico"),
        QStringLiteral("Biosanitario"),
        QStringLiteral("Científico-Experimental"),
        QStringLiteral("Científico-Técnico"),
        QStringLiteral("Económico-Administrativo"),
        QStringLiteral("Educativo"),
        QStringLiteral("Humanístico-Social e de servicios"),
        QStringLiteral("Lingüístico-Literario"),
        QStringLiteral("Mecánico-Técnico"),
        QStringLiteral("Militar e de seguridade"),
        QStringLiteral("Informática e novas tecnoloxías"),
    };
    return nombres;
}

} // namespace lumven
