#pragma once
// The print of the last finished questionnaire, from its copy: the student data page, the
// aptitude section, the academic section, the interests section and the global results page,
// in one job.

#include "reports/Trabajo.h"

namespace lumven {
struct TCuestionario;
}

namespace lumven::informes {

// The student's name on the data page: first surname, a blank, second surname, ", ", name,
// each trimmed.
QString nombreAlumno(const TCuestionario &c);

// The student data page on the page in progress: the header and the student's record.
void Imprimir_Datos_Alumno(Hoja &h, const TCuestionario &c);

// The sections of the job, from the copy `c`, on a job just opened.
void Imprimir_Ultimo_Cuestionario(print::Printer &p, const TCuestionario &c);

} // namespace lumven::informes
