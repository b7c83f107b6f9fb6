/*
 * Prints one school's questionnaire list from the vector Cuestionarios_Centro returns, whose first
 * element names the school. Each page gets the general header plus this listing's title, school
 * and column heads, then up to 45 student rows. A course is printed only where it changes or on a
 * page's first row. Any exception cancels the document and resets portrait orientation before
 * being rethrown.
 */
#include "model/ModuleState.h"
#include "platform/print/Impresion.h"
#include "platform/print/Printer.h"
#include "platform/ui/Clock.h"
#include "queries/Listados.h"

namespace lumven::consultas {

namespace {

// Student rows per page before a page break and a repeated header.
constexpr int kLineasPagina = 45;

// Bold and underline are switched together: labels use both, values neither.
void fuente(double puntos, bool negritaSubrayado) {
    print::Printer &p = print::impresora();
    p.setFontSize(puntos);
    p.setBold(negritaSubrayado);
    p.setUnderline(negritaSubrayado);
}

// Each Imprimir_En call advances `y` itself. The extra 2 separates the school lines from the
// column heads.
void Imprimir_Cabecera_Cuestionarios(int &y, const TDatosAlumno &centro) {
    Imprimir_Cabecera();
    fuente(14, true);
    Imprimir_En(60, y, 14, QStringLiteral("DATOS DE CUESTIONARIOS"));
    fuente(10, true);
    Imprimir_En(12, y, 0, QStringLiteral("COD. CENTRO: "));
    fuente(10, false);
    Imprimir_En(40, y, 5, centro.CenCod);
    fuente(10, true);
    Imprimir_En(12, y, 0, QStringLiteral("NOME DO CENTRO: "));
    fuente(10, false);
    Imprimir_En(48, y, 14, centro.CenNom);
    y += 2;
    fuente(10, true);
    Imprimir_En(12, y, 0, QStringLiteral("CURSO"));
    Imprimir_En(37, y, 0, QStringLiteral("CODIGO"));
    Imprimir_En(55, y, 0, QStringLiteral("ALUMNO"));
    Imprimir_En(150, y, 5, QStringLiteral("DATA CUESTIONARIO"));
    fuente(10, false);
}

// front() is the school header element, so the vector must not be empty. Student rows start at
// index 1.
void imprimirLista(const std::vector<TDatosAlumno> &alumnos) {
    Iniciar_Impresora();
    gral.gFecha = ui::Clock::today().toString(QStringLiteral("dd/MM/yy"));
    gral.gCentro = alumnos.front().CenNom;
    int y = 10;
    Imprimir_Cabecera_Cuestionarios(y, alumnos.front());
    // Only the header element means the school has no questionnaires. One notice line is printed,
    // and the caller still ends the document.
    if (alumnos.size() == 1) {
        fuente(10, false);
        y += 10;
        Imprimir_En(40, y, 0, QStringLiteral("................. NON HAY DATOS ................. "));
        return;
    }
    fuente(10, false);
    QString cursoAnterior;
    int lineas = 0;
    for (size_t k = 1; k < alumnos.size(); ++k) {
        const TDatosAlumno &a = alumnos[k];
        // A course is printed where it changes and again on the first row of each new page (lineas
        // == 0), so each page shows it.
        if (a.Curso != cursoAnterior) {
            cursoAnterior = a.Curso;
            Imprimir_En(12, y, 0, a.Curso);
        } else if (lineas == 0) {
            Imprimir_En(12, y, 0, a.Curso);
        }
        ++lineas;
        Imprimir_En(37, y, 0, a.Codigo);
        const QString nombre = a.Apel1.trimmed() + QStringLiteral(" ") + a.Apel2.trimmed() +
                               QStringLiteral(", ") + a.Nombre.trimmed();
        Imprimir_En(55, y, 0, nombre.left(44));
        Imprimir_En(150, y, 5, a.FechaNac);
        // The 45th row fills the page, so a new page with a fresh header starts and the count goes
        // back to 0.
        if (lineas == kLineasPagina) {
            print::impresora().newPage();
            y = 10;
            Imprimir_Cabecera_Cuestionarios(y, alumnos.front());
            lineas = 0;
        }
    }
}

} // namespace

void Imprimir_Cuestionarios_Centro(const std::vector<TDatosAlumno> &alumnos) {
    print::Printer &p = print::impresora();
    gral.gHora = ui::Clock::now().toString(QStringLiteral("hh:mm"));
    try {
        p.setOrientation(print::Orientacion::Vertical);
        imprimirLista(alumnos);
        p.endDoc();
    } catch (...) {
        p.killDoc();
        p.setOrientation(print::Orientacion::Vertical);
        throw;
    }
}

} // namespace lumven::consultas
