#pragma once
// The academic score of each area, from the marks as typed (no window involved).

#include "model/Cuestionario.h"
#include "model/Records.h"
#include "model/puntuacion/Asignaturas.h"

#include <QString>
#include <array>

namespace lumven::academico {

using Puntos = std::array<double, 13>; // area 1..12, element 0 unused

// The marks as read from the grids: ESO [subject 1..23][course 1..3]; Bacharelato first year
// 1..24 and second year 1..36 (element 24 has no cell and is never read).
using NotasESO = std::array<std::array<double, 4>, kNumAsignaturasESO + 1>;
struct NotasBachi {
    std::array<double, kNumPrimero + 1> primero{};
    std::array<double, kNumSegundo + 1> segundo{};
};

// The marks of the records as the grids hold them once filled from them ("B224", which has no
// cell, reads 0).
NotasESO notasDe(const TNotasESO &notas);
NotasBachi notasDe(const TNotasBachi &notas);

// Each ESO subject's mean of its positive marks; each area the mean of its subjects' positive
// means.
Puntos puntosESO(const NotasESO &notas);
// Each area the mean of the positive marks of its Bacharelato cells (one level).
Puntos puntosBachi(const NotasBachi &notas);

// Whether the questionnaire's ESO marks count: always for an ESO stage, for a Bacharelato one
// when ESO marks were typed.
bool cuentanNotasESO(const TCuestionario &c);

// The academic score of each area as the step shows it, charts it and prints it, from the
// questionnaire's stage (esESO), ESO-marks flag and ESO and Bacharelato scores: ESO for an ESO
// stage; for a Bacharelato one the mean of the positive ones of ESO and Bacharelato when ESO
// marks were typed, else Bacharelato.
Puntos rendementoMostrado(const TCuestionario &c);
// The academic score that enters the final mean and the integration chart: as above, but the
// plain half-sum of ESO and Bacharelato when ESO marks were typed.
Puntos rendementoMedia(const TCuestionario &c);

// A mark as a stored whole number: rounded half to even (7.5 -> 8, 6.5 -> 6).
Entero notaEntera(double valor);
// A Bacharelato mark as its cell holds it: one decimal (6.5 stays 6.5, 6.55 -> 6.6).
double notaUnDecimal(double valor);

} // namespace lumven::academico
