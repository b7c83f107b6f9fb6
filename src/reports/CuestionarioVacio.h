#pragma once
// The blank paper questionnaire: thirteen pages with a blank in place of every value, to be
// filled in by hand. Nothing on them comes from stored data; only the page header shows the
// school and date as they stand.

#include "reports/PaginasIntereses.h"

namespace lumven::print {
class Printer;
}

namespace lumven::informes {

// One copy, on a job just opened (first page open, header not printed yet).
void Imprimir_Cuestionario_Vacio(print::Printer &p, const Cabecera &cabecera);

// `copias` copies on the printer reports draw on, each page headed with `cabecera`. On a
// printer each copy is a job of its own, and a failure abandons the copies not yet printed;
// into a PDF file the copies make one file, one after the other. Returns the copies printed.
int Imprimir_Copias_Vacio(int copias, const Cabecera &cabecera);

} // namespace lumven::informes
