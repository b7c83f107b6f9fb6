#pragma once
// Interests scoring: 120 answers 0 to 3, ten per area, each point worth one third.

#include "model/Records.h"

#include <QString>
#include <array>

namespace lumven {

// The area a statement counts for: statement q belongs to area ((q - 1) mod 12) + 1.
constexpr int areaDeEnunciado(int q) {
    return (q - 1) % 12 + 1;
}

// Area k (1..12) scores the sum of its ten answers divided by 3, unrounded.
// respuestas[q] is the answer to statement q (1..120).
std::array<double, 13> puntosIntereses(const std::array<double, 121> &respuestas);

// An answer as the record keeps it: the number rounded half to even into 16 bits.
Entero respuestaEntera(double numero);

} // namespace lumven
