#pragma once
// Numbers as every screen, paper and stored summary shows them: means, the two-decimal format,
// rounding, and reading a typed number.

#include <QString>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace lumven {

// The mean of the values greater than 0; 0 when there is none.
double Calcular_Media_Positivos(std::span<const double> valores);
inline double Calcular_Media_Positivos(std::initializer_list<double> valores) {
    return Calcular_Media_Positivos(std::span<const double>(valores.begin(), valores.size()));
}
// Calcular_Media_Positivos(a, b, c): marks (Entero) or scores (double), one by one.
template <class... T>
requires(sizeof...(T) >= 1 &&
         (std::is_arithmetic_v<T> && ...)) double Calcular_Media_Positivos(T... valores) {
    return Calcular_Media_Positivos({static_cast<double>(valores)...});
}

// A value rounded to 10 decimals: what exact arithmetic would have given for a score, so
// that 6.999999999999998 is 7 and 237/40 is 5.925. Every comparison with a threshold and
// every rounding to two decimals goes through it.
double redondear10(double valor);

// Two decimals with a point, half away from zero after rounding to 10 decimals:
// 7 -> "7.00", 20/3 -> "6.67", 237/40 -> "5.93", -1.005 -> "-1.01".
QString Formatear_Numero(double valor);

// The general number format: no trailing zeros, a point, at most 15 significant digits
// (after rounding to 10 decimals): 2.5 -> "2.5", 7 -> "7", 6.58 -> "6.58".
QString textoGeneral(double valor);

// The number Formatear_Numero writes (stored final means).
double redondear2(double valor);

// The highlight threshold: a score of 7 or more.
inline constexpr double UMBRAL_DESTACADO = 7.0;
bool alMenos7(double valor);

// The leading number of a text: blanks before it skipped, an optional sign, digits and an
// optional point with more digits; anything after it is ignored. "" or "abc" read 0,
// "7.5" reads 7.5, " 8 " reads 8, "6,5" reads 6.
double numeroInicial(const QString &texto);

// A number rounded to a whole number, a half to the even neighbour (how a mark is stored).
double redondearPar(double valor);

} // namespace lumven
