// The aptitude scoring: answers -> eight aptitude scores -> twelve area scores.
#include "model/ModuleState.h"
#include "model/puntuacion/Aptitudes.h"

#include <gtest/gtest.h>

using namespace lumven;

namespace {

// Fills all five items of every aptitude with v, using indices from 1. Row and item 0 stay 0.
Respuestas todas(double v) {
    Respuestas r{};
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            r[k][i] = v;
    return r;
}

// The weights as the questionnaire's scoring sheet gives them, area by area (HMM .. HSO).
const int kPesos[13][9] = {
    {},
    {0, 3, 4, 1, 3, 2, 2, 2, 3},
    {0, 4, 4, 1, 1, 2, 1, 5, 2},
    {0, 2, 2, 1, 4, 4, 4, 1, 2},
    {0, 1, 2, 1, 5, 5, 4, 1, 1},
    {0, 3, 3, 1, 5, 3, 2, 2, 1},
    {0, 2, 1, 3, 5, 3, 3, 1, 2},
    {0, 2, 2, 3, 2, 3, 3, 2, 3},
    {0, 1, 2, 4, 1, 2, 4, 1, 5},
    {0, 1, 1, 5, 1, 2, 2, 5, 3},
    {0, 5, 4, 1, 4, 2, 1, 2, 1},
    {0, 2, 5, 1, 4, 2, 2, 1, 3},
    {0, 3, 4, 1, 4, 4, 1, 2, 1},
};

} // namespace

// Every weight must equal the sheet's and lie between 1 and 5. Each area's eight weights must sum
// to 20, the divisor of the weighted mean.
TEST(ModeloAptitudes, WeightsAreTheSheetsAndEveryAreaSumsToTwenty) {
    for (int a = 1; a <= kNumAreas; ++a) {
        int suma = 0;
        for (int k = 1; k <= kNumAptitudes; ++k) {
            EXPECT_EQ(pesoAptitudArea(a, k), kPesos[a][k]) << "area " << a << " aptitude " << k;
            EXPECT_GE(pesoAptitudArea(a, k), 1);
            EXPECT_LE(pesoAptitudArea(a, k), 5);
            suma += pesoAptitudArea(a, k);
        }
        EXPECT_EQ(suma, 20) << "area " << a;
    }
}

// An aptitude scores 0.4 times the sum of its five answers, so 5 answers of 1 give 2 and 5 answers
// of 5 give 10. Because each area's weights sum to 20, equal aptitudes give that same value in
// every area.
TEST(ModeloAptitudes, UniformAnswersGiveUniformScores) {
    struct Caso {
        double respuesta, aptitud;
    } casos[] = {{0, 0}, {1, 2}, {3, 6}, {5, 10}};
    for (const auto &c : casos) {
        const auto apt = puntuacionesAptitudes(todas(c.respuesta));
        const auto areas = puntosAreasAptitudes(apt);
        for (int k = 1; k <= kNumAptitudes; ++k)
            EXPECT_EQ(apt[k], c.aptitud) << c.respuesta;
        for (int a = 1; a <= kNumAreas; ++a)
            EXPECT_EQ(areas[a], c.aptitud) << c.respuesta << " area " << a;
    }
}

// With only aptitude 1 at 10, each area scores weight × 10 / 20. Area 10 (weight 5) gets 2.5, area
// 4 (weight 1) gets 0.5 and area 1 (weight 3) gets 1.5.
TEST(ModeloAptitudes, OneAptitudeAnsweredWeighsIntoEveryArea) {
    Respuestas r{};
    for (int i = 1; i <= 5; ++i)
        r[1][i] = 5;
    const auto apt = puntuacionesAptitudes(r);
    EXPECT_EQ(apt[1], 10);
    for (int k = 2; k <= kNumAptitudes; ++k)
        EXPECT_EQ(apt[k], 0);
    const auto areas = puntosAreasAptitudes(apt);
    EXPECT_DOUBLE_EQ(areas[10], 2.5);
    EXPECT_DOUBLE_EQ(areas[4], 0.5);
    EXPECT_DOUBLE_EQ(areas[1], 1.5);
    for (int a = 1; a <= kNumAreas; ++a)
        EXPECT_DOUBLE_EQ(areas[a], kPesos[a][1] * 10.0 / 20) << a;

    Respuestas mixta{};
    // Position 0 is unused. Answers 3, 4, 2, 5 and 1 sum to 15, and 0.4 × 15 = 6.
    const double valores[] = {0, 3, 4, 2, 5, 1};
    for (int i = 1; i <= 5; ++i)
        mixta[5][i] = valores[i];
    EXPECT_EQ(puntuacionesAptitudes(mixta)[5], 6);
}

// Aptitudes 5.6, 7.6, 8.8, 9.2, 6.8, 4.4, 7.6 and 5.2, weighted 1, 2, 1, 5, 5, 4, 1, 1 for area 4,
// sum to 140. Dividing by 20 gives exactly 7.
TEST(ModeloAptitudes, AreaScoreIsTheWeightedMeanAtFullPrecision) {
    // Totals 14, 19, 22, 23, 17, 11, 19, 13: area 4 is 7 in exact arithmetic, a hair below in doubles.
    const int totales[9] = {0, 14, 19, 22, 23, 17, 11, 19, 13};
    Respuestas r{};
    for (int k = 1; k <= kNumAptitudes; ++k) {
        int resto = totales[k];
        for (int i = 1; i <= 5; ++i) {
            // Each answer takes at most 5 while leaving at least 1 for every later item. A total
            // of 14 becomes 5, 5, 2, 1, 1.
            const int v = std::min(5, resto - (5 - i));
            r[k][i] = v;
            resto -= v;
        }
        ASSERT_EQ(resto, 0);
    }
    const auto apt = puntuacionesAptitudes(r);
    EXPECT_DOUBLE_EQ(apt[1], 5.6);
    EXPECT_DOUBLE_EQ(apt[8], 5.2);
    const auto areas = puntosAreasAptitudes(apt);
    EXPECT_NEAR(areas[4], 7.0, 1e-12);
    EXPECT_LT(areas[4], 7.0); // the double itself misses 7: the highlight must round first
}

// An answer is valid only as a whole number from 1 to 5 after trimming. Anything else, including
// "0", gives no value, which value_or turns into 0 here.
TEST(ModeloAptitudes, AnAnswerIsEmptyOrAWholeNumberOneToFive) {
    struct Caso {
        const char *texto;
        int valor;
    } casos[] = {
        {"1", 1},         {"5", 5}, {" 3 ", 3}, {"", 0},    {"0", 0},   {"-1", 0},
        {"-99999999", 0}, {"6", 0}, {"10", 0},  {"2.5", 0}, {"abc", 0}, {"4x", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(respuestaValida(QString::fromUtf8(c.texto)).value_or(0), c.valor) << c.texto;
}

// The grid has kFilasRejilla rows, and exactly 40 of them hold answers: eight aptitudes times five
// items.
TEST(ModeloAptitudes, OnlyTheFortyAnswerRowsAreRead) {
    int respuestas = 0;
    for (int fila = 1; fila <= kFilasRejilla; ++fila)
        respuestas += esFilaRespuesta(fila);
    EXPECT_EQ(respuestas, 40);
    for (int fila : {1, 7, 8, 14, 50, 56, 57, 58, 65})
        EXPECT_FALSE(esFilaRespuesta(fila)) << fila;
    for (int fila : {2, 6, 9, 13, 51, 55})
        EXPECT_TRUE(esFilaRespuesta(fila)) << fila;

    // Headings, Totals and score rows hold numbers that the scoring never reads.
    gral.reiniciar();
    gral.gCodigo = QStringLiteral("A1");
    gral.gFecha = QStringLiteral("05/03/2002");
    // Every non-answer row holds "5" to show that it is never read. Aptitude 2 gets one valid
    // answer, 4, and one rejected 9, so it scores 0.4 × 4 = 1.6.
    const auto r = respuestasDesdeTextos([](int fila) {
        if (fila == filaRespuesta(2, 3))
            return QStringLiteral("4");
        if (fila == filaRespuesta(2, 4))
            return QStringLiteral("9"); // never stays in the grid; counts nothing
        return esFilaRespuesta(fila) ? QString() : QStringLiteral("5");
    });
    asignarPuntosAptitudes(gral, r);
    EXPECT_DOUBLE_EQ(gral.gPuntuacionAptitud[2], 1.6);
    EXPECT_EQ(gral.gPuntuacionAptitud[1], 0);
    EXPECT_EQ(gral.gPuntosAptitudes.Codigo, QStringLiteral("A1"));
    EXPECT_EQ(gral.gPuntosAptitudes.Fecha, QStringLiteral("05/03/2002"));
    // Area 11 weighs aptitude 2 at 5, so it gets 1.6 × 5 / 20. The code and date are copied into
    // gPuntosAptitudes from gral.
    EXPECT_DOUBLE_EQ(gral.gPuntosAptitudes.Puntos[11], 1.6 * 5 / 20);
}

TEST(ModeloAptitudes, TheEightAptitudesAndTheirCodes) {
    const char *codigos[] = {"", "HMM", "AES", "AVE", "HCA", "RAZ", "CME", "AAR", "HSO"};
    for (int k = 1; k <= kNumAptitudes; ++k) {
        EXPECT_EQ(aptitudes()[k].codigo, QString::fromLatin1(codigos[k]));
        // indiceAptitud matches codes exactly: lowercase "hmm" and an unknown code both give 0.
        // Item texts keep their trailing spaces.
        EXPECT_EQ(indiceAptitud(QString::fromLatin1(codigos[k])), k);
    }
    EXPECT_EQ(indiceAptitud(QStringLiteral("hmm")), 0);
    EXPECT_EQ(indiceAptitud(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(aptitudes()[4].items[5], QStringLiteral("e. Utilizo axeitadamente fórmulas matemáticas  "));
    EXPECT_EQ(aptitudes()[1].cabecera, QStringLiteral("1.- Habilidades manuais ou mecánicas."));
    EXPECT_EQ(aptitudes()[4].etiqueta, QStringLiteral("4. Habilidade para o cálculo"));
}
