#pragma once
// Decimal rounding shared by the grid and the charts.
//
// A double is first rounded to 10 decimal places, so that a value that is exact in decimal
// arithmetic (7, 5.925) is treated as that value and not as the binary number just below it.

#include <QString>

namespace lumven::ui {

// x rounded to 10 decimal places.
double redondear10(double x);

// x rounded half away from zero to `decimales` places (after the 10-place rounding).
double redondearA(double x, int decimales);

// x written with exactly `decimales` decimals and a point: (7, 2) -> "7.00", (5.925, 2) -> "5.93".
QString textoFijo(double x, int decimales);

// x written in the general number format: no trailing zeros, a point, at most 15 significant
// digits: 7 -> "7", 7.2 -> "7.2", 6.996 -> "6.996".
QString textoGeneral(double x);

// The leading number of a text: optional blanks, an optional sign, digits with at most one
// point. Returns false when the text does not begin with a number ("", " ", "abc", "-").
bool numeroInicial(const QString &texto, double &valor);

} // namespace lumven::ui
