// The count, detail, school list and averages over a real database file.
#include "model/consultas/Consultas.h"
#include "support/BaseDatosModelo.h"
#include "support/DatosConsultas.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;
using namespace lumven::test;

namespace {

// Tests the query functions over a database that holds sample schools and the query data set.
// These are the counts per school, course and group, the detail list of a group, the list for one
// school, the school lookup, and the averages per stored summary group. The helpers detalle and
// medias turn each result row into one "|"-joined string, so a whole result can be compared as a
// list. The last two tests add 400 random questionnaires and compare the counts and averages with
// plain SQL GROUP BY joins run under the same filters.
class Selecciones : public PruebaModelo {
  protected:
    void SetUp() override {
        // Runs before the sample data is loaded, because the data needs the database the base
        // setup opens.
        PruebaModelo::SetUp();
        centrosDaMostra();
        datosConsultas();
    }
};

// Each row becomes "code|name|date", in the order the query returns the rows.
QStringList detalle(const QString &cencod, const QString &curso, const QString &grupo, const Filtro &f) {
    QStringList l;
    for (const FilaDetalle &d : Detalle_Cuestionarios(gral.gBD, cencod, curso, grupo, f))
        l << QStringList{d.codigo, d.nombre, d.fecha}.join('|');
    return l;
}

// Shows the average of one area through textoMedia, so a missing average appears as an empty last
// field.
QStringList medias(const Filtro &f, int area = 1) {
    QStringList l;
    for (const FilaMedias &m : Medias_Resultados(gral.gBD, f))
        l << QStringList{m.curso, m.grupo, m.modalidad, m.opcion, textoMedia(m.media[area])}.join('|');
    return l;
}

// School code, name and council: the first three fields of each count row.
const QString kEusebio = QStringLiteral("15005011|IES Eusebio da Guarda|A Coruña");
const QString kLucus = QStringLiteral("27005011|IES Lucus Augusti|Lugo");

} // namespace

TEST_F(Selecciones, CountsQuestionnairesUnderTheStudentsPresentCourse) {
    // B1's questionnaire saved in 1º Bacharelato counts under 2º Bacharelato; X1's school is not
    // in CENTROS.
    EXPECT_EQ(cuentas({}), (QStringList{kEusebio + "|2º Bacharelato|B|3", kEusebio + "|3º ESO|A|3",
                                        kLucus + "|4º ESO|C|1"}));
}

// A range with the same start and end date includes that day, and a range with its dates reversed
// matches nothing. The school code in the filter is trimmed.
TEST_F(Selecciones, CountsUnderEachFilter) {
    Filtro modalidad;
    modalidad.curso = k2B;
    modalidad.modalidad = kTecno;
    EXPECT_EQ(cuentas(modalidad), QStringList{kEusebio + "|2º Bacharelato|B|2"});

    Filtro mismoDia;
    mismoDia.fecha1 = mismoDia.fecha2 = "05/03/2002";
    EXPECT_EQ(cuentas(mismoDia), QStringList{kEusebio + "|3º ESO|A|1"});

    Filtro alReves;
    alReves.fecha1 = "01/01/2004";
    alReves.fecha2 = "01/01/2003";
    EXPECT_TRUE(cuentas(alReves).isEmpty());

    Filtro provincia;
    provincia.provincia = "27 - Lugo";
    EXPECT_EQ(cuentas(provincia), QStringList{kLucus + "|4º ESO|C|1"});

    Filtro centro;
    centro.centro = " 27005011";
    EXPECT_EQ(cuentas(centro), QStringList{kLucus + "|4º ESO|C|1"});

    Filtro opcion;
    opcion.opcion = kOpA;
    EXPECT_EQ(cuentas(opcion), QStringList{kEusebio + "|2º Bacharelato|B|1"});
}

// Four councils test the matching: "50%" must not match "Vila 500", and "a_x" must not match
// "VilaYX", so % and _ are matched literally. "vila" matches all four because the text is found
// anywhere in the name.
TEST_F(Selecciones, TheCouncilIgnoresCaseAndAccentsAndTakesWildcardsLiterally) {
    centro("15999001", "IES Proba Un", "Vila 50%", "15999");
    centro("15999002", "IES Proba Dous", "Vila 500", "15999");
    centro("15999003", "IES Proba Tres", "Vila_X", "15999");
    centro("15999004", "IES Proba Catro", "VilaYX", "15999");
    int n = 0;
    for (const char *c : {"15999001", "15999002", "15999003", "15999004"}) {
        const QString codigo = QStringLiteral("P%1").arg(++n);
        const Estudante a{codigo, "Apel", "Apel", "Nome", c, k3E, "A", "", ""};
        estudante(a);
        cuestionario(codigo, "01/01/2005");
    }
    // Reduces the counts to the school codes involved, since one school can appear once for each
    // course and group.
    auto centros = [](const QString &concello) {
        Filtro f;
        f.concello = concello;
        QStringList l;
        for (const FilaCuenta &c : Contar_Cuestionarios(gral.gBD, f))
            l << c.cencod;
        l.removeDuplicates();
        return l;
    };
    EXPECT_EQ(centros("coruña"), QStringList{"15005011"});
    // "CORUNA" finds nothing because ñ is not folded to n, even though case is ignored.
    EXPECT_EQ(centros("CORUNA"), QStringList{}); // ñ is a letter of its own
    EXPECT_EQ(centros("lugo"), QStringList{"27005011"});
    EXPECT_EQ(centros("50%"), QStringList{"15999001"});
    EXPECT_EQ(centros("a_x"), QStringList{"15999003"});
    EXPECT_EQ(centros("vila"), (QStringList{"15999001", "15999002", "15999003", "15999004"}));
}

TEST_F(Selecciones, TheDetailTakesOnlyDatesAndProvince) {
    // The count narrowed by modality, option, council and school box: the detail lists the
    // whole group within the dates.
    Filtro f;
    f.centro = "27005011";
    f.modalidad = kTecno;
    f.opcion = kOpB;
    f.concello = "nada";
    // Rows come in date order within a student: for A1, 05/03/2002 (5 March) is listed before
    // 03/05/2002 (3 May).
    EXPECT_EQ(detalle("15005011", k2B, "B", f),
              (QStringList{"B1|Souto Vilar, Carme|12/02/2003", "B1|Souto Vilar, Carme|20/02/2004",
                           "B2|Iglesias Mato, Damián|01/03/2004"}));
    // 29/02/2004 is a real date, because 2004 is a leap year, so the range ends on that day and
    // B2's 01/03/2004 is left out.
    f.fecha1 = "13/02/2003";
    f.fecha2 = "29/02/2004";
    EXPECT_EQ(detalle("15005011", k2B, "B", f), QStringList{"B1|Souto Vilar, Carme|20/02/2004"});
    Filtro lugo;
    lugo.provincia = "27 - Lugo";
    EXPECT_TRUE(detalle("15005011", k3E, "A", lugo).isEmpty());
    EXPECT_EQ(detalle("15005011", k3E, "A", {}),
              (QStringList{"A1|Castro Pena, Ana|05/03/2002", "A1|Castro Pena, Ana|03/05/2002",
                           "A2|Álvarez Río, Brais|10/01/2003"}));
}

TEST_F(Selecciones, AveragesGroupByWhatEachSummaryStored) {
    // A value like 6.66666666666667 is printed with 15 significant digits. The second list is area
    // 12, where every group averages 6.
    EXPECT_EQ(medias({}),
              (QStringList{"1º Bacharelato|B|Tecnoloxía||6.5", "2º Bacharelato|B|" + kHuman + "|Opción A|5",
                           "2º Bacharelato|B|Tecnoloxía|Opción B|8", "3º ESO|A|||6.66666666666667",
                           "4º ESO|C|||9"}));
    EXPECT_EQ(medias({}, 12),
              (QStringList{"1º Bacharelato|B|Tecnoloxía||6", "2º Bacharelato|B|" + kHuman + "|Opción A|6",
                           "2º Bacharelato|B|Tecnoloxía|Opción B|6", "3º ESO|A|||6", "4º ESO|C|||6"}));
    // The course filter tests the student's record: B1's old summary comes under 1º Bacharelato.
    Filtro segundo;
    segundo.curso = k2B;
    EXPECT_EQ(medias(segundo),
              (QStringList{"1º Bacharelato|B|Tecnoloxía||6.5", "2º Bacharelato|B|" + kHuman + "|Opción A|5",
                           "2º Bacharelato|B|Tecnoloxía|Opción B|8"}));
    // The start date drops the older 3º ESO questionnaire, which moves that group's average from
    // about 6.67 to 7.
    Filtro desde;
    desde.fecha1 = "01/01/2003";
    desde.provincia = "15 - A Coruña";
    EXPECT_EQ(medias(desde),
              (QStringList{"1º Bacharelato|B|Tecnoloxía||6.5", "2º Bacharelato|B|" + kHuman + "|Opción A|5",
                           "2º Bacharelato|B|Tecnoloxía|Opción B|8", "3º ESO|A|||7"}));
    Filtro nada;
    nada.concello = "Ourense";
    EXPECT_TRUE(medias(nada).isEmpty());
}

TEST_F(Selecciones, AnAverageTheDatabaseGivesNoneOfIsEmpty) {
    // L1's summary is the only one in the 4º ESO group, so its NULL leaves area 3 with no average.
    // Area 4 still averages 2.
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET PUNTOS3 = NULL WHERE CODIGO = ?", {"L1"});
    const auto filas = Medias_Resultados(gral.gBD, {});
    ASSERT_EQ(filas.size(), 5u);
    EXPECT_EQ(filas[4].curso, k4E);
    EXPECT_FALSE(filas[4].media[3].has_value());
    EXPECT_EQ(textoMedia(filas[4].media[3]), "");
    EXPECT_EQ(textoMedia(filas[4].media[4]), "2");
}

// Element 0 is a header carrying only the school's code and name, with an empty student code. The
// rows after it are sorted by course, group and then surname under the collation, which puts
// "Álvarez" before "Castro", unlike plain byte order.
TEST_F(Selecciones, OneSchoolsListIgnoresThePanelAndSortsNamesByTheCollation) {
    const auto lista = Cuestionarios_Centro(gral.gBD, "15005011", "IES Eusebio da Guarda");
    ASSERT_EQ(lista.size(), 7u);
    EXPECT_EQ(lista[0].CenCod, "15005011");
    EXPECT_EQ(lista[0].CenNom, "IES Eusebio da Guarda");
    EXPECT_EQ(lista[0].Codigo, "");
    QStringList filas;
    for (size_t k = 1; k < lista.size(); ++k) {
        const TDatosAlumno &a = lista[k];
        EXPECT_EQ(a.CenCod, "15005011");
        EXPECT_EQ(a.CenNom, "IES Eusebio da Guarda");
        filas << QStringList{a.Curso, a.Grupo, a.Apel1, a.Codigo, a.FechaNac}.join('|');
    }
    EXPECT_EQ(filas,
              (QStringList{"2º Bacharelato|B|Iglesias|B2|01/03/2004", "2º Bacharelato|B|Souto|B1|12/02/2003",
                           "2º Bacharelato|B|Souto|B1|20/02/2004", "3º ESO|A|Álvarez|A2|10/01/2003",
                           "3º ESO|A|Castro|A1|05/03/2002", "3º ESO|A|Castro|A1|03/05/2002"}));
    // The other school's list holds just the header, with no questionnaire rows.
    EXPECT_EQ(Cuestionarios_Centro(gral.gBD, "36005011", "IES Santa Irene").size(), 1u);
}

TEST_F(Selecciones, TheSchoolLookupReadsNameAndCouncil) {
    // The code is trimmed before the lookup, and a blank or unknown code gives no result.
    const auto c = Buscar_Datos_Centro(gral.gBD, "  27005011 ");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nombre, "IES Lucus Augusti");
    EXPECT_EQ(c->concello, "Lugo");
    EXPECT_FALSE(Buscar_Datos_Centro(gral.gBD, "   "));
    EXPECT_FALSE(Buscar_Datos_Centro(gral.gBD, "99999999"));
}

// Dropping a table that a query reads turns the query into a thrown db::DbError, not an empty
// result.
TEST_F(Selecciones, ADatabaseFailureIsThrown) {
    gral.gBD.exec("DROP TABLE PUNTOS_RESUMEN");
    EXPECT_THROW(Medias_Resultados(gral.gBD, {}), db::DbError);
    gral.gBD.exec("DROP TABLE CENTROS");
    EXPECT_THROW(Contar_Cuestionarios(gral.gBD, {}), db::DbError);
    EXPECT_THROW(Buscar_Datos_Centro(gral.gBD, "15005011"), db::DbError);
}

// The plan must read PUNTOS_RESUMEN through the covering index in group order. Any other plan
// step, such as a temporary sort, would make this list differ.
TEST_F(Selecciones, TheSummariesAreWalkedInGroupOrderWithoutASort) {
    QString sql = "EXPLAIN QUERY PLAN SELECT R.CODIGO, R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION";
    for (int n = 1; n <= 12; ++n)
        sql += QStringLiteral(", R.PUNTOS%1").arg(n);
    db::Selection plan(gral.gBD,
                       sql + " FROM PUNTOS_RESUMEN R ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    QStringList pasos;
    while (plan.next())
        pasos << plan.text("detail");
    EXPECT_EQ(pasos, QStringList{"SCAN R USING COVERING INDEX CONSULTA_PUNTOS_RESUMEN_GRUPO"});
}

namespace {

// Many questionnaires and summaries with random values, students without a school in CENTROS
// and questionnaires without a student.
void muchosCuestionarios() {
    // A fixed seed repeats the same random scores on every run, so a failure can be reproduced.
    std::srand(7);
    const QStringList centros{"15005011", "27005011", "32005011", "99999998"};
    const QStringList cursos{k3E, k4E, k1B, k2B};
    // Example: i = 5 gives student R5 in 4º ESO at school 27005011, group C, with no modality.
    // Because 5 is odd it gets two questionnaires, on 10/06/2010 and 11/06/2010.
    for (int i = 0; i < 400; ++i) {
        const QString codigo = QStringLiteral("R%1").arg(i);
        const QString curso = cursos[i % 4];
        const Estudante a{codigo,
                          "A",
                          "B",
                          "C",
                          centros[(i / 4) % 4],
                          curso,
                          QString(QChar('A' + i % 3)),
                          i % 4 >= 2 ? kTecno : "",
                          i % 4 == 3 ? kOpA : ""};
        // Every code with i divisible by 17 gets questionnaires but no student row.
        if (i % 17 != 0)
            estudante(a);
        for (int q = 0; q < 1 + i % 2; ++q) {
            const QString fecha = QStringLiteral("%1/0%2/20%3").arg(10 + q).arg(1 + i % 9).arg(10 + i % 5);
            cuestionario(codigo, fecha);
            // The summary's course moves one step ahead for the second questionnaire, so stored
            // summaries do not always match the student's present course. Scores run from 0 to 10
            // in steps of 0.01.
            resumen(codigo, fecha, a.cencod, cursos[(i + q) % 4], a.grupo, a.modalidad, a.opcion,
                    (std::rand() % 1001) / 100.0);
        }
    }
}

// Each filter with the same conditions written out for the plain join.
std::vector<std::pair<Filtro, QString>> filtrosYCondiciones() {
    // Each filter sets a single field, so a mismatch points to that one condition.
    Filtro curso, fechas, provincia, centro;
    curso.curso = k2B;
    fechas.fecha1 = "01/03/2011";
    fechas.fecha2 = "31/12/2013";
    provincia.provincia = "27 - Lugo";
    centro.centro = "15005011";
    // Dates are written as ISO text, and the alias Q. is replaced by each caller with the alias of
    // its own questionnaire table.
    return {{{}, ""},
            {curso, " WHERE A.CURSO = '2º Bacharelato'"},
            {fechas, " WHERE Q.FECHA >= '2011-03-01' AND Q.FECHA <= '2013-12-31'"},
            {provincia, " WHERE C.CONCOD LIKE '27%'"},
            {centro, " WHERE C.CENCOD = '15005011'"}};
}

} // namespace

TEST_F(Selecciones, TheWalkedCountsEqualTheEnginesCounts) {
    muchosCuestionarios();
    // The inner joins drop students whose school is missing from CENTROS and questionnaires with
    // no student, which is what the counts must also leave out.
    for (const auto &[filtro, donde] : filtrosYCondiciones()) {
        SCOPED_TRACE(donde.toStdString());
        QString w = donde;
        w.replace("Q.", "F.");
        db::Selection s(gral.gBD, "SELECT C.CENCOD, C.CENNOM, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) AS NUMERO "
                                  "FROM CENTROS C INNER JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                                  "INNER JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO" +
                                      w +
                                      " GROUP BY C.CENCOD, C.CONDES, C.CENNOM, A.CURSO, A.GRUPO "
                                      "ORDER BY C.CENCOD, A.CURSO, A.GRUPO");
        QStringList esperadas;
        while (s.next())
            esperadas << QStringList{s.text("CENCOD"), s.text("CENNOM"), s.text("CONDES"),
                                     s.text("CURSO"),  s.text("GRUPO"),  s.text("NUMERO")}
                             .join('|');
        // An empty reference would make the comparison pass trivially, so each filter must match
        // something.
        EXPECT_FALSE(esperadas.isEmpty());
        EXPECT_EQ(cuentas(filtro), esperadas);
    }
}

TEST_F(Selecciones, TheWalkedAveragesEqualTheEnginesAverages) {
    muchosCuestionarios();
    // Removing some PUNTOS5 and PUNTOS7 values checks that averages skip NULLs the way AVG does,
    // and that a group with only NULLs has no average.
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET PUNTOS5 = NULL WHERE CODIGO LIKE 'R1%'");
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET PUNTOS7 = NULL WHERE CURSO = ? AND GRUPO = 'B'", {k4E});

    QString sql = "SELECT R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION";
    for (int n = 1; n <= 12; ++n)
        sql += QStringLiteral(", AVG(R.PUNTOS%1) AS MEDIA%1").arg(n);
    sql += " FROM CENTROS C INNER JOIN ALUMNOS A ON A.CENCOD = C.CENCOD INNER JOIN PUNTOS_RESUMEN R "
           "ON R.CODIGO = A.CODIGO";
    for (const auto &[filtro, donde] : filtrosYCondiciones()) {
        SCOPED_TRACE(donde.toStdString());
        QString w = donde;
        w.replace("Q.", "R.");
        db::Selection s(gral.gBD, sql + w +
                                      " GROUP BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION "
                                      "ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
        const auto filas = Medias_Resultados(gral.gBD, filtro);
        size_t k = 0;
        // Walks both results in step: each row must agree in its group fields, in whether each
        // average exists, and in each average to within 1e-12.
        for (; s.next(); ++k) {
            ASSERT_LT(k, filas.size());
            EXPECT_EQ(filas[k].curso, s.text("CURSO"));
            EXPECT_EQ(filas[k].grupo, s.text("GRUPO"));
            EXPECT_EQ(filas[k].modalidad, s.text("MODALIDAD"));
            EXPECT_EQ(filas[k].opcion, s.text("OPCION"));
            for (int n = 1; n <= 12; ++n) {
                const QString col = QStringLiteral("MEDIA%1").arg(n);
                ASSERT_EQ(filas[k].media[n].has_value(), !s.isNull(col)) << n;
                if (filas[k].media[n])
                    EXPECT_NEAR(*filas[k].media[n], s.number(col), 1e-12) << n;
            }
        }
        // The same number of rows on both sides, and at least one, so no extra or empty result
        // goes unnoticed.
        EXPECT_EQ(k, filas.size());
        EXPECT_GT(k, 0u);
    }
}
