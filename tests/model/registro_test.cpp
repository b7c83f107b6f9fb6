// The register's tables and its search, against a new database file with three schools.

#include "model/Registro.h"
#include "model/tablas/Alumnos.h"
#include "model/tablas/Centros.h"
#include "support/AyudasRegistro.h"
#include "support/BaseDatosModelo.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::test;

namespace {

// Tests the register's table functions and its search against a fresh database. Each test gets the
// PruebaModelo setup plus three schools in CENTROS. The helpers build padded student records, a
// questionnaire payload and the list of codes from a search, in the order the search returned
// them. Writes go through Grabar_Alumno, Grabar_Cuestionario and Grabar_Alumno_Cuestionario, and
// reads go through Leer_Cuestionario, Listar_Cuestionarios, buscarEnRegistro and the school
// lookups. The tests also check that a failed save or a failed deletion rolls back completely.
class Tablas : public PruebaModelo {
  protected:
    void SetUp() override {
        // The base setup has to run first, because the inserts below need the database it opens.
        PruebaModelo::SetUp();
        for (const auto &[codigo, nombre] : kCentros)
            gral.gBD.exec(QStringLiteral("INSERT INTO CENTROS (CENCOD, CENNOM) VALUES (?, ?)"),
                          {codigo, nombre});
    }
    // Out of order, as a file may hold them.
    inline static const std::pair<QString, QString> kCentros[] = {
        {QStringLiteral("36005011"), QStringLiteral("IES Santa Irene")},
        {kCentro, kNombreCentro},
        {QStringLiteral("27005011"), QStringLiteral("IES Lucus Augusti")}};
};

// The leading and trailing spaces in the DNI, the first surname and the school code check that a
// save trims them.
TDatosAlumno alumno(const QString &codigo) {
    TDatosAlumno a;
    a.Dni = QStringLiteral(" 12345678A ");
    a.Codigo = codigo;
    a.Apel1 = QStringLiteral(" Núñez ");
    a.Apel2 = QStringLiteral("Pérez");
    a.Nombre = QStringLiteral("Ana");
    a.FechaNac = QStringLiteral("05/03/2002");
    a.CenCod = QStringLiteral(" ") + kCentro;
    a.Curso = QStringLiteral("1º Bacharelato");
    a.Grupo = QStringLiteral("J");
    return a;
}

// The empty option is what produces the stored " " that the read-back test expects.
const DatosCuestionario kDatos{QStringLiteral("1º Bacharelato"), QStringLiteral("J"),
                               QStringLiteral("Tecnoloxía"), QString(), QStringLiteral("HASH")};

// Keeps the order of the search result, so the comparisons also check how the rows are sorted.
QStringList codigos(const ResultadoBusqueda &r) {
    QStringList l;
    for (const FilaHomonimo &f : r.filas)
        l << f.codigo;
    return l;
}

} // namespace

// An empty modality and option are stored as a single space, not as an empty string.
TEST_F(Tablas, StudentIsStoredTrimmedWithABlankForNoModalityOrOption) {
    Grabar_Alumno(gral.gBD, alumno(QStringLiteral(" A1 ")));
    db::Selection s(gral.gBD, QStringLiteral("SELECT * FROM ALUMNOS"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("DNI"), "12345678A");
    EXPECT_EQ(s.text("CODIGO"), "A1");
    EXPECT_EQ(s.text("APEL1"), "Núñez");
    EXPECT_EQ(s.date("FECHA_NAC"), "05/03/2002");
    EXPECT_EQ(s.text("CENCOD"), kCentro);
    EXPECT_EQ(s.text("CURSO"), "1º Bacharelato");
    EXPECT_EQ(s.text("GRUPO"), "J");
    EXPECT_EQ(s.text("MODALIDAD"), " ");
    EXPECT_EQ(s.text("OPCION"), " ");
    EXPECT_FALSE(s.next());

    // A second write of the same code rewrites the row.
    TDatosAlumno otro = alumno(QStringLiteral("A1"));
    otro.Nombre = QStringLiteral("Eva");
    Grabar_Alumno(gral.gBD, otro);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS"), 1);
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "A1", {}, {}, true}).ultimo.Nombre, "Eva");
}

// Reading with day and month swapped finds nothing, which shows that "05/03/2002" is stored as 5
// March and not as 3 May.
TEST_F(Tablas, QuestionnaireRoundTripKeepsTheDayFirstDate) {
    Grabar_Cuestionario(gral.gBD, QStringLiteral("A1"), QStringLiteral("05/03/2002"), kDatos);
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "A1", "05/03/2002"), 1);
    // The padded code still finds the row, so the read trims the code.
    const auto leido = Leer_Cuestionario(gral.gBD, QStringLiteral(" A1 "), QStringLiteral("05/03/2002"));
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->Curso, "1º Bacharelato");
    EXPECT_EQ(leido->Modalidad, "Tecnoloxía");
    EXPECT_EQ(leido->Opcion, " ");
    EXPECT_EQ(leido->Password, "HASH");
    EXPECT_FALSE(Leer_Cuestionario(gral.gBD, QStringLiteral("A1"), QStringLiteral("03/05/2002")));
}

// The order is by date, not by text: as text "02/01/2016" would come first, but as a date it is
// the newest. The student "A2" must stay out of A1's list.
TEST_F(Tablas, QuestionnairesAreListedOldestFirst) {
    for (const char *f : {"02/01/2016", "15/06/2015", "31/12/2015"})
        insertarCuestionario("A1", f, "");
    insertarCuestionario("A2", "01/01/2010", "");
    EXPECT_EQ(Listar_Cuestionarios(gral.gBD, " A1"), QStringList({"15/06/2015", "31/12/2015", "02/01/2016"}));
    EXPECT_TRUE(Listar_Cuestionarios(gral.gBD, "A3").isEmpty());
}

// Each refused save is followed by reads showing that neither the student row nor the
// questionnaire row changed.
TEST_F(Tablas, SaveRefusesATakenKeyAndWritesNothing) {
    insertarAlumno({"111", "A1", "SOUTO", "VILA", "XAN"});
    insertarCuestionario("A1", "10/10/2016", "HASH0", "3º ESO", "A");

    // A new student may not take a code in use: the other student stays as he was.
    EXPECT_EQ(
        Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::AlumnoNuevo, alumno("A1"), "11/10/2016", kDatos),
        ResultadoGrabacion::AlumnoExiste);
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "A1", {}, {}, true}).ultimo.Nombre, "XAN");
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "A1", "11/10/2016"), 0);

    // A new questionnaire may not take a (code, date) in use.
    EXPECT_EQ(Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::CuestionarioNuevo, alumno("A1"),
                                         "10/10/2016", kDatos),
              ResultadoGrabacion::CuestionarioExiste);
    EXPECT_EQ(Leer_Cuestionario(gral.gBD, "A1", "10/10/2016")->Password, "HASH0");
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "A1", {}, {}, true}).ultimo.Nombre, "XAN");

    // A modification rewrites both rows.
    EXPECT_EQ(Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::CuestionarioModificado, alumno("A1"),
                                         "10/10/2016", kDatos),
              ResultadoGrabacion::Grabado);
    EXPECT_EQ(Leer_Cuestionario(gral.gBD, "A1", "10/10/2016")->Curso, "1º Bacharelato");
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "A1", {}, {}, true}).ultimo.Nombre, "Ana");

    // A new student with a free code: both rows.
    EXPECT_EQ(
        Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::AlumnoNuevo, alumno("B7"), "11/10/2016", kDatos),
        ResultadoGrabacion::Grabado);
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "B7", "11/10/2016"), 1);
}

// 31 February is refused only after the student row has been written. Zero rows in both tables
// afterwards show that the whole save was rolled back.
TEST_F(Tablas, AFailedSaveLeavesNoStudentRowBehind) {
    // The questionnaire's date is refused after the student row was written: all or nothing.
    EXPECT_THROW(
        Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::AlumnoNuevo, alumno("C1"), "31/02/2016", kDatos),
        db::DbError);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS"), 0);
}

// Only the 10/10/2016 rows go. The other date keeps one row in each table, and the student row in
// ALUMNOS stays.
TEST_F(Tablas, DeletionRemovesTheQuestionnaireFromAllSixTablesOnly) {
    insertarAlumno({"111", "A1", "SOUTO", "VILA", "XAN"});
    for (const char *f : {"10/10/2016", "11/10/2016"}) {
        insertarCuestionario("A1", f, "");
        insertarRespuestas("A1", f);
    }
    Borrar_Cuestionario(gral.gBD, " A1 ", "10/10/2016");
    for (const QString &t : tablasCuestionario()) {
        EXPECT_EQ(filasCuestionario(t, "A1", "10/10/2016"), 0) << t.toStdString();
        EXPECT_EQ(filasCuestionario(t, "A1", "11/10/2016"), 1) << t.toStdString();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS"), 1);

    // A questionnaire with rows in some tables only is deleted too.
    gral.gBD.exec("DELETE FROM PUNTOS_PROFESIONES");
    Borrar_Cuestionario(gral.gBD, "A1", "11/10/2016");
    for (const QString &t : tablasCuestionario())
        EXPECT_EQ(filasCuestionario(t, "A1", "11/10/2016"), 0) << t.toStdString();
}

// Renaming the fifth table makes its delete fail partway through the list. The earlier tables
// still holding their rows shows that the whole deletion was rolled back.
TEST_F(Tablas, AFailedDeletionDeletesNothing) {
    insertarCuestionario("A1", "10/10/2016", "");
    insertarRespuestas("A1", "10/10/2016");
    // The fifth table cannot be reached: the four before it keep their rows.
    gral.gBD.exec("ALTER TABLE PUNTOS_RESUMEN RENAME TO OTRA");
    EXPECT_THROW(Borrar_Cuestionario(gral.gBD, "A1", "10/10/2016"), db::DbError);
    for (const QString &t : tablasCuestionario().mid(0, 4))
        EXPECT_EQ(filasCuestionario(t, "A1", "10/10/2016"), 1) << t.toStdString();
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "A1", "10/10/2016"), 1);
}

// Results come out sorted by code in character order: '%' sorts before '0', and '0' before '_'.
// That puts "2016%01" first, "2016_02" after the digit codes, and "7001" last. The % and _ in
// codes and surnames check that typed wildcards are matched literally.
TEST_F(Tablas, SearchTable) {
    insertarAlumno({"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA"});
    insertarAlumno({"12399999B", "2016002", "Núñez", "Castro", "Iria"});
    insertarAlumno({"55555555C", "2016%01", "O'NEILL", "50%_X", "Brais"});
    insertarAlumno({"66666666D", "2016_02", "SOUTO", "VILA", "Xan", "01/01/2001", "99999999"});
    insertarAlumno({"7", "7001", "CASTRO", "", "Uxía"});

    // One search case: a label, the criterion and the codes expected, in result order.
    struct Caso {
        const char *nombre;
        CriterioBusqueda criterio;
        QStringList esperados;
    };
    // In "surnames inside the text", "UÑE" must appear in the first surname and "cas" in the
    // second. In "empty second surname", "castro" is only tried against first surnames, so Iria,
    // whose second surname is Castro, does not come back.
    const std::vector<Caso> casos = {
        {"DNI by prefix", {TipoBusqueda::Dni, " 123 ", {}, {}, false}, {"2016001", "2016002"}},
        {"DNI exact", {TipoBusqueda::Dni, "123", {}, {}, true}, {}},
        {"code by prefix",
         {TipoBusqueda::Codigo, "2016", {}, {}, false},
         {"2016%01", "2016001", "2016002", "2016_02"}},
        {"code: a typed % is literal", {TipoBusqueda::Codigo, "2016%", {}, {}, false}, {"2016%01"}},
        {"code: a typed _ is literal", {TipoBusqueda::Codigo, "2016_", {}, {}, false}, {"2016_02"}},
        {"code exact compares with =", {TipoBusqueda::Codigo, "2016%01", {}, {}, true}, {"2016%01"}},
        {"code exact finds no longer code", {TipoBusqueda::Codigo, "2016", {}, {}, true}, {}},
        {"surnames ignore case and accents",
         {TipoBusqueda::Apellidos, {}, "núñez", "", false},
         {"2016001", "2016002"}},
        {"surnames inside the text", {TipoBusqueda::Apellidos, {}, "UÑE", "cas", false}, {"2016002"}},
        {"surname with a quote", {TipoBusqueda::Apellidos, {}, "o'neill", "", false}, {"2016%01"}},
        {"surname % literal", {TipoBusqueda::Apellidos, {}, "", "0%_", false}, {"2016%01"}},
        {"empty second surname matches all", {TipoBusqueda::Apellidos, {}, "castro", "", false}, {"7001"}},
        {"school not in CENTROS is found", {TipoBusqueda::Apellidos, {}, "souto", "", false}, {"2016_02"}},
        {"nobody", {TipoBusqueda::Dni, "000", {}, {}, false}, {}},
        {"ñ is not n", {TipoBusqueda::Apellidos, {}, "nunez", "", false}, {}},
        {"DNI prefix ignores case", {TipoBusqueda::Dni, "66666666d", {}, {}, false}, {"2016_02"}},
        {"an empty DNI lists everyone by code",
         {TipoBusqueda::Dni, "  ", {}, {}, false},
         {"2016%01", "2016001", "2016002", "2016_02", "7001"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(codigos(buscarEnRegistro(gral.gBD, c.criterio)), c.esperados) << c.nombre;
}

// The search fills the full last record, and CenNom is read from CENTROS. A school code missing
// from CENTROS leaves CenNom empty without dropping the student.
TEST_F(Tablas, SearchReadsTheStudentAndTheSchoolName) {
    insertarAlumno(
        {"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA", "05/03/2002", kCentro, "2º Bacharelato", "C"});
    insertarAlumno({"1", "2016002", "SOUTO", "VILA", "Xan", "01/01/2001", "99999999"});
    const ResultadoBusqueda hallado =
        buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016001", {}, {}, true});
    ASSERT_EQ(hallado.filas.size(), 1u);
    const TDatosAlumno &a = hallado.ultimo;
    EXPECT_EQ(a.Dni, "12345678A");
    EXPECT_EQ(a.Apel1, "NÚÑEZ");
    EXPECT_EQ(a.Apel2, "PÉREZ");
    EXPECT_EQ(a.Nombre, "ANA");
    EXPECT_EQ(a.FechaNac, "05/03/2002");
    EXPECT_EQ(a.CenCod, kCentro);
    EXPECT_EQ(a.CenNom, kNombreCentro);
    EXPECT_EQ(a.Curso, "2º Bacharelato");
    EXPECT_EQ(a.Grupo, "C");
    const TDatosAlumno sinCentro =
        buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016002", {}, {}, true}).ultimo;
    EXPECT_EQ(sinCentro.Codigo, "2016002");
    EXPECT_EQ(sinCentro.CenNom, "");
}

TEST_F(Tablas, SchoolLookupAndList) {
    // The padded code still finds the school, and an unknown or empty code gives no name.
    EXPECT_EQ(Buscar_Centro(gral.gBD, QStringLiteral("  ") + kCentro + QStringLiteral(" ")), kNombreCentro);
    EXPECT_FALSE(Buscar_Centro(gral.gBD, "99999999"));
    EXPECT_FALSE(Buscar_Centro(gral.gBD, ""));

    const std::vector<Centro> centros = Listar_Centros(gral.gBD);
    ASSERT_EQ(centros.size(), 3u);
    // The school list comes back sorted by code, not in insertion order, so kCentro comes first
    // even though it was inserted second.
    EXPECT_EQ(centros.front(), (Centro{kCentro, kNombreCentro}));
    EXPECT_TRUE(std::is_sorted(centros.begin(), centros.end(),
                               [](const Centro &a, const Centro &b) { return a.codigo < b.codigo; }));
    EXPECT_TRUE(centros.back().codigo.startsWith("36"));

    gral.gBD.exec("DELETE FROM CENTROS");
    // An empty CENTROS gives an empty list, not an error.
    EXPECT_TRUE(Listar_Centros(gral.gBD).empty());
}
