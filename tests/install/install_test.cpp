// lumven-install: what a new data folder holds, and what it refuses.
#include "db/Database.h"
#include "install/Instalador.h"
#include "model/Areas.h"
#include "model/Passwords.h"
#include "model/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace lumven;
using namespace lumven::instalador;

namespace {

// Valid options that each test starts from, changing only what it checks.
// NoPasswordIsReadableAnywhereInTheFolder searches the files for both passwords set here.
Opciones opciones(const QString &carpeta) {
    Opciones o;
    o.carpetaDatos = carpeta;
    o.admin = "Orienta";
    o.adminPassword = "Zqxj7k";
    o.invitado = "invita";
    o.passwordCuestionario = "Wvyq8pm";
    return o;
}

// Every file under a folder, as paths relative to it.
QStringList filesUnder(const QString &dir) {
    QStringList out;
    // Hidden includes dot files and Subdirectories walks into imagenes, so every file the
    // installer writes is listed.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(dir.size() + 1);
    // Sorted, so the results compare equal whatever order the iterator used.
    out.sort();
    return out;
}

// Turns the installer's exception into its message, so an empty string means success and tests can
// compare the result with "".
QString install(const Opciones &o) {
    try {
        instalar(o);
    } catch (const ErrorInstalacion &e) {
        return e.mensaje();
    }
    return QString();
}

// Returns the path once the file is open, or an empty string if it cannot be opened; the file is
// closed, and so flushed, when f leaves scope before the caller uses the path.
QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}

class Install : public ::testing::Test {
  protected:
    // Runs before each test, so every install and verification in it uses the setting this call
    // applies.
    void SetUp() override { passwords::useMinimumCostForTests(); }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(Install, MakesEveryTableWithItsUniquePrimaryKey) {
    const QString dir = tmp.path() + "/datos";
    ASSERT_EQ(install(opciones(dir)), "");
    db::Database bd;
    bd.open(dir + "/LUMVEN.MDB");

    // Each table with its primary-key columns, in key order.
    const std::map<QString, QStringList> keys = {
        {"PASSWORD", {"USUARIO"}},
        {"ALUMNOS", {"CODIGO"}},
        {"ALUMNOS_FECHAS", {"CODIGO", "FECHA"}},
        {"CENTROS", {"CENCOD"}},
        {"PUNTOS_APTITUDES", {"CODIGO", "FECHA", "AP_CODIGO", "PR_ORDEN"}},
        {"PUNTOS_NOTAS_MEDIAS_ESO", {"CODIGO", "FECHA", "AS_CODIGO"}},
        {"PUNTOS_NOTAS_MEDIAS_BACHI", {"CODIGO", "FECHA", "AS_CODIGO"}},
        {"PUNTOS_PROFESIONES", {"CODIGO", "FECHA", "PR_CODIGO"}},
        {"PUNTOS_RESUMEN", {"CODIGO", "FECHA"}},
        {"RESUL_AREAS", {"CODAREA"}},
        {"RESUL_FAMILIAS", {"CODAREA", "CODFAMILIA"}},
        {"RESUL_GRUPOS", {"CODAREA", "CODFAMILIA", "CODGRUPO"}},
        {"RESUL_ELEMENTOS", {"CODAREA", "CODFAMILIA", "CODGRUPO", "CODELEM"}},
    };
    QStringList tables;
    // sqlite_master lists the tables; ordering by name lets the list be compared with the sorted
    // expectation.
    db::Selection t(bd, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (t.next())
        tables << t.text("name");
    QStringList expected;
    for (const auto &[name, k] : keys)
        expected << qPrintable(name);
    // The folded copy of the register's searched texts, and the marks of the students to fold.
    expected << "ALUMNOS_PLEGADOS"
             << "ALUMNOS_PENDIENTES";
    // Sorted after the two extra tables are added, so the order matches ORDER BY name.
    expected.sort();
    EXPECT_EQ(tables, expected);

    for (const auto &[name, k] : keys) {
        db::Selection idx(bd, "SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1", {name});
        ASSERT_TRUE(idx.next()) << qPrintable(name);
        EXPECT_EQ(idx.text("name"), "PrimaryKey_" + name);
        EXPECT_EQ(db::KeyedTable(bd, name).keyColumns(), k) << qPrintable(name);
    }

    // The columns the other parts of the program read and write.
    const std::map<QString, QStringList> columns = {
        {"ALUMNOS",
         {"DNI", "CODIGO", "APEL1", "APEL2", "NOMBRE", "FECHA_NAC", "CENCOD", "CURSO", "GRUPO", "MODALIDAD",
          "OPCION"}},
        {"ALUMNOS_FECHAS", {"CODIGO", "FECHA", "CURSO", "GRUPO", "MODALIDAD", "OPCION", "PASSWORD"}},
        {"CENTROS", {"CENCOD", "CENNOM", "CONDES", "CONCOD"}},
        {"PUNTOS_APTITUDES", {"CODIGO", "FECHA", "AP_CODIGO", "PR_ORDEN", "PUNTOS"}},
        {"PUNTOS_NOTAS_MEDIAS_ESO", {"CODIGO", "FECHA", "AS_CODIGO", "PUNTOS_1", "PUNTOS_2", "PUNTOS_3"}},
        {"PUNTOS_NOTAS_MEDIAS_BACHI", {"CODIGO", "FECHA", "AS_CODIGO", "PUNTOS"}},
        {"PUNTOS_PROFESIONES", {"CODIGO", "FECHA", "PR_CODIGO", "PUNTOS"}},
        {"RESUL_AREAS", {"CODAREA", "DESCAREA"}},
        {"RESUL_FAMILIAS", {"CODAREA", "CODFAMILIA", "TIPO", "DESCFAMILIA"}},
        {"RESUL_GRUPOS", {"CODAREA", "CODFAMILIA", "CODGRUPO", "DESCGRUPO"}},
        {"RESUL_ELEMENTOS", {"CODAREA", "CODFAMILIA", "CODGRUPO", "CODELEM", "DESCELEM"}},
    };
    // Compared as whole lists, so the column order is checked as well as the names.
    for (const auto &[name, cols] : columns)
        EXPECT_EQ(bd.tableInfo(name).columns, cols) << qPrintable(name);
    // PUNTOS_RESUMEN has seven leading columns, PUNTOS1 to PUNTOS12 and then OBSERV, which makes
    // 20 in all.
    QStringList resumen = {"CODIGO", "FECHA", "CENCOD", "CURSO", "GRUPO", "MODALIDAD", "OPCION"};
    for (int k = 1; k <= 12; ++k)
        resumen << QString("PUNTOS%1").arg(k);
    resumen << "OBSERV";
    EXPECT_EQ(bd.tableInfo("PUNTOS_RESUMEN").columns, resumen);
    // Every column except the twelve PUNTOS columns is text.
    EXPECT_EQ(bd.tableInfo("PUNTOS_RESUMEN").textCols,
              QStringList({"CODIGO", "FECHA", "CENCOD", "CURSO", "GRUPO", "MODALIDAD", "OPCION", "OBSERV"}));
    for (const char *table : {"ALUMNOS_FECHAS", "PUNTOS_APTITUDES", "PUNTOS_NOTAS_MEDIAS_ESO",
                              "PUNTOS_NOTAS_MEDIAS_BACHI", "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN"})
        EXPECT_EQ(bd.tableInfo(table).dateCols, QStringList({"FECHA"})) << table;
    EXPECT_EQ(bd.tableInfo("ALUMNOS").dateCols, QStringList({"FECHA_NAC"}));

    // The questionnaire tables start empty.
    for (const char *table : {"ALUMNOS", "ALUMNOS_FECHAS", "PUNTOS_APTITUDES", "PUNTOS_NOTAS_MEDIAS_ESO",
                              "PUNTOS_NOTAS_MEDIAS_BACHI", "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN"})
        EXPECT_EQ(db::Selection(bd, QString("SELECT * FROM ") + table).count(), 0) << table;
}

TEST_F(Install, WritesTheAdministratorTheSchoolsAndTheSettings) {
    const QString dir = tmp.path() + "/datos";
    ASSERT_EQ(install(opciones(dir)), "");
    // 2 + 16: the database and lumven.ini, plus the sixteen pictures checked in
    // DrawsSixteenSplashPicturesOfTheWindowSize.
    EXPECT_EQ(filesUnder(dir).size(), 2 + 16) << qPrintable(filesUnder(dir).join(" "));

    db::Database bd;
    bd.open(dir + "/LUMVEN.MDB");
    db::Selection pw(bd, "SELECT * FROM PASSWORD");
    ASSERT_TRUE(pw.next());
    // The name was given as "Orienta" and is stored upper-cased.
    EXPECT_EQ(pw.text("USUARIO"), "ORIENTA");
    // Either case of the password verifies, but dropping its last character does not.
    EXPECT_TRUE(passwords::verifyPassword(pw.text("PASSWORD"), "zqxj7k"));
    EXPECT_TRUE(passwords::verifyPassword(pw.text("PASSWORD"), "ZQXJ7K"));
    EXPECT_FALSE(passwords::verifyPassword(pw.text("PASSWORD"), "ZQXJ7"));
    EXPECT_FALSE(pw.next()) << "one account row";

    // The sample schools: every row of the shipped list, each province among them.
    const auto csv = leerCsv(fuentesPorDefecto() + "/centros.csv");
    // One row fewer than the CSV, because its first row is the header.
    EXPECT_EQ(db::Selection(bd, "SELECT * FROM CENTROS").count(), csv.size() - 1);
    // For each of these code prefixes there are at least three schools whose CENCOD and CONCOD
    // both start with it.
    for (const char *prov : {"15", "27", "32", "36"}) {
        db::Selection s(bd, "SELECT * FROM CENTROS WHERE CENCOD LIKE ? AND CONCOD LIKE ?",
                        {QString(prov) + "%", QString(prov) + "%"});
        EXPECT_GE(s.count(), 3) << prov;
    }
    db::KeyedTable centro(bd, "CENTROS");
    // csv[1] is the first data row, with fields in header order: code, name, CONDES, CONCOD.
    ASSERT_TRUE(centro.seek({csv[1][0]}));
    EXPECT_EQ(centro.text("CENNOM"), csv[1][1]);
    EXPECT_EQ(centro.text("CONDES"), csv[1][2]);
    EXPECT_EQ(centro.text("CONCOD"), csv[1][3]);

    const auto a = settings::leerAjustes(dir + "/lumven.ini");
    EXPECT_EQ(a.cuentaInvitado, "invita");
    // The ini keeps the names as given, while the PASSWORD row holds the name upper-cased.
    EXPECT_EQ(a.cuentaOrientador, "Orienta");
    EXPECT_TRUE(passwords::verifyPassword(a.passwordCuestionarioOrientador, "WVYQ8PM"));
    namespace fs = std::filesystem;
    // Exactly owner read and write, that is mode 0600.
    EXPECT_EQ(fs::status((dir + "/lumven.ini").toStdString()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Install, FillsTheCareerOutletCatalogueForEveryArea) {
    const QString dir = tmp.path() + "/datos";
    ASSERT_EQ(install(opciones(dir)), "");
    db::Database bd;
    bd.open(dir + "/LUMVEN.MDB");
    auto count = [&](const QString &sql, const QVariantList &params) {
        db::Selection s(bd, sql, params);
        return s.count();
    };

    // Reading one row per area and then expecting none after it checks that CODAREA runs exactly
    // from 1 to kNumAreas.
    db::Selection areas(bd, "SELECT * FROM RESUL_AREAS ORDER BY CODAREA");
    for (int a = 1; a <= kNumAreas; ++a) {
        ASSERT_TRUE(areas.next());
        EXPECT_EQ(areas.integer("CODAREA"), a);
        EXPECT_EQ(areas.text("DESCAREA"), nombresAreas()[a]);

        // Vocational training: families with their cycles, in every area.
        db::Selection fp(bd, "SELECT CODFAMILIA FROM RESUL_FAMILIAS WHERE CODAREA = ? AND TIPO = 'F'", {a});
        int families = 0;
        while (fp.next()) {
            ++families;
            // In a vocational family, elements hang straight off the family with CODGRUPO 0.
            EXPECT_GT(
                count("SELECT * FROM RESUL_ELEMENTOS WHERE CODAREA = ? AND CODFAMILIA = ? AND CODGRUPO = 0",
                      {a, fp.integer("CODFAMILIA")}),
                0)
                << "area " << a << " family " << fp.integer("CODFAMILIA");
        }
        EXPECT_GT(families, 0) << "area " << a;

        // University: branches with groups with degrees; none in area 11, which shows only
        // the military and security careers.
        db::Selection u(bd, "SELECT CODFAMILIA FROM RESUL_FAMILIAS WHERE CODAREA = ? AND TIPO = 'U'", {a});
        int branches = 0;
        while (u.next()) {
            ++branches;
            db::Selection g(bd, "SELECT CODGRUPO FROM RESUL_GRUPOS WHERE CODAREA = ? AND CODFAMILIA = ?",
                            {a, u.integer("CODFAMILIA")});
            EXPECT_GT(g.count(), 0);
            while (g.next())
                EXPECT_GT(
                    count(
                        "SELECT * FROM RESUL_ELEMENTOS WHERE CODAREA = ? AND CODFAMILIA = ? AND CODGRUPO = ?",
                        {a, u.integer("CODFAMILIA"), g.integer("CODGRUPO")}),
                    0);
        }
        // Area 11 is the one area with no university branch.
        if (a == 11)
            EXPECT_EQ(branches, 0);
        else
            EXPECT_GT(branches, 0) << "area " << a;
    }
    EXPECT_FALSE(areas.next());

    // Nothing hangs loose: every group under a university branch, every element under a
    // family (and, in a branch, under one of its groups); no other kind of family.
    EXPECT_EQ(count("SELECT * FROM RESUL_FAMILIAS WHERE TIPO NOT IN ('F', 'U') OR DESCFAMILIA = ''", {}), 0);
    // Every group belongs to a family of kind U.
    EXPECT_EQ(count("SELECT * FROM RESUL_GRUPOS g WHERE NOT EXISTS (SELECT 1 FROM RESUL_FAMILIAS f WHERE "
                    "f.CODAREA = g.CODAREA AND f.CODFAMILIA = g.CODFAMILIA AND f.TIPO = 'U')",
                    {}),
              0);
    // Elements of an F family must have CODGRUPO 0, and elements of a U family must match an
    // existing group of that family.
    EXPECT_EQ(
        count("SELECT * FROM RESUL_ELEMENTOS e JOIN RESUL_FAMILIAS f ON f.CODAREA = e.CODAREA AND "
              "f.CODFAMILIA = e.CODFAMILIA WHERE (f.TIPO = 'F' AND e.CODGRUPO <> 0) OR (f.TIPO = 'U' AND "
              "NOT EXISTS (SELECT 1 FROM RESUL_GRUPOS g WHERE g.CODAREA = e.CODAREA AND "
              "g.CODFAMILIA = e.CODFAMILIA AND g.CODGRUPO = e.CODGRUPO))",
              {}),
        0);
    // No element lacks a description or a family.
    EXPECT_EQ(count("SELECT * FROM RESUL_ELEMENTOS e WHERE DESCELEM = '' OR NOT EXISTS (SELECT 1 FROM "
                    "RESUL_FAMILIAS f WHERE f.CODAREA = e.CODAREA AND f.CODFAMILIA = e.CODFAMILIA)",
                    {}),
              0);
}

TEST_F(Install, NoPasswordIsReadableAnywhereInTheFolder) {
    const QString dir = tmp.path() + "/datos";
    ASSERT_EQ(install(opciones(dir)), "");
    for (const QString &rel : filesUnder(dir)) {
        QFile f(dir + "/" + rel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Each password is searched for in three cases: as given, upper case and lower case.
        for (const QString &secret : {QString("Zqxj7k"), QString("Wvyq8pm")})
            for (const QString &form : {secret, secret.toUpper(), secret.toLower()}) {
                EXPECT_FALSE(bytes.contains(form.toUtf8()))
                    << qPrintable(rel) << " holds " << qPrintable(form);
                // The QString's raw UTF-16 code units in host byte order, two bytes each, to catch
                // a password stored as wide text.
                const QByteArray utf16(reinterpret_cast<const char *>(form.utf16()), form.size() * 2);
                EXPECT_FALSE(bytes.contains(utf16)) << qPrintable(rel) << " holds " << qPrintable(form);
            }
    }
}

TEST_F(Install, DrawsSixteenSplashPicturesOfTheWindowSize) {
    const QString dir = tmp.path() + "/datos";
    ASSERT_EQ(install(opciones(dir)), "");
    QImage previous;
    for (int n = 1; n <= 16; ++n) {
        // The picture path for number n under dir is imagenes/lumven<n>.jpg.
        const QString path = settings::rutaImagen(n, dir);
        EXPECT_EQ(path, dir + QString("/imagenes/lumven%1.jpg").arg(n));
        // The format is named explicitly, so a file that is not a JPEG fails to load.
        QImage img(path, "JPG");
        ASSERT_FALSE(img.isNull()) << n;
        EXPECT_EQ(img.size(), QSize(450, 360)) << n;
        // Only neighbouring pictures are compared; the first one is compared with a null image.
        EXPECT_NE(img, previous) << "picture " << n << " repeats the one before";
        previous = img;
    }
}

TEST_F(Install, RefusesToOverwriteAnExistingDatabase) {
    const QString dir = tmp.path() + "/datos";
    QDir().mkpath(dir);
    writeFile(dir + "/LUMVEN.MDB", "the counsellor's data");
    writeFile(dir + "/lumven.ini", "old settings");
    const QString msg = install(opciones(dir));
    EXPECT_TRUE(msg.contains("already exists")) << qPrintable(msg);
    QFile f(dir + "/LUMVEN.MDB");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "the counsellor's data");
    // No file has been added beside the two that were already there.
    EXPECT_EQ(filesUnder(dir), QStringList({"LUMVEN.MDB", "lumven.ini"}));
}

TEST_F(Install, RefusesEmptyOrOverlongValuesAndWritesNothing) {
    const struct {
        const char *what;
        void (*change)(Opciones &);
        const char *says;
    } cases[] = {
        {"empty admin", [](Opciones &o) { o.admin = ""; }, "--admin"},
        {"blank admin", [](Opciones &o) { o.admin = "   "; }, "--admin"},
        {"admin of 8", [](Opciones &o) { o.admin = "ABCDEFGH"; }, "--admin"},
        {"admin with a blank after it", [](Opciones &o) { o.admin = "ORIENT "; }, "--admin"},
        {"empty admin password", [](Opciones &o) { o.adminPassword = ""; }, "administrator's password"},
        {"admin password of 8", [](Opciones &o) { o.adminPassword = "12345678"; },
         "administrator's password"},
        {"empty guest", [](Opciones &o) { o.invitado = ""; }, "--guest"},
        {"guest of 8", [](Opciones &o) { o.invitado = "INVITADO"; }, "--guest"},
        {"empty questionnaire password", [](Opciones &o) { o.passwordCuestionario = ""; },
         "questionnaire password"},
        {"questionnaire password of 9", [](Opciones &o) { o.passwordCuestionario = "123456789"; },
         "questionnaire password"},
        {"guest named as the admin", [](Opciones &o) { o.invitado = "ORIENTA"; }, "must differ"},
        {"no data folder", [](Opciones &o) { o.carpetaDatos = ""; }, "--data-dir"},
    };
    // Each case gets its own folder name, so a folder left by one case cannot affect another.
    for (const auto &c : cases) {
        const QString dir = tmp.path() + "/" + c.what;
        Opciones o = opciones(dir);
        // Breaks one option; says is text the refusal message must contain.
        c.change(o);
        const QString msg = install(o);
        EXPECT_TRUE(msg.contains(c.says)) << c.what << ": " << qPrintable(msg);
        // A refusal must not even create the folder.
        EXPECT_FALSE(QFileInfo::exists(dir)) << c.what;
    }
    // The limits themselves are accepted.
    Opciones o = opciones(tmp.path() + "/limits");
    o.admin = "ABCDEFG";
    o.adminPassword = "1234567";
    o.invitado = "I";
    o.passwordCuestionario = "12345678";
    EXPECT_EQ(install(o), "");
}

TEST_F(Install, BadSchoolListLeavesNothingBehind) {
    const struct {
        const char *what;
        QByteArray csv;
        const char *says;
    } cases[] = {
        {"wrong column", "CENCOD,NOMBRE,CONDES,CONCOD\n15000001,IES A,A Coruña,15030\n", "not a column"},
        {"missing field", "CENCOD,CENNOM,CONDES,CONCOD\n15000001,IES A,A Coruña\n", "line 2"},
        {"duplicate code", "CENCOD,CENNOM,CONDES,CONCOD\n15000001,IES A,X,15030\n15000001,IES B,X,15030\n",
         "line 3"},
        {"code too long", "CENCOD,CENNOM,CONDES,CONCOD\n150000012,IES A,X,15030\n", "1 to 8"},
        {"open quote", "CENCOD,CENNOM,CONDES,CONCOD\n15000001,\"IES A,X,15030\n", "never closed"},
    };
    for (const auto &c : cases) {
        const QString dir = tmp.path() + "/" + c.what;
        Opciones o = opciones(dir);
        // The bad list is written outside the data folder, so the folder check below sees only
        // what the installer made.
        o.centros = writeFile(tmp.path() + "/" + c.what + ".csv", c.csv);
        const QString msg = install(o);
        EXPECT_TRUE(msg.contains(c.says)) << c.what << ": " << qPrintable(msg);
        // A bad list is rejected before anything is created.
        EXPECT_FALSE(QFileInfo::exists(dir)) << c.what;
    }

    // An existing folder stays, and holds nothing new.
    const QString dir = tmp.path() + "/existing";
    QDir().mkpath(dir);
    Opciones o = opciones(dir);
    // A list file that does not exist is refused with "Cannot find", and the folder that was
    // already there is kept and left empty.
    o.centros = tmp.path() + "/no-such.csv";
    EXPECT_TRUE(install(o).contains("Cannot find"));
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(filesUnder(dir), QStringList());
}

TEST_F(Install, TakesAnotherSchoolListWithQuotedFields) {
    // The list has three bytes before the header, CRLF line ends, a quoted field holding doubled
    // quotes and a comma, and non-ASCII text.
    const QString csv =
        writeFile(tmp.path() + "/mine.csv", "\xEF\xBB\xBF"
                                            "CENCOD,CENNOM,CONDES,CONCOD\r\n"
                                            "15099999,\"IES \"\"O Castro\"\", Vimianzo\",Vimianzo,15092\r\n"
                                            "36099999,CPI Plurilingüe,Vigo,36057\r\n");
    const QString dir = tmp.path() + "/datos";
    Opciones o = opciones(dir);
    o.centros = csv;
    ASSERT_EQ(install(o), "");
    db::Database bd;
    bd.open(dir + "/LUMVEN.MDB");
    // Ordered by CENCOD, so the 15099999 row comes first.
    db::Selection s(bd, "SELECT * FROM CENTROS ORDER BY CENCOD");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("CENCOD"), "15099999");
    // Doubled quotes become one quote, and the comma inside the quotes stays in the name.
    EXPECT_EQ(s.text("CENNOM"), "IES \"O Castro\", Vimianzo");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("CENNOM"), "CPI Plurilingüe");
    EXPECT_FALSE(s.next());
}

TEST_F(Install, CommandLineReportsRefusalsAndSucceeds) {
    // The passwords go on standard input, one line each.
    auto run = [](const QStringList &args, const QByteArray &entrada, QString *err = nullptr) {
        QProcess p;
        p.start(LUMVEN_INSTALL_BIN, args);
        p.write(entrada);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        if (err)
            *err = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString dir = tmp.path() + "/cli";
    const QStringList good = {"--data-dir", dir, "--admin", "orienta", "--guest", "invita"};
    const QByteArray claves = "clave1\ncuest1\n";
    QString err;
    // The first four arguments drop --guest and its value, so the refusal must name --guest.
    EXPECT_NE(run(good.mid(0, 4), claves, &err), 0);
    EXPECT_TRUE(err.contains("--guest")) << qPrintable(err);
    EXPECT_FALSE(QFileInfo::exists(dir));

    QStringList longAdmin = good;
    // "orientador" is ten characters, three more than the seven allowed.
    longAdmin[3] = "orientador";
    EXPECT_NE(run(longAdmin, claves, &err), 0);
    EXPECT_TRUE(err.contains("at most 7")) << qPrintable(err);

    // The options that once carried the passwords are gone.
    EXPECT_NE(run(good + QStringList{"--admin-password", "clave1"}, claves, &err), 0);
    EXPECT_FALSE(QFileInfo::exists(dir));

    EXPECT_EQ(run(good, claves, &err), 0) << qPrintable(err);
    EXPECT_TRUE(QFileInfo::exists(dir + "/LUMVEN.MDB"));
    // A second run on the same folder is refused because the database already exists.
    EXPECT_NE(run(good, claves, &err), 0);
    EXPECT_TRUE(err.contains("already exists")) << qPrintable(err);
}
