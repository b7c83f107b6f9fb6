/*
 * Sums the 120 interest answers by area, then scales each sum by one third. It also converts an
 * answer to the record's integer type, clamping it at that type's limits.
 */
#include "model/puntuacion/Intereses.h"

#include "model/Numeros.h"

#include <cmath>
#include <limits>

namespace lumven {

std::array<double, 13> puntosIntereses(const std::array<double, 121> &respuestas) {
    std::array<double, 13> puntos{};
    // Statements 1, 13, 25, … 109 feed area 1, ten per area. Element 0 of both arrays stays
    // unused, and puntos[0] remains 0.
    for (int q = 1; q <= 120; ++q)
        puntos[areaDeEnunciado(q)] += respuestas[q];
    for (int k = 1; k <= 12; ++k)
        puntos[k] /= 3.0;
    return puntos;
}

Entero respuestaEntera(double numero) {
    const double r = redondearPar(numero);
    // Values beyond the range of Entero are clamped to its limits instead of being cast, because
    // casting an out-of-range double to an integer type is undefined.
    if (r > std::numeric_limits<Entero>::max())
        return std::numeric_limits<Entero>::max();
    if (r < std::numeric_limits<Entero>::min())
        return std::numeric_limits<Entero>::min();
    return static_cast<Entero>(r);
}

} // namespace lumven
