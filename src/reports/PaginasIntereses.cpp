/*
 * Draws the interests pages straight on a print::Printer. A local y cursor is advanced by each
 * Imprimir_En call, and a last argument of 0 keeps the next text on the same row. The page breaks
 * and header repeats of the statement pages happen at fixed statement numbers, so the statement
 * texts must keep that numbering. The global results page lays the aptitude, academic and interest
 * points of each area side by side with their mean, then places the chart and the observations,
 * which are cut into three fixed-width lines.
 */
#include "reports/PaginasIntereses.h"

#include "model/Numeros.h"
#include "model/puntuacion/Academico.h"
#include "print/Impresion.h"
#include "print/Printer.h"
#include "reports/EtiquetasAreas.h"

namespace lumven::informes {

namespace {

// The statements printed at 9 points.
bool aNuevePuntos(int k) {
    // These statements print at 9 points because of their length. For example, 24 prints at 9 and
    // 25 returns to 10, while 94 to 97 stay at 9 until 98.
    return k == 24 || k == 59 || (k >= 94 && k <= 97);
}
// The statements after which the size goes back to 10.
bool vuelveADiez(int k) {
    return k == 25 || k == 60 || k == 98;
}
// The last statement of pages 1 to 3.
bool finDePagina(int k) {
    return k == 23 || k == 58 || k == 93;
}

} // namespace

void Cabecera::imprimir(print::Printer &p) const {
    Imprimir_Cabecera(p, centro, fecha);
}

void Imprimir_Preguntas_Intereses(print::Printer &p, const Cabecera &cabecera, const TextosPreguntas &textos,
                                  const std::function<QString(int)> &respuesta) {
    int y = 10;
    p.setFontSize(14);
    p.setUnderline(true);
    p.setBold(true);
    Imprimir_En(p, 50, y, 10, textos.titulo);
    p.setFontSize(9);
    p.setUnderline(false);
    for (int i = 1; i <= 8; ++i)
        Imprimir_En(p, 15, y, 5, textos.instrucciones[i]);
    Imprimir_En(p, 15, y, 10, QStringLiteral("criterios :"));
    p.setFontSize(12);
    Imprimir_En(p, 35, y, 0, QStringLiteral("0"));
    Imprimir_En(p, 75, y, 0, QStringLiteral("1"));
    Imprimir_En(p, 115, y, 0, QStringLiteral("2"));
    Imprimir_En(p, 165, y, 5, QStringLiteral("3"));
    Imprimir_En(p, 25, y, 0, QStringLiteral("Non me gusta"));
    Imprimir_En(p, 60, y, 0, QStringLiteral("Gústame algo"));
    Imprimir_En(p, 100, y, 0, QStringLiteral("Gústame bastante"));
    Imprimir_En(p, 150, y, 10, QStringLiteral("Gústame moito"));
    p.setFontSize(9);
    Imprimir_En(
        p, 15, y, 14,
        QStringLiteral(" Cando as preguntas estean separadas por '//' é suficiente con que só che guste "
                       "algún dos aspectos indicados."));
    // A rule line runs across the page under the instructions, and the statements start 10 below
    // it.
    p.line(12, y, 195, y);
    y += 10;
    p.setFontSize(10);
    // The font size is checked before each statement prints, so a size change applies to that
    // statement itself.
    for (int k = 1; k <= kNumPreguntas; ++k) {
        if (aNuevePuntos(k))
            p.setFontSize(9);
        else if (vuelveADiez(k))
            p.setFontSize(10);
        Imprimir_En(p, 12, y, 0, textos.enunciados[k]);
        // The answer shares the statement's row at x 190, and the cursor then moves down 7.
        Imprimir_En(p, 190, y, 7, respuesta(k));
        // After statements 23, 58 and 93, a new page gets the header and y goes back to 10. Bold
        // is set again so the following statements stay bold after the header.
        if (finDePagina(k)) {
            p.newPage();
            cabecera.imprimir(p);
            y = 10;
            p.setBold(true);
        }
    }
}

void Imprimir_Resultados_Intereses(print::Printer &p, const Cabecera &cabecera,
                                   const std::array<QString, 13> &valores, const QImage &grafico) {
    p.newPage();
    cabecera.imprimir(p);
    int y = 10;
    p.setFontSize(12);
    p.setBold(true);
    p.setUnderline(true);
    Imprimir_En(p, 12, y, 14, QStringLiteral("Resultados cuestionario Intereses Profesionais"));
    p.setFontSize(10);
    p.setUnderline(false);
    for (int k = 1; k <= 12; ++k) {
        Imprimir_En(p, 12, y, 0, etiquetaAreaNumerada(k));
        // The last row advances 49 instead of 7, leaving the band where the caption and the
        // picture go.
        Imprimir_En(p, 110, y, k < 12 ? 7 : 49, valores[k]);
    }
    p.setFontSize(12);
    p.setUnderline(true);
    Imprimir_En(p, 60, y, 5, QStringLiteral("  Gráfico : Intereses Profesionais  "));
    p.picture(grafico, 5, y);
}

// A plain mean of the three sources: aptitudes 6, performance 4.5 and interests 7.5 give 18 / 3 =
// 6.
double mediaTotalInforme(const TCuestionario &q, int k) {
    return (q.gPuntosAptitudes.Puntos[k] + academico::rendementoMostrado(q)[k] +
            q.gPuntosIntereses.Puntos[k]) /
           3;
}

QString nombreInforme(const TDatosAlumno &a) {
    return a.Apel1 + QLatin1Char(' ') + a.Apel2 + QStringLiteral(", ") + a.Nombre;
}

// Line breaks become spaces, so "\r\n" becomes two spaces. The text is then cut into lines of 108,
// 116 and 31 characters, and anything past 255 characters is dropped. A text of 150 characters
// gives 108, then 42, then an empty third piece.
std::array<QString, 3> trozosObservaciones(const QString &observaciones) {
    QString t = observaciones.trimmed();
    t.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return {t.mid(0, 108), t.mid(108, 116), t.mid(224, 31)};
}

void Imprimir_Pagina_Integracion(print::Printer &p, const Cabecera &cabecera, VarianteIntegracion variante,
                                 const TCuestionario &q, const QString &observaciones,
                                 const QImage &grafico) {
    // Abierto heads the page itself and uses the student wording and layout. Ultimo relies on the
    // caller's header and shifts the name to x 60.
    const bool abierto = variante == VarianteIntegracion::Abierto;
    if (abierto)
        cabecera.imprimir(p);
    int y = 10;
    p.setFontSize(12);
    p.setBold(true);
    p.setUnderline(false);
    Imprimir_En(p, 12, y, 0, abierto ? QStringLiteral("ALUMNO :") : QStringLiteral("NOME :"));
    Imprimir_En(p, abierto ? 50 : 60, y, 7, nombreInforme(q.gAlumno));
    p.setUnderline(true);
    Imprimir_En(p, 12, y, 7,
                abierto
                    ? QStringLiteral("RESULTADOS GLOBAIS DO LUMVEN")
                    : QStringLiteral("Integración de autoavaliacións de Aptitudes - Rendemento - Intereses"));
    if (abierto)
        Imprimir_En(p, 12, y, 0, QStringLiteral("Áreas ou Campos Profesionais"));
    Imprimir_En(p, 90, y, 0, QStringLiteral("Aptitudes"));
    Imprimir_En(p, 115, y, 0, QStringLiteral("Rendemento"));
    Imprimir_En(p, 145, y, 0, QStringLiteral("Intereses"));
    Imprimir_En(p, 175, y, 0, QStringLiteral("Med. Total"));
    y += 7;
    p.setFontSize(10);
    p.setUnderline(false);
    const academico::Puntos rendemento = academico::rendementoMostrado(q);
    for (int k = 1; k <= 12; ++k) {
        Imprimir_En(p, 12, y, 0, etiquetaAreaNumerada(k));
        const double valores[] = {q.gPuntosAptitudes.Puntos[k], rendemento[k], q.gPuntosIntereses.Puntos[k],
                                  mediaTotalInforme(q, k)};
        const int xs[] = {95, 120, 150, 180};
        for (int c = 0; c < 4; ++c)
            Imprimir_En(p, xs[c], y, 0, Formatear_Numero(valores[c]));
        // The last area does not advance, so the 49 added after the loop measures from the last
        // area's row.
        if (k < 12)
            y += 7;
    }
    y += 49;
    p.setFontSize(12);
    p.setUnderline(true);
    // The caption sits 20 above the band's bottom. The Abierto picture starts 2 lower, at y - 16
    // instead of y - 18.
    int yTitulo = y - 20;
    if (abierto)
        y += 2;
    // The picture first: the last questionnaire's starts 2 mm under its caption's top, and
    // the caption stays readable over the picture's blank margin.
    p.picture(grafico, 1, y - 18);
    Imprimir_En(p, abierto ? 85 : 50, yTitulo, 5,
                abierto ? QStringLiteral("Gráfico")
                        : QStringLiteral("  Gráfico : Integración de Autoavaliacións   "));
    y += 50;
    Imprimir_En(p, 80, y, 15, QStringLiteral("Observacións"));
    p.setUnderline(false);
    p.setBold(false);
    p.setFontSize(10);
    y -= 4;
    const std::array<QString, 3> trozos = trozosObservaciones(observaciones);
    Imprimir_En(p, 12, y, 1, trozos[0]);
    int y2 = y + 4, y3 = y + 9;
    Imprimir_En(p, 12, y2, 0, trozos[1]);
    Imprimir_En(p, 12, y3, 0, trozos[2]);
}

} // namespace lumven::informes
