#pragma once
// The aptitude pages: the two scale pages with the answers and totals, the aptitude scores
// page with its bar chart and the aptitude areas page with its line chart; the aptitudes
// step report and the aptitude section of the last questionnaire.

#include "reports/Trabajo.h"

#include <QString>
#include <array>

namespace lumven {
struct TCuestionario;
}

namespace lumven::informes {

// The printed scale: the eight aptitudes' headings and their five statements each (the blank
// questionnaire prints them too).
struct Bloque {
    QString cabecera;
    std::array<QString, 6> items; // a..e at 1..5
};
const std::array<Bloque, 9> &bloques(); // 1..8

// What the aptitude grid shows in column 2: the answers [k][i], each aptitude's Total and its
// score (two decimals).
struct TextosAptitudes {
    std::array<std::array<QString, 6>, 9> respuestas;
    std::array<QString, 9> totales;
    std::array<QString, 9> puntuaciones;
};

// The texts the grid shows once it is filled from a questionnaire's answers: an answer 0 to
// 5 as its digits, any other stored value as nothing; the Totals and scores its formulas give.
TextosAptitudes textosAptitudes(const TCuestionario &c);

// Pages 1 and 2: the header, the scale and the eight blocks. The step fill prints each answer
// of the questionnaire as a number (" 3 "), the reprint the grid's text.
void Imprimir_Escala_Aptitudes(Hoja &h, const TCuestionario &c, const TextosAptitudes &t, Relleno r);
// The aptitude scores page (on a new page) and its chart.
void Imprimir_Puntuacions_Aptitudes(Hoja &h, const TCuestionario &c, const TextosAptitudes &t, Relleno r);
// The aptitude areas page (on a new page): each area's score as a plain number, and the chart.
void Imprimir_Areas_Aptitudes(Hoja &h, const TCuestionario &c);

// The aptitudes step report on a job just opened: four pages. `pantalla` holds the grid's
// texts as they stand on screen; the answers are those of `c`.
void Imprimir_Informe_Aptitudes(print::Printer &p, const TCuestionario &c, const TextosAptitudes &pantalla);
// The aptitude section of the last questionnaire: a new page, then the same four pages in the
// reprint's fill, all from `c`.
void Imprimir_Ult_Aptitudes(print::Printer &p, const TCuestionario &c);

} // namespace lumven::informes
