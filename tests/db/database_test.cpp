// The table layer against a real SQLite file made by the install code.
#include "support/BaseDatosModelo.h"

#include "db/Database.h"
#include "model/ModuleState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace lumven;
using namespace lumven::db;

namespace {

// The error number of a failing call, or 0 when it does not throw.
template <class F> int errorOf(F &&f) {
    // Only DbError is caught, so any other exception still leaves the test; a DbError whose number
    // is 0 gives the same result as a call that did not throw.
    try {
        f();
    } catch (const DbError &e) {
        return e.number;
    }
    return 0;
}

// Each call leaves exactly one row per key: if the four-column key already exists that row is
// edited, otherwise a new one is added. So two calls with the same codigo, fecha, ap and orden end
// in one row holding the second puntos.
void writeAnswer(const QString &codigo, const QString &fecha, const QString &ap, int orden, int puntos) {
    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    // Key values go in the order keyColumns() gives, CODIGO, FECHA, AP_CODIGO, PR_ORDEN, and fecha
    // is passed day-first as in "05/03/2002".
    if (t.seek({codigo, fecha, ap, orden}))
        t.edit();
    else
        t.addNew();
    // The key columns are written on edits as well as on new rows, with the same values the seek
    // matched.
    t.set("CODIGO", codigo);
    t.set("FECHA", fecha);
    t.set("AP_CODIGO", ap);
    t.set("PR_ORDEN", orden);
    t.set("PUNTOS", puntos);
    t.update();
}

// The table name is joined into the SQL text, not bound, so it must be a plain table name;
// COUNT(*) always yields one row, read through its alias N.
int rowCount(const QString &table) {
    Selection s(gral.gBD, "SELECT COUNT(*) AS N FROM " + table);
    // A Selection has no current row until next() is called; reading before it fails with
    // kErrNoCurrentRow.
    s.next();
    return s.integer("N");
}

// The ASSERT inside this void helper stops only the helper on failure, so a code that already
// exists leaves the row untouched and the test goes on.
void addStudent(const QString &codigo, const QString &apel1, const QString &apel2 = "X") {
    KeyedTable t(gral.gBD, "ALUMNOS");
    ASSERT_FALSE(t.seek({codigo}));
    t.addNew();
    t.set("CODIGO", codigo);
    t.set("APEL1", apel1);
    t.set("APEL2", apel2);
    t.update();
}

// The typed text is folded and made a literal prefix pattern, while LUMVEN_PLEGAR folds each
// stored APEL1 the same way, so both sides compare folded. Backslash is the escape character for
// LIKE; for example, typed "50%" becomes 50\%%, which matches only surnames starting with 50%, and
// typed "" becomes %, which matches every row.
QStringList findBySurname(const QString &typed) {
    Selection s(gral.gBD,
                "SELECT CODIGO FROM ALUMNOS WHERE LUMVEN_PLEGAR(APEL1) LIKE ? ESCAPE '\\' ORDER BY CODIGO",
                {patronLiteral(plegar(typed), true)});
    QStringList found;
    while (s.next())
        found << s.text("CODIGO");
    return found;
}

} // namespace

class TableLayer : public lumven::test::PruebaModelo {};

// Two distinct keys are written and the third call reuses the first key, so the table ends with 2
// rows and key order 1 holds 2 points, not 4.
TEST_F(TableLayer, KeyedWriteReadsBackAndSecondWriteEditsTheSameRow) {
    writeAnswer("A1", "05/03/2002", "HMM", 1, 4);
    writeAnswer("A1", "05/03/2002", "HMM", 2, 5);
    writeAnswer("A1", "05/03/2002", "HMM", 1, 2); // edits the first row

    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 2);
    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    EXPECT_EQ(t.keyColumns(), QStringList({"CODIGO", "FECHA", "AP_CODIGO", "PR_ORDEN"}));
    ASSERT_TRUE(t.seek({"A1", "05/03/2002", "HMM", 1}));
    EXPECT_EQ(t.integer("PUNTOS"), 2);
    EXPECT_EQ(t.text("CODIGO"), "A1");
    EXPECT_EQ(t.date("FECHA"), "05/03/2002");
    // A failed seek returns false and also sets noMatch().
    EXPECT_FALSE(t.seek({"A1", "05/03/2002", "HMM", 3}));
    EXPECT_TRUE(t.noMatch());
    // CODIGO differs only in case here, and the seek misses.
    EXPECT_FALSE(t.seek({"a1", "05/03/2002", "HMM", 1})) << "the key compares exactly";
}

TEST_F(TableLayer, EditOrAddNewWritesTheKeyOnceAndEditsAfterwards) {
    // In the first pass, with puntos 4, no row exists yet, so PUNTOS reads 0. In the second pass,
    // with puntos 2, editOrAddNew finds the row and reads back the 4 stored before.
    for (int puntos : {4, 2}) {
        KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
        t.editOrAddNew({"O'NEIL", "05/03/2002", "HMM", 1});
        EXPECT_EQ(t.integer("PUNTOS"), puntos == 2 ? 4 : 0) << "the stored answer, or none yet";
        t.set("PUNTOS", puntos);
        t.update();
        EXPECT_EQ(t.integer("PUNTOS"), puntos);
        // editOrAddNew writes the key columns itself, since AP_CODIGO is never set with set()
        // here.
        EXPECT_EQ(t.text("AP_CODIGO"), "HMM");
    }
    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 1);
    Selection s(gral.gBD, "SELECT * FROM PUNTOS_APTITUDES");
    ASSERT_TRUE(s.next());
    // The apostrophe in O'NEIL reaches the row intact because the values are bound, not written
    // into SQL text.
    EXPECT_EQ(s.text("CODIGO"), "O'NEIL");
    // Read raw, the stored date is ISO; date() is what turns it back to day-first.
    EXPECT_EQ(s.text("FECHA"), "2002-03-05");
    EXPECT_EQ(s.text("AP_CODIGO"), "HMM");
    EXPECT_EQ(s.integer("PR_ORDEN"), 1);
    EXPECT_EQ(s.integer("PUNTOS"), 2);

    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    // An impossible date in the key throws kErrBadDate before any row is looked up or added.
    EXPECT_EQ(errorOf([&] { t.editOrAddNew({"A1", "31/02/2002", "HMM", 1}); }), kErrBadDate);
}

TEST_F(TableLayer, SecondRowWithTheSameKeyIsRefusedAndChangesNothing) {
    writeAnswer("A1", "05/03/2002", "HMM", 1, 4);
    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    t.addNew();
    t.set("CODIGO", "A1");
    t.set("FECHA", "05/03/2002");
    t.set("AP_CODIGO", "HMM");
    t.set("PR_ORDEN", 1);
    t.set("PUNTOS", 1);
    // The duplicate is refused at update(), not at addNew() or set().
    EXPECT_EQ(errorOf([&] { t.update(); }), kErrDuplicateKey);

    // Editing another row onto an existing key is refused too.
    writeAnswer("A1", "05/03/2002", "HMM", 2, 3);
    ASSERT_TRUE(t.seek({"A1", "05/03/2002", "HMM", 2}));
    t.edit();
    t.set("PR_ORDEN", 1);
    // Moving row 2 onto key order 1 is refused as a duplicate too. The query below shows both rows
    // kept their original order and points, 1 with 4 and 2 with 3.
    EXPECT_EQ(errorOf([&] { t.update(); }), kErrDuplicateKey);

    Selection s(gral.gBD, "SELECT PR_ORDEN, PUNTOS FROM PUNTOS_APTITUDES ORDER BY PR_ORDEN");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integer("PR_ORDEN"), 1);
    EXPECT_EQ(s.integer("PUNTOS"), 4);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integer("PR_ORDEN"), 2);
    EXPECT_EQ(s.integer("PUNTOS"), 3);
    EXPECT_FALSE(s.next());
}

TEST_F(TableLayer, DayFirstDateIsStoredIsoAndNeverReadMonthFirst) {
    writeAnswer("A1", "05/03/2002", "HMM", 1, 4);

    Selection raw(gral.gBD, "SELECT FECHA FROM PUNTOS_APTITUDES");
    ASSERT_TRUE(raw.next());
    EXPECT_EQ(raw.text("FECHA"), "2002-03-05");
    EXPECT_EQ(raw.date("FECHA"), "05/03/2002");

    // fechaParametro turns a day-first date into the ISO text the column holds, so that it can be
    // bound in plain SQL.
    auto countOn = [](const QString &fecha) {
        return Selection(gral.gBD, "SELECT * FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND FECHA = ?",
                         {QString("A1"), fechaParametro(fecha)})
            .count();
    };
    EXPECT_EQ(countOn("05/03/2002"), 1);
    // "03/05/2002" is read day-first as 3 May, not 5 March, so it matches no row.
    EXPECT_EQ(countOn("03/05/2002"), 0);

    // Dates sort as dates.
    writeAnswer("A1", "28/02/2002", "HMM", 1, 4);
    writeAnswer("A1", "01/01/2003", "HMM", 1, 4);
    Selection s(gral.gBD, "SELECT FECHA FROM PUNTOS_APTITUDES ORDER BY FECHA");
    QStringList order;
    while (s.next())
        order << s.date("FECHA");
    EXPECT_EQ(order, QStringList({"28/02/2002", "05/03/2002", "01/01/2003"}));
}

TEST(Dates, ImpossibleOrMalformedDatesAreRefused) {
    // Refused are impossible days, a month above 12 (so month-first input fails), ISO input, empty
    // or blank input, other separators, two-digit years, trailing characters and overlong digit
    // runs, including a zero-padded three-digit day.
    for (const char *bad :
         {"31/02/2002", "29/02/2001", "00/01/2002", "32/01/2002", "12/13/2002", "03/25/2002", "2002-03-05",
          "", "  /  /    ", "__/__/____", "5/3/02", "05-03-2002", "abc", "05/03/2002x", "05/03/20021",
          // parts far longer than their digits, read no further than those
          "99/99/99999999999", "99999999999/01/2002", "01/4294967297/2002", "005/03/2002"})
        EXPECT_FALSE(fechaAIso(bad).has_value()) << bad;
    // Accepted are a leap day in a leap year, one-digit day and month, and surrounding blanks,
    // which are trimmed.
    EXPECT_EQ(fechaAIso("05/03/2002"), QString("2002-03-05"));
    EXPECT_EQ(fechaAIso("29/02/2004"), QString("2004-02-29"));
    EXPECT_EQ(fechaAIso("5/3/2002"), QString("2002-03-05"));
    EXPECT_EQ(fechaAIso(" 31/12/1999 "), QString("1999-12-31"));
    EXPECT_EQ(fechaDesdeIso("2002-03-05"), "05/03/2002");
    // An empty ISO value converts to an empty day-first value rather than failing.
    EXPECT_EQ(fechaDesdeIso(""), "");
    // Unlike fechaAIso, which returns an empty optional, fechaParametro throws on a bad date.
    EXPECT_THROW(fechaParametro("31/02/2002"), DbError);
}

TEST_F(TableLayer, ImpossibleDateIsRefusedAndNothingIsWritten) {
    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    // A bad date is refused in seek() as well as in set().
    EXPECT_EQ(errorOf([&] { t.seek({"A1", "31/02/2002", "HMM", 1}); }), kErrBadDate);
    t.addNew();
    t.set("CODIGO", "A1");
    EXPECT_EQ(errorOf([&] { t.set("FECHA", "31/02/2002"); }), kErrBadDate);
    // The row begun by addNew() is never updated, so nothing reaches the table.
    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 0);

    // A birth date may be empty (a student imported without one).
    KeyedTable a(gral.gBD, "ALUMNOS");
    a.seek({"S1"});
    a.addNew();
    a.set("CODIGO", "S1");
    // An empty date is accepted for FECHA_NAC and reads back as "".
    a.set("FECHA_NAC", "");
    a.update();
    ASSERT_TRUE(a.seek({"S1"}));
    EXPECT_EQ(a.date("FECHA_NAC"), "");
}

TEST(Folding, UpperCaseWithoutAccentsKeepingEnye) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"núñez", "NUÑEZ"}, {"Pérez", "PEREZ"}, {"ÁÉÍÓÚ áéíóú", "AEIOU AEIOU"},     {"Güell", "GUELL"},
        {"ñandú", "ÑANDU"}, {"Çà", "CA"},       {"o'neill 50%_x", "O'NEILL 50%_X"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(plegar(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // Because Ñ is kept, Núñez and Nunez fold differently.
    EXPECT_NE(plegar("Núñez"), plegar("Nunez"));
    // With true, each %, _ and backslash gets a backslash before it and a % is appended for a
    // prefix match; with false, nothing is appended.
    EXPECT_EQ(patronLiteral("50%_a\\b", true), "50\\%\\_a\\\\b%");
    EXPECT_EQ(patronLiteral("ab", false), "ab");
}

TEST_F(TableLayer, SearchIgnoresCaseAndAccentsForEveryLetter) {
    addStudent("1", "NÚÑEZ");
    addStudent("2", "Núñez");
    addStudent("3", "NUNEZ");
    addStudent("4", "Pérez");
    addStudent("5", "PEREZ");
    addStudent("6", "Álvarez");
    // NUNEZ is not found by "núñez", since Ñ and N stay different letters after folding.
    EXPECT_EQ(findBySurname("núñez"), QStringList({"1", "2"}));
    EXPECT_EQ(findBySurname("NUÑ"), QStringList({"1", "2"}));
    EXPECT_EQ(findBySurname("nunez"), QStringList({"3"}));
    EXPECT_EQ(findBySurname("perez"), QStringList({"4", "5"}));
    // Accents in the typed text are dropped too, so "PÉR" finds both PEREZ rows.
    EXPECT_EQ(findBySurname("PÉR"), QStringList({"4", "5"}));
    EXPECT_EQ(findBySurname("alv"), QStringList({"6"}));
    // An empty search matches every student, ordered by CODIGO.
    EXPECT_EQ(findBySurname(""), QStringList({"1", "2", "3", "4", "5", "6"}));
}

TEST_F(TableLayer, TypedApostrophesPercentAndUnderscoreAreTakenLiterally) {
    addStudent("O'NEILL", "O'Neill");
    addStudent("50%", "50%");
    addStudent("5000", "5000");
    addStudent("A_B", "A_B");
    addStudent("AXB", "AXB");
    addStudent("BS\\X", "B\\X");
    EXPECT_EQ(findBySurname("o'ne"), QStringList({"O'NEILL"}));
    EXPECT_EQ(findBySurname("50%"), QStringList({"50%"}));
    // Here % in the stored surname is a plain character, so the prefix "5" matches both 50% and
    // 5000.
    EXPECT_EQ(findBySurname("5"), QStringList({"50%", "5000"}));
    EXPECT_EQ(findBySurname("A_"), QStringList({"A_B"}));
    // A typed % or _ is taken literally, and no surname starts with one.
    EXPECT_EQ(findBySurname("%"), QStringList());
    EXPECT_EQ(findBySurname("_"), QStringList());
    // The C++ literal "b\\" is the text b\, which matches APEL1 B\X through the escaped backslash.
    EXPECT_EQ(findBySurname("b\\"), QStringList({"BS\\X"}));

    KeyedTable t(gral.gBD, "ALUMNOS");
    ASSERT_TRUE(t.seek({"O'NEILL"}));
    EXPECT_EQ(t.text("APEL1"), "O'Neill");
    // exec returns the number of rows changed, here 1.
    EXPECT_EQ(gral.gBD.exec("DELETE FROM ALUMNOS WHERE CODIGO = ?", {QString("O'NEILL")}), 1);
    EXPECT_EQ(rowCount("ALUMNOS"), 5);
}

TEST_F(TableLayer, CollationOrdersAsAPersonReads) {
    for (const char *s : {"Zamora", "Óscar", "Ñandú", "nube", "Avila", "ábaco", "Nuñez", "Nunez"})
        addStudent(QString::fromUtf8(s), QString::fromUtf8(s));
    Selection s(gral.gBD, "SELECT APEL1 FROM ALUMNOS ORDER BY APEL1 COLLATE LUMVEN");
    QStringList order;
    while (s.next())
        order << s.text("APEL1");
    // Under COLLATE LUMVEN, case and accents on vowels do not change a letter's place, so ábaco
    // comes before Avila and Óscar comes between Ñ and Z. Ñ sorts as a letter after N, so Nunez
    // comes before Nuñez and both come before Ñandú.
    EXPECT_EQ(order, QString::fromUtf8("ábaco,Avila,nube,Nunez,Nuñez,Ñandú,Óscar,Zamora").split(','));
}

TEST_F(TableLayer, NullReadsAsEmptyTextOrZero) {
    // The raw insert bypasses KeyedTable, so PR_ORDEN and PUNTOS really are NULL, and FECHA is
    // given already in ISO.
    gral.gBD.exec("INSERT INTO PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN, PUNTOS) VALUES (?, ?, "
                  "?, NULL, NULL)",
                  {QString("A1"), QString("2002-03-05"), QString("HMM")});
    Selection s(gral.gBD, "SELECT *, NULL AS NADA FROM PUNTOS_APTITUDES");
    ASSERT_TRUE(s.next());
    EXPECT_TRUE(s.isNull("PUNTOS"));
    EXPECT_FALSE(s.isNull("CODIGO"));
    // NULL reads as 0 from integer() and number(), and as a non-null empty QString from text() and
    // date(), while isNull() still tells it apart.
    EXPECT_EQ(s.integer("PUNTOS"), 0);
    EXPECT_EQ(s.number("PR_ORDEN"), 0.0);
    EXPECT_EQ(s.text("NADA"), "");
    EXPECT_FALSE(s.text("NADA").isNull());
    EXPECT_EQ(s.date("NADA"), "");

    // A text set to no value is stored as "", never NULL.
    KeyedTable t(gral.gBD, "ALUMNOS");
    t.seek({"S1"});
    t.addNew();
    t.set("CODIGO", "S1");
    // Both an invalid QVariant and a null QString are stored as "". NOMBRE, never set, also reads
    // back as a non-null "".
    t.set("DNI", QVariant());
    t.set("APEL1", QString());
    t.update();
    Selection a(gral.gBD, "SELECT DNI, APEL1, NOMBRE FROM ALUMNOS");
    ASSERT_TRUE(a.next());
    for (const char *c : {"DNI", "APEL1", "NOMBRE"}) {
        EXPECT_FALSE(a.isNull(c)) << c;
        EXPECT_EQ(a.text(c), "") << c;
    }
}

TEST_F(TableLayer, ReadingValuesOfTheWrongKindFailsWithANumber) {
    Selection s(gral.gBD, "SELECT 2.5 AS A, 3.5 AS B, '12' AS C, 'x1' AS D, ' ' AS E");
    // Before the first next() there is no current row.
    EXPECT_EQ(errorOf([&] { s.text("A"); }), kErrNoCurrentRow);
    ASSERT_TRUE(s.next());
    // 2.5 rounds to 2 and 3.5 rounds to 4, which is half to even. The text '12' reads as 12, 'x1'
    // is refused by both integer() and number(), and a single blank reads as 0.
    EXPECT_EQ(s.integer("A"), 2); // half to even
    EXPECT_EQ(s.integer("B"), 4);
    EXPECT_EQ(s.integer("C"), 12);
    EXPECT_EQ(errorOf([&] { s.integer("D"); }), kErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { s.number("D"); }), kErrTypeMismatch);
    EXPECT_EQ(s.integer("E"), 0);
    EXPECT_EQ(errorOf([&] { s.text("NOPE"); }), kErrNoColumn);
    // Once next() returns false the row is gone again, so reads fail as they did before the first
    // step.
    EXPECT_FALSE(s.next());
    EXPECT_EQ(errorOf([&] { s.text("A"); }), kErrNoCurrentRow);
}

TEST_F(TableLayer, StatementNumberKeyMatchesItsDigits) {
    KeyedTable t(gral.gBD, "PUNTOS_PROFESIONES");
    t.seek({"A1", "05/03/2002", "12"});
    t.addNew();
    t.set("CODIGO", "A1");
    t.set("FECHA", "05/03/2002");
    t.set("PR_CODIGO", "12");
    t.set("PUNTOS", 3);
    t.update();
    // The key matches whether PR_CODIGO is given as the number 12 or as the digits "12", and
    // integer() reads it as 12.
    EXPECT_TRUE(t.seek({"A1", "05/03/2002", 12}));
    EXPECT_TRUE(t.seek({"A1", "05/03/2002", "12"}));
    EXPECT_EQ(t.integer("PR_CODIGO"), 12);
}

TEST_F(TableLayer, SelectionCountAndRemove) {
    for (int i = 1; i <= 5; ++i)
        writeAnswer("A1", "05/03/2002", "HMM", i, i);
    Selection s(gral.gBD, "SELECT * FROM PUNTOS_APTITUDES WHERE PUNTOS > ?", {2});
    // count() gives the number of rows of the whole query, here PUNTOS 3, 4 and 5, whatever the
    // walk's position.
    EXPECT_EQ(s.count(), 3);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.count(), 3) << "counting does not move the walk";
    // A trailing semicolon in the SQL is accepted.
    EXPECT_EQ(Selection(gral.gBD, "SELECT * FROM PUNTOS_APTITUDES ORDER BY PUNTOS;").count(), 5);

    KeyedTable t(gral.gBD, "PUNTOS_APTITUDES");
    ASSERT_TRUE(t.seek({"A1", "05/03/2002", "HMM", 3}));
    // remove() deletes the current row and leaves no current row behind, so remove() and edit()
    // then fail with kErrNoCurrentRow.
    t.remove();
    EXPECT_FALSE(t.seek({"A1", "05/03/2002", "HMM", 3}));
    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 4);
    EXPECT_EQ(errorOf([&] { t.remove(); }), kErrNoCurrentRow);
    EXPECT_EQ(errorOf([&] { t.edit(); }), kErrNoCurrentRow);
}

TEST_F(TableLayer, MissingTableIndexOrColumnFailsWithItsNumber) {
    EXPECT_EQ(errorOf([] { KeyedTable t(gral.gBD, "NO_SUCH"); }), kErrNoTable);
    gral.gBD.exec("CREATE TABLE SIN_CLAVE (A TEXT)");
    // A table with no unique index has no key, and the constructor throws kErrNoIndex.
    EXPECT_EQ(errorOf([] { KeyedTable t(gral.gBD, "SIN_CLAVE"); }), kErrNoIndex);
    gral.gBD.exec("CREATE UNIQUE INDEX PrimaryKey_SIN_CLAVE ON SIN_CLAVE (A)");
    // The key comes from a unique index named PrimaryKey_ followed by the table name, and the
    // table name is matched in any case.
    EXPECT_EQ(KeyedTable(gral.gBD, "sin_clave").keyColumns(), QStringList({"A"}))
        << "the schema is read again";
    KeyedTable t(gral.gBD, "ALUMNOS");
    t.addNew();
    EXPECT_EQ(errorOf([&] { t.set("NO_SUCH", 1); }), kErrNoColumn);
    // ALUMNOS has a one-column key, so a seek with two values fails with kErrStatement.
    EXPECT_EQ(errorOf([&] { t.seek({"a", "b"}); }), kErrStatement);
    EXPECT_NE(errorOf([] { Selection s(gral.gBD, "SELECT * FROM NO_SUCH"); }), 0);
}

TEST_F(TableLayer, TransactionRollsBackEveryRowOfTheSave) {
    // enTransaccion rolls back both rows and rethrows the DbError unchanged.
    EXPECT_THROW(enTransaccion(gral.gBD,
                               [] {
                                   writeAnswer("A1", "05/03/2002", "HMM", 1, 4);
                                   writeAnswer("A1", "05/03/2002", "HMM", 2, 4);
                                   throw DbError(1, "fallo");
                               }),
                 DbError);
    EXPECT_FALSE(gral.gBD.enTransaccion());
    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 0);

    // A failing inner part rolls back alone; the outer commit keeps the rest.
    enTransaccion(gral.gBD, [] {
        writeAnswer("A1", "05/03/2002", "HMM", 1, 4);
        try {
            enTransaccion(gral.gBD, [] {
                writeAnswer("A1", "05/03/2002", "HMM", 2, 4);
                throw DbError(1, "fallo");
            });
        } catch (const DbError &) {
        }
        EXPECT_TRUE(gral.gBD.enTransaccion());
    });
    EXPECT_EQ(rowCount("PUNTOS_APTITUDES"), 1);
    // With no transaction open, commit() fails with kErrTransaction.
    EXPECT_EQ(errorOf([] { gral.gBD.commit(); }), kErrTransaction);
}

TEST(DatabaseOpen, RefusesMissingAndForeignFilesAndCreatesNothing) {
    QTemporaryDir dir;
    lumven::db::Database bd;
    const QString missing = dir.path() + "/NADA.MDB";
    // Opening a missing path fails with kErrNoFile, creates no file and leaves the connection
    // closed; a blank path is treated the same way.
    EXPECT_EQ(errorOf([&] { bd.open(missing); }), kErrNoFile);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(bd.isOpen());
    EXPECT_EQ(errorOf([&] { bd.open("   "); }), kErrNoFile);

    const QString text = dir.path() + "/texto.mdb";
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    // A file that is not SQLite at all gives kErrNotDatabase.
    EXPECT_EQ(errorOf([&] { bd.open(text); }), kErrNotDatabase);
    EXPECT_FALSE(bd.isOpen());

    const QString other = dir.path() + "/other.sqlite";
    {
        lumven::db::Database o;
        o.createNew(other);
        o.execScript("CREATE TABLE T (A TEXT);");
    }
    // A valid SQLite file holding only table T is refused as kErrNotDatabase too. After that
    // failed open, exec fails with kErrNotOpen, and createNew refuses the existing file with
    // kErrOpen.
    EXPECT_EQ(errorOf([&] { bd.open(other); }), kErrNotDatabase);
    EXPECT_EQ(errorOf([&] { bd.exec("SELECT 1"); }), kErrNotOpen);
    EXPECT_EQ(errorOf([&] { bd.createNew(other); }), kErrOpen);
}

// A file locked by another program is waited for one second, not Qt's five, on every connection
// made: the engine's own answer for the connection's wait, not a clock.
TEST(DatabaseOpen, EveryConnectionWaitsOneSecondForAFileInUse) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + "/LUMVEN.MDB";
    auto espera = [](lumven::db::Database &bd) {
        Selection s(bd, "SELECT * FROM pragma_busy_timeout");
        return s.next() ? s.integer("timeout") : -1;
    };
    struct Caso {
        const char *que;
        std::function<void(lumven::db::Database &)> abrir;
    };
    const Caso casos[] = {
        {"a new file",
         [&](lumven::db::Database &bd) {
             bd.createNew(ruta);
             // The PASSWORD table is what lets the next two cases open this file, where a file
             // holding only T was refused.
             bd.execScript("CREATE TABLE PASSWORD (USUARIO TEXT, PASSWORD TEXT);");
         }},
        {"an existing file", [&](lumven::db::Database &bd) { bd.open(ruta); }},
        {"the same file opened again",
         [&](lumven::db::Database &bd) {
             bd.open(ruta);
             bd.close();
             bd.open(" " + ruta);
         }},
    };
    // The cases must run in this order, because the first one creates the file the other two open;
    // each case uses a fresh Database.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        lumven::db::Database bd;
        c.abrir(bd);
        ASSERT_TRUE(bd.isOpen());
        EXPECT_EQ(espera(bd), 1000);
    }
}

TEST_F(TableLayer, OpensByTrimmedPathAndTwoConnectionsLiveApart) {
    lumven::db::Database second;
    // The padded path is trimmed, and path() returns the trimmed form.
    second.open("  " + rutaBD() + "  ");
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(second.path(), rutaBD());
    // This write goes through the first connection outside any transaction, so the second
    // connection counts the row.
    writeAnswer("A1", "05/03/2002", "HMM", 1, 4);
    // LUMVEN_PLEGAR works on the second connection too, not only on the fixture's.
    Selection s(second, "SELECT LUMVEN_PLEGAR(?) AS P", {QString::fromUtf8("ñu")});
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("P"), QString::fromUtf8("ÑU"));
    EXPECT_EQ(Selection(second, "SELECT * FROM PUNTOS_APTITUDES").count(), 1);
    // Closing one connection leaves the other open.
    second.close();
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(gral.gBD.isOpen());
}
