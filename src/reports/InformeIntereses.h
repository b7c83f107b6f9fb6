#pragma once
// The interests step's reports: "&Imprimir" (the statements with the answers, the interest
// results and the global results, six pages) and "Imprimir &Resultado" (the global results
// alone); and the interests and global results pages of the last questionnaire's print.

#include "model/Cuestionario.h"

#include <QImage>
#include <QString>
#include <functional>

namespace lumven::print {
class Printer;
}

namespace lumven::informes {

// What the interests step window shows and the reports print as it stands.
struct PantallaIntereses {
    // The answer text of statement k; first asked after the rule line of the first page.
    std::function<QString(int)> respuesta;
    QString observaciones;     // the observations box
    QImage graficoIntereses;   // the interests chart, refreshed
    QImage graficoIntegracion; // the integration chart, refreshed
};

// The six pages of the interests step report, as one job. True when the job was ended.
bool Imprimir_Informe_Intereses(const TCuestionario &q, const PantallaIntereses &pantalla);
// The global results page alone, as one job.
bool Imprimir_Resultado_Global(const TCuestionario &q, const PantallaIntereses &pantalla);
// The sections of those jobs, on a job just opened.
void seccionesInformeIntereses(print::Printer &p, const TCuestionario &q, const PantallaIntereses &pantalla);
void seccionesResultadoGlobal(print::Printer &p, const TCuestionario &q, const PantallaIntereses &pantalla);

// The last questionnaire, from its copy: the statement pages with the copy's answers and the
// interest results page, starting with a new page; the job stays open.
void Imprimir_Ult_Intereses(print::Printer &p, const TCuestionario &c);
// Its global results page, on the page the caller has opened and headed.
void Imprimir_Ult_Integracion(print::Printer &p, const TCuestionario &c);

// The two charts drawn offscreen from a questionnaire, at their natural size: the interests
// bars, and the integration lines with the "Media" line at the global results page's totals.
QImage imagenGraficoIntereses(const TCuestionario &q);
QImage imagenGraficoIntegracion(const TCuestionario &q);

} // namespace lumven::informes
