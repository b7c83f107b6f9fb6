#pragma once
// Printer fonts: the names reports ask for, drawn with the fonts this system has, and their
// measures in millimetres.

#include <QFont>
#include <QString>

namespace lumven::print {

// "Arial" and "MS Sans Serif" are drawn with Liberation Sans: Arial's own widths, and of the
// installed faces the closest to MS Sans Serif's (DejaVu Sans runs about 15% wider, its
// condensed form about 5%, Liberation Sans Narrow about 18% narrower), so that the windows'
// captions fit their designed boxes at their designed sizes. Idempotent; the printers call it.
void instalarSustitucionesFuentes();
// The substitutions, and "MS Sans Serif" 8.25 as the font of every window that names none, as
// the windows were designed. The program and the window tests call it once at start-up.
void instalarFuentesVentanas();

// The font a printer draws with for these settings.
QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva, bool subrayado);

// Measures in mm, taken at 1200 dots per inch.
double anchoTextoMm(const QFont &fuente, const QString &texto); // blanks at the ends included
double altoLineaMm(const QFont &fuente);

inline constexpr double MM_POR_PULGADA = 25.4;

} // namespace lumven::print
