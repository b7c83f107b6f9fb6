#pragma once
// The integration of the three steps: for each area the aptitude score, the academic score,
// the interests score and their final mean, as functions of a questionnaire.

#include "model/Areas.h"
#include "model/Cuestionario.h"

#include <array>

namespace lumven {

struct FilaIntegracion {
    double aptitudes = 0;
    double rendemento = 0; // the academic score that enters the mean (academico::rendementoMedia)
    double intereses = 0;
    double media = 0; // (aptitudes + rendemento + intereses) / 3, unrounded: the stored final mean
    bool operator==(const FilaIntegracion &) const = default;
};

// What the integration grids show: their "Rendemento" column holds the academic score as the
// step shows it (academico::rendementoMostrado), and their "Media" is their own formula, the
// plain mean of the row's cells.
struct FilaRejillas {
    double rendemento = 0;   // academico::rendementoMostrado
    double aproximacion = 0; // the academic step's grid: (aptitudes + rendemento) / 2
    double mediaTotal = 0;   // the interests step's grid: (aptitudes + rendemento + intereses) / 3
};

// Areas 1..12 (element 0 unused).
using Integracion = std::array<FilaIntegracion, kNumAreas + 1>;

// The questionnaire's integration values, from its score sets.
Integracion integracion(const TCuestionario &c);

// The values of the two integration grids, areas 1..12 (element 0 unused).
std::array<FilaRejillas, kNumAreas + 1> valoresRejillas(const TCuestionario &c);

// The final mean of each area (1..12, element 0 unused): what the summary stores.
std::array<double, kNumAreas + 1> mediasFinales(const TCuestionario &c);

} // namespace lumven
