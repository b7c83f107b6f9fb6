#pragma once
// The pages of the interests report that several reports share: the four pages of the 120
// statements, the interest results page and the global results page. Each draws on the
// printer it is given, inside a job that its caller has opened; none ends the job.

#include "model/Cuestionario.h"
#include "reports/TextosIntereses.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace lumven::print {
class Printer;
}

namespace lumven::informes {

// The page header's school and date, as they stand when the job runs.
struct Cabecera {
    QString centro;
    QString fecha;
    void imprimir(print::Printer &p) const;
};

// The statements section, on the page the caller has opened and headed and three pages it
// opens itself. `respuesta(k)` gives the answer text of statement k when its line prints,
// after the statement's text; it is first asked after the rule line of the first page.
void Imprimir_Preguntas_Intereses(print::Printer &p, const Cabecera &cabecera, const TextosPreguntas &textos,
                                  const std::function<QString(int)> &respuesta);

// The interest results page on a new page: the twelve value texts, the caption and the chart.
void Imprimir_Resultados_Intereses(print::Printer &p, const Cabecera &cabecera,
                                   const std::array<QString, 13> &valores, const QImage &grafico);

// The global results page. `Abierto` is the open questionnaire's (it prints its own header);
// `Ultimo` the last questionnaire's, on a page the caller has opened and headed.
enum class VarianteIntegracion { Abierto, Ultimo };
void Imprimir_Pagina_Integracion(print::Printer &p, const Cabecera &cabecera, VarianteIntegracion variante,
                                 const TCuestionario &q, const QString &observaciones, const QImage &grafico);

// T = (A + R + I) / 3 of area k, unrounded; R the academic score as shown and printed
// (academico::rendementoMostrado: with ESO marks, the mean of the positive ones).
double mediaTotalInforme(const TCuestionario &q, int k);
// The student's name as printed: first surname, a blank, second surname, ", ", name; untrimmed.
QString nombreInforme(const TDatosAlumno &a);
// The observations trimmed and cut into characters 1-108, 109-224 and 225-255; a line break
// is one character and prints as a blank.
std::array<QString, 3> trozosObservaciones(const QString &observaciones);

} // namespace lumven::informes
