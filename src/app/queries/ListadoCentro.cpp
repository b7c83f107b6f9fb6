/*
 * Prints the centre's questionnaire list in portrait through informes::ejecutarTrabajo. The
 * vector's first element carries the centre's code and name for every page header, and students
 * start at index 1, so the vector needs at least that element, and one element alone prints only
 * the "no data" line. Rows are grouped by course: the course is printed where it changes and again
 * on the first row of each page. After every 45 rows a new page begins with the header again.
 */
#include "app/queries/Listados.h"
#include "print/Impresion.h"
#include "print/Printer.h"
#include "reports/Trabajo.h"
#include "widgets/ui/Clock.h"

namespace lumven::consultas {

namespace {

constexpr int kLineasPagina = 45;

void fuente(print::Printer &p, double puntos, bool negritaSubrayado) {
    p.setFontSize(puntos);
    p.setBold(negritaSubrayado);
    p.setUnderline(negritaSubrayado);
}

// y belongs to the caller, which prints its rows from wherever the header leaves it; y += 2 below
// opens a gap before the column titles.
void Imprimir_Cabecera_Cuestionarios(print::Printer &p, int &y, const TDatosAlumno &centro,
                                     const QString &fecha) {
    Imprimir_Cabecera(p, centro.CenNom, fecha);
    fuente(p, 14, true);
    Imprimir_En(p, 60, y, 14, QStringLiteral("DATOS DE CUESTIONARIOS"));
    fuente(p, 10, true);
    Imprimir_En(p, 12, y, 0, QStringLiteral("COD. CENTRO: "));
    fuente(p, 10, false);
    Imprimir_En(p, 40, y, 5, centro.CenCod);
    fuente(p, 10, true);
    Imprimir_En(p, 12, y, 0, QStringLiteral("NOME DO CENTRO: "));
    fuente(p, 10, false);
    Imprimir_En(p, 48, y, 14, centro.CenNom);
    y += 2;
    fuente(p, 10, true);
    Imprimir_En(p, 12, y, 0, QStringLiteral("CURSO"));
    Imprimir_En(p, 37, y, 0, QStringLiteral("CODIGO"));
    Imprimir_En(p, 55, y, 0, QStringLiteral("ALUMNO"));
    Imprimir_En(p, 150, y, 5, QStringLiteral("DATA CUESTIONARIO"));
    fuente(p, 10, false);
}

// The date is read once, so every page header shows the same date even if printing crosses
// midnight.
void imprimirLista(print::Printer &p, const std::vector<TDatosAlumno> &alumnos) {
    Iniciar_Impresora(p);
    const QString fecha = ui::Clock::today().toString(QStringLiteral("dd/MM/yy"));
    int y = 10;
    Imprimir_Cabecera_Cuestionarios(p, y, alumnos.front(), fecha);
    if (alumnos.size() == 1) {
        fuente(p, 10, false);
        y += 10;
        Imprimir_En(p, 40, y, 0, QStringLiteral("................. NON HAY DATOS ................. "));
        return;
    }
    fuente(p, 10, false);
    QString cursoAnterior;
    int lineas = 0;
    for (size_t k = 1; k < alumnos.size(); ++k) {
        const TDatosAlumno &a = alumnos[k];
        // The course also repeats when lineas is 0, the first row after a page break, so each page
        // shows which course its rows belong to.
        if (a.Curso != cursoAnterior) {
            cursoAnterior = a.Curso;
            Imprimir_En(p, 12, y, 0, a.Curso);
        } else if (lineas == 0) {
            Imprimir_En(p, 12, y, 0, a.Curso);
        }
        ++lineas;
        Imprimir_En(p, 37, y, 0, a.Codigo);
        const QString nombre = a.Apel1.trimmed() + QStringLiteral(" ") + a.Apel2.trimmed() +
                               QStringLiteral(", ") + a.Nombre.trimmed();
        // The name is cut to 44 characters so it stays clear of the column printed at position
        // 150.
        Imprimir_En(p, 55, y, 0, nombre.left(44));
        Imprimir_En(p, 150, y, 5, a.FechaNac);
        // With 46 students, rows 1 to 45 fill the first page; row 46 opens the second page under a
        // fresh header, with its course printed again.
        if (lineas == kLineasPagina) {
            p.newPage();
            y = 10;
            Imprimir_Cabecera_Cuestionarios(p, y, alumnos.front(), fecha);
            lineas = 0;
        }
    }
}

} // namespace

void Imprimir_Cuestionarios_Centro(const std::vector<TDatosAlumno> &alumnos) {
    informes::ejecutarTrabajo(print::Orientacion::Vertical,
                              [&alumnos](print::Printer &p) { imprimirLista(p, alumnos); });
}

} // namespace lumven::consultas
