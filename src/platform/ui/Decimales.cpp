/*
 * Rounds decimals and converts numbers to and from text. Values are first brought to 10 decimal
 * places in whole units and then rounded half away from zero, and the text functions format the
 * result, printing a negative zero as 0. numeroInicial works the other way, reading the number at
 * the start of a text.
 */
#include "platform/ui/Decimales.h"

#include <cmath>

namespace lumven::ui {

double redondear10(double x)
{
    // Infinities, NaN and values of size 1e5 or more are returned unrounded.
    if (!std::isfinite(x) || std::fabs(x) >= 1e5)
        return x;
    return std::round(x * 1e10) / 1e10;
}

double redondearA(double x, int decimales)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e5)
        return x;
    // Work in whole units of 1e-10 so that a half stays an exact half.
    const double unidades = std::round(x * 1e10);
    // Example: 5.925 to 2 decimals gives 59250000000 units and a step of 1e8, so 592.5 rounds away
    // from zero to 593, which gives 5.93.
    const double paso = std::pow(10.0, 10 - decimales);
    return std::round(unidades / paso) / std::pow(10.0, decimales);
}

QString textoFijo(double x, int decimales)
{
    const double r = redondearA(x, decimales);
    // r == 0 is also true for -0.0, so a small negative value that rounds to zero prints "0.00",
    // not "-0.00".
    return QString::number(r == 0 ? 0.0 : r, 'f', decimales);
}

QString textoGeneral(double x)
{
    const double r = redondear10(x);
    return QString::number(r == 0 ? 0.0 : r, 'g', 15);
}

bool numeroInicial(const QString &texto, double &valor)
{
    int i = 0;
    const int n = texto.size();
    // Only spaces are skipped, not tabs. The sign stays in the parsed slice, and a second point
    // ends the number: "1.2.3" reads as 1.2.
    while (i < n && texto[i] == QLatin1Char(' '))
        ++i;
    const int inicio = i;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        ++i;
    bool digitos = false, punto = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128)
            digitos = true;
        else if (c == QLatin1Char('.') && !punto)
            punto = true;
        else
            break;
    }
    if (!digitos)
        return false;
    bool ok = false;
    valor = texto.mid(inicio, i - inicio).toDouble(&ok);
    return ok;
}

} // namespace lumven::ui
