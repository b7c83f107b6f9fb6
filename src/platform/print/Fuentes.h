#pragma once
// Printer fonts: the names reports ask for, drawn with the fonts this system has, and their
// measures in millimetres.

#include <QFont>
#include <QString>

namespace lumven::print {

// "Arial" is drawn with Liberation Sans (the same widths), "MS Sans Serif" with DejaVu Sans.
// Idempotent; the printers call it, and the program calls it once at start-up for its windows.
void instalarSustitucionesFuentes();

// The font a printer draws with for these settings.
QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva, bool subrayado);

// Measures in mm, taken at 1200 dots per inch.
double anchoTextoMm(const QFont &fuente, const QString &texto); // blanks at the ends included
double altoLineaMm(const QFont &fuente);
double ascensoMm(const QFont &fuente);

inline constexpr double MM_POR_PULGADA = 25.4;

} // namespace lumven::print
