// The two printed lists on the recording printer: texts, positions (mm), fonts, pages.
#include "app/queries/Listados.h"
#include "model/ModuleState.h"
#include "print/RecordingPrinter.h"
#include "support/DatosConsultas.h"
#include "widgets/ui/Clock.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;
using namespace lumven::print;

namespace {

// Expected shape of one printed text: position in mm, string, size in points, bold and underline.
// comparar also checks Arial and no italic for every entry.
struct Texto {
    double x, y;
    QString texto;
    double puntos;
    bool negrita, subrayado;
};

class Listados : public ::testing::Test {
  protected:
    // Sends all printing to rp and fixes the clock at 20/10/2016 09:05, which is where the
    // headers' "20/10/16" and "09:05" come from.
    void SetUp() override {
        gral.reiniciar();
        setImpresora(&rp);
        ui::Clock::fix(QDateTime(QDate(2016, 10, 20), QTime(9, 5)));
    }
    void TearDown() override {
        // Undoes both hookups and resets the module state again, so the next test starts from the
        // defaults.
        setImpresora(nullptr);
        ui::Clock::fix(QDateTime());
        gral.reiniciar();
    }

    // Every text of a page but the blank that opens the job, in the order printed.
    std::vector<Operacion> pagina(int n) const {
        std::vector<Operacion> r;
        for (const Operacion &o : rp.textosEnPagina(n))
            if (o.texto != " ")
                r.push_back(o);
        return r;
    }

    static void comparar(const std::vector<Operacion> &ops, size_t desde,
                         const std::vector<Texto> &esperados) {
        // An ASSERT here ends only this helper, so a list that is too short fails the test without
        // being read past its end.
        ASSERT_GE(ops.size(), desde + esperados.size());
        for (size_t i = 0; i < esperados.size(); ++i) {
            const Operacion &o = ops[desde + i];
            const Texto &e = esperados[i];
            SCOPED_TRACE(e.texto.toStdString());
            EXPECT_EQ(o.texto, e.texto);
            EXPECT_DOUBLE_EQ(o.x, e.x);
            EXPECT_DOUBLE_EQ(o.y, e.y);
            EXPECT_DOUBLE_EQ(o.puntos, e.puntos);
            EXPECT_EQ(o.negrita, e.negrita);
            EXPECT_EQ(o.subrayado, e.subrayado);
            EXPECT_EQ(o.fuente, "Arial");
            EXPECT_FALSE(o.cursiva);
        }
    }

    RecordingPrinter rp;
};

const QString kNombre = QStringLiteral("IES Eusebio da Guarda");

// Entry 0 carries only the school code and name, and entries 1 to n are students. The list
// therefore has n + 1 entries, and n = 0 gives a list with no student.
std::vector<TDatosAlumno> listaCentro(int n, const QString &curso = QStringLiteral("3º ESO")) {
    std::vector<TDatosAlumno> l(1);
    l[0].CenCod = "15005011";
    l[0].CenNom = kNombre;
    for (int k = 1; k <= n; ++k) {
        TDatosAlumno a;
        a.CenCod = "15005011";
        a.CenNom = kNombre;
        a.Curso = curso;
        a.Grupo = "A";
        // Codes are padded to three digits: k = 7 gives C007, k = 46 gives C046.
        a.Codigo = QStringLiteral("C%1").arg(k, 3, 10, QLatin1Char('0'));
        // The blanks around this surname are gone in print, where the name reads "Pena Souto,
        // Alumno 1".
        a.Apel1 = " Pena ";
        a.Apel2 = "Souto";
        a.Nombre = QStringLiteral("Alumno %1").arg(k);
        a.FechaNac = "05/03/2002";
        l.push_back(a);
    }
    return l;
}

// The header of one school's list, as every page prints it.
std::vector<Texto> cabeceraCentro() {
    // Twelve texts. The date in the third comes from the fixed clock, not from gral.gFecha.
    return {{2, 2, kNombre, 9, false, false},
            {79, 2, "Departamento de Orientación", 9, false, false},
            {164, 2, "Confidencial 20/10/16", 9, false, false},
            {60, 10, "DATOS DE CUESTIONARIOS", 14, true, true},
            {12, 24, "COD. CENTRO: ", 10, true, true},
            {40, 24, "15005011", 10, false, false},
            {12, 29, "NOME DO CENTRO: ", 10, true, true},
            {48, 29, kNombre, 10, false, false},
            {12, 45, "CURSO", 10, true, true},
            {37, 45, "CODIGO", 10, true, true},
            {55, 45, "ALUMNO", 10, true, true},
            {150, 45, "DATA CUESTIONARIO", 10, true, true}};
}

} // namespace

TEST_F(Listados, SchoolWithoutQuestionnaires) {
    // Set so the test can check that the header takes neither of them and that printing leaves
    // both as they were.
    gral.gCentro = "Outro centro";
    gral.gFecha = "01/02/2016";
    Imprimir_Cuestionarios_Centro(listaCentro(0));
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    EXPECT_EQ(rp.paginas(), 1);
    const auto ops = pagina(1);
    // Twelve header texts plus the single no-data line at y 60.
    ASSERT_EQ(ops.size(), 13u);
    comparar(ops, 0, cabeceraCentro());
    comparar(ops, 12, {{40, 60, "................. NON HAY DATOS ................. ", 10, false, false}});
    // The working questionnaire's school and date are left as they were.
    EXPECT_EQ(gral.gCentro, "Outro centro");
    EXPECT_EQ(gral.gFecha, "01/02/2016");
    EXPECT_EQ(ops[0].orientacion, Orientacion::Vertical);
}

TEST_F(Listados, SchoolLinesUnderTheirCourse) {
    auto l = listaCentro(2);
    l[2].Curso = "4º ESO";
    l[2].Apel1 = "Fernández de la Cruz Villanueva";
    l[2].Apel2 = "Rodríguez";
    l[2].Nombre = "María";
    Imprimir_Cuestionarios_Centro(l);
    const auto ops = pagina(1);
    // Twelve header texts and four per student line: course, code, name and birth date. The course
    // prints on both lines here because it changes.
    ASSERT_EQ(ops.size(), 12u + 4 + 4);
    comparar(ops, 12,
             {{12, 50, "3º ESO", 10, false, false},
              {37, 50, "C001", 10, false, false},
              {55, 50, "Pena Souto, Alumno 1", 10, false, false},
              {150, 50, "05/03/2002", 10, false, false},
              {12, 55, "4º ESO", 10, false, false},
              {37, 55, "C002", 10, false, false},
              // 50 characters cut to 44
              {55, 55, "Fernández de la Cruz Villanueva Rodríguez, M", 10, false, false},
              {150, 55, "05/03/2002", 10, false, false}});
}

TEST_F(Listados, FortyFiveLinesGiveASecondPageWithTheHeaderOnly) {
    Imprimir_Cuestionarios_Centro(listaCentro(45));
    // Lines run down from y 50 in 5 mm steps, so the 45th sits at 50 + 44 × 5 = 270 and fills page
    // 1. A second page opens after it even with no line left.
    EXPECT_EQ(rp.paginas(), 2);
    const auto uno = pagina(1);
    // Twelve header texts, the course once, and three texts for each of 45 lines: 12 + 1 + 135 =
    // 148.
    ASSERT_EQ(uno.size(), 12u + 1 + 45 * 3);
    EXPECT_EQ(uno.back().texto, "05/03/2002");
    EXPECT_DOUBLE_EQ(uno.back().y, 270);
    // The course once, on the first line.
    EXPECT_EQ(std::count_if(uno.begin(), uno.end(), [](const Operacion &o) { return o.texto == "3º ESO"; }),
              1);
    const auto dos = pagina(2);
    ASSERT_EQ(dos.size(), 12u);
    comparar(dos, 0, cabeceraCentro());
}

TEST_F(Listados, TheFortySixthLineOpensPageTwoWithItsCourse) {
    auto l = listaCentro(46);
    Imprimir_Cuestionarios_Centro(l);
    EXPECT_EQ(rp.paginas(), 2);
    // The 46th line starts page 2 at y 50 and prints its course again although it did not change,
    // hence 12 + 4 texts.
    const auto dos = pagina(2);
    ASSERT_EQ(dos.size(), 12u + 4);
    comparar(dos, 0, cabeceraCentro());
    comparar(dos, 12, {{12, 50, "3º ESO", 10, false, false}, {37, 50, "C046", 10, false, false}});

    // A course that changes on the first line of a page is printed once there.
    rp.reiniciar();
    l[46].Curso = "4º ESO";
    Imprimir_Cuestionarios_Centro(l);
    const auto otra = pagina(2);
    ASSERT_EQ(otra.size(), 12u + 4);
    comparar(otra, 12, {{12, 50, "4º ESO", 10, false, false}, {37, 50, "C046", 10, false, false}});
}

TEST_F(Listados, APrinterFailureCancelsTheSchoolListAndIsPassedOn) {
    // The 21st text throws, partway through the student lines. The list must cancel the job, pass
    // the PrintError on and leave the printer portrait.
    rp.fallarDespuesDe(20);
    EXPECT_THROW(Imprimir_Cuestionarios_Centro(listaCentro(10)), PrintError);
    EXPECT_EQ(rp.trabajosCancelados(), 1);
    EXPECT_EQ(rp.trabajosTerminados(), 0);
    EXPECT_EQ(rp.orientation(), Orientacion::Vertical);
}

// --- the averages ---

namespace {

// Only the first average is given. Averages 2 to 12 are set to their own number, so they print as
// 2.00 to 12.00.
FilaMedias fila(const QString &curso, const QString &grupo, const QString &modalidad, const QString &opcion,
                double media1) {
    FilaMedias f{curso, grupo, modalidad, opcion, {}};
    f.media[1] = media1;
    for (int n = 2; n <= 12; ++n)
        f.media[n] = n;
    return f;
}

// Nine texts come before the titles MEDIA 1 to 12, making 21 in all. Columns 1 to 10 are 15 mm
// apart from x 100, so MEDIA 10 is at 235; 11 and 12 sit at 252 and 269.
std::vector<Texto> cabeceraMedias(const QString &centro) {
    std::vector<Texto> t{{2, 2, centro, 9, false, false},
                         {125, 2, "Departamento de Orientación", 9, false, false},
                         {260, 2, "Confidencial 09:05", 9, false, false},
                         {274, 5, "20/10/16", 9, false, false},
                         {110, 10, "DATOS DE CUESTIONARIOS", 14, true, true},
                         {5, 24, "CURSO", 10, true, true},
                         {26, 24, "GRUPO", 10, true, true},
                         {40, 24, "MODALIDAD", 10, true, true},
                         {85, 24, "OPCION", 10, true, true}};
    for (int n = 1; n <= 12; ++n)
        t.push_back({double(n <= 10   ? 100 + 15 * (n - 1)
                            : n == 11 ? 252
                                      : 269),
                     24, QStringLiteral("MEDIA %1").arg(n), 10, true, true});
    return t;
}

// The key: a title, then twelve bold, not underlined names in three columns at x 2, 72 and 144, on
// four rows 4 mm apart from y 180.
const std::vector<Texto> kLeyenda{{2, 175, "Medias", 10, true, true},
                                  {2, 180, "1 Medio Ambiente e Agropecuario", 10, true, false},
                                  {72, 180, "5 Científico -Técnico", 10, true, false},
                                  {144, 180, "9 Lingüístico -Literario", 10, true, false},
                                  {2, 184, "2 Artístico", 10, true, false},
                                  {72, 184, "6 Económico -Administrativo", 10, true, false},
                                  {144, 184, "10 Mecánico -Técnico", 10, true, false},
                                  {2, 188, "3 Biosanitario", 10, true, false},
                                  {72, 188, "7 Educativo", 10, true, false},
                                  {144, 188, "11 Militar e de Seguridade", 10, true, false},
                                  {2, 192, "4 Científico -Experimental", 10, true, false},
                                  {72, 192, "8 Humanístico - Social e de Servicios", 10, true, false},
                                  {144, 192, "12 Informática e Novas Tecnoloxías", 10, true, false}};

} // namespace

// Set so the test can check they stay as they were and that the header uses the school passed in.
TEST_F(Listados, AveragesRowsAtTheirColumns) {
    gral.gCentro = "Centro do rexistro";
    gral.gFecha = "01/02/2016";
    Imprimir_Medias_Resultados(
        {fila("2º Bacharelato", "B", "Ciencias da Natureza e da Saúde", "Opción B", 20.0 / 3),
         fila("3º ESO", "A", "", "", 6.5)},
        QStringLiteral("IES Eusebio da Guarda"));
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    EXPECT_EQ(rp.paginas(), 1);
    const auto ops = pagina(1);
    for (const Operacion &o : ops)
        EXPECT_EQ(o.orientacion, Orientacion::Horizontal);
    comparar(ops, 0, cabeceraMedias(kNombre));
    // A Bachillerato row has 16 texts: course, group, modality cut to 30 characters (31 here, so
    // the final e goes), the option's last letter, then twelve averages to two decimals, with 20/3
    // giving 6.67.
    std::vector<Texto> filas{{5, 29, "2º Bacharelato", 9, false, false},
                             {27, 29, "B", 9, false, false},
                             {40, 29, "Ciencias da Natureza e da Saúd", 9, false, false},
                             {96, 29, "B", 9, false, false},
                             {100, 29, "6.67", 9, false, false}};
    for (int n = 2; n <= 12; ++n)
        filas.push_back({double(n <= 10   ? 100 + 15 * (n - 1)
                                : n == 11 ? 252
                                          : 269),
                         29, QStringLiteral("%1.00").arg(n), 9, false, false});
    // The second row is 4 mm lower and has 15 texts, with no option letter; only its first four
    // are listed.
    filas.push_back({5, 33, "3º ESO", 9, false, false});
    filas.push_back({27, 33, "A", 9, false, false});
    filas.push_back({40, 33, "", 9, false, false});
    filas.push_back({100, 33, "6.50", 9, false, false}); // no option letter on an ESO row
    comparar(ops, 21, filas);
    // The key follows both rows, at index 21 + 16 + 15 = 52.
    comparar(ops, 21 + 16 + 15, kLeyenda);
    EXPECT_EQ(ops.size(), 21u + 16 + 15 + 13);
    EXPECT_EQ(gral.gFecha, "01/02/2016"); // left as it was
    EXPECT_EQ(gral.gCentro, "Centro do rexistro");
    // The landscape list ends with the printer back in portrait.
    EXPECT_EQ(rp.orientation(), Orientacion::Vertical);
}

TEST_F(Listados, AveragesModalityCutAtThirtyAndEmptyAverages) {
    FilaMedias f = fila("2º Bacharelato", "A", "Humanidades e Ciencias Sociais", "Opción A", 5);
    // An average with no value prints as an empty text in its column, here the third at x 130.
    f.media[3].reset();
    // An empty school name prints as an empty text at (2, 2), and a modality of exactly 30
    // characters prints whole.
    Imprimir_Medias_Resultados({f}, QString());
    const auto ops = pagina(1);
    comparar(ops, 0, {{2, 2, "", 9, false, false}});
    comparar(ops, 21,
             {{5, 29, "2º Bacharelato", 9, false, false},
              {27, 29, "A", 9, false, false},
              {40, 29, "Humanidades e Ciencias Sociais", 9, false, false},
              {96, 29, "A", 9, false, false},
              {100, 29, "5.00", 9, false, false},
              {115, 29, "2.00", 9, false, false},
              {130, 29, "", 9, false, false}});
}

// With no rows only the header and the key print, 21 + 13 texts. The school name is cut to its
// first 39 characters.
TEST_F(Listados, AnEmptyAveragesListPrintsHeaderTitlesAndKey) {
    Imprimir_Medias_Resultados({}, QStringLiteral("Un centro cun nome moi longo que pasa dos trinta e nove"));
    const auto ops = pagina(1);
    ASSERT_EQ(ops.size(), 21u + 13);
    comparar(ops, 0, {{2, 2, "Un centro cun nome moi longo que pasa d", 9, false, false}});
    comparar(ops, 21, kLeyenda);
}

TEST_F(Listados, PastThirtySixRowsTheAveragesGoOnToANewPage) {
    std::vector<FilaMedias> filas;
    for (int k = 1; k <= 37; ++k)
        filas.push_back(fila("3º ESO", QString(QChar('A' + (k - 1) % 10)), "", "", k / 10.0));
    Imprimir_Medias_Resultados(filas, QString());
    EXPECT_EQ(rp.paginas(), 2);
    const auto uno = pagina(1);
    // 36 rows of 15 texts fit on page 1, the 36th at y 29 + 35 × 4 = 169, and the key prints
    // before the page break.
    ASSERT_EQ(uno.size(), 21u + 36 * 15 + 13);
    EXPECT_DOUBLE_EQ(uno[21 + 35 * 15].y, 169); // the 36th row
    comparar(uno, 21 + 36 * 15, kLeyenda);
    const auto dos = pagina(2);
    // Page 2 repeats the header and the key around the one remaining row.
    ASSERT_EQ(dos.size(), 21u + 15 + 13);
    comparar(dos, 0, cabeceraMedias(""));
    comparar(dos, 21, {{5, 29, "3º ESO", 9, false, false}, {27, 29, "G", 9, false, false}});
    // Index 21 + 3 is the row's first average, after course, group and modality.
    EXPECT_EQ(dos[21 + 3].texto, "3.70");
    comparar(dos, 21 + 15, kLeyenda);
    for (const Operacion &o : dos)
        EXPECT_EQ(o.orientacion, Orientacion::Horizontal);
}

TEST_F(Listados, TheAveragesLeaveThePrinterPortraitWhetherTheyEndOrFail) {
    // -1: it ends; else it fails after that many drawings: at the start, in the row, at the end
    // (21 header texts, 15 of the row, 13 of the key).
    for (const int tras : {-1, 0, 25, 21 + 15 + 13}) {
        SCOPED_TRACE(tras);
        rp.reiniciar();
        if (tras >= 0) {
            // Whatever the failure point, the job must be cancelled and the error passed on.
            rp.fallarDespuesDe(tras);
            EXPECT_THROW(Imprimir_Medias_Resultados({fila("3º ESO", "A", "", "", 6)}, QString()), PrintError);
            EXPECT_EQ(rp.trabajosCancelados(), 1);
        } else {
            Imprimir_Medias_Resultados({fila("3º ESO", "A", "", "", 6)}, QString());
            EXPECT_EQ(rp.trabajosTerminados(), 1);
        }
        // Every text recorded, including those drawn before a failure, must be landscape.
        for (const Operacion &o : rp.operaciones())
            if (o.tipo == Operacion::Texto)
                EXPECT_EQ(o.orientacion, Orientacion::Horizontal);
        // The printer itself must be portrait afterwards in all four passes.
        EXPECT_EQ(rp.orientation(), Orientacion::Vertical);
    }
}

TEST_F(Listados, APortraitReportAfterTheAveragesIsPortraitAlsoAfterAFailure) {
    Imprimir_Medias_Resultados({fila("3º ESO", "A", "", "", 6)}, QString());
    // A portrait list right after a landscape job: every text on its page must be portrait.
    Imprimir_Cuestionarios_Centro(listaCentro(1));
    EXPECT_EQ(rp.trabajosTerminados(), 2);
    for (const Operacion &o : rp.textosEnPagina(1))
        EXPECT_EQ(o.orientacion, Orientacion::Vertical) << o.texto.toStdString();

    rp.reiniciar();
    // The same check after a failed averages job, where 25 texts pass before the error cancels it.
    rp.fallarDespuesDe(25);
    EXPECT_THROW(Imprimir_Medias_Resultados({fila("3º ESO", "A", "", "", 6)}, QString()), PrintError);
    EXPECT_EQ(rp.trabajosCancelados(), 1);
    EXPECT_EQ(rp.orientation(), Orientacion::Vertical);
    Imprimir_Cuestionarios_Centro(listaCentro(1));
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    for (const Operacion &o : rp.textosEnPagina(1))
        EXPECT_EQ(o.orientacion, Orientacion::Vertical) << o.texto.toStdString();
}
