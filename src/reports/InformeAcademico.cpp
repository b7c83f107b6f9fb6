/*
 * Prints the academic record section of a questionnaire report onto a Hoja, which keeps the
 * current y, the margin and the text and line steps between calls. Each page function either sets
 * h.y itself or continues from where the previous call left it, writing labels, stored grades and
 * computed scores row by row. Every function takes a Relleno: Paso and Ultimo pick different label
 * texts, column positions and, on the integration page, a different academic-score source. The two
 * entry points build the Hoja from the questionnaire's centre and date, then hand over to
 * paginasAcademicas, which decides which pages apply.
 */
#include "reports/InformeAcademico.h"

#include "model/Areas.h"
#include "model/Cuestionario.h"
#include "model/Etapa.h"
#include "model/Numeros.h"
#include "model/puntuacion/Academico.h"
#include "print/Printer.h"
#include "reports/EtiquetasAreas.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/Rellenos.h"

#include <array>
#include <memory>

namespace lumven::informes {

namespace {

// A subject row label, and whether it prints in bold.
struct Materia {
    QString etiqueta;
    bool negrita;
};

// ESO subjects A..W at 1..23; W's label differs by fill.
const Materia kMateriasESO[24] = {
    {},
    {QStringLiteral("Ciencias da Natureza ................... "), true},
    {QStringLiteral("Ciencias Sociais, Xeografía e Hª.. "), true},
    {QStringLiteral("Educación Física ................. "), true},
    {QStringLiteral("Educación plástica e visual ...... "), true},
    {QStringLiteral("Lingua castelá e literatura ...... "), true},
    {QStringLiteral("Lingua galega e literatura ....... "), true},
    {QStringLiteral("Lingua extranxeira ............... "), true},
    {QStringLiteral("Matemáticas ...................... "), true},
    {QStringLiteral("Tecnoloxía ......................... "), true},
    {QStringLiteral("*2ª Lingua estranxeira .......... "), false},
    {QStringLiteral("Música ............................... "), true},
    {QStringLiteral("* Obradoiro de Matemáticas ........ "), false},
    {QStringLiteral("* Obradoiro de comunicación oral .. "), false},
    {QStringLiteral("* Ciencias medioambientais e da saúde "), false},
    {QStringLiteral("* Cultura clásica ................... "), false},
    {QStringLiteral("* Iniciación profesional electric. e electr."), false},
    {QStringLiteral("* Técnicas de expresión escrita .......... "), false},
    {QStringLiteral("* Iniciación profesional marítima ........ "), false},
    {QStringLiteral("* Iniciación profesional á mecánica ...... "), false},
    {QStringLiteral("* Iniciación á tecnoloxía informática .... "), false},
    {QStringLiteral("Física e Química ....................... "), true},
    {QStringLiteral("Bioloxía e Xeoloxía .................... "), true},
    {QString(), true},
};

// Bacharelato subjects: step print, reprint. First year 1..24.
const QString kPrimero[25][2] = {
    {},
    {QStringLiteral("Educación Física   "), QStringLiteral("Educación Física   ")},
    {QStringLiteral("Filosofía         "), QStringLiteral("Filosofía         ")},
    {QStringLiteral("Lingua Galega e Literatura"), QStringLiteral("Lingua Galega e Literatura")},
    {QStringLiteral("Lingua Castelá e Literatura"), QStringLiteral("Lingua Castelá e Literatura")},
    {QStringLiteral("Lingua Estranxeira I"), QStringLiteral("Lingua Estranxeira I")},
    {QStringLiteral("Bioloxía e Xeoloxía"), QStringLiteral("Bioloxía e Xeoloxía")},
    {QStringLiteral("Física e Química   "), QStringLiteral("Física e Química   ")},
    {QStringLiteral("Matemáticas        "), QStringLiteral("Matemáticas        ")},
    {QStringLiteral("Tecnoloxía Industrial I"), QStringLiteral("Tecnoloxía Industrial")},
    {QStringLiteral("Historia do mundo contemporaneo"), QStringLiteral("Historia do mundo contemporaneo")},
    {QStringLiteral("Latín I            "), QStringLiteral("Latín I            ")},
    {QStringLiteral("Grego              "), QStringLiteral("Grego              ")},
    {QStringLiteral("Matemáticas aplic. ás CC.SS.I"), QStringLiteral("Matemáticas aplic. ás CC.SS.I")},
    {QStringLiteral("Economía           "), QStringLiteral("Economía           ")},
    {QStringLiteral("Debuxo Artístico I"), QStringLiteral("Debuxo Artístico I")},
    {QStringLiteral("Debuxo Técnico     "), QStringLiteral("Debuxo Técnico     ")},
    {QStringLiteral("Volume             "), QStringLiteral("Volume             ")},
    {QStringLiteral("2ª Lingua Estranxeira I"), QStringLiteral("2ª Lingua Estranxeira I")},
    {QStringLiteral("Música I           "), QStringLiteral("Música I           ")},
    {QStringLiteral("Literatura Universal"), QStringLiteral("Literatura Universal")},
    {QStringLiteral("Ética e Filosofía do dereito"), QStringLiteral("Ética e Filosofía do dereito")},
    {QStringLiteral("Taller Artístico I "), QStringLiteral("Taller Artístico I ")},
    {QStringLiteral("Xeometría da Arte  "), QStringLiteral("Xeometría da Arte  ")},
    {QStringLiteral("Relixión/Actividades de estudio"), QStringLiteral("Relixión           ")},
};

// Second year, by printed row 1..35 (row n prints Segundo(n) up to 23, Segundo(n + 1) after).
const QString kSegundo[36][2] = {
    {},
    {QStringLiteral("Historia         "), QStringLiteral("Historia         ")},
    {QStringLiteral("Lingua Galega e Literatura"), QStringLiteral("Lingua Galega e Literatura")},
    {QStringLiteral("Lingua Castelá e Literatura"), QStringLiteral("Lingua Castelá e Literatura")},
    {QStringLiteral("Lingua Estranxeira II"), QStringLiteral("Lingua Estranxeira II")},
    {QStringLiteral("CC.Terra e Medio Ambiente"), QStringLiteral("CC.Terra e Medio Ambiente")},
    {QStringLiteral("Química          "), QStringLiteral("Química          ")},
    {QStringLiteral("Bioloxía         "), QStringLiteral("Bioloxía         ")},
    {QStringLiteral("Física           "), QStringLiteral("Física           ")},
    {QStringLiteral("Matemáticas II   "), QStringLiteral("Matemáticas II   ")},
    {QStringLiteral("Debuxo Técnico  "), QStringLiteral("Debuxo Técnico  ")},
    {QStringLiteral("Tecnoloxía Industrial II"), QStringLiteral("Tecnoloxía Industrial II")},
    {QStringLiteral("Electrotecnia    "), QStringLiteral("Electrotecnia    ")},
    {QStringLiteral("Mecánica         "), QStringLiteral("Mecánica         ")},
    {QStringLiteral("Latín II         "), QStringLiteral("Latín II         ")},
    {QStringLiteral("Hª da Filosofía  "), QStringLiteral("Hª da Filosofía  ")},
    {QStringLiteral("Hª da Arte       "), QStringLiteral("Hª da Arte       ")},
    {QStringLiteral("Matemáticas aplic. ás CC.SS"), QStringLiteral("Matemáticas aplic. ás CC.SS II")},
    {QStringLiteral("Xeografía        "), QStringLiteral("Xeografía        ")},
    {QStringLiteral("Economía e Organización de empresas"),
     QStringLiteral("Economía e Organización de empresas")},
    {QStringLiteral("Debuxo Artístico II"), QStringLiteral("Debuxo Artístico")},
    {QStringLiteral("Imaxe            "), QStringLiteral("Imaxe            ")},
    {QStringLiteral("Fund. Deseño    "), QStringLiteral("Fund. Diseño    ")},
    {QStringLiteral("Técnicas de expr.Graf-Plást."), QStringLiteral("Técnicas de expr.Graf-Plást.")},
    {QStringLiteral("2ª Lingua estranxeira"), QStringLiteral("2ª Lingua estranxeira II")},
    {QStringLiteral("Música II            "), QStringLiteral("Música II            ")},
    {QStringLiteral("Fª da Ciencia e da Tecnoloxía"), QStringLiteral("Fª da Ciencia e da Tecnoloxía")},
    {QStringLiteral("Grego II             "), QStringLiteral("Grego II             ")},
    {QStringLiteral("Hª e Xeo. de Brenia "), QStringLiteral("Hª e Xeo. de Brenia ")},
    {QStringLiteral("Int. ás CC.Polít-Sociolox."), QStringLiteral("Int. ás CC.Polít-Sociolox.")},
    {QStringLiteral("Literatura Galega s.XX"), QStringLiteral("Literatura Galega s.XX")},
    {QStringLiteral("Literaturas Hispánicas"), QStringLiteral("Literaturas Hispánicas")},
    {QStringLiteral("Métodos estadísticos e num."), QStringLiteral("Métodos Estatísticos e Numéricos")},
    {QStringLiteral("Taller Artístico II  "), QStringLiteral("Taller Artístico  II ")},
    {QStringLiteral("Volume II            "), QStringLiteral("Volume II            ")},
    {QStringLiteral("Xeoloxía             "), QStringLiteral("Xeoloxía             ")},
};

// The area rows of the record pages, areas 1..12.
const std::array<QString, kNumAreas + 1> &areasESO(Relleno r) {
    // Both label sets are function-local statics, built once on the first call and shared after
    // that. The returned reference stays valid for the rest of the program.
    static const std::array<QString, kNumAreas + 1> paso = rotulos(&RotulosArea::historial);
    static const std::array<QString, kNumAreas + 1> ultimo = rotulos(&RotulosArea::historialUltimo);
    return r == Relleno::Paso ? paso : ultimo;
}
// The bacharelato area labels: one set serves both fills, built once.
const std::array<QString, kNumAreas + 1> &areasBachi() {
    static const std::array<QString, kNumAreas + 1> a = rotulos(&RotulosArea::historialBachi);
    return a;
}

// Column of kPrimero and kSegundo to use for the fill: 0 for Paso, 1 for Ultimo.
int fill(Relleno r) {
    return r == Relleno::Paso ? 0 : 1;
}

// Grade cells print as plain integers, while means and area scores go through Formatear_Numero.
QString entero(int v) {
    return QString::number(v);
}

// Picks the pages from the questionnaire. The ESO page prints when academico::cuentanNotasESO
// accepts it, the bacharelato page only for a bacharelato stage, and the chart and integration
// pages always.
void paginasAcademicas(Hoja &h, const TCuestionario &c, Relleno r) {
    const bool bachi = esBachillerato(c.gAlumno.Etapa);
    if (academico::cuentanNotasESO(c)) {
        Imprimir_Pagina_ESO(h, c, r);
        // A page break separates the ESO and bacharelato pages only when both print and
        // gConNotasESO is set. Otherwise no break is made here.
        if (bachi && c.gConNotasESO)
            h.nuevaPagina();
    }
    // Margin and y are reset whether or not the ESO page ran, so the bacharelato page starts from
    // y 10 at margin 12. The chart page opens its own page in any case.
    h.margen = 12;
    h.y = 10;
    if (bachi)
        Imprimir_Pagina_Bachi(h, c, r);
    Imprimir_Grafico_Rendemento(h, c, r);
    Imprimir_Integracion_Academica(h, c, r);
}

} // namespace

// Prints the ESO record page from y 10. It holds the heading, 23 subject rows with three stored
// grades and their mean, explanatory notes, a rule, and the twelve area scores from gPuntosESO.
void Imprimir_Pagina_ESO(Hoja &h, const TCuestionario &c, Relleno r) {
    const bool paso = r == Relleno::Paso;
    h.y = 10;
    h.cabecera();
    h.fuente(14, true, true);
    h.en(60, 2 * h.saltoTexto, QStringLiteral("HISTORIAL ACADÉMICO"));
    h.fuente(12, false, false);
    // The subtitle's x and wording depend on the fill, as do several of the later notes.
    h.en(paso ? 26 : 30, h.saltoTexto,
         paso ? QStringLiteral("Notas medias do primeiro ciclo (2º ESO), 3º e 4º da ESO nalgunhas áreas ")
              : QStringLiteral("Notas medias do primeiro ciclo (2º ESO) e 3º da ESO nalgunhas áreas "));
    h.tamano(8);
    h.en(14, h.saltoLinea,
         paso ? QStringLiteral(
                    "*Elixe a optativa que cursaches.Non cubras casiñas de materias ou asignaturas non "
                    "cursadas xa que invalidarían a proba.")
              : QStringLiteral(
                    "*Elixe a optativa que cursaches.Non cubras casillas das materias non cursadas xa "
                    "que invalidarán a proba."));
    h.fuente(10, true, true);
    // The column headings pass a zero step so they share one row, and y is advanced once after the
    // last heading.
    h.en(80, 0, QStringLiteral("1º ciclo-2º ESO"));
    h.en(110, 0, QStringLiteral("3º ESO"));
    h.en(130, 0, QStringLiteral("4º ESO"));
    h.en(160, 0, QStringLiteral("Nota Media"));
    h.y += h.saltoTexto;
    h.subrayado(false);
    // Row 23 has no label in kMateriasESO, so its text is chosen here by fill. Every row but the
    // last advances by saltoTexto; the last uses saltoLinea, which widens the gap before the
    // notes.
    for (int n = 1; n <= 23; ++n) {
        const auto &nota = c.gNotasESO.Puntos[n];
        h.negrita(kMateriasESO[n].negrita);
        h.en(14, 0,
             n < 23 ? kMateriasESO[n].etiqueta
                    : (paso ? QStringLiteral("Relixión / Actividades de Estudio ........ ")
                            : QStringLiteral("Relixión / Actividades de Estudio ..... ")));
        h.negrita(false);
        // Grade columns 1..3 of Puntos[n]. Index 0 is not printed.
        h.en(92, 0, entero(nota[1]));
        h.en(115, 0, entero(nota[2]));
        h.en(135, 0, entero(nota[3]));
        h.negrita(true);
        // The fourth column is Calcular_Media_Positivos of the three grades, formatted as a number
        // rather than an integer.
        h.en(168, n < 23 ? h.saltoTexto : h.saltoLinea,
             Formatear_Numero(Calcular_Media_Positivos(nota[1], nota[2], nota[3])));
    }
    h.fuente(7, false, false);
    h.en(14, h.saltoTexto,
         paso ? QStringLiteral(
                    " O programa pasa a nota media de cada materia á táboa seguinte calculando a puntuación "
                    "en cada área que cremos relacionada.")
              : QStringLiteral(" O programa pasa a nota media de cada materia a táboa seguinte calculando a "
                               "puntuación en cada área que cremos relacionada."));
    h.en(14, h.saltoTexto,
         paso ? QStringLiteral(" Soamente sinalámo-las optativas máis habituais.")
              : QStringLiteral(" Soamente sinalamos as optativas máis habituais."));
    h.en(14, h.saltoTexto,
         QStringLiteral(
             " O/a orientador/a ou titor/a terá en conta tamén as actividades complementarias do alumno "
             "que non aparecen nos datos académicos."));
    h.en(14, h.saltoLinea,
         QStringLiteral(
             " P.e : se o alumno estudia no conservatorio, desenvolve deporte de competición ou ten unha "
             "determinada afección que realiza ben ou moi ben."));
    // The rule is drawn at the current y, right after the last note, and the area table starts one
    // text step below it.
    h.linea(14, h.y, 190, h.y);
    h.y += h.saltoTexto;
    h.fuente(12, true, false);
    // Prints area k's label and its score from gPuntosESO.Puntos[k]. The label set follows the
    // fill through areasESO.
    for (int k = 1; k <= 12; ++k) {
        h.en(14, 0, areasESO(r)[k]);
        h.en(100, h.saltoLinea, Formatear_Numero(c.gPuntosESO.Puntos[k]));
    }
    h.fuente(8, false, false);
    h.en(14, h.saltoTexto,
         QStringLiteral(
             " As puntuacións correspondentes ás optativas pesan soamente nalgunhas áreas. Nembargantes, "
             "a In. Informática ou a Segunda "));
    h.en(14, 0,
         QStringLiteral("Lingua Estranxeira teñen un importante peso na maioría dos campos profesionais"));
}

// Prints the bacharelato page: two year columns of subject labels and grades, then a two-column
// table of the twelve area scores. It never sets h.y before drawing, so paginasAcademicas
// positions it before the call.
void Imprimir_Pagina_Bachi(Hoja &h, const TCuestionario &c, Relleno r) {
    const TNotasBachi &notas = c.gNotasBachi;
    // Second-year grades sit at x 168 in the step print and at x 180 in the reprint.
    const int xSegundo = r == Relleno::Paso ? 168 : 180;
    h.cabecera();
    h.fuente(14, true, true);
    h.en(75, 2 * h.saltoTexto, QStringLiteral("HISTORIAL ACADÉMICO"));
    h.fuente(12, false, false);
    h.en(69, 2 * h.saltoTexto, QStringLiteral("CUALIFICACIÓNS DO BACHARELATO"));
    h.subrayado(true);
    h.negrita(true);
    h.en(h.margen, 0,
         QStringLiteral("                            1º Bacharelato                            "));
    h.en(110, h.saltoTexto,
         QStringLiteral("                          2º Bacharelato                            "));
    h.fuente(9, false, false);
    // 35 printed rows, and rows 1..24 also carry a first-year subject. The second year reads
    // Segundo[n] up to row 23 and Segundo[n + 1] from row 24, so stored entry 24 is never printed.
    // Row 24 shows entry 25, and row 35 shows entry 36.
    for (int n = 1; n <= 35; ++n) {
        if (n <= 24) {
            h.en(h.margen, 0, kPrimero[n][fill(r)]);
            h.en(90, 0, textoGeneral(notas.Primero[n]));
        }
        h.en(110, 0, kSegundo[n][fill(r)]);
        h.en(xSegundo, 0, textoGeneral(notas.Segundo[n <= 23 ? n : n + 1]));
        // There is no step after the last row, so the following 2 * saltoLinea is measured from
        // row 35 itself.
        if (n < 35)
            h.y += h.saltoTexto;
    }
    h.y += 2 * h.saltoLinea;
    h.negrita(true);
    h.linea(14, h.y, 190, h.y);
    h.y += h.saltoTexto;
    h.tamano(12);
    // Seven rows: areas 1..7 on the left with scores at x 85, and areas 8..12 on the right for k
    // up to 5. So k = 5 pairs area 5 with area 12.
    for (int k = 1; k <= 7; ++k) {
        h.en(h.margen, 0, areasBachi()[k]);
        h.en(85, 0, Formatear_Numero(c.gPuntosBachi.Puntos[k]));
        if (k <= 5) {
            h.en(105, 0, areasBachi()[k + 7]);
            h.en(180, 0, Formatear_Numero(c.gPuntosBachi.Puntos[k + 7]));
        }
        if (k < 7)
            h.y += h.saltoTexto;
    }
}

// Always opens a new page, sets estado 20 and prints the header before the chart.
void Imprimir_Grafico_Rendemento(Hoja &h, const TCuestionario &c, Relleno r) {
    h.nuevaPagina();
    h.estado(20);
    h.cabecera();
    // The chart object is owned here and freed when the function returns, after its image has been
    // handed to h.imagen.
    const std::unique_ptr<chart::GraficoBarras> grafico(chart::crearGraficoRendemento());
    Dibujar_Grafico_Rendemento(*grafico, c);
    h.fuente(12, true, true);
    h.en(70, h.saltoTexto, QStringLiteral("  Gráfico : Rendemento Académico  "));
    // The image goes at x 1 and the current y, below the title.
    h.imagen(grafico->imagen(), 1, h.y);
    h.y += h.saltoTexto;
    // Only the step print clears underlining here. In the reprint, the underline set for the title
    // stays on when the function returns.
    if (r == Relleno::Paso)
        h.subrayado(false);
}

void Imprimir_Integracion_Academica(Hoja &h, const TCuestionario &c, Relleno r) {
    const bool paso = r == Relleno::Paso;
    // The step print charts and tables the mean of the positive academic scores; the reprint
    // tables their half-sum (and charts as the step does).
    const academico::Puntos rendemento =
        paso ? academico::rendementoMostrado(c) : academico::rendementoMedia(c);
    // New page at estado 10 with its header. The table below gives the aptitude score, the
    // academic score and their mean for each area.
    h.nuevaPagina();
    h.estado(10);
    h.cabecera();
    h.fuente(12, true, true);
    h.en(h.margen, h.saltoLinea,
         paso ? QStringLiteral("Integración de autoavaliacións de Aptitudes - Rendemento académico")
              : QStringLiteral("Integración de autoavaliacións de Aptitude - Rendemento académico"));
    if (paso)
        h.en(h.margen, 0, QStringLiteral("Áreas ou Campos Profesionais     "));
    h.en(100, 0, QStringLiteral("Aptitudes"));
    h.en(130, 0, QStringLiteral("Rendemento"));
    h.en(170, h.saltoLinea, QStringLiteral("Media"));
    h.tamano(10);
    h.subrayado(false);
    // Each row prints aptitude a, the chosen academic score and their half-sum; for a = 6 and a
    // score of 4, the mean column shows 5. h.texto fills the remaining columns on the row started
    // by h.en.
    for (int k = 1; k <= 12; ++k) {
        const double a = c.gPuntosAptitudes.Puntos[k];
        // Numbered labels for Paso; for Ultimo, the same text without its leading number.
        h.en(h.margen, 0, paso ? etiquetaAreaNumerada(k) : etiquetaArea(k));
        h.texto(110, Formatear_Numero(a));
        h.texto(140, Formatear_Numero(rendemento[k]));
        h.texto(170, Formatear_Numero((a + rendemento[k]) / 2));
        if (k < 12)
            h.y += h.saltoLinea;
    }
    // Three line steps of space come before the approximation chart, which is drawn at x 1 under
    // its title.
    h.y += 3 * h.saltoLinea;
    const std::unique_ptr<chart::GraficoLineas> grafico(chart::crearGraficoAproximacion());
    Dibujar_Grafico_Aproximacion(*grafico, c);
    h.fuente(12, true, true);
    h.en(50, h.saltoTexto, QStringLiteral("  Gráfico : 1ª aprox os campos profesionais  "));
    h.imagen(grafico->imagen(), 1, h.y);
}

// Step print: the section goes onto the page already open on p, at estado 10.
void Imprimir_Informe_Academico(print::Printer &p, const TCuestionario &c) {
    // The Hoja receives the centre and date used by the header that each page function prints.
    Hoja h(p, c.gCentro, c.gFecha);
    h.estado(10);
    paginasAcademicas(h, c, Relleno::Paso);
}

// Reprint: opens a new page before anything else, then prints the same sequence with the Ultimo
// fill.
void Imprimir_Ult_Academico(print::Printer &p, const TCuestionario &c) {
    Hoja h(p, c.gCentro, c.gFecha);
    h.nuevaPagina();
    h.estado(10);
    paginasAcademicas(h, c, Relleno::Ultimo);
}

} // namespace lumven::informes
