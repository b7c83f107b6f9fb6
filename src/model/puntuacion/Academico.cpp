/*
 * Turns the typed marks into a score per area. Each ESO subject is first averaged over its
 * courses, and each area then averages the subjects assigned to it. Bacharelato areas average
 * their cells directly. All averages go through Calcular_Media_Positivos, and rendemento chooses
 * ESO, Bacharelato or a blend of both from the stage and the ESO-marks flag.
 */
#include "model/puntuacion/Academico.h"

#include "model/Etapa.h"
#include "model/Numeros.h"

#include <cmath>
#include <vector>

namespace lumven::academico {

namespace {

double media(const std::vector<double> &valores) {
    return Calcular_Media_Positivos(std::span<const double>(valores));
}

} // namespace

Puntos puntosESO(const NotasESO &notas) {
    std::array<double, kNumAsignaturasESO + 1> medias{};
    // medias[0] stays 0. A subject marked 6, 0 and 8 averages its positive marks only, giving 7
    // and not 4.67.
    for (int n = 1; n <= kNumAsignaturasESO; ++n)
        medias[n] = media({notas[n][1], notas[n][2], notas[n][3]});

    Puntos p{};
    const auto &areas = asignaturasPorArea();
    for (int k = 1; k <= 12; ++k) {
        std::vector<double> v;
        for (const QString &letra : areas[k].eso)
            v.push_back(medias[numeroESO(letra)]);
        p[k] = media(v);
    }
    return p;
}

NotasESO notasDe(const TNotasESO &notas) {
    NotasESO n{};
    for (int s = 1; s <= kNumAsignaturasESO; ++s)
        for (int k = 1; k <= 3; ++k)
            n[s][k] = notas.Puntos[s][k];
    return n;
}

NotasBachi notasDe(const TNotasBachi &notas) {
    NotasBachi n;
    for (int i = 1; i <= kNumPrimero; ++i)
        n.primero[i] = notas.Primero[i];
    for (int i = 1; i <= kNumSegundo; ++i)
        if (i != kSegundoSinCelda)
            n.segundo[i] = notas.Segundo[i];
    return n;
}

Puntos puntosBachi(const NotasBachi &notas) {
    Puntos p{};
    const auto &areas = asignaturasPorArea();
    for (int k = 1; k <= 12; ++k) {
        std::vector<double> v;
        for (const QString &codigo : areas[k].bachi) {
            const auto [curso, n] = numeroBachi(codigo);
            // numeroBachi gives a year and a position. Year 1 reads the first-year array, and any
            // other year reads the second-year array.
            v.push_back(curso == 1 ? notas.primero[n] : notas.segundo[n]);
        }
        p[k] = media(v);
    }
    return p;
}

bool cuentanNotasESO(const TCuestionario &c) {
    return esESO(c.gAlumno.Etapa) || c.gConNotasESO;
}

namespace {

// ESO for an ESO stage; for a Bacharelato one `ambas` of the two when ESO marks were typed,
// else Bacharelato.
template <class F> Puntos rendemento(const TCuestionario &c, F ambas) {
    const TPuntosArea &eso = c.gPuntosESO, &bachi = c.gPuntosBachi;
    Puntos r{};
    for (int k = 1; k <= 12; ++k) {
        if (esESO(c.gAlumno.Etapa))
            r[k] = eso.Puntos[k];
        else if (c.gConNotasESO)
            r[k] = ambas(eso.Puntos[k], bachi.Puntos[k]);
        else
            r[k] = bachi.Puntos[k];
    }
    return r;
}

} // namespace

Puntos rendementoMostrado(const TCuestionario &c) {
    return rendemento(c, [](double e, double b) { return media({e, b}); });
}

Puntos rendementoMedia(const TCuestionario &c) {
    // With ESO 6 and Bacharelato 0, rendementoMostrado gives 6 because only positive values count.
    // This half-sum gives 3.
    return rendemento(c, [](double e, double b) { return (b + e) / 2; });
}

Entero notaEntera(double valor) {
    return static_cast<Entero>(redondearPar(valor));
}

double notaUnDecimal(double valor) {
    // Scaling by 10 lets std::round, which rounds halves away from zero, keep one decimal: 7.24
    // becomes 72.4, then 72, then 7.2.
    return std::round(valor * 10) / 10;
}

} // namespace lumven::academico
