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

// Areas 1..12 (element 0 unused).
using Integracion = std::array<FilaIntegracion, kNumAreas + 1>;

// The questionnaire's integration values, from its score sets.
Integracion integracion(const TCuestionario &c);

// The final mean of each area (1..12, element 0 unused): what the summary stores.
std::array<double, kNumAreas + 1> mediasFinales(const TCuestionario &c);

} // namespace lumven
