// Means, the number format, rounding and the reading of typed numbers.
#include "model/Numeros.h"
#include "model/Records.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lumven;

// Calcular_Media_Positivos sums only the arguments above zero and divides by how many there were.
// With none it gives 0. For example, (0, 6.25, 0, 8.75) gives (6.25 + 8.75) / 2 = 7.5.
TEST(CalcularMediaPositivos, CountsOnlyValuesAboveZero) {
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(5, 0, 7), 6.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(-3, 4), 4.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(8), 8.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(-3.5, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(0.0, 6.25, 0.0, 8.75), 7.5);
}

// Entero marks, doubles and a vector all go through the same rule. The vector {7, 0, 8, 0, 9, -1}
// keeps 7, 8 and 9, so it gives 8. An empty vector gives 0.
TEST(CalcularMediaPositivos, TakesMarksScoresAndLists) {
    const Entero a = 5, b = 0, c = 6;
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(a, b, c), 5.5);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(a, 6.5), 5.75); // a mark and a score together
    const std::vector<double> area{7, 0, 8, 0, 9, -1};
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(area), 8.0);
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(std::vector<double>{}), 0.0);
    // Integer operands are divided as doubles: 5 and 6 give 5.5, not 5.
    EXPECT_DOUBLE_EQ(Calcular_Media_Positivos(5, 6), 5.5);
}

// One formatting case: a value and the exact text expected for it.
struct CasoFormato {
    double valor;
    const char *texto;
};

class FormatearNumero : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatearNumero, WritesTwoDecimalsWithAPoint) {
    EXPECT_EQ(Formatear_Numero(GetParam().valor), QString::fromLatin1(GetParam().texto)) << GetParam().valor;
}

// Halves round away from zero even where the stored double lies just below the half. For example,
// 5.925, 1.005 and 2.675 give 5.93, 1.01 and 2.68, so the formatter cannot simply print the
// double. A tiny negative such as -0.001 gives "0.00" with no sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatearNumero,
    ::testing::Values(CasoFormato{7, "7.00"}, CasoFormato{10, "10.00"}, CasoFormato{0, "0.00"},
                      CasoFormato{7.456, "7.46"}, CasoFormato{20.0 / 3, "6.67"},
                      CasoFormato{10.0 / 3, "3.33"},
                      CasoFormato{237.0 / 40, "5.93"}, // 5.925 stored just below
                      CasoFormato{5.925, "5.93"}, CasoFormato{6.995, "7.00"}, CasoFormato{1.005, "1.01"},
                      CasoFormato{2.675, "2.68"}, CasoFormato{0.125, "0.13"}, CasoFormato{9.995, "10.00"},
                      CasoFormato{99.999, "100.00"}, CasoFormato{6.4, "6.40"}, CasoFormato{0.004, "0.00"},
                      CasoFormato{0.005, "0.01"}, CasoFormato{6.999999999999998, "7.00"},
                      CasoFormato{6.994999999, "6.99"}, CasoFormato{-1.005, "-1.01"},
                      CasoFormato{-3, "-3.00"}, CasoFormato{-0.001, "0.00"}, CasoFormato{1234.5, "1234.50"}));

// Seventy additions of 0.1 end just under 7. redondear10 brings the sum to 7 at ten decimals, so
// the threshold and the text agree. A value that already has ten significant decimals, such as
// 6.9999999999, is left as it is.
TEST(Redondeo, TenDecimalsFirst) {
    // Scores that are 7 in exact arithmetic but not in binary doubles.
    double suma = 0;
    for (int i = 0; i < 70; ++i)
        suma += 0.1;
    EXPECT_LT(suma, 7.0);
    EXPECT_EQ(redondear10(suma), 7.0);
    EXPECT_TRUE(alMenos7(suma));
    EXPECT_EQ(Formatear_Numero(suma), "7.00");
    EXPECT_DOUBLE_EQ(redondear10(6.999999999999998), 7.0);
    EXPECT_DOUBLE_EQ(redondear10(6.9999999999), 6.9999999999);
    EXPECT_DOUBLE_EQ(redondear10(-2.00000000000001), -2.0);
}

TEST(Redondeo, TwoDecimalsAreTheFormattedNumber) {
    EXPECT_DOUBLE_EQ(redondear2(237.0 / 40), 5.93);
    EXPECT_DOUBLE_EQ(redondear2(20.0 / 3), 6.67);
    EXPECT_DOUBLE_EQ(redondear2(6.995), 7.0);
    EXPECT_DOUBLE_EQ(redondear2(7), 7.0);
    EXPECT_DOUBLE_EQ(redondear2(-1.005), -1.01);
    // For each of these values, rounding to two decimals first must not change the printed text.
    for (double v : {0.0, 1.0 / 3, 2.675, 5.925, 9.999, 6.994999})
        EXPECT_EQ(Formatear_Numero(redondear2(v)), Formatear_Numero(v)) << v;
}

// alMenos7 compares against 7 after rounding to ten decimals. Eleven nines round up to 7 and
// count. Ten nines stay below and do not.
TEST(Redondeo, ThresholdSeven) {
    struct {
        double valor;
        bool destacado;
    } casos[] = {
        {7.0, true},           {6.999999999999998, true}, // 7 in exact arithmetic
        {6.99999999999, true},                            // eleven nines: 7 at ten decimals
        {6.9999999999, false},                            // ten nines: below
        {6.99, false},         {7.0000000001, true},      {10, true}, {0, false}, {-7, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(alMenos7(c.valor), c.destacado) << c.valor;
}

// numeroInicial reads optional leading whitespace, a sign, digits and one decimal point, then
// stops at the first other character. A comma ends the number, an exponent is not read, and a sign
// followed by a space gives 0. Text with no readable number also gives 0.
TEST(NumeroInicial, ReadsTheLeadingNumber) {
    struct {
        const char *texto;
        double valor;
    } casos[] = {
        {"", 0},       {"   ", 0}, {"abc", 0},      {"7", 7},    {"7.5", 7.5}, {" 8 ", 8},     {"6,5", 6},
        {"10abc", 10}, {"-3", -3}, {"+4", 4},       {".5", 0.5}, {"5.", 5},    {"3.2.1", 3.2}, {"-", 0},
        {".", 0},      {"1e3", 1}, {"0.25x", 0.25}, {"007", 7},  {"\t9", 9},   {"- 3", 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(numeroInicial(QString::fromLatin1(c.texto)), c.valor) << '"' << c.texto << '"';
}

// Ties go to the even neighbour: 6.5 gives 6, 7.5 gives 8 and 0.5 gives 0. Values off the tie
// round to the nearest.
TEST(NumeroInicial, HalfToEvenForStoredMarks) {
    EXPECT_DOUBLE_EQ(redondearPar(6.5), 6.0);
    EXPECT_DOUBLE_EQ(redondearPar(7.5), 8.0);
    EXPECT_DOUBLE_EQ(redondearPar(7.49), 7.0);
    EXPECT_DOUBLE_EQ(redondearPar(0.5), 0.0);
    EXPECT_DOUBLE_EQ(redondearPar(9.51), 10.0);
}

// textoGeneral writes no trailing zeros. 6.999999999999998 prints as "7", and -0.0 prints as "0"
// with no sign.
TEST(Redondeo, GeneralFormatWritesTheFullValue) {
    struct {
        double valor;
        const char *texto;
    } casos[] = {{0, "0"},       {2.5, "2.5"}, {7, "7"},  {6.58, "6.58"}, {6.999999999999998, "7"},
                 {6.98, "6.98"}, {-0.0, "0"},  {10, "10"}};
    for (const auto &c : casos)
        EXPECT_EQ(textoGeneral(c.valor), QString::fromLatin1(c.texto)) << c.valor;
}
