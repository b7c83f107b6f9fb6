// The subject-to-area relation and the academic score of each area.
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Asignaturas.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>

using namespace lumven;
using namespace lumven::academico;

namespace {

// The relation seen from the areas, as the guidance department publishes it.
struct AreaEsperada {
    // One area's expected ESO letters and Bacharelato codes, each with its count. The counts are
    // checked apart from the lists.
    const char *eso;
    int cuentaESO;
    const char *bachi;
    int cuentaBachi;
};
// Indexed by area 1 to 12. Entry 0 is empty so that k indexes directly.
const AreaEsperada kTabla3[13] = {
    {},
    {"A B N R U V", 6, "B16 B17 B25 B26 B27 B28 B218 B236", 8},
    {"D K", 2, "B115 B116 B117 B119 B122 B123 B210 B216 B220 B221 B222 B223 B226 B234 B235", 15},
    {"A N U V", 4, "B16 B17 B25 B26 B27", 5},
    {"A H L N U V", 6, "B16 B17 B18 B26 B27 B28 B29 B227 B233 B236", 10},
    {"D H I L T U", 6, "B17 B18 B19 B116 B117 B28 B29 B210 B211 B212 B213 B227 B233", 13},
    {"B G H J L T", 6, "B15 B18 B114 B118 B24 B29 B219 B225 B233", 9},
    {"A B C D E F G H J K L M O Q U V W", 17,
     "B11 B12 B13 B14 B15 B16 B17 B18 B110 B111 B112 B113 B116 B118 B119 B120 B124 B21 B22 B23 "
     "B24 B26 B27 B28 B29 B210 B214 B215 B216 B217 B218 B225 B226 B228 B229 B231 B232 B236",
     38},
    {"B E F G J O Q W", 8,
     "B13 B14 B15 B110 B113 B118 B120 B121 B124 B21 B22 B23 B24 B215 B216 B217 B218 B225 B229 "
     "B230 B231 B232",
     22},
    {"E F G J M O Q", 7, "B13 B14 B15 B111 B112 B118 B120 B22 B23 B24 B214 B225 B228 B231 B232", 15},
    {"D H I L P S T U", 8, "B17 B18 B19 B116 B117 B28 B29 B210 B211 B212 B213", 11},
    {"B C H I L P S U", 8, "B11 B17 B18 B19 B113 B116 B28 B29 B210 B211 B213 B217 B218", 13},
    {"D H I L P T U", 7, "B17 B18 B19 B113 B116 B28 B29 B210 B211 B212 B213 B217 B221 B223 B227", 15},
};

// Splits a space-separated list into QStrings, keeping their order and skipping empty pieces.
// Order matters because the result is compared as a vector.
std::vector<QString> partir(const char *lista) {
    std::vector<QString> v;
    for (const QString &s : QString::fromUtf8(lista).split(' ', Qt::SkipEmptyParts))
        v.push_back(s);
    return v;
}

} // namespace

// Each area's lists are rebuilt by inverting the subject-to-area relation. ESO subjects are walked
// by number and Bacharelato subjects in their table order. Both a wrong entry and a wrong order
// would break the comparison with the published table.
TEST(TablasAcademicas, LasAsignaturasDanExactamenteLasListasDeCadaArea) {
    for (int k = 1; k <= 12; ++k) {
        std::vector<QString> eso, bachi;
        for (int n = 1; n <= kNumAsignaturasESO; ++n)
            for (int a : asignaturasESO()[n].areas)
                if (a == k)
                    eso.push_back(asignaturasESO()[n].letra);
        for (const auto &b : asignaturasBachi())
            for (int a : b.areas)
                if (a == k)
                    bachi.push_back(b.codigo);
        SCOPED_TRACE(k);
        EXPECT_EQ(eso, partir(kTabla3[k].eso));
        EXPECT_EQ(bachi, partir(kTabla3[k].bachi));
        EXPECT_EQ(int(eso.size()), kTabla3[k].cuentaESO);
        EXPECT_EQ(int(bachi.size()), kTabla3[k].cuentaBachi);
        // The lists the scoring walks are the same.
        EXPECT_EQ(asignaturasPorArea()[k].eso, eso);
        EXPECT_EQ(asignaturasPorArea()[k].bachi, bachi);
    }
}

// Every subject must name at least one area and none twice. Its letter or code, row and column
// must match what the helper functions derive from its number. The column is 2 for first year and
// 5 for second.
TEST(TablasAcademicas, CadaAsignaturaAlimentaAlgunaAreaSinRepetirla) {
    for (int n = 1; n <= kNumAsignaturasESO; ++n) {
        const auto &a = asignaturasESO()[n].areas;
        EXPECT_FALSE(a.empty()) << n;
        EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), a.size()) << n;
        EXPECT_EQ(asignaturasESO()[n].letra, letraESO(n));
    }
    ASSERT_EQ(asignaturasBachi().size(), 59u);
    for (const auto &b : asignaturasBachi()) {
        EXPECT_FALSE(b.areas.empty()) << b.codigo.toStdString();
        EXPECT_EQ(std::set<int>(b.areas.begin(), b.areas.end()).size(), b.areas.size());
        EXPECT_EQ(b.codigo, codigoBachi(b.curso, b.numero));
        EXPECT_EQ(b.fila, b.curso == 1 ? filaPrimero(b.numero) : filaSegundo(b.numero));
        EXPECT_EQ(b.columna, b.curso == 1 ? 2 : 5);
    }
}

// numeroESO accepts one uppercase letter, A = 1 through W = 23, and gives 0 for anything else.
TEST(TablasAcademicas, CodigosDeAsignatura) {
    EXPECT_EQ(numeroESO("A"), 1);
    EXPECT_EQ(numeroESO("W"), 23);
    for (const char *malo : {"a", "X", "", "AB", "w"})
        EXPECT_EQ(numeroESO(malo), 0) << malo;

    for (int i = 1; i <= kNumPrimero; ++i)
        EXPECT_EQ(numeroBachi(codigoBachi(1, i)), std::make_pair(1, i));
    // numeroBachi inverts codigoBachi across both years. It gives (0, 0) for lowercase, number 0,
    // leading zeros, numbers past each year's last subject, years other than 1 and 2, and trailing
    // characters.
    for (int i = 1; i <= kNumSegundo; ++i)
        EXPECT_EQ(numeroBachi(codigoBachi(2, i)), std::make_pair(2, i));
    EXPECT_EQ(codigoBachi(1, 10), "B110");
    EXPECT_EQ(codigoBachi(2, 24), "B224");
    for (const char *malo : {"b11", "B10", "B125", "B237", "B3", "B01", "B105", "B31", "B2x", "B2"})
        EXPECT_EQ(numeroBachi(malo), std::make_pair(0, 0)) << malo;

    // "B224" has no cell; the rows around it close up.
    EXPECT_EQ(filaSegundo(23), 25);
    // filaSegundo maps 23 to 25 and 25 to 26. The row that 24 would take goes to 25, and 24 itself
    // maps to 0.
    EXPECT_EQ(filaSegundo(24), 0);
    EXPECT_EQ(filaSegundo(25), 26);
    EXPECT_EQ(filaSegundo(36), 37);
    EXPECT_EQ(filaPrimero(24), 26);
}

// puntosESO first takes each subject's mean of its positive marks. Each area then takes the mean
// of those subject means. In "artistico", D (6, 8, 0) gives 7 and K (5) gives 5, so area 2 (D K)
// scores 6, not (6 + 8 + 5) / 3.
TEST(PuntosESO, MediaDeLasMediasDeCadaAsignatura) {
    struct Caso {
        const char *nombre;
        std::vector<std::tuple<int, double, double, double>> notas; // subject, three marks
        std::vector<std::pair<int, double>> esperado;               // areas not listed score 0
    };
    const Caso casos[] = {
        {"sin notas", {}, {}},
        {"solo R con 9", {{18, 9, 0, 0}}, {{1, 9}}},
        // D: 6, 8, 0 -> 7; K: 5 -> 5; Artístico 6 (not the 6.33 of the marks themselves).
        {"artistico", {{4, 6, 8, 0}, {11, 5, 0, 0}}, {{2, 6}, {5, 7}, {7, 6}, {10, 7}, {12, 7}}},
        // An area with one subject 4, 0, 0 and another 8, 8, 8 scores 6, not 7.
        {"cuatro y ocho", {{4, 4, 0, 0}, {11, 8, 8, 8}}, {{2, 6}, {5, 4}, {7, 6}, {10, 4}, {12, 4}}},
        // Negative values (only stored data brings them) count as no mark.
        {"negativos", {{18, -2, 5, 0}}, {{1, 5}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Marks go in positions 1 to 3. Position 0 is left at 0.
        NotasESO notas{};
        for (auto [n, a, b, d] : c.notas)
            notas[n] = {0, a, b, d};
        const Puntos p = puntosESO(notas);
        Puntos esperado{};
        for (auto [k, v] : c.esperado)
            esperado[k] = v;
        for (int k = 1; k <= 12; ++k)
            EXPECT_DOUBLE_EQ(p[k], esperado[k]) << "area " << k;
    }
}

// A single positive mark in any subject must lift some area above 0, since every subject feeds at
// least one area.
TEST(PuntosESO, TodasCeroExactamenteCuandoNingunaNotaEsPositiva) {
    for (int n = 1; n <= kNumAsignaturasESO; ++n) {
        NotasESO notas{};
        notas[n][3] = 1;
        const Puntos p = puntosESO(notas);
        double suma = 0;
        for (int k = 1; k <= 12; ++k)
            suma += p[k];
        EXPECT_GT(suma, 0) << n;
    }
}

// puntosBachi pools first- and second-year marks and takes the mean of the positive ones in each
// area. B16 = 7 and B17 = 6.5 give area 3 (7 + 6.5) / 2 = 6.75.
TEST(PuntosBachi, MediaDeLasNotasDeCadaArea) {
    NotasBachi notas{};
    notas.primero[6] = 7;   // B16
    notas.primero[7] = 6.5; // B17
    Puntos p = puntosBachi(notas);
    EXPECT_DOUBLE_EQ(p[3], 6.75); // Biosanitario: B16, B17, B25, B26, B27
    EXPECT_DOUBLE_EQ(p[2], 0);

    // A second-year mark weighs as much as a first-year one.
    notas.segundo[25] = 9; // B225: areas 6, 7, 8, 9
    p = puntosBachi(notas);
    // Area 6 contains B225 but neither B16 nor B17, so it scores 9. Area 7 contains all three.
    EXPECT_DOUBLE_EQ(p[6], 9);
    EXPECT_DOUBLE_EQ(p[7], (7 + 6.5 + 9) / 3);

    // "B224" has no cell and counts in no area.
    NotasBachi soloB224{};
    soloB224.segundo[24] = 10;
    // B224 has no cell and belongs to no area, so every area stays 0.
    for (double v : puntosBachi(soloB224))
        EXPECT_EQ(v, 0);
}

// For "B" with ESO marks, 6.5 and 0 give 6.5 shown, because only positives count, and 3.25 in the
// mean, from the plain half-sum. For "E" only the ESO score counts, whatever the flag. For "B"
// without marks only Bacharelato counts.
TEST(Rendemento, LasDosCombinacionesDeESOYBacharelato) {
    struct Caso {
        const char *etapa;
        bool conESO;
        double eso, bachi;
        double mostrado; // screen, bar chart, step report: mean of the positive ones
        double media;    // final mean and integration chart: plain half-sum
    };
    const Caso casos[] = {
        {"E", false, 6, 8, 6, 6},       {"E", true, 6, 8, 6, 6},  {"B", true, 6, 8, 7, 7},
        {"B", true, 6.5, 0, 6.5, 3.25}, {"B", true, 0, 8, 8, 4},  {"B", true, 0, 0, 0, 0},
        {"B", false, 6, 8, 8, 8},       {"B", false, 6, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.etapa) + (c.conESO ? " con ESO " : " sen ESO ") + std::to_string(c.eso) +
                     "/" + std::to_string(c.bachi));
        TCuestionario q;
        q.gAlumno.Etapa = c.etapa;
        q.gConNotasESO = c.conESO;
        for (int k = 1; k <= 12; ++k) {
            q.gPuntosESO.Puntos[k] = c.eso;
            q.gPuntosBachi.Puntos[k] = c.bachi;
        }
        const Puntos m = rendementoMostrado(q);
        const Puntos h = rendementoMedia(q);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_DOUBLE_EQ(m[k], c.mostrado);
            EXPECT_DOUBLE_EQ(h[k], c.media);
        }
    }
}

// Only exactly "E" takes the ESO rule; any other stage counts ESO marks only when they were typed.
TEST(Rendemento, CuentanLasNotasESOSegunEtapaYMarca) {
    // Only exact "E" counts ESO marks without the flag. "B", an empty stage, "X" and lowercase "e"
    // count them only when gConNotasESO is set.
    struct Caso {
        const char *etapa;
        bool conESO, cuentan;
    };
    const Caso casos[] = {
        {"E", false, true}, {"E", true, true}, {"B", false, false}, {"B", true, true},
        {"", false, false}, {"", true, true},  {"X", false, false}, {"e", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("'") + c.etapa + (c.conESO ? "' con ESO" : "' sen ESO"));
        TCuestionario q;
        q.gAlumno.Etapa = QString::fromLatin1(c.etapa);
        q.gConNotasESO = c.conESO;
        EXPECT_EQ(cuentanNotasESO(q), c.cuentan);
    }
}

TEST(Notas, UnaNotaSeGuardaRedondeadaAlPar) {
    const std::pair<double, int> casos[] = {{7.5, 8},  {6.5, 6}, {6.6, 7}, {8.5, 8},
                                            {9.5, 10}, {10, 10}, {0, 0},   {1, 1}};
    for (auto [v, e] : casos)
        EXPECT_EQ(notaEntera(v), e) << v;
}
