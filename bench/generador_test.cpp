// The generator of large data folders: what it writes, and the same data for the same seed.
#include "Generador.h"

#include "db/Database.h"
#include "model/Passwords.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumven;

namespace {

// Runs a query whose single value is aliased N and returns it; a query that yields no row gives
// -1, which fails every EXPECT_EQ below against a count.
int contar(db::Database &bd, const QString &sql) {
    db::Selection s(bd, sql);
    return s.next() ? s.integer("N") : -1;
}

// Opens the file afresh and builds one string per student from eight columns, ordered by CODIGO,
// so two files compare equal only if they hold the same students with the same data.
QStringList alumnos(const QString &ruta) {
    db::Database bd;
    bd.open(ruta);
    QStringList l;
    db::Selection s(bd, "SELECT * FROM ALUMNOS ORDER BY CODIGO");
    while (s.next())
        l << s.text("CODIGO") + s.text("DNI") + s.text("APEL1") + s.text("APEL2") + s.text("NOMBRE") +
                 s.text("FECHA_NAC") + s.text("CENCOD") + s.text("CURSO");
    return l;
}

// Generates 600 questionnaires with seed 7, then checks each table's row counts against what a
// questionnaire writes.
TEST(Generador, EncheAsSeisTaboasComoAsEscribeOPrograma) {
    QTemporaryDir dir;
    const auto g = banco::generarCarpeta(dir.path() + "/d", 600, 7);
    EXPECT_EQ(g.cuestionarios, 600);
    db::Database bd;
    bd.open(g.baseDatos);
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS"), g.alumnos);
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS"), 600);
    // Students number strictly between 200 and 600, so some students have more than one
    // questionnaire.
    EXPECT_GT(g.alumnos, 600 / 3);
    EXPECT_LT(g.alumnos, 600);
    // No student has more than three questionnaires.
    EXPECT_EQ(
        contar(bd, "SELECT MAX(N) AS N FROM (SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS GROUP BY CODIGO)"), 3);
    // Every questionnaire has all its rows.
    for (const char *t : {"PUNTOS_APTITUDES", "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN"}) {
        // Rows per questionnaire: 40 for PUNTOS_APTITUDES, 1 for PUNTOS_RESUMEN, 120 for the rest;
        // with 600 questionnaires that is 24000, 600 and 72000.
        const int porCuestionario = QString(t) == "PUNTOS_APTITUDES" ? 40
                                    : QString(t) == "PUNTOS_RESUMEN" ? 1
                                                                     : 120;
        EXPECT_EQ(contar(bd, QString("SELECT COUNT(*) AS N FROM %1").arg(t)), 600 * porCuestionario) << t;
    }
    // Counts Bacharelato questionnaires whose grade-average rows are not exactly 60; the ESO check
    // below does the same with 23.
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS F WHERE F.CURSO LIKE '%Bacharelato' AND "
                         "(SELECT COUNT(*) FROM PUNTOS_NOTAS_MEDIAS_BACHI B WHERE B.CODIGO = F.CODIGO AND "
                         "B.FECHA = F.FECHA) <> 60"),
              0);
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS F WHERE F.CURSO LIKE '%ESO' AND "
                         "(SELECT COUNT(*) FROM PUNTOS_NOTAS_MEDIAS_ESO E WHERE E.CODIGO = F.CODIGO AND "
                         "E.FECHA = F.FECHA) <> 23"),
              0);
    // Dates stored ISO, a blank for no modality, hashed passwords, schools of the four
    // provinces and some missing from CENTROS, names with ñ and accents.
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS WHERE FECHA NOT GLOB "
                         "'[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'"),
              0);
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE CURSO LIKE '%ESO' AND MODALIDAD <> ' '"),
              0);
    // Only the first distinct hash is verified against the generator's password.
    db::Selection h(bd, "SELECT DISTINCT PASSWORD FROM ALUMNOS_FECHAS");
    ASSERT_TRUE(h.next());
    EXPECT_TRUE(passwords::verifyPassword(h.text("PASSWORD"), banco::kPasswordCuestionario));
    // The first two characters of CENCOD take exactly four values across the students.
    EXPECT_EQ(contar(bd, "SELECT COUNT(DISTINCT SUBSTR(CENCOD, 1, 2)) AS N FROM ALUMNOS"), 4);
    EXPECT_GT(
        contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE CENCOD NOT IN (SELECT CENCOD FROM CENTROS)"), 0);
    EXPECT_GT(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE APEL1 LIKE '%ñ%' OR APEL2 LIKE '%ñ%'"), 0);
    EXPECT_GT(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE NOMBRE LIKE '%í%' OR NOMBRE LIKE '%á%'"),
              0);
    // The register's folded copy came with the students.
    EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"), g.alumnos);
}

// Seeds 3 and 3 must give identical students, and seed 4 different ones, each in its own subfolder
// of one temporary directory.
TEST(Generador, AMesmaSementeDaOsMesmosDatos) {
    QTemporaryDir dir;
    const auto a = banco::generarCarpeta(dir.path() + "/a", 200, 3);
    const auto b = banco::generarCarpeta(dir.path() + "/b", 200, 3);
    const auto c = banco::generarCarpeta(dir.path() + "/c", 200, 4);
    EXPECT_EQ(alumnos(a.baseDatos), alumnos(b.baseDatos));
    EXPECT_NE(alumnos(a.baseDatos), alumnos(c.baseDatos));
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform is set only when the variable is empty, so a platform chosen by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Called before the tests run, so every password check in them uses the setting it applies.
    passwords::useMinimumCostForTests();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
