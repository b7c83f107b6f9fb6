/*
 * Connects the interests reports to the page printers. Each entry point chooses the header, the
 * statement texts, the answers, the observations and the chart images, taking them either from the
 * step window's state or, for the last questionnaire, from the questionnaire itself. The job-level
 * functions wrap a section function in imprimirTrabajo and return its result. The section
 * functions write on a printer that is already open, and the chart helpers draw offscreen images
 * from a questionnaire.
 */
#include "reports/InformeIntereses.h"

#include "model/Numeros.h"
#include "print/Printer.h"
#include "reports/PaginasIntereses.h"
#include "reports/Trabajo.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/RellenosIntereses.h"

#include <memory>

namespace lumven::informes {

namespace {

Cabecera cabeceraDe(const TCuestionario &q) {
    return {q.gCentro, q.gFecha};
}

// Indexed 1..12 with entry 0 empty, matching the results page's loop.
std::array<QString, 13> valoresIntereses(const TCuestionario &q) {
    std::array<QString, 13> v;
    for (int k = 1; k <= 12; ++k)
        v[k] = Formatear_Numero(q.gPuntosIntereses.Puntos[k]);
    return v;
}

} // namespace

// The statements break their own pages. The results start a new page, and one more break precedes
// the global results page, which prints its own header in the Abierto variant.
void seccionesInformeIntereses(print::Printer &p, const TCuestionario &q, const PantallaIntereses &pantalla) {
    const Cabecera cabecera = cabeceraDe(q);
    cabecera.imprimir(p);
    Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntas(), pantalla.respuesta);
    Imprimir_Resultados_Intereses(p, cabecera, valoresIntereses(q), pantalla.graficoIntereses);
    p.newPage();
    seccionesResultadoGlobal(p, q, pantalla);
}

void seccionesResultadoGlobal(print::Printer &p, const TCuestionario &q, const PantallaIntereses &pantalla) {
    Imprimir_Pagina_Integracion(p, cabeceraDe(q), VarianteIntegracion::Abierto, q, pantalla.observaciones,
                                pantalla.graficoIntegracion);
}

bool Imprimir_Informe_Intereses(const TCuestionario &q, const PantallaIntereses &pantalla) {
    return imprimirTrabajo([&](print::Printer &p) { seccionesInformeIntereses(p, q, pantalla); });
}

bool Imprimir_Resultado_Global(const TCuestionario &q, const PantallaIntereses &pantalla) {
    return imprimirTrabajo([&](print::Printer &p) { seccionesResultadoGlobal(p, q, pantalla); });
}

// Each stored answer is printed as its digits whatever the value, unlike the step report, which
// prints the screen's text.
void Imprimir_Ult_Intereses(print::Printer &p, const TCuestionario &c) {
    const Cabecera cabecera = cabeceraDe(c);
    p.newPage();
    cabecera.imprimir(p);
    Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntasUltimo(),
                                 [&c](int k) { return QString::number(c.gRespuestasIntereses.Puntos[k]); });
    Imprimir_Resultados_Intereses(p, cabecera, valoresIntereses(c), imagenGraficoIntereses(c));
}

// The Ultimo variant prints no header, so the caller must have opened and headed the page. The
// observations come from the questionnaire's summary.
void Imprimir_Ult_Integracion(print::Printer &p, const TCuestionario &c) {
    Imprimir_Pagina_Integracion(p, cabeceraDe(c), VarianteIntegracion::Ultimo, c, c.gResumen.Observ,
                                imagenGraficoIntegracion(c));
}

QImage imagenGraficoIntereses(const TCuestionario &q) {
    const std::unique_ptr<chart::GraficoBarras> g(chart::crearGraficoIntereses());
    llenarGraficoIntereses(*g, q.gPuntosIntereses);
    return g->imagen();
}

// The means are handed over as the same formatted strings the global results page prints, computed
// by the same mediaTotalInforme.
QImage imagenGraficoIntegracion(const TCuestionario &q) {
    const std::unique_ptr<chart::GraficoLineas> g(chart::crearGraficoIntegracion());
    llenarGraficoIntegracion(*g, q);
    std::array<QString, 13> medias;
    for (int k = 1; k <= 12; ++k)
        medias[k] = Formatear_Numero(mediaTotalInforme(q, k));
    actualizarGraficoIntegracion(*g, q.gPuntosIntereses, medias);
    return g->imagen();
}

} // namespace lumven::informes
