/*
 * Builds, for each of the twelve areas, the aptitude and interest scores stored in the
 * questionnaire, the academic score from rendementoMedia, and their unweighted mean. mediasFinales
 * keeps only that mean column.
 */
#include "model/puntuacion/Integracion.h"

#include "model/puntuacion/Academico.h"

namespace lumven {

Integracion integracion(const TCuestionario &c) {
    // Computed once for all twelve areas before the loop.
    const academico::Puntos rendemento = academico::rendementoMedia(c);
    Integracion filas{};
    for (int k = 1; k <= kNumAreas; ++k) {
        FilaIntegracion &f = filas[k];
        f.aptitudes = c.gPuntosAptitudes.Puntos[k];
        f.rendemento = rendemento[k];
        f.intereses = c.gPuntosIntereses.Puntos[k];
        // Unrounded. For example, 6, 4.5 and 3 give 13.5 / 3 = 4.5.
        f.media = (f.aptitudes + f.rendemento + f.intereses) / 3.0;
    }
    return filas;
}

std::array<double, kNumAreas + 1> mediasFinales(const TCuestionario &c) {
    // Each call recomputes the whole integration, rendementoMedia included.
    const Integracion filas = integracion(c);
    std::array<double, kNumAreas + 1> medias{};
    for (int k = 1; k <= kNumAreas; ++k)
        medias[k] = filas[k].media;
    return medias;
}

} // namespace lumven
