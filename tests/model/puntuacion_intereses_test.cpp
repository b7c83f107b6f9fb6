// Interests scoring: the area of each statement and the score of each area.
#include "model/puntuacion/Enunciados.h"
#include "model/puntuacion/Intereses.h"

#include <gtest/gtest.h>

namespace lumven {
namespace {

// Checks interest scoring with a table of answer sets and with three direct tests: the area each
// of the 120 statements belongs to, the exact score of each area, how an answer is rounded to a
// whole number, and the layout of the statement texts. Each table case fills a 121-slot answer
// array indexed by statement number, leaving slot 0 unused. It then compares all twelve areas with
// the expected values, and any area the case does not list must be 0. In every case the expected
// score is the sum of an area's answers divided by 3.
struct CasoPuntuacion {
    const char *nombre;
    std::vector<std::pair<int, double>> respuestas; // statement, answer
    std::vector<std::pair<int, double>> esperado;   // area, score (the rest 0)
};

// Worked case: statements 5, 17, … 113 step by 12, so all ten fall in area 5. Their answers add up
// to 19, so the area scores 19/3, about 6.33. Seven answers of 3 in area 7 give 21/3 = 7.
TEST(PuntuacionIntereses, TablaDeCasos) {
    const std::vector<CasoPuntuacion> casos = {
        {"ningunha resposta", {}, {}},
        {"só o enunciado 13 cun 3", {{13, 3}}, {{1, 1.0}}},
        {"só o enunciado 120 cun 2", {{120, 2}}, {{12, 2.0 / 3.0}}},
        {"área 5 con 1,2,3,1,2,3,1,2,3,1 (suma 19)",
         {{5, 1}, {17, 2}, {29, 3}, {41, 1}, {53, 2}, {65, 3}, {77, 1}, {89, 2}, {101, 3}, {113, 1}},
         {{5, 19.0 / 3.0}}},
        {"área 7 con 21 puntos", {{7, 3}, {19, 3}, {31, 3}, {43, 3}, {55, 3}, {67, 3}, {79, 3}}, {{7, 7.0}}},
    };
    for (const auto &c : casos) {
        // Zero-filled, so every statement a case leaves out counts as an answer of 0.
        std::array<double, 121> r{};
        for (auto [q, v] : c.respuestas)
            r[q] = v;
        const auto p = puntosIntereses(r);
        std::array<double, 13> esperado{};
        for (auto [k, v] : c.esperado)
            esperado[k] = v;
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(p[k], esperado[k]) << c.nombre << ", área " << k; // unrounded, exactly
    }
}

// Ten statements per area answered 3 add up to 30, and 30/3 gives the score of 10.
TEST(PuntuacionIntereses, TodasTresDanDezEnCadaArea) {
    std::array<double, 121> r{};
    for (int q = 1; q <= 120; ++q)
        r[q] = 3;
    const auto p = puntosIntereses(r);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(p[k], 10.0);
}

TEST(PuntuacionIntereses, CadaAreaTenDezEnunciados) {
    EXPECT_EQ(areaDeEnunciado(1), 1);
    EXPECT_EQ(areaDeEnunciado(13), 1);
    EXPECT_EQ(areaDeEnunciado(109), 1);
    EXPECT_EQ(areaDeEnunciado(12), 12);
    EXPECT_EQ(areaDeEnunciado(120), 12);
    std::array<int, 13> cuantos{};
    // Counting by area shows that the mapping sends exactly ten statements to each of the twelve
    // areas, with none left over.
    for (int q = 1; q <= 120; ++q)
        ++cuantos[areaDeEnunciado(q)];
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(cuantos[k], 10);
}

// A half goes to the even neighbour: 2.5 gives 2 and 1.5 also gives 2.
TEST(PuntuacionIntereses, RespuestaEnteraRedondeaAoPar) {
    EXPECT_EQ(respuestaEntera(2), 2);
    EXPECT_EQ(respuestaEntera(2.5), 2);
    EXPECT_EQ(respuestaEntera(1.5), 2);
    EXPECT_EQ(respuestaEntera(0), 0);
}

TEST(Enunciados, FormaNaRejilla) {
    const auto &e = enunciadosIntereses();
    EXPECT_EQ(e[3], QStringLiteral("3.- Traballar nun laboratorio de análises clínicas "));
    EXPECT_EQ(e[1], QStringLiteral("1.- Coidar animais. // Cultivar hortalizas, flores ou árbores "));
    EXPECT_EQ(e[120], QStringLiteral("120.- Traballar nunha empresa de telecomunicacións  "));
    int maximo = 0;
    std::vector<int> dobres;
    for (int q = 1; q <= 120; ++q) {
        // Every text must start with its own number followed by ".- ", so an entry stored at the
        // wrong index fails here.
        EXPECT_TRUE(e[q].startsWith(QString::number(q) + QStringLiteral(".- "))) << q;
        maximo = std::max(maximo, int(e[q].size()));
        if (e[q].contains(QStringLiteral(" // ")))
            dobres.push_back(q);
    }
    // The longest text, measured as QString::size counts it, in UTF-16 units.
    EXPECT_EQ(maximo, 106);
    // These statements join two activities with " // ".
    EXPECT_EQ(dobres, (std::vector<int>{1, 20, 44, 68, 79}));
}

} // namespace
} // namespace lumven
