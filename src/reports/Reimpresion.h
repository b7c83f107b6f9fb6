#pragma once
// The print of the last finished questionnaire, from its copy: the student data page, the
// aptitude section, the academic section, the interests section and the global results page,
// in one job.

#include "reports/Trabajo.h"

namespace lumven {
struct TCuestionario;
}

namespace lumven::informes {

// The sections of the job, from the copy `c`, on a job just opened.
void Imprimir_Ultimo_Cuestionario(print::Printer &p, const TCuestionario &c);

} // namespace lumven::informes
