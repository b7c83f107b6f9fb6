#pragma once
// The academic pages: the ESO record page, the Bacharelato record page, the academic chart
// page and the academic integration page; the academic step report and the academic section
// of the last questionnaire.

#include "reports/Trabajo.h"

namespace lumven {
struct TCuestionario;
}

namespace lumven::informes {

// Each page starts on the page in progress (the caller breaks the page before it).
void Imprimir_Pagina_ESO(Hoja &h, const TCuestionario &c, Relleno r);
void Imprimir_Pagina_Bachi(Hoja &h, const TCuestionario &c, Relleno r);
// These two begin with their own page break.
void Imprimir_Grafico_Rendemento(Hoja &h, const TCuestionario &c, Relleno r);
void Imprimir_Integracion_Academica(Hoja &h, const TCuestionario &c, Relleno r);

// The academic step report on a job just opened: the record pages of the student's stage
// (ESO; Bacharelato; or both for a Bacharelato student with ESO marks), the chart page and
// the integration page.
void Imprimir_Informe_Academico(print::Printer &p, const TCuestionario &c);
// The academic section of the last questionnaire: a new page, then the same pages in the
// reprint's fill.
void Imprimir_Ult_Academico(print::Printer &p, const TCuestionario &c);

} // namespace lumven::informes
