// The academic pages: the record pages, the chart page and the integration page in their two
// fills, and the pages each stage gets.
#include "support/Informes.h"

#include "print/Printer.h"
#include "reports/InformeAcademico.h"

using namespace lumven;
using namespace lumven::test;
using informes::Relleno;

namespace {

// Turns a UTF-8 literal into a QString, so that accented expected texts compare equal to the
// printed ones.
QString u(const char *s) {
    return QString::fromUtf8(s);
}

// Fixture for the academic pages. Each helper reads `rec`, inherited from BaseInformes, which
// holds what the print jobs recorded.
class InformeAcademico : public BaseInformes {
  protected:
    // Relleno::Paso prints the step fill and any other value prints the reprint fill. The tests
    // ASSERT the returned value, so a failed job stops the test before any lookup.
    bool imprimir(const TCuestionario &c, Relleno r) {
        return informes::imprimirTrabajo([&](print::Printer &p) {
            if (r == Relleno::Paso)
                informes::Imprimir_Informe_Academico(p, c);
            else
                informes::Imprimir_Ult_Academico(p, c);
        });
    }
    // The first page of the academic pages in the last job (the reprint begins with a new page).
    static int primera(Relleno r) { return r == Relleno::Paso ? 1 : 2; }

    // Returns the first recorded line on `pagina` at exactly (x, y), or nullopt. The tests use
    // nullopt to assert that a position is empty. The match is exact on doubles, so a position
    // that differs only by rounding is not found. Unlike deUltimoTrabajo, it does not filter by
    // job.
    std::optional<Linea> en(int pagina, double x, double y) const {
        for (const Linea &l : lineas(rec))
            if (l.pagina == pagina && l.x == x && l.y == y)
                return l;
        return std::nullopt;
    }
    // Keeps the operations of one type from the most recent job. A job's number equals the count
    // of finished jobs when it finished: after one print that count is 1, and the aptitude tests
    // pick the second job with trabajo == 2.
    std::vector<print::Operacion> deUltimoTrabajo(print::Operacion::Tipo tipo) const {
        std::vector<print::Operacion> r;
        for (const print::Operacion &o : rec.de(tipo))
            if (o.trabajo == rec.trabajosTerminados())
                r.push_back(o);
        return r;
    }
};

// Rows sit 5 mm apart from y 37, so row r is at 37 + 5 * (r - 1). Marks print at 92, 115 and 135
// from elements 1 to 3, and element 0 is never printed.
TEST_F(InformeAcademico, TheEsoRecordPage) {
    TCuestionario c = cuestionarioEjemplo(QStringLiteral("E"), false);
    c.gNotasESO.Puntos[1] = {0, 0, 6, 9};  // mean of the positive ones: 7.5
    c.gNotasESO.Puntos[2] = {0, 10, 5, 5}; // a two-digit mark
    c.gNotasESO.Puntos[23] = {0, 0, 0, 0}; // no mark at all
    // Area 12's score, 6.666…, prints rounded to two decimals, "6.67", at (100, 258).
    c.gPuntosESO.Puntos[12] = 20.0 / 3;
    ASSERT_TRUE(imprimir(c, Relleno::Paso));
    // Three pages: the ESO record page, the chart page and the integration page.
    EXPECT_EQ(rec.paginas(), 3);
    // In the step fill the academic pages begin at page 1, as primera(Paso) returns.
    const int p = 1;
    EXPECT_EQ(*en(p, 60, 10), (Linea{p, 60, 10, u("HISTORIAL ACADÉMICO"), 14, true, true}));
    // Row 1: label bold, marks plain at 92, 115 and 135, the mean bold at 168.
    EXPECT_EQ(*en(p, 14, 37),
              (Linea{p, 14, 37, u("Ciencias da Natureza ................... "), 10, true, false}));
    // A zero is still printed, as a plain "0" with no decimals.
    EXPECT_EQ(*en(p, 92, 37), (Linea{p, 92, 37, "0", 10, false, false}));
    EXPECT_EQ(*en(p, 115, 37), (Linea{p, 115, 37, "6", 10, false, false}));
    EXPECT_EQ(*en(p, 135, 37), (Linea{p, 135, 37, "9", 10, false, false}));
    // The 0 in element 1 is left out of the mean: (6 + 9) / 2 = 7.5, printed with two decimals.
    EXPECT_EQ(*en(p, 168, 37), (Linea{p, 168, 37, "7.50", 10, true, false}));
    // Row 2 is at 37 + 5 = 42, and the two-digit mark keeps the same x as a one-digit one.
    EXPECT_EQ(en(p, 92, 42)->texto, "10");
    // Row 2's mean: (10 + 5 + 5) / 3 = 6.666…, printed as "6.67".
    EXPECT_EQ(en(p, 168, 42)->texto, "6.67");
    // Row 23 is at 37 + 5 * 22 = 147. With no positive mark at all, its mean prints as "0.00".
    EXPECT_EQ(en(p, 168, 147)->texto, "0.00");
    // Optional subjects plain between bold ones; rows 21 to 23 bold again.
    const struct {
        double y;
        bool negrita;
    } filas[] = {{77, true}, {82, false}, {87, true}, {92, false}, {132, false}, {137, true}, {147, true}};
    for (const auto &f : filas) {
        SCOPED_TRACE(f.y);
        EXPECT_EQ(en(p, 14, f.y)->negrita, f.negrita);
        EXPECT_FALSE(en(p, 14, f.y)->subrayado);
        EXPECT_TRUE(en(p, 168, f.y)->negrita);
    }
    // Heads underlined; notes after a 7 mm gap; the line; area rows; closing notes.
    EXPECT_EQ(*en(p, 80, 32), (Linea{p, 80, 32, u("1º ciclo-2º ESO"), 10, true, true}));
    EXPECT_EQ(*en(p, 160, 32), (Linea{p, 160, 32, "Nota Media", 10, true, true}));
    // The first closing note is 7 pt and stands 7 mm below row 23 (147 + 7 = 154).
    EXPECT_EQ(en(p, 14, 154)->puntos, 7);
    // The job draws exactly one rule: a horizontal line across the page at y 176.
    ASSERT_EQ(deUltimoTrabajo(print::Operacion::Linea).size(), 1u);
    const print::Operacion linea = deUltimoTrabajo(print::Operacion::Linea)[0];
    EXPECT_EQ(std::vector<double>({linea.x, linea.y, linea.x2, linea.y2}),
              std::vector<double>({14, 176, 190, 176}));
    // Area rows begin 5 mm under the rule, at 181, and step 7 mm, so area 12 falls at 181 + 7 * 11
    // = 258.
    EXPECT_EQ(*en(p, 14, 181),
              (Linea{p, 14, 181, u("Medio Ambiente e Agropecuario           "), 12, true, false}));
    EXPECT_EQ(*en(p, 100, 258), (Linea{p, 100, 258, "6.67", 12, true, false}));
    // The two closing notes are set smaller: 8 pt here and at 270.
    EXPECT_EQ(en(p, 14, 265)->puntos, 8);
    EXPECT_EQ(*en(p, 14, 270),
              (Linea{p, 14, 270,
                     u("Lingua Estranxeira teñen un importante peso na maioría dos campos profesionais"), 8,
                     false, false}));
}

// Text and position variants of the record pages: (page of the fill, x, y) -> text.
struct Variante {
    // `nombre` only labels a failure. Both fills share `y`, and x and text each have a step and a
    // reprint version.
    const char *nombre;
    double xPaso, xUltimo, y;
    const char *paso;
    const char *ultimo;
};

// Both record pages are checked in both fills: the ESO page is at primera(r) and the Bacharelato
// page is the page after it.
TEST_F(InformeAcademico, RecordPageVariantsOfTheTwoFills) {
    const Variante eso[] = {
        {"subtitulo", 26, 30, 20, "Notas medias do primeiro ciclo (2º ESO), 3º e 4º da ESO nalgunhas áreas ",
         "Notas medias do primeiro ciclo (2º ESO) e 3º da ESO nalgunhas áreas "},
        {"nota1", 14, 14, 25,
         "*Elixe a optativa que cursaches.Non cubras casiñas de materias ou asignaturas non cursadas xa que "
         "invalidarían a proba.",
         "*Elixe a optativa que cursaches.Non cubras casillas das materias non cursadas xa que invalidarán a "
         "proba."},
        {"fila23", 14, 14, 147, "Relixión / Actividades de Estudio ........ ",
         "Relixión / Actividades de Estudio ..... "},
        {"nota154", 14, 14, 154,
         " O programa pasa a nota media de cada materia á táboa seguinte calculando a puntuación en cada "
         "área que "
         "cremos relacionada.",
         " O programa pasa a nota media de cada materia a táboa seguinte calculando a puntuación en cada "
         "área que "
         "cremos relacionada."},
        {"nota159", 14, 14, 159, " Soamente sinalámo-las optativas máis habituais.",
         " Soamente sinalamos as optativas máis habituais."},
        {"area1", 14, 14, 181, "Medio Ambiente e Agropecuario           ",
         "1 Medio Ambiente e Agropecuario          "},
        {"area12", 14, 14, 258, "Informática e novas tecnoloxías         ",
         "12 Informática e novas tecnoloxías       "},
    };
    const Variante bachi[] = {
        {"primero9", 12, 12, 75, "Tecnoloxía Industrial I", "Tecnoloxía Industrial"},
        {"primero24", 12, 12, 150, "Relixión/Actividades de estudio", "Relixión           "},
        {"segundo17", 110, 110, 115, "Matemáticas aplic. ás CC.SS", "Matemáticas aplic. ás CC.SS II"},
        {"segundo20", 110, 110, 130, "Debuxo Artístico II", "Debuxo Artístico"},
        {"segundo22", 110, 110, 140, "Fund. Deseño    ", "Fund. Diseño    "},
        {"segundo25", 110, 110, 150, "2ª Lingua estranxeira", "2ª Lingua estranxeira II"},
        {"segundo33", 110, 110, 190, "Métodos estadísticos e num.", "Métodos Estatísticos e Numéricos"},
        {"segundo34", 110, 110, 195, "Taller Artístico II  ", "Taller Artístico  II "},
        {"marca", 168, 180, 35, "5", "5"},
    };
    // Stage "B" with ESO marks gives both record pages, the ESO one first (see PaginasPorEtapa).
    TCuestionario c = cuestionarioEjemplo(QStringLiteral("B"), true);
    // This makes the "marca" row: second-year row 1 at y 35 prints "5", at x 168 in the step fill
    // and at x 180 in the reprint.
    c.gNotasBachi.Segundo[1] = 5;
    for (const Relleno r : {Relleno::Paso, Relleno::Ultimo}) {
        ASSERT_TRUE(imprimir(c, r));
        const bool paso = r == Relleno::Paso;
        for (const Variante &v : eso) {
            SCOPED_TRACE(v.nombre);
            // ASSERT before dereferencing, so a missing line fails the check instead of
            // dereferencing an empty optional.
            const auto l = en(primera(r), paso ? v.xPaso : v.xUltimo, v.y);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->texto, u(paso ? v.paso : v.ultimo));
        }
        for (const Variante &v : bachi) {
            SCOPED_TRACE(v.nombre);
            const auto l = en(primera(r) + 1, paso ? v.xPaso : v.xUltimo, v.y);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->texto, u(paso ? v.paso : v.ultimo));
        }
    }
}

// Second-year element 24 is skipped: elements 1 to 23 print in rows 1 to 23 and elements 25 to 36
// in rows 24 to 35. Element 25 therefore lands at row 24, y 35 + 5 * 23 = 150, and element 36 at
// row 35, y 205.
TEST_F(InformeAcademico, TheBacharelatoRecordPage) {
    TCuestionario c = cuestionarioEjemplo(QStringLiteral("B"), false);
    // fill(1) puts a mark in every printed second-year row, so the count below sees all 35 rows.
    c.gNotasBachi.Segundo.fill(1);
    c.gNotasBachi.Segundo[24] = 9; // stored, never printed
    c.gNotasBachi.Segundo[25] = 7;
    c.gNotasBachi.Segundo[36] = 10;
    c.gNotasBachi.Primero[24] = 3;
    ASSERT_TRUE(imprimir(c, Relleno::Paso));
    EXPECT_EQ(rec.paginas(), 3);
    const int p = 1;
    EXPECT_EQ(*en(p, 75, 10), (Linea{p, 75, 10, u("HISTORIAL ACADÉMICO"), 14, true, true}));
    EXPECT_EQ(*en(p, 69, 20), (Linea{p, 69, 20, u("CUALIFICACIÓNS DO BACHARELATO"), 12, false, false}));
    // The heads are underlined across their blanks.
    EXPECT_EQ(*en(p, 12, 30),
              (Linea{p, 12, 30, QString(28, ' ') + u("1º Bacharelato") + QString(28, ' '), 12, true, true}));
    EXPECT_EQ(*en(p, 110, 30),
              (Linea{p, 110, 30, QString(26, ' ') + u("2º Bacharelato") + QString(28, ' '), 12, true, true}));
    // First-year element 24 prints as row 24, at x 90 and y 150.
    EXPECT_EQ(*en(p, 90, 150), (Linea{p, 90, 150, "3", 9, false, false}));
    EXPECT_FALSE(en(p, 12, 155)); // the first year ends at row 24
    EXPECT_EQ(en(p, 168, 150)->texto, "7");
    EXPECT_EQ(en(p, 168, 205)->texto, "10");
    // Counts every line at x 168 on the page. The count equals the number of second-year rows, and
    // none of them may show element 24's 9.
    int segundo = 0;
    for (const Linea &l : lineasPagina(rec, p))
        if (l.x == 168) {
            ++segundo;
            EXPECT_NE(l.texto, "9") << "Segundo(24) printed at y " << l.y;
        }
    EXPECT_EQ(segundo, 35);
    // Here the rule sits at y 219, below the 35 rows.
    ASSERT_EQ(deUltimoTrabajo(print::Operacion::Linea).size(), 1u);
    const print::Operacion linea = deUltimoTrabajo(print::Operacion::Linea)[0];
    EXPECT_EQ(std::vector<double>({linea.x, linea.y, linea.x2, linea.y2}),
              std::vector<double>({14, 219, 190, 219}));
    // Area rows: Bacharelato scores, 12 pt bold, areas 8 to 12 beside 1 to 5, 6 and 7 alone.
    EXPECT_EQ(*en(p, 12, 224),
              (Linea{p, 12, 224, u("Medio Ambiente e Agropecuario           "), 12, true, false}));
    // The score beside area 1 is at x 85, and the right column's score beside area 8 is at x 180.
    EXPECT_EQ(en(p, 85, 224)->texto, "8.50");
    EXPECT_EQ(en(p, 105, 224)->texto, u("Humanístico-Social e de servic."));
    EXPECT_EQ(en(p, 180, 224)->texto, "5.00");
    // Rows step 5 mm from 224: area 11 pairs with area 4 at 224 + 5 * 3 = 239.
    EXPECT_EQ(en(p, 105, 239)->texto, u("Militar e de seguridade"));
    EXPECT_EQ(en(p, 12, 254)->texto, u("Educativo                                     "));
    // Areas 6 (y 249) and 7 (y 254) have no right-hand partner, so nothing stands at x 105 there.
    EXPECT_FALSE(en(p, 105, 249));
    EXPECT_FALSE(en(p, 105, 254));
}

// A Bacharelato mark prints as its cell shows it: with its decimal, a whole mark without one.
TEST_F(InformeAcademico, BacharelatoMarksPrintAsTheGridShowsThem) {
    // `elemento` indexes the stored array and `fila` is the printed row. In the second year they
    // differ by one from element 25 on.
    struct Nota {
        bool primero;
        int elemento;
        double valor;
        int fila; // printed row 1..35
        const char *texto;
    };
    const Nota notas[] = {
        {true, 1, 6.9, 1, "6.9"},    {true, 2, 7, 2, "7"},        {true, 3, 9.6, 3, "9.6"},
        {true, 24, 7.5, 24, "7.5"},  {true, 10, 10, 10, "10"},    {false, 1, 6.9, 1, "6.9"},
        {false, 23, 9.6, 23, "9.6"}, {false, 25, 7.5, 24, "7.5"}, {false, 36, 5.1, 35, "5.1"},
        {false, 2, 0, 2, "0"},
    };
    TCuestionario c = cuestionarioEjemplo(QStringLiteral("B"), false);
    for (const Nota &n : notas)
        (n.primero ? c.gNotasBachi.Primero.data() : c.gNotasBachi.Segundo.data())[n.elemento] = n.valor;
    for (const Relleno r : {Relleno::Paso, Relleno::Ultimo}) {
        ASSERT_TRUE(imprimir(c, r));
        // Stage "B" without ESO marks, so the Bacharelato page is the first academic page of each
        // fill.
        const int p = primera(r);
        for (const Nota &n : notas) {
            // The second-year column moves from 168 in the step fill to 180 in the reprint. The
            // first-year column stays at 90.
            const double x = n.primero ? 90 : (r == Relleno::Paso ? 168 : 180);
            const double y = 35 + 5 * (n.fila - 1);
            SCOPED_TRACE(testing::Message() << (r == Relleno::Paso ? "step " : "reprint ") << x << ", " << y);
            const auto l = en(p, x, y);
            ASSERT_TRUE(l);
            EXPECT_EQ(*l, (Linea{p, x, y, n.texto, 9, false, false}));
        }
    }
}

// `rPaso`/`rUltimo` are the expected texts at x 140 on area 1's integration row, and
// `mediaPaso`/`mediaUltimo` those at x 170, per fill.
struct CasoR {
    const char *nombre;
    const char *etapa;
    bool conNotasESO;
    const char *rPaso, *mediaPaso, *rUltimo, *mediaUltimo;
};

// Reuses the InformeAcademico helpers for each CasoR.
class RendementoIntegracion : public InformeAcademico, public ::testing::WithParamInterface<CasoR> {};

// Area 1 with aptitudes 5, ESO 0 and Bacharelato 6.
TEST_P(RendementoIntegracion, EachFillKeepsItsOwnRule) {
    // Worked case: the media is the mean of the aptitude score and R. The step fill uses R = 6 for
    // Bacharelato, giving (5 + 6) / 2 = 5.50. The reprint with ESO marks uses R = (0 + 6) / 2 = 3,
    // giving (5 + 3) / 2 = 4.00. The ESO stage uses R = 0, giving 2.50.
    const CasoR &k = GetParam();
    TCuestionario c = cuestionarioEjemplo(u(k.etapa), k.conNotasESO);
    c.gPuntosAptitudes.Puntos[1] = 5;
    c.gPuntosESO.Puntos[1] = 0;
    c.gPuntosBachi.Puntos[1] = 6;
    for (const Relleno r : {Relleno::Paso, Relleno::Ultimo}) {
        ASSERT_TRUE(imprimir(c, r));
        // The integration page is the last page of the job.
        const int p = rec.paginas();
        const bool paso = r == Relleno::Paso;
        EXPECT_EQ(en(p, 12, 24)->texto,
                  paso ? u("1 Medio ambiente - Agropecuario") : u("Medio ambiente - Agropecuario"));
        // The aptitude score of area 1 prints bold at x 110 with two decimals.
        EXPECT_EQ(*en(p, 110, 24), (Linea{p, 110, 24, "5.00", 10, true, false}));
        EXPECT_EQ(en(p, 140, 24)->texto, paso ? k.rPaso : k.rUltimo);
        EXPECT_EQ(en(p, 170, 24)->texto, paso ? k.mediaPaso : k.mediaUltimo);
    }
}

// The name generator uses `nombre` as the test's suffix, so each one must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Etapas, RendementoIntegracion,
    ::testing::Values(CasoR{"BacharelatoConESO", "B", true, "6.00", "5.50", "3.00", "4.00"},
                      CasoR{"BacharelatoSoESO", "B", false, "6.00", "5.50", "6.00", "5.50"},
                      CasoR{"ESO", "E", true, "0.00", "2.50", "0.00", "2.50"},
                      // Any stage but exactly "E" takes the Bacharelato rules.
                      CasoR{"SinEtapa", "", true, "6.00", "5.50", "3.00", "4.00"},
                      CasoR{"EtapaX", "X", false, "6.00", "5.50", "6.00", "5.50"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The integration page is the job's last page and the chart page is the one before it. Area rows
// step 7 mm from y 24, so area 12 falls at 24 + 7 * 11 = 101.
TEST_F(InformeAcademico, TheIntegrationPageLayoutInBothFills) {
    const TCuestionario c = cuestionarioEjemplo(QStringLiteral("B"), true);
    for (const Relleno r : {Relleno::Paso, Relleno::Ultimo}) {
        ASSERT_TRUE(imprimir(c, r));
        const int p = rec.paginas();
        const bool paso = r == Relleno::Paso;
        EXPECT_EQ(*en(p, 12, 10),
                  (Linea{p, 12, 10,
                         paso ? u("Integración de autoavaliacións de Aptitudes - Rendemento académico")
                              : u("Integración de autoavaliacións de Aptitude - Rendemento académico"),
                         12, true, true}));
        // The sub-head at (12, 17) exists only in the step fill.
        EXPECT_EQ(en(p, 12, 17).has_value(), paso);
        if (paso)
            EXPECT_EQ(en(p, 12, 17)->texto, u("Áreas ou Campos Profesionais     "));
        EXPECT_EQ(*en(p, 170, 17), (Linea{p, 170, 17, "Media", 12, true, true}));
        EXPECT_EQ(en(p, 12, 101)->texto,
                  paso ? u("12 Informática e novas tecnoloxías") : u("Informática e novas tecnoloxías"));
        EXPECT_EQ(*en(p, 50, 122),
                  (Linea{p, 50, 122, u("  Gráfico : 1ª aprox os campos profesionais  "), 12, true, true}));
        // The chart page before it: title at (70, 20), chart at (1, 25); this page's chart at (1, 127).
        EXPECT_EQ(*en(p - 1, 70, 20),
                  (Linea{p - 1, 70, 20, u("  Gráfico : Rendemento Académico  "), 12, true, true}));
        // Exactly two pictures in the last job: the rendement chart, then the areas chart.
        const auto imagenes = deUltimoTrabajo(print::Operacion::Imagen);
        ASSERT_EQ(imagenes.size(), 2u);
        EXPECT_EQ(std::vector<double>({double(imagenes[0].pagina), imagenes[0].x, imagenes[0].y}),
                  std::vector<double>({double(p - 1), 1, 25}));
        EXPECT_EQ(std::vector<double>({double(imagenes[1].pagina), imagenes[1].x, imagenes[1].y}),
                  std::vector<double>({double(p), 1, 127}));
    }
}

struct Secuencia {
    const char *nombre;
    const char *etapa;
    bool conNotasESO;
    std::vector<const char *> paginas; // what identifies each page, in order
};

// Parameterised by the expected sequence of page kinds.
class PaginasPorEtapa : public InformeAcademico, public ::testing::WithParamInterface<Secuencia> {};

// Each page of the job named by what stands at one place of it.
QString paginaDe(const std::vector<Linea> &pagina) {
    // The first line whose position matches a known title decides the page. A page with none of
    // them reads "?".
    for (const Linea &l : pagina) {
        if (l.y == 10 && l.x == 60)
            return "ESO";
        if (l.y == 10 && l.x == 75)
            return "Bacharelato";
        if (l.y == 20 && l.x == 70)
            return u("Gráfico");
        if (l.y == 10 && l.x == 12)
            return u("Integración");
    }
    return "?";
}

TEST_P(PaginasPorEtapa, InOrderEachUnderItsHeader) {
    const Secuencia &s = GetParam();
    TCuestionario c = cuestionarioEjemplo(u(s.etapa), s.conNotasESO);
    c.gCentro = QStringLiteral("IES Exemplo");
    for (const Relleno r : {Relleno::Paso, Relleno::Ultimo}) {
        ASSERT_TRUE(imprimir(c, r));
        QStringList vistas;
        // Starts at primera(r), so the reprint's leading page is not named.
        for (int p = primera(r); p <= rec.paginas(); ++p) {
            const std::vector<Linea> l = lineasPagina(rec, p);
            vistas << paginaDe(l);
            // std::search needs the header's lines as one consecutive run, in order, somewhere on
            // the page.
            const std::vector<Linea> cab = cabecera(p, "IES Exemplo", "05/03/26");
            EXPECT_TRUE(std::search(l.begin(), l.end(), cab.begin(), cab.end()) != l.end()) << "page " << p;
        }
        QStringList esperadas;
        for (const char *n : s.paginas)
            esperadas << u(n);
        EXPECT_EQ(vistas, esperadas);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Etapas, PaginasPorEtapa,
    ::testing::Values(Secuencia{"ESO", "E", false, {"ESO", "Gráfico", "Integración"}},
                      Secuencia{"ESOConMarca", "E", true, {"ESO", "Gráfico", "Integración"}},
                      Secuencia{"Bacharelato", "B", false, {"Bacharelato", "Gráfico", "Integración"}},
                      Secuencia{
                          "BacharelatoConESO", "B", true, {"ESO", "Bacharelato", "Gráfico", "Integración"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
