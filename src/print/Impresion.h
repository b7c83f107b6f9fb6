#pragma once
// The print primitives every report rests on: the printer's start, a text at a place in mm,
// and the page header.

#include <QString>

namespace lumven {
namespace print {
class Printer;
}

// Arial 10, millimetres, bold off, then one blank printed at the current position (which
// opens the job's first page). Italic, underline and orientation are left as they are.
void Iniciar_Impresora(print::Printer &p);

// Prints `texto` with its top-left corner at (x, y) mm, then adds `salto` to the caller's y.
void Imprimir_En(print::Printer &p, int x, int &y, int salto, const QString &texto);

// The page header on `p`'s current page at y 2: the school `centro` (trimmed, its first 39
// characters) at x 2, "Departamento de Orientación" at 79, "Confidencial " and `fecha` as
// dd/mm/yy at 164; 9 points plain, and left so.
void Imprimir_Cabecera(print::Printer &p, const QString &centro, const QString &fecha);

// A date "dd/mm/yyyy" (or already "dd/mm/yy") written "dd/mm/yy"; "" stays "". Any other
// text is returned trimmed, as it is.
QString fechaCabecera(const QString &fecha);

} // namespace lumven
