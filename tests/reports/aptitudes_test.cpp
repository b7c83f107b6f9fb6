// The aptitude pages: the whole step job as data, and where the reprint's fill differs.
#include "support/Informes.h"

#include "print/Printer.h"
#include "reports/InformeAptitudes.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/Rellenos.h"

#include <memory>

using namespace lumven;
using namespace lumven::test;
using informes::Relleno;

namespace {

// Index 0 is empty so that index k is aptitude k, from 1 to 8.
const char *const kCabeceras[9] = {
    "",
    "1.- Habilidades manuais ou mecánicas.",
    "2.- Aptitude espacial.",
    "3.- Aptitudes verbais.",
    "4.- Habilidades para o cálculo.",
    "5.-Razoamento.",
    "6.- Capacidade para a memorización.",
    "7.- Aptitude artística.",
    "8.- Habilidades sociais.",
};

// Row k holds aptitude k's five items; item i is at [k][i - 1].
const char *const kItems[9][5] = {
    {},
    {"a. Amaño electrodomésticos ou xoguetes", "b. Compoño algo desmontado en pezas",
     "c. Fago obxectos coa axuda de ferramentas", "d. Poño en funcionamento radios, televisións, etc",
     "e. Fago traballos de bricolaxe"},
    {"a. Oriéntome ben en cidades e lugares descoñecidos", "b. Entendo claramente planos de edificios",
     "c. Resolvo labirintos con rapidez", "d. Oriéntome doadamente nos mapas",
     "e. Represento mentalmente obxectos en varias posicións"},
    {"a. Atopo facilmente as palabras para o que quero dicir", "b. Comprendo a maioría dos textos que leo",
     "c. Considérome un bo lector", "d. Teño facilidade para redactar escritos",
     "e. Expreso claramente as miñas ideas diante dos demais"},
    {"a. Calculo mentalmente con exactitude e rapidez", "b. Realizo operacións matemáticas sen cometer erros",
     "c. Resolvo con facilidade problemas matemáticos", "d. Aplico mentalmente o cálculo a situacións cotiás",
     "e. Utilizo axeitadamente fórmulas matemáticas"},
    {"a.Distingo semellanzas e diferencias entre conceptos", "b. Son capaz de razoa-las miñas decisións",
     "c. Comprendo as demostracións en matemáticas e física",
     "d. Resolvo con facilidade series de números ou letras",
     "e. Procuro busca-la explicación e as causas dos feitos"},
    {"a. Con frecuencia recoñezo a persoas que só vin unha vez",
     "b. Teño facilidade para rete-la maioría dos datos dun texto",
     "c. Gravo ben esquemas ou resumos que fago no estudio",
     "d. Nos exames, non teño dificultade para lembra-lo estudiado",
     "e. Reteño ben datas, números, detalles de películas"},
    {"a. Interpreto ben o meu papel nunha obra de teatro",
     "b. Son orixinal e creativo nos traballos que fago",
     "c. As persoas admiran os meus debuxos ou realizacións artísticas", "d. Dánseme ben as manualidades",
     "e. Teño facilidade para a música"},
    {"a. Relaciónome cos demais e procuro coñecer novas persoas",
     "b. Pregunto o que non comprendo e pido axuda cando a preciso",
     "c. Teño facilidade para falar en público",
     "d. Con frecuencia animo a xente que está triste ou deprimida",
     "e. Utilizo bos argumentos para solucionar situacións conflictivas"},
};

// Labels of the step fill's scores page, indexed like kCabeceras.
const char *const kPuntuacions[9] = {
    "",
    "1.Habilidades manuais e/ou mecánicas",
    "2.Aptitude espacial",
    "3.Aptitudes verbais",
    "4.Habilidade para o cálculo",
    "5.Razoamento",
    "6.Capacidade para a memorización",
    "7.Aptitude artística",
    "8.Habilidades sociais",
};

// The twelve area names, indexed 1 to 12.
const char *const kAreas[13] = {
    "",
    "1 Medio ambiente - Agropecuario",
    "2 Artístico",
    "3 Biosanitario",
    "4 Científico - Experimental",
    "5 Científico - Técnico",
    "6 Económico - Administrativo",
    "7 Educativo",
    "8 Humanístico - Social e de servicios",
    "9 Lingüístico - Literario",
    "10 Mecánico - Técnico",
    "11 Militar e de seguridade",
    "12 Informática e novas tecnoloxías",
};

QString u(const char *s) {
    return QString::fromUtf8(s);
}

// The whole step job, text by text, for questionnaire `c` whose grid shows `t`.
std::vector<Linea> trabajoPaso(const TCuestionario &c, const informes::TextosAptitudes &t) {
    std::vector<Linea> e;
    const auto mas = [&e](std::vector<Linea> v) { e.insert(e.end(), v.begin(), v.end()); };
    const QString centro = c.gCentro, fecha = QStringLiteral("05/03/26");
    // The job's records begin with a one-space text at page 1's origin, before the header.
    e.push_back({1, 0, 0, " ", 10, false, false});
    mas(cabecera(1, centro, fecha));
    mas({{1, 60, 10, "ESCALA DE APTITUDES", 14, true, true},
         {1, 14, 20,
          u("Coloca o número que consideres para valorar cada aptitude ou habilidade que se expresa, "
            "procurando o "
            "máximo de sinceridade"),
          8, true, false},
         {1, 12, 25, "e segundo a seguinte escala", 8, true, false},
         {1, 40, 32,
          "1  Moi Pouco          2  Algo          3  Regular          4 Bastante          5  Moi ben", 8,
          true, false},
         {1, 14, 39,
          u("* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de cada "
            "aptitude"),
          8, false, false},
         {1, 14, 44,
          u("* Por ordenador: Introduce os números que desexes. O programa encargarase das operacións"), 8,
          false, false}});
    // Aptitudes 1 to 4 fill page 1 from y 54, and 5 to 8 fill page 2 from y 10, each block 56 mm
    // tall. For k = 2, y = 110: items at 117 to 145 and the Total at 152.
    for (int k = 1; k <= 8; ++k) {
        const int pagina = k <= 4 ? 1 : 2;
        if (k == 5)
            mas(cabecera(2, centro, fecha));
        const double y = (k <= 4 ? 54 : 10) + 56 * ((k - 1) % 4);
        e.push_back({pagina, 12, y, u(kCabeceras[k]), 12, true, false});
        for (int i = 1; i <= 5; ++i) {
            e.push_back({pagina, 16, y + 7 * i, u(kItems[k][i - 1]), 10, true, false});
            // Item i reads Puntos[k][i], so element 0 of each row is never printed.
            e.push_back({pagina, 150, y + 7 * i, print::formaNumero(c.gRespuestasAptitudes.Puntos[k][i]), 10,
                         true, false});
        }
        e.push_back({pagina, 135, y + 42, "Total  : ", 10, true, false});
        // The Total text comes from `t` exactly as given and is not recomputed from the answers.
        e.push_back({pagina, 150, y + 42, t.totales[k], 10, true, false});
    }
    mas(cabecera(3, centro, fecha));
    e.push_back({3, 12, 14, u("Puntuacións por aptitude"), 12, true, true});
    for (int k = 1; k <= 8; ++k) {
        // Eight score rows, 7 mm apart from y 21.
        e.push_back({3, 12, 21.0 + 7 * (k - 1), u(kPuntuacions[k]), 10, true, false});
        e.push_back({3, 110, 21.0 + 7 * (k - 1), t.puntuaciones[k], 10, true, false});
    }
    e.push_back({3, 62, 100, u("  Gráfico : Resultados cuestionario aptitudes "), 12, true, true});
    mas(cabecera(4, centro, fecha));
    e.push_back({4, 12, 10, u("Integración de autoavaliacións de aptitudes"), 12, true, true});
    e.push_back({4, 12, 24, u("Áreas ou campos profesionais"), 12, true, true});
    e.push_back({4, 102, 24, "Aptitudes", 12, true, true});
    for (int k = 1; k <= 12; ++k) {
        // Twelve area rows, 7 mm apart from y 31, each score written with formaNumero.
        e.push_back({4, 12, 31.0 + 7 * (k - 1), u(kAreas[k]), 10, true, false});
        e.push_back(
            {4, 110, 31.0 + 7 * (k - 1), print::formaNumero(c.gPuntosAptitudes.Puntos[k]), 10, true, false});
    }
    e.push_back({4, 60, 128, u("  Gráfico : Relación Aptitudes - Áreas  "), 12, true, true});
    return e;
}

class InformeAptitudes : public BaseInformes {
  protected:
    // The step fill takes the grid texts explicitly; the reprint below builds everything from `c`
    // alone.
    bool imprimirPaso(const TCuestionario &c, const informes::TextosAptitudes &t) {
        return informes::imprimirTrabajo(
            [&](print::Printer &p) { informes::Imprimir_Informe_Aptitudes(p, c, t); });
    }
    bool imprimirUltimo(const TCuestionario &c) {
        return informes::imprimirTrabajo([&](print::Printer &p) { informes::Imprimir_Ult_Aptitudes(p, c); });
    }
};

// One job of four pages whose text records match trabajoPaso exactly. Picture sizes are checked to
// within 0.2 mm.
TEST_F(InformeAptitudes, TheStepJobTextByTextOnFourA4PortraitPages) {
    const TCuestionario c = cuestionarioEjemplo();
    const informes::TextosAptitudes t = informes::textosAptitudes(c);
    ASSERT_TRUE(imprimirPaso(c, t));
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.paginas(), 4);
    EXPECT_EQ(lineas(rec), trabajoPaso(c, t));

    // Two pictures at their natural size, at their fixed corners; no line.
    const auto imagenes = rec.de(print::Operacion::Imagen);
    ASSERT_EQ(imagenes.size(), 2u);
    EXPECT_EQ(imagenes[0].pagina, 3);
    EXPECT_DOUBLE_EQ(imagenes[0].x, 8);
    EXPECT_DOUBLE_EQ(imagenes[0].y, 110);
    EXPECT_NEAR(imagenes[0].x2 - imagenes[0].x, 176, 0.2);
    EXPECT_NEAR(imagenes[0].y2 - imagenes[0].y, 81, 0.2);
    EXPECT_EQ(imagenes[1].pagina, 4);
    EXPECT_DOUBLE_EQ(imagenes[1].x, 40);
    EXPECT_DOUBLE_EQ(imagenes[1].y, 133);
    EXPECT_NEAR(imagenes[1].x2 - imagenes[1].x, 161, 0.2);
    EXPECT_NEAR(imagenes[1].y2 - imagenes[1].y, 59, 0.2);
    EXPECT_TRUE(rec.de(print::Operacion::Linea).empty());
    for (const print::Operacion &o : rec.operaciones())
        EXPECT_EQ(o.orientacion, print::Orientacion::Vertical);
}

// Item 1 of aptitude 1 is at y 54 + 7 = 61, item 2 at 68, and the Total at 54 + 42 = 96.
TEST_F(InformeAptitudes, NumberFormsOfTheStepFill) {
    TCuestionario c = cuestionarioEjemplo();
    c.gRespuestasAptitudes.Puntos[1][1] = 3;
    c.gRespuestasAptitudes.Puntos[1][2] = 0; // an empty cell reads 0
    c.gPuntosAptitudes.Puntos[1] = 20.0 / 3;
    c.gPuntosAptitudes.Puntos[2] = 7;
    c.gPuntosAptitudes.Puntos[3] = 6.36;
    informes::TextosAptitudes t = informes::textosAptitudes(c);
    t.totales[1] = QString(); // a Total cell showing nothing prints nothing
    ASSERT_TRUE(imprimirPaso(c, t));
    // formaNumero pads with a space on each side. A whole number gets no decimals, and 20/3 keeps
    // 15 significant digits.
    EXPECT_EQ(rec.en(1, 150, 61)->texto, " 3 ");
    EXPECT_EQ(rec.en(1, 150, 68)->texto, " 0 ");
    EXPECT_EQ(rec.en(1, 150, 96)->texto, "");
    EXPECT_EQ(rec.en(4, 110, 31)->texto, " 6.66666666666667 ");
    EXPECT_EQ(rec.en(4, 110, 38)->texto, " 7 ");
    EXPECT_EQ(rec.en(4, 110, 45)->texto, " 6.36 ");
    // The scores page prints t.puntuaciones as given.
    EXPECT_EQ(rec.en(3, 110, 21)->texto, t.puntuaciones[1]);
}

// Where the two fills differ: (page, x, y) -> text of the step fill, text of the reprint.
struct Diferencia {
    int pagina;
    double x, y;      // in the step fill
    double xU, yU;    // in the reprint (page + 1: the reprint begins with a new page)
    const char *paso; // nullptr: nothing there
    const char *ultimo;
};

// Each difference is looked up in both jobs. `buscar` returns "<nada>" for an empty position, so a
// missing line fails with a readable text.
TEST_F(InformeAptitudes, TheReprintFillDiffersOnlyInTheseTexts) {
    TCuestionario c = cuestionarioEjemplo();
    c.gRespuestasAptitudes.Puntos[1][1] = 3;
    const Diferencia tabla[] = {
        {1, 12, 54, 12, 54, "1.- Habilidades manuais ou mecánicas.", "1.- Habilidades manuais ou mecánicas"},
        {2, 16, 31, 16, 31, "c. Comprendo as demostracións en matemáticas e física",
         "c. Comprendo as demostracións en Matemáticas e Física"},
        {1, 14, 39, 14, 39,
         "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de cada aptitude",
         "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de cada aptitud."},
        {1, 14, 44, 14, 44,
         "* Por ordenador: Introduce os números que desexes. O programa encargarase das operacións",
         "* Por ordenador: Introduce os números que desexes. O programa encargarase das operacións."},
        {1, 150, 61, 150, 61, " 3 ", "3"},
        // Scores page: labels numbered 8 down to 1 beside aptitudes 1 to 8, title at 8 not 14.
        {3, 12, 14, 12, 8, "Puntuacións por aptitude", "Puntuacións por aptitude"},
        {3, 12, 21, 12, 15, "1.Habilidades manuais e/ou mecánicas", "8.Habilidades manuais e/ou mecánicas"},
        {3, 12, 42, 12, 36, "4.Habilidade para o cálculo", "5.Habilidades para o cálculo"},
        {3, 12, 70, 12, 64, "8.Habilidades sociais", "1.Habilidades sociais"},
        {3, 62, 100, 70, 94, "  Gráfico : Resultados cuestionario aptitudes ",
         "  Gráfico : as miñas aptitudes  "},
        // The areas page is the same in both.
        {4, 60, 128, 60, 128, "  Gráfico : Relación Aptitudes - Áreas  ",
         "  Gráfico : Relación Aptitudes - Áreas  "},
    };
    // Printing the step fill and then the reprint makes the reprint job number 2, which the
    // picture filter below relies on.
    ASSERT_TRUE(imprimirPaso(c, informes::textosAptitudes(c)));
    const std::vector<Linea> paso = lineas(rec);
    ASSERT_TRUE(imprimirUltimo(c));
    const std::vector<Linea> ultimo = lineas(rec);
    for (const Diferencia &d : tabla) {
        SCOPED_TRACE(d.paso);
        const auto buscar = [](const std::vector<Linea> &v, int pagina, double x, double y) {
            for (const Linea &l : v)
                if (l.pagina == pagina && l.x == x && l.y == y)
                    return l.texto;
            return QStringLiteral("<nada>");
        };
        EXPECT_EQ(buscar(paso, d.pagina, d.x, d.y), u(d.paso));
        EXPECT_EQ(buscar(ultimo, d.pagina + 1, d.xU, d.yU), u(d.ultimo));
    }
    // Same number of texts, the same fonts line by line but for the scores page's y.
    ASSERT_EQ(paso.size(), ultimo.size());
    std::vector<print::Operacion> imagenes;
    // Keeps the pictures of job 2 only. Its scores chart is on page 4, at (10, 104).
    for (const print::Operacion &o : rec.de(print::Operacion::Imagen))
        if (o.trabajo == 2)
            imagenes.push_back(o);
    ASSERT_EQ(imagenes.size(), 2u);
    EXPECT_EQ(imagenes[0].pagina, 4);
    EXPECT_DOUBLE_EQ(imagenes[0].x, 10);
    EXPECT_DOUBLE_EQ(imagenes[0].y, 104);
}

// A stored 9 is no valid answer, so its cell shows "". The Total skips it: 5 + 0 + 4 + 1 = 10.
TEST_F(InformeAptitudes, TheReprintShowsTheGridTextsOfTheCopy) {
    TCuestionario c = cuestionarioEjemplo();
    c.gRespuestasAptitudes.Puntos[2] = {0, 5, 0, 4, 9, 1}; // 9: a stored value that is no answer
    const informes::TextosAptitudes t = informes::textosAptitudes(c);
    EXPECT_EQ(t.respuestas[2][2], "0");
    EXPECT_EQ(t.respuestas[2][4], "");
    EXPECT_EQ(t.totales[2], "10");
    EXPECT_EQ(t.puntuaciones[2], "4.00");
    ASSERT_TRUE(imprimirUltimo(c));
    // Page 1 of the job is the page before the section; aptitude 2 stands at y 110 on page 2.
    EXPECT_EQ(rec.en(2, 150, 117)->texto, "5");
    EXPECT_EQ(rec.en(2, 150, 124)->texto, "0");
    EXPECT_EQ(rec.en(2, 150, 138)->texto, "");
    EXPECT_EQ(rec.en(2, 150, 152)->texto, "10");
    // In the reprint, the scores rows start at 15, so row 2 is at 22 on page 4.
    EXPECT_EQ(rec.en(4, 110, 22)->texto, "4.00");
}

} // namespace

namespace {

// The reprint draws both charts from the copy, as its tables: not from the working state.
TEST_F(InformeAptitudes, TheChartsOfTheReprintAreDrawnFromTheCopyLikeItsTables) {
    // `gral` is the working state, and its questionnaire part is overwritten through the cast. The
    // later area scores and gPuntuacionAptitud set to 1 make it differ from `copia`.
    TCuestionario copia = cuestionarioEjemplo();
    static_cast<TCuestionario &>(gral) = cuestionarioEjemplo();
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosAptitudes.Puntos[k] = 1; // a later questionnaire in the working state
    gral.gPuntuacionAptitud.fill(1);
    ASSERT_TRUE(imprimirUltimo(copia));
    std::vector<print::Operacion> imagenes;
    for (const print::Operacion &o : rec.de(print::Operacion::Imagen))
        imagenes.push_back(o);
    ASSERT_EQ(imagenes.size(), 2u);

    // Draws the expected charts from `copia` with the same creators and drawing calls, then
    // compares the images.
    const std::unique_ptr<chart::GraficoBarras> barras(chart::crearGraficoAptitudes());
    Dibujar_Grafico_Aptitudes(*barras, copia);
    EXPECT_TRUE(imagenes[0].imagen == barras->imagen());
    const std::unique_ptr<chart::GraficoLineas> lineasAreas(chart::crearGraficoAptitudesAreas());
    Dibujar_Grafico_Aptitudes_Areas(*lineasAreas, copia);
    EXPECT_TRUE(imagenes[1].imagen == lineasAreas->imagen());
    // The table beside it: the same scores.
    EXPECT_EQ(rec.en(5, 110, 31)->texto, print::formaNumero(copia.gPuntosAptitudes.Puntos[1]));
    // Drawing from `gral` must give a different image, so the equality above is a real check.
    Dibujar_Grafico_Aptitudes_Areas(*lineasAreas, gral);
    EXPECT_FALSE(imagenes[1].imagen == lineasAreas->imagen());
}

} // namespace
