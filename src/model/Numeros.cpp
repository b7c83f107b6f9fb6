/*
 * Every rounding here starts from the 10-decimal text Qt writes for a value: redondear10 reads it
 * back, Formatear_Numero rounds its digits by hand, and redondear2 and alMenos7 build on those, so
 * a stored score and its display agree. numeroInicial scans a typed text itself and passes Qt only
 * the number it found.
 */
#include "model/Numeros.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace lumven {

double Calcular_Media_Positivos(std::span<const double> valores) {
    int n = 0;
    double s = 0;
    for (double v : valores) {
        if (v > 0) {
            ++n;
            s += v;
        }
    }
    // Only values above 0 add to s, so s > 0 also means n > 0; a list of zeros and negatives
    // returns 0 without dividing.
    return s > 0 ? s / n : 0;
}

double redondear10(double valor) {
    if (!std::isfinite(valor))
        return valor;
    return QString::number(valor, 'f', 10).toDouble();
}

QString Formatear_Numero(double valor) {
    if (!std::isfinite(valor))
        return QString::number(valor);
    // The decimal digits of |valor| to 10 places, then rounded by hand to two: exact, with
    // no second binary rounding.
    const QString texto = QString::number(std::fabs(valor), 'f', 10);
    const qsizetype punto = texto.indexOf(u'.');
    QString digitos = texto.left(punto) + texto.mid(punto + 1, 2);
    // With 10 decimals always written, punto + 3 is the third decimal: 5.9250000000 gives digits
    // 592 and a 5, so 593 and 5.93.
    if (texto.at(punto + 3) >= u'5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
                break;
            }
        }
        // Every digit was a 9 and became 0: 9.995 gives 999, then 000, then 1000, written 10.00.
        if (i < 0)
            digitos.prepend(u'1');
    }
    QString resultado = digitos.left(digitos.size() - 2) + u'.' + digitos.right(2);
    const bool cero =
        std::all_of(resultado.cbegin(), resultado.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    // A negative that rounds to zero, such as -0.001, is written 0.00 without a sign.
    if (valor < 0 && !cero)
        resultado.prepend(u'-');
    return resultado;
}

QString textoGeneral(double valor) {
    const double r = redondear10(valor);
    // Comparing with 0 also catches a negative zero, so it is written as 0.
    return QString::number(r == 0 ? 0.0 : r, 'g', 15);
}

double redondear2(double valor) {
    return Formatear_Numero(valor).toDouble();
}

bool alMenos7(double valor) {
    return redondear10(valor) >= UMBRAL_DESTACADO;
}

double numeroInicial(const QString &texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto.at(i).isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < n && (texto.at(i) == u'-' || texto.at(i) == u'+'))
        ++i;
    const auto esDigito = [&](qsizetype k) { return k < n && texto.at(k) >= u'0' && texto.at(k) <= u'9'; };
    bool hayDigitos = false;
    while (esDigito(i)) {
        ++i;
        hayDigitos = true;
    }
    if (i < n && texto.at(i) == u'.') {
        qsizetype j = i + 1;
        while (esDigito(j)) {
            ++j;
            hayDigitos = true;
        }
        i = j;
    }
    if (!hayDigitos)
        return 0;
    return QStringView(texto).mid(inicio, i - inicio).toDouble();
}

double redondearPar(double valor) {
    return std::nearbyint(valor); // the default rounding mode: to nearest, ties to even
}

} // namespace lumven
