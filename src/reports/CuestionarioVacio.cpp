/*
 * Prints the blank questionnaire through a Printer at absolute positions. Each page function draws
 * fixed labels and underscore blanks at hard-coded coordinates and reads no questionnaire data.
 * Imprimir_Cuestionario_Vacio runs the page functions in a fixed order, opening each page and
 * printing the header before the body. Imprimir_Copias_Vacio repeats that whole sequence for every
 * copy, either inside one job or as one job per copy. All text goes through en, which takes the
 * position, size and style on each call.
 */
#include "reports/CuestionarioVacio.h"

#include "model/Areas.h"
#include "print/Impresion.h"
#include "print/Printer.h"
#include "reports/EtiquetasAreas.h"
#include "reports/InformeAptitudes.h"
#include "reports/Trabajo.h"

#include <array>

namespace lumven::informes {

namespace {

// Blank drawn wherever a score or total would go. It is also what every answer of the interests
// questions returns.
const QString kBlanco = QStringLiteral("_____");
// Shorter blank for each grade cell of the ESO table, with four of them on every subject row.
const QString kNota = QStringLiteral("__");

// One subject row of the ESO table: its label, and whether the label prints in bold.
struct FilaESO {
    QString etiqueta;
    bool negrita = false;
};

// Rows of the aptitude score page. Index 0 stays empty so the 1..8 loop can index the array
// directly.
const std::array<QString, 9> kFilasPuntuacion = {QString(),
                                                 QStringLiteral("1. Habilidades manuais e/ou mecánicas"),
                                                 QStringLiteral("2.Aptitude espacial"),
                                                 QStringLiteral("3.Aptitudes verbais"),
                                                 QStringLiteral("4.Habilidade para o cálculo"),
                                                 QStringLiteral("5.Razoamento"),
                                                 QStringLiteral("6.Capacidade para a memorización"),
                                                 QStringLiteral("7.Aptitude artística"),
                                                 QStringLiteral("8.Habilidades sociais")};
// Index 0 is empty and rows 1..22 are printed. The rows with negrita false are exactly those whose
// label begins with an asterisk, so those rows print in regular weight.
const std::array<FilaESO, 23> kFilasESO = {{
    {},
    {QStringLiteral("Ciencias da natureza ................... "), true},
    {QStringLiteral("Ciencias sociais, xeografía e Hª.. "), true},
    {QStringLiteral("Educación física ................. "), true},
    {QStringLiteral("Educación plástica e visual ...... "), true},
    {QStringLiteral("Lingua castelá e literatura ...... "), true},
    {QStringLiteral("Lingua galega e literatura ....... "), true},
    {QStringLiteral("Lingua estranxeira ............... "), true},
    {QStringLiteral("Matemáticas ...................... "), true},
    {QStringLiteral("Tecnoloxía ......................... "), true},
    {QStringLiteral("*2ª Lingua estranxeira .......... "), false},
    {QStringLiteral("Música ............................... "), true},
    {QStringLiteral("* Obradoiro de matemáticas ........ "), false},
    {QStringLiteral("* Obradoiro de comunicación oral .. "), false},
    {QStringLiteral("* Ciencias medioambientais e da saúde "), false},
    {QStringLiteral("* Cultura clásica ................... "), false},
    {QStringLiteral("* Iniciación profesional electric. e electr."), false},
    {QStringLiteral("* Técnicas de expresión escrita .......... "), false},
    {QStringLiteral("* Iniciación profesional marítima ........ "), false},
    {QStringLiteral("* Iniciación profesional á mecánica ...... "), false},
    {QStringLiteral("* Iniciación á tecnoloxía informática .... "), false},
    {QStringLiteral("* Física e química ....................... "), false},
    {QStringLiteral("* Bioloxía e xeoloxía .................... "), false},
}};
// First-year bacharelato labels for rows 1..24. Index 0 is unused.
const std::array<QString, 25> kPrimero = {
    QString(),
    QStringLiteral("Educación Física   "),
    QStringLiteral("Filosofía         "),
    QStringLiteral("Lingua Galega e Literatura"),
    QStringLiteral("Lingua Castelá e Literatura"),
    QStringLiteral("Lingua Estranxeira I"),
    QStringLiteral("Bioloxía e Xeoloxía"),
    QStringLiteral("Física e Química   "),
    QStringLiteral("Matemáticas        "),
    QStringLiteral("Tecnoloxía Industrial I"),
    QStringLiteral("Historia do mundo contemporaneo"),
    QStringLiteral("Latín I            "),
    QStringLiteral("Grego              "),
    QStringLiteral("Matemáticas aplic. ás CC.SS.I"),
    QStringLiteral("Economía           "),
    QStringLiteral("Debuxo Artístico I"),
    QStringLiteral("Debuxo Técnico     "),
    QStringLiteral("Volume             "),
    QStringLiteral("2ª Lingua Estranxeira I"),
    QStringLiteral("Música I           "),
    QStringLiteral("Literatura Universal"),
    QStringLiteral("Ética e Filosofía do dereito"),
    QStringLiteral("Taller Artístico I "),
    QStringLiteral("Xeometría da Arte  "),
    QStringLiteral("Relixión/Actividades de estudio"),
};
// Second-year labels for rows 1..36. Index 24 is empty and paginaBachillerato skips that row
// outright. The second column therefore has a gap at that row, while the first column still prints
// its 24th subject there.
const std::array<QString, 37> kSegundo = {
    QString(),
    QStringLiteral("Historia         "),
    QStringLiteral("Lingua Galega e Literatura"),
    QStringLiteral("Lingua Castelá e Literatura"),
    QStringLiteral("Lingua Estranxeira II"),
    QStringLiteral("CC.Terra e Medio Ambiente"),
    QStringLiteral("Química          "),
    QStringLiteral("Bioloxía         "),
    QStringLiteral("Física           "),
    QStringLiteral("Matemáticas II   "),
    QStringLiteral("Debuxo Técnico  "),
    QStringLiteral("Tecnoloxía Industrial II"),
    QStringLiteral("Electrotecnia    "),
    QStringLiteral("Mecánica         "),
    QStringLiteral("Latín II         "),
    QStringLiteral("Hª da Filosofía  "),
    QStringLiteral("Hª da Arte       "),
    QStringLiteral("Matemáticas aplic. ás CC.SS II"),
    QStringLiteral("Xeografía        "),
    QStringLiteral("Economía e Organización de empresas"),
    QStringLiteral("Debuxo Artístico II"),
    QStringLiteral("Imaxe            "),
    QStringLiteral("Fund. Deseño    "),
    QStringLiteral("Técnicas de expr.Graf-Plást."),
    QString() /* line 24 stays empty */,
    QStringLiteral("2ª Lingua estranxeira II"),
    QStringLiteral("Música II            "),
    QStringLiteral("Fª da Ciencia e da Tecnoloxía"),
    QStringLiteral("Grego II             "),
    QStringLiteral("Hª e Xeo. de Brenia "),
    QStringLiteral("Int. ás CC.Polít-Sociolox."),
    QStringLiteral("Literatura Galega s.XX"),
    QStringLiteral("Literaturas Hispánicas"),
    QStringLiteral("Métodos Estatísticos e Numéricos"),
    QStringLiteral("Taller Artístico II  "),
    QStringLiteral("Volume II            "),
    QStringLiteral("Xeoloxía             "),
};
// One text at (x, y) in the given font.
void en(print::Printer &p, int x, int y, double puntos, bool negrita, bool subrayado, const QString &texto) {
    // All three font attributes are set on every call. A bold or underlined heading therefore
    // never carries over to the next text, and no page function depends on the font left by the
    // one before.
    p.setFontSize(puntos);
    p.setBold(negrita);
    p.setUnderline(subrayado);
    Imprimir_En(p, x, y, 0, texto);
}

// First page, printed under the header the caller has already printed. Labels are bold at x 25 or
// 100 and their blanks plain at x 70 or 135. Rows mostly step by 5, with a gap of 10 after the
// names row and before the questionnaire date.
void paginaAlumno(print::Printer &p) {
    en(p, 60, 10, 14, true, true, QStringLiteral("DATOS DO ALUMNO"));
    en(p, 14, 24, 10, true, true, QStringLiteral("Datos do alumno e data do cuestionario"));
    // Underscore runs of fixed length, each sized for its field. The date blank keeps its slashes,
    // so only the digits are written in by hand.
    const QString b15(15, QLatin1Char('_')), b20(20, QLatin1Char('_')), b8(8, QLatin1Char('_')),
        b28(28, QLatin1Char('_')), fecha = QStringLiteral("__/__/____");
    // Both helpers bind p by reference and differ only in weight: bold for labels, regular for
    // blanks.
    auto rotulo = [&](int x, int y, const QString &t) { en(p, x, y, 10, true, false, t); };
    auto blanco = [&](int x, int y, const QString &t) { en(p, x, y, 10, false, false, t); };
    rotulo(25, 34, QStringLiteral("DNI ............................... "));
    blanco(70, 34, b15);
    rotulo(25, 39, QStringLiteral("Código do alumno ...... "));
    blanco(70, 39, b15);
    rotulo(25, 44, QStringLiteral("Apelidos e Nome ........ "));
    blanco(70, 44, b20);
    // The names row has three 20-character blanks, at x 70, 100 and 133, with a comma printed at
    // 130 before the last one.
    blanco(100, 44, b20);
    blanco(130, 44, QStringLiteral(" , "));
    blanco(133, 44, b20);
    rotulo(25, 54, QStringLiteral("Data Nacemento ............ "));
    blanco(70, 54, fecha);
    rotulo(100, 54, QStringLiteral("Idade actual ........... "));
    blanco(135, 54, b8);
    rotulo(25, 59, QStringLiteral("Código do Centro .......... "));
    blanco(70, 59, b8);
    rotulo(100, 59, QStringLiteral("Nome do Centro .... "));
    blanco(135, 59, b28);
    rotulo(25, 64, QStringLiteral("Curso .............................. "));
    blanco(70, 64, b8);
    rotulo(100, 64, QStringLiteral("Grupo ..................... "));
    blanco(135, 64, b8);
    rotulo(25, 69, QStringLiteral("Modalidade ....................... "));
    blanco(70, 69, b8);
    rotulo(100, 69, QStringLiteral("Opción .................... "));
    blanco(135, 69, b8);
    rotulo(25, 79, QStringLiteral("Data do cuestionario ....."));
    blanco(70, 79, fecha);
}

// Draws aptitude block k with its heading at y: five item rows 7 apart, each with a blank at x
// 150, then a Total row at y + 42. For k = 1 at y = 54, the items fall at 61..89 and the total at
// 96. Blocks are laid 56 apart, so the next one starts at 110.
void bloqueAptitud(print::Printer &p, int k, int y) {
    en(p, 12, y, 12, true, false, bloques()[k].cabecera);
    // items is read at indices 1..5, so each block from bloques() must carry five items starting
    // at index 1.
    for (int i = 1; i <= 5; ++i) {
        en(p, 16, y + 7 * i, 10, true, false, bloques()[k].items[i]);
        en(p, 150, y + 7 * i, 10, true, false, kBlanco);
    }
    en(p, 135, y + 42, 10, true, false, QStringLiteral("Total  : "));
    en(p, 150, y + 42, 10, true, false, kBlanco);
}

void paginaEscala(print::Printer &p) {
    en(p, 55, 10, 14, true, true, QStringLiteral("ESCALA DE APTITUDES"));
    en(p, 14, 20, 8, true, false,
       QStringLiteral(
           "Coloca o número que consideres para valorar cada aptitude ou habilidade que se expresa, "
           "procurando o máximo de sinceridade"));
    en(p, 12, 25, 8, true, false, QStringLiteral("e segundo a seguinte escala"));
    en(p, 40, 32, 8, true, false,
       QStringLiteral(
           "1  Moi Pouco          2  Algo          3  Regular          4 Bastante          5  Moi ben"));
    en(p, 14, 39, 8, false, false,
       QStringLiteral(
           "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de cada "
           "aptitude"));
    en(p, 14, 44, 8, false, false,
       QStringLiteral(
           "* Por ordenador: Introduce os números que desexes. O programa encargarase das operacións"));
    // Blocks 1..4 go at y 54, 110, 166 and 222, below the instructions.
    for (int k = 1; k <= 4; ++k)
        bloqueAptitud(p, k, 54 + 56 * (k - 1));
}

void paginaEscala2(print::Printer &p) {
    // Blocks 5..8 start at the top of the next page, at y 10, 66, 122 and 178. The instructions
    // are not repeated.
    for (int k = 5; k <= 8; ++k)
        bloqueAptitud(p, k, 10 + 56 * (k - 5));
}

void paginaPuntuacionAptitudes(print::Printer &p) {
    en(p, 12, 8, 12, true, true, QStringLiteral("Puntuacións por aptitude"));
    // Eight rows from y 15 to 64, each with its label at x 12 and a blank at x 110.
    for (int k = 1; k <= 8; ++k) {
        en(p, 12, 15 + 7 * (k - 1), 10, true, false, kFilasPuntuacion[k]);
        en(p, 110, 15 + 7 * (k - 1), 10, true, false, kBlanco);
    }
}

void paginaESO(print::Printer &p) {
    en(p, 60, 10, 14, true, true, QStringLiteral("HISTORIAL ACADÉMICO"));
    en(p, 26, 20, 12, false, false,
       QStringLiteral("Notas medias do primeiro ciclo (2º ESO), 3º e 4º da ESO nalgunhas áreas "));
    en(p, 14, 25, 8, false, false,
       QStringLiteral(
           "*Elixe a optativa que cursaches.Non cubras casiñas de materias ou asignaturas non cursadas "
           "xa que invalidarían a proba."));
    en(p, 80, 32, 10, true, true, QStringLiteral("1º ciclo-2º ESO"));
    en(p, 110, 32, 10, true, true, QStringLiteral("3º ESO"));
    en(p, 130, 32, 10, true, true, QStringLiteral("4º ESO"));
    en(p, 160, 32, 10, true, true, QStringLiteral("Nota Media"));
    // 22 subject rows from y 37 to 142. Each has four grade blanks under the four column headings
    // set at y 32.
    for (int k = 1; k <= 22; ++k) {
        const int y = 32 + 5 * k;
        en(p, 14, y, 10, kFilasESO[k].negrita, false, kFilasESO[k].etiqueta);
        for (int x : {92, 115, 135, 168})
            en(p, x, y, 10, false, false, kNota);
    }
    // Explanatory notes at y 147..162 in 7-point type, between the subject table and the area
    // rule.
    const QString notas[] = {
        QStringLiteral(
            " O programa pasa a nota media de cada materia á táboa seguinte calculando a puntuación en "
            "cada área que cremos relacionada."),
        QStringLiteral(" Soamente sinalámo-las optativas máis habituais."),
        QStringLiteral(
            " O/a orientador/a ou titor/a terá en conta tamén as actividades complementarias do alumno "
            "que non aparecen nos datos académicos."),
        QStringLiteral(
            " P.e : se o alumno estudia no conservatorio, desenvolve deporte de competición ou ten unha "
            "determinada afección que realiza ben ou moi ben."),
    };
    for (int i = 0; i < 4; ++i)
        en(p, 14, 147 + 5 * i, 7, false, false, notas[i]);
    // The rule at y 169 separates the subjects from the area table, whose rows start at 174.
    p.line(14, 169, 190, 169);
    // This is a function-local static, so rotulos builds the label array once, on the first blank
    // copy, and every later copy reuses it. Index 0 is unused, matching the 1..12 loop.
    static const std::array<QString, kNumAreas + 1> areas = rotulos(&RotulosArea::historial);
    // Twelve area rows 7 apart, at y 174..251. This leaves room for the two-line footnote at 258
    // and 263.
    for (int a = 1; a <= 12; ++a) {
        en(p, 14, 167 + 7 * a, 12, true, false, areas[a]);
        en(p, 100, 167 + 7 * a, 12, true, false, kBlanco);
    }
    en(p, 14, 258, 8, false, false,
       QStringLiteral(
           " As puntuacións correspondentes ás optativas pesan soamente nalgunhas áreas. Nembargantes, a "
           "In. Informática ou a Segunda "));
    en(p, 14, 263, 8, false, false,
       QStringLiteral("Lingua Estranxeira teñen un importante peso na maioría dos campos profesionais"));
}

void paginaBachillerato(print::Printer &p) {
    en(p, 75, 10, 14, true, true, QStringLiteral("HISTORIAL ACADÉMICO"));
    en(p, 75, 20, 12, false, false, QStringLiteral("CUALIFICACIÓNS DO BACHARELATO"));
    // The year headings are padded with spaces on both sides and printed underlined, which widens
    // each underlined run across its column.
    en(p, 12, 30, 12, true, true,
       QString(28, QLatin1Char(' ')) + QStringLiteral("1º Bacharelato") + QString(30, QLatin1Char(' ')));
    en(p, 110, 30, 12, true, true,
       QString(26, QLatin1Char(' ')) + QStringLiteral("2º Bacharelato") + QString(30, QLatin1Char(' ')));
    // One pass draws both columns row by row at y = 30 + 5r. The first-year part runs before the
    // check for row 24, so at r = 24 (y 150) only the first column prints. Rows 25..36 then
    // continue the second column alone, down to y 210.
    for (int r = 1; r <= 36; ++r) {
        const int y = 30 + 5 * r;
        if (r <= 24) {
            en(p, 12, y, 9, false, false, kPrimero[r]);
            en(p, 90, y, 9, false, false, kBlanco);
        }
        if (r == 24) // the second-year line 24 stays empty
            continue;
        en(p, 110, y, 9, false, false, kSegundo[r]);
        en(p, 180, y, 9, false, false, kBlanco);
    }
    // Rule at y 224, below the last subject row at 210.
    p.line(14, 224, 190, 224);
    static const std::array<QString, kNumAreas + 1> areas = rotulos(&RotulosArea::historialBachi);
    // Seven rows from y 229. The left column holds areas 1..7, and the right column holds areas
    // 8..12 on rows 1..5. So i = 5 pairs area 5 with area 12, and rows 6 and 7 have only the left
    // column.
    for (int i = 1; i <= 7; ++i) {
        const int y = 222 + 7 * i;
        en(p, 12, y, 12, true, false, areas[i]);
        en(p, 90, y, 12, true, false, kBlanco);
        if (i <= 5) {
            en(p, 110, y, 12, true, false, areas[i + 7]);
            en(p, 180, y, 12, true, false, kBlanco);
        }
    }
}

// The heading is padded with 40 spaces while underlined. The table lists the twelve areas without
// their numbers, because etiquetaArea strips the text up to the first space, and gives three
// blanks per row.
void paginaIntegracionAcademica(print::Printer &p) {
    en(p, 12, 10, 12, true, true,
       QStringLiteral("Integración de autoavaliacións de Aptitudes - Rendemento académico") +
           QString(40, QLatin1Char(' ')));
    en(p, 12, 17, 12, true, true, QStringLiteral("Áreas ou Campos Profesionais     "));
    en(p, 105, 17, 12, true, true, QStringLiteral("Aptitudes"));
    en(p, 135, 17, 12, true, true, QStringLiteral("Rendemento"));
    en(p, 170, 17, 12, true, true, QStringLiteral("Media"));
    for (int a = 1; a <= 12; ++a) {
        const int y = 17 + 7 * a;
        en(p, 12, y, 10, true, false, etiquetaArea(a));
        for (int x : {110, 140, 170})
            en(p, x, y, 10, true, false, kBlanco);
    }
}

void paginaResultadosIntereses(print::Printer &p) {
    en(p, 12, 10, 12, true, true, QStringLiteral("Resultados cuestionario Intereses Profesionais"));
    // Twelve rows from y 24 to 101, with one blank each.
    for (int k = 1; k <= 12; ++k) {
        en(p, 12, 24 + 7 * (k - 1), 10, true, false, etiquetaArea(k));
        en(p, 110, 24 + 7 * (k - 1), 10, true, false, kBlanco);
    }
}

// Last page: a name line at the top, the four-column table from y 45 to 122, and an Observacións
// heading at 172 with free space below it.
void paginaResultadosGlobales(print::Printer &p) {
    en(p, 12, 10, 12, true, false, QStringLiteral("NOME :"));
    en(p, 12, 31, 12, true, true,
       QStringLiteral("Integración de autoavaliacións de Aptitudes - Rendemento - Intereses"));
    en(p, 12, 38, 12, true, true, QStringLiteral("Áreas ou Campos Profesionais     "));
    en(p, 90, 38, 12, true, true, QStringLiteral("Aptitudes"));
    en(p, 115, 38, 12, true, true, QStringLiteral("Rendemento"));
    en(p, 145, 38, 12, true, true, QStringLiteral("Intereses"));
    en(p, 175, 38, 12, true, true, QStringLiteral("Med. Total"));
    for (int k = 1; k <= 12; ++k) {
        const int y = 45 + 7 * (k - 1);
        en(p, 12, y, 10, true, false, etiquetaArea(k));
        for (int x : {95, 120, 150, 180})
            en(p, x, y, 10, true, false, kBlanco);
    }
    en(p, 80, 172, 12, true, false, QStringLiteral("Observacións"));
}

} // namespace

// The first page already exists on entry, so only its header and the student page are printed
// before the lambda takes over. For each remaining page, pagina opens the page, prints the header
// and then the body, in that order.
void Imprimir_Cuestionario_Vacio(print::Printer &p, const Cabecera &cabecera) {
    cabecera.imprimir(p);
    paginaAlumno(p);
    auto pagina = [&](void (*imprimir)(print::Printer &)) {
        p.newPage();
        cabecera.imprimir(p);
        imprimir(p);
    };
    pagina(paginaEscala);
    pagina(paginaEscala2);
    pagina(paginaPuntuacionAptitudes);
    pagina(paginaESO);
    pagina(paginaBachillerato);
    pagina(paginaIntegracionAcademica);
    // The interests questions are printed outside pagina because Imprimir_Preguntas_Intereses also
    // takes the header, the blank question texts and an answer callback, which the plain
    // page-function pointer cannot carry. The callback returns kBlanco whatever the index, so
    // every answer slot stays blank.
    p.newPage();
    cabecera.imprimir(p);
    Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntasBaleiro(), [](int) { return kBlanco; });
    pagina(paginaResultadosIntereses);
    pagina(paginaResultadosGlobales);
}

int Imprimir_Copias_Vacio(int copias, const Cabecera &cabecera) {
    // Zero or negative counts print nothing and open no job.
    if (copias <= 0)
        return 0;
    // When imprimeEnPdf holds, all copies share one job, so success is all or nothing: the result
    // is copias if the job succeeds and 0 otherwise.
    if (imprimeEnPdf()) {
        // The copies one after the other in one file, each begun as a job of its own begins.
        const bool impreso = imprimirTrabajo([&](print::Printer &p) {
            for (int c = 1; c <= copias; ++c) {
                // From the second copy on, a page is opened, the current position is reset to 0,0
                // and the printer is re-initialised. This way every copy starts from the same
                // state the first one had in its new job.
                if (c > 1) {
                    p.newPage();
                    p.setCurrentX(0);
                    p.setCurrentY(0);
                    Iniciar_Impresora(p);
                }
                Imprimir_Cuestionario_Vacio(p, cabecera);
            }
        });
        return impreso ? copias : 0;
    }
    // One job per copy. On the first failure the remaining copies are dropped, and the count of
    // copies already finished is returned. For copias = 3 with the second job failing, the result
    // is 1.
    for (int c = 1; c <= copias; ++c)
        if (!imprimirTrabajo([&](print::Printer &p) { Imprimir_Cuestionario_Vacio(p, cabecera); }))
            return c - 1;
    return copias;
}

} // namespace lumven::informes
