/*
 * Installs the font substitutions once, builds printer fonts from report settings, and measures
 * text in millimetres against a 1×1 image set to 1200 dots per inch, so that measures do not
 * depend on any screen or printer.
 */
#include "print/Fuentes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

namespace lumven::print {

void instalarSustitucionesFuentes() {
    // A function-local flag means repeated calls, from every printer and from start-up, add the
    // substitutions only once.
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void instalarFuentesVentanas() {
    instalarSustitucionesFuentes();
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    QGuiApplication::setFont(f);
}

QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva, bool subrayado) {
    instalarSustitucionesFuentes();
    QFont f(nombre);
    // A size of zero or below becomes 1 point, so a font can always be built.
    f.setPointSizeF(puntos > 0 ? puntos : 1);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayado);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

constexpr int PPP = 1200;

const QImage &lienzo() {
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 1200 dots per inch is 1200 / 25.4 × 1000 ≈ 47244.09 dots per metre, rounded to 47244.
        const int ppm = qRound(PPP / MM_POR_PULGADA * 1000);
        i.setDotsPerMeterX(ppm);
        i.setDotsPerMeterY(ppm);
        return i;
    }();
    return img;
}

double aMm(double puntosDispositivo) {
    // Device units go back to mm through the image's logical dpi: at 1200, 1200 units are 25.4 mm.
    return puntosDispositivo * MM_POR_PULGADA / lienzo().logicalDpiY();
}

} // namespace

double anchoTextoMm(const QFont &fuente, const QString &texto) {
    return aMm(QFontMetricsF(fuente, &lienzo()).horizontalAdvance(texto));
}

double altoLineaMm(const QFont &fuente) {
    return aMm(QFontMetricsF(fuente, &lienzo()).height());
}

} // namespace lumven::print
