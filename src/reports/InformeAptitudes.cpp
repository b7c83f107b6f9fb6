/*
 * Prints the aptitude section through one Hoja, which carries the cursor y, the font state and the
 * page breaks: two scale pages with each aptitude's statements, answers and Total, a scores page
 * with a bar chart, and an areas page with a line chart. textosAptitudes turns the stored answers
 * into the grid's texts, totals and scores. The step report takes those texts from the screen,
 * while the reprint recomputes them from the questionnaire and uses the Ultimo fill for its
 * wording variants. The pages must go in the order scale, scores, areas, because each later page
 * opens its own page after the earlier content.
 */
#include "reports/InformeAptitudes.h"

#include "model/Cuestionario.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "print/Impresion.h"
#include "print/Printer.h"
#include "reports/EtiquetasAreas.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/Rellenos.h"

#include <memory>

namespace lumven::informes {

// Entry 0 and each block's item 0 stay empty, so the 1-based k (1..8) and i (1..5) of the printing
// loops index the table directly. The static local is built on the first call and shared
// afterwards.
const std::array<Bloque, 9> &bloques() {
    static const std::array<Bloque, 9> b = {{
        {},
        {QStringLiteral("1.- Habilidades manuais ou mecánicas."),
         {QString(), QStringLiteral("a. Amaño electrodomésticos ou xoguetes"),
          QStringLiteral("b. Compoño algo desmontado en pezas"),
          QStringLiteral("c. Fago obxectos coa axuda de ferramentas"),
          QStringLiteral("d. Poño en funcionamento radios, televisións, etc"),
          QStringLiteral("e. Fago traballos de bricolaxe")}},
        {QStringLiteral("2.- Aptitude espacial."),
         {QString(), QStringLiteral("a. Oriéntome ben en cidades e lugares descoñecidos"),
          QStringLiteral("b. Entendo claramente planos de edificios"),
          QStringLiteral("c. Resolvo labirintos con rapidez"),
          QStringLiteral("d. Oriéntome doadamente nos mapas"),
          QStringLiteral("e. Represento mentalmente obxectos en varias posicións")}},
        {QStringLiteral("3.- Aptitudes verbais."),
         {QString(), QStringLiteral("a. Atopo facilmente as palabras para o que quero dicir"),
          QStringLiteral("b. Comprendo a maioría dos textos que leo"),
          QStringLiteral("c. Considérome un bo lector"),
          QStringLiteral("d. Teño facilidade para redactar escritos"),
          QStringLiteral("e. Expreso claramente as miñas ideas diante dos demais")}},
        {QStringLiteral("4.- Habilidades para o cálculo."),
         {QString(), QStringLiteral("a. Calculo mentalmente con exactitude e rapidez"),
          QStringLiteral("b. Realizo operacións matemáticas sen cometer erros"),
          QStringLiteral("c. Resolvo con facilidade problemas matemáticos"),
          QStringLiteral("d. Aplico mentalmente o cálculo a situacións cotiás"),
          QStringLiteral("e. Utilizo axeitadamente fórmulas matemáticas")}},
        {QStringLiteral("5.-Razoamento."),
         {QString(), QStringLiteral("a.Distingo semellanzas e diferencias entre conceptos"),
          QStringLiteral("b. Son capaz de razoa-las miñas decisións"),
          QStringLiteral("c. Comprendo as demostracións en matemáticas e física"),
          QStringLiteral("d. Resolvo con facilidade series de números ou letras"),
          QStringLiteral("e. Procuro busca-la explicación e as causas dos feitos")}},
        {QStringLiteral("6.- Capacidade para a memorización."),
         {QString(), QStringLiteral("a. Con frecuencia recoñezo a persoas que só vin unha vez"),
          QStringLiteral("b. Teño facilidade para rete-la maioría dos datos dun texto"),
          QStringLiteral("c. Gravo ben esquemas ou resumos que fago no estudio"),
          QStringLiteral("d. Nos exames, non teño dificultade para lembra-lo estudiado"),
          QStringLiteral("e. Reteño ben datas, números, detalles de películas")}},
        {QStringLiteral("7.- Aptitude artística."),
         {QString(), QStringLiteral("a. Interpreto ben o meu papel nunha obra de teatro"),
          QStringLiteral("b. Son orixinal e creativo nos traballos que fago"),
          QStringLiteral("c. As persoas admiran os meus debuxos ou realizacións artísticas"),
          QStringLiteral("d. Dánseme ben as manualidades"),
          QStringLiteral("e. Teño facilidade para a música")}},
        {QStringLiteral("8.- Habilidades sociais."),
         {QString(), QStringLiteral("a. Relaciónome cos demais e procuro coñecer novas persoas"),
          QStringLiteral("b. Pregunto o que non comprendo e pido axuda cando a preciso"),
          QStringLiteral("c. Teño facilidade para falar en público"),
          QStringLiteral("d. Con frecuencia animo a xente que está triste ou deprimida"),
          QStringLiteral("e. Utilizo bos argumentos para solucionar situacións conflictivas")}},
    }};
    return b;
}

namespace {

// Only block 1's heading changes in the reprint, where it loses its final full stop; every other
// heading comes from the table.
QString cabecera(int k, Relleno r) {
    if (k == 1 && r == Relleno::Ultimo)
        return QStringLiteral("1.- Habilidades manuais ou mecánicas");
    return bloques()[k].cabecera;
}

// Only statement c of block 5 differs in the reprint, with its subjects capitalised; all other
// statements come from the table.
QString item(int k, int i, Relleno r) {
    if (k == 5 && i == 3 && r == Relleno::Ultimo)
        return QStringLiteral("c. Comprendo as demostracións en Matemáticas e Física");
    return bloques()[k].items[i];
}

// One aptitude block from the current line: heading, five statements with their answers, Total.
void bloque(Hoja &h, int k, const TCuestionario &c, const TextosAptitudes &t, Relleno r) {
    // Bold is switched on here and never off inside the block, so the heading and the five
    // statements all print bold.
    h.tamano(12);
    h.negrita(true);
    h.en(h.margen, h.saltoLinea, cabecera(k, r));
    h.tamano(10);
    for (int i = 1; i <= kItemsPorAptitud; ++i) {
        h.en(16, 0, item(k, i, r));
        // The step fill prints the stored answer as a number whatever its value. The reprint
        // prints the grid text, which is empty for any value outside 0..5.
        if (r == Relleno::Paso)
            h.numero(150, c.gRespuestasAptitudes.Puntos[k][i]);
        else
            h.texto(150, t.respuestas[k][i]);
        h.y += h.saltoLinea;
    }
    // The Total value shares column 150 with the answers, and two line heights then separate this
    // block from the next.
    h.en(135, 0, QStringLiteral("Total  : "));
    h.texto(150, t.totales[k]);
    h.y += 2 * h.saltoLinea;
}

// Indexed 1..8 like the blocks. Entry 4 is left blank because etiquetaPuntuacion supplies its name
// per fill.
const QString kEtiquetasPuntuacions[9] = {
    QString(),
    QStringLiteral("Habilidades manuais e/ou mecánicas"),
    QStringLiteral("Aptitude espacial"),
    QStringLiteral("Aptitudes verbais"),
    QString(), // the fourth differs by fill
    QStringLiteral("Razoamento"),
    QStringLiteral("Capacidade para a memorización"),
    QStringLiteral("Aptitude artística"),
    QStringLiteral("Habilidades sociais"),
};

// Row k of the scores page: numbered 1..8 in the step print, 8 down to 1 in the reprint.
QString etiquetaPuntuacion(int k, Relleno r) {
    // The names keep their order and only the numbers change: in the reprint, k = 1 gives
    // "8.Habilidades manuais e/ou mecánicas" and k = 8 gives "1.Habilidades sociais".
    const int numero = r == Relleno::Paso ? k : 9 - k;
    QString nombre = kEtiquetasPuntuacions[k];
    if (k == 4)
        nombre = r == Relleno::Paso ? QStringLiteral("Habilidade para o cálculo")
                                    : QStringLiteral("Habilidades para o cálculo");
    return QString::number(numero) + QLatin1Char('.') + nombre;
}

} // namespace

// For each aptitude, answers from 0 to 5 become text and are added to the total; any other value
// leaves its text empty and adds nothing. The score is total / 5.0 * 2. For example, answers 3, 4,
// 2, 5, 1 total 15 and score 6, so the maximum total of 25 scores 10. The 5.0 keeps the division
// floating, so a total of 12 scores 4.8 rather than 4.
TextosAptitudes textosAptitudes(const TCuestionario &c) {
    TextosAptitudes t;
    for (int k = 1; k <= kNumAptitudes; ++k) {
        int total = 0;
        for (int i = 1; i <= kItemsPorAptitud; ++i) {
            const int v = c.gRespuestasAptitudes.Puntos[k][i];
            if (v >= 0 && v <= 5) {
                t.respuestas[k][i] = QString::number(v);
                total += v;
            }
        }
        t.totales[k] = QString::number(total);
        t.puntuaciones[k] = Formatear_Numero(total / 5.0 * 2);
    }
    return t;
}

// The first page holds the title, the instructions and blocks 1 to 4. The second page repeats the
// header and holds blocks 5 to 8. The two fills differ only in the instruction punctuation and the
// heading and statement variants.
void Imprimir_Escala_Aptitudes(Hoja &h, const TCuestionario &c, const TextosAptitudes &t, Relleno r) {
    const bool ultimo = r == Relleno::Ultimo;
    h.estado(10);
    h.cabecera();
    h.fuente(14, true, true);
    h.en(60, 2 * h.saltoTexto, QStringLiteral("ESCALA DE APTITUDES"));
    h.tamano(8);
    h.subrayado(false);
    h.en(14, h.saltoTexto,
         QStringLiteral(
             "Coloca o número que consideres para valorar cada aptitude ou habilidade que se expresa, "
             "procurando o máximo de sinceridade"));
    h.en(h.margen, h.saltoLinea, QStringLiteral("e segundo a seguinte escala"));
    h.en(40, h.saltoLinea,
         QStringLiteral(
             "1  Moi Pouco          2  Algo          3  Regular          4 Bastante          5  Moi ben"));
    // The instruction lines print without bold. Each call to bloque turns bold back on for its
    // heading.
    h.negrita(false);
    h.en(14, h.saltoTexto,
         ultimo ? QStringLiteral(
                      "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de "
                      "cada aptitud.")
                : QStringLiteral(
                      "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de "
                      "cada aptitude"));
    h.en(14, 2 * h.saltoTexto,
         ultimo
             ? QStringLiteral("* Por ordenador: Introduce os números que desexes. O programa encargarase das "
                              "operacións.")
             : QStringLiteral("* Por ordenador: Introduce os números que desexes. O programa encargarase das "
                              "operacións"));
    for (int k = 1; k <= 4; ++k)
        bloque(h, k, c, t, r);

    h.nuevaPagina();
    h.estado(10);
    h.cabecera();
    for (int k = 5; k <= 8; ++k)
        bloque(h, k, c, t, r);
}

// Each row is a numbered label with the score text at x 110, taken from t and not recomputed. The
// chart follows below the rows.
void Imprimir_Puntuacions_Aptitudes(Hoja &h, const TCuestionario &c, const TextosAptitudes &t, Relleno r) {
    const bool ultimo = r == Relleno::Ultimo;
    h.nuevaPagina();
    h.estado(ultimo ? 8 : 14);
    h.cabecera();
    h.fuente(12, true, true);
    h.en(h.margen, h.saltoLinea, QStringLiteral("Puntuacións por aptitude"));
    h.tamano(10);
    h.subrayado(false);
    for (int k = 1; k <= kNumAptitudes; ++k) {
        h.en(h.margen, 0, etiquetaPuntuacion(k, r));
        h.texto(110, t.puntuaciones[k]);
        // The last row advances 20 instead of one line height, leaving room above the chart
        // caption.
        h.y += k < kNumAptitudes ? h.saltoLinea : 20;
    }
    // The chart object lives only for this page. It is filled from the questionnaire and its image
    // is drawn before the unique_ptr releases it at the end of the function.
    const std::unique_ptr<chart::GraficoBarras> grafico(chart::crearGraficoAptitudes());
    Dibujar_Grafico_Aptitudes(*grafico, c);
    h.tamano(12);
    h.subrayado(true);
    // The caption goes through Imprimir_En with a local copy of the cursor, so its advance never
    // moves h.y. The picture is then placed at h.y + 20, 10 below the caption's row.
    int yTitulo = h.y + 10;
    Imprimir_En(h.p, ultimo ? 70 : 62, yTitulo, h.saltoTexto,
                ultimo ? QStringLiteral("  Gráfico : as miñas aptitudes  ")
                       : QStringLiteral("  Gráfico : Resultados cuestionario aptitudes "));
    h.imagen(grafico->imagen(), ultimo ? 10 : 8, h.y + 20);
}

// This page is the same in both fills and has no Relleno parameter. It prints each area's stored
// aptitude points as a number, not a text from the grid.
void Imprimir_Areas_Aptitudes(Hoja &h, const TCuestionario &c) {
    h.nuevaPagina();
    h.estado(10);
    h.cabecera();
    h.fuente(12, true, true);
    h.en(h.margen, h.saltoLinea, QStringLiteral("Integración de autoavaliacións de aptitudes"));
    h.y += h.saltoLinea;
    h.en(h.margen, 0, QStringLiteral("Áreas ou campos profesionais"));
    // The "Aptitudes" heading lands on the same row as the areas heading because that call
    // advances 0. This call then moves down one line.
    h.en(h.margen + 90, h.saltoLinea, QStringLiteral("Aptitudes"));
    h.tamano(10);
    h.subrayado(false);
    for (int k = 1; k <= kNumAreas; ++k) {
        h.en(h.margen, 0, etiquetaAreaNumerada(k));
        h.numero(110, c.gPuntosAptitudes.Puntos[k]);
        h.y += k < kNumAreas ? h.saltoLinea : 20;
    }
    const std::unique_ptr<chart::GraficoLineas> grafico(chart::crearGraficoAptitudesAreas());
    Dibujar_Grafico_Aptitudes_Areas(*grafico, c);
    h.tamano(12);
    h.subrayado(true);
    h.en(60, h.saltoTexto, QStringLiteral("  Gráfico : Relación Aptitudes - Áreas  "));
    // The picture is placed at the cursor, which the caption above has already moved down.
    h.imagen(grafico->imagen(), 40, h.y);
    h.subrayado(false);
}

// There is no page break first, since the job has just been opened. The grid texts come from the
// screen while the step fill's answers come from c, so the printed totals and scores are the ones
// on screen.
void Imprimir_Informe_Aptitudes(print::Printer &p, const TCuestionario &c, const TextosAptitudes &pantalla) {
    Hoja h(p, c.gCentro, c.gFecha);
    Imprimir_Escala_Aptitudes(h, c, pantalla, Relleno::Paso);
    Imprimir_Puntuacions_Aptitudes(h, c, pantalla, Relleno::Paso);
    Imprimir_Areas_Aptitudes(h, c);
}

// The texts are recomputed from c. The page break comes first because this section follows other
// sections in the same open job.
void Imprimir_Ult_Aptitudes(print::Printer &p, const TCuestionario &c) {
    Hoja h(p, c.gCentro, c.gFecha);
    const TextosAptitudes t = textosAptitudes(c);
    h.nuevaPagina();
    Imprimir_Escala_Aptitudes(h, c, t, Relleno::Ultimo);
    Imprimir_Puntuacions_Aptitudes(h, c, t, Relleno::Ultimo);
    Imprimir_Areas_Aptitudes(h, c);
}

} // namespace lumven::informes
