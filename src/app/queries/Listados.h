#pragma once
// The two printed lists of the statistics, each one print job on print::impresora() in the
// reports' job frame (informes::ejecutarTrabajo): a printer failure cancels the job, leaves the
// printer portrait and is thrown on (print::PrintError); a list printed to a PDF file replaces
// that file only once the job has ended.

#include "model/Records.h"
#include "model/consultas/Consultas.h"

#include <QString>
#include <vector>

namespace lumven::consultas {

// Every questionnaire of one school (element 0: the school's code and name), grouped under the
// course, 45 lines a page; its page header names that school and today's date.
void Imprimir_Cuestionarios_Centro(const std::vector<TDatosAlumno> &alumnos);

// The averages, landscape: 36 rows a page, each page with its header, column titles and key.
// `centro` is the school named in the header ("" for none), beside the time and date of the print.
void Imprimir_Medias_Resultados(const std::vector<FilaMedias> &filas, const QString &centro);

} // namespace lumven::consultas
