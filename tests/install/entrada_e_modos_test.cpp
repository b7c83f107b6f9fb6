// lumven-install takes its passwords from standard input, and leaves the data folder and the
// database file to their owner alone. Modes are checked, not access: tests may run as root.
#include "db/Database.h"
#include "install/Instalador.h"
#include "model/Passwords.h"
#include "model/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumven;

namespace {

// The permission bits of a path, or -1 when it cannot be read.
int modo(const QString &ruta) {
    // Zero-initialised so no stray values are in it; only st_mode is read, and only after stat has
    // succeeded.
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return -1;
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits, so a folder made with mode 0700 compares equal to 0700 and not to a value that carries
    // the directory flag.
    return int(st.st_mode & 07777);
}

// The installer's exit code and standard error. estado stays -1 unless the process exited
// normally, so a crashed or killed run never matches an expected code.
struct Saida {
    int estado = -1;
    QString erros;
};

// Runs the installer binary on the given folder. The account names go on the command line and the
// two passwords go on standard input as the raw bytes given.
Saida instalarCon(const QString &carpeta, const QByteArray &entrada) {
    QProcess p;
    p.start(LUMVEN_INSTALL_BIN, {"--data-dir", carpeta, "--admin", "orienta", "--guest", "invita"});
    p.write(entrada);
    // Closing the write channel gives the installer end of file. A run that reads a line that is
    // not there then sees the input end instead of waiting, and the one-line and empty cases rely
    // on this.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    Saida s;
    s.erros = QString::fromLocal8Bit(p.readAllStandardError());
    if (p.exitStatus() == QProcess::NormalExit)
        s.estado = p.exitCode();
    return s;
}

// Opens the installed database and returns the stored hash from the first PASSWORD row, or an
// empty string when the table has no row.
QString hashAdministrador(const QString &carpeta) {
    db::Database bd;
    bd.open(settings::rutaBaseDatos(carpeta));
    db::Selection s(bd, "SELECT PASSWORD FROM PASSWORD");
    return s.next() ? s.text("PASSWORD") : QString();
}

class EntradaEModos : public ::testing::Test {
  protected:
    // Runs before each test, so every install and verification in it uses the setting this call
    // applies.
    void SetUp() override { passwords::useMinimumCostForTests(); }
    // One temporary folder per test, removed with the fixture; cases within a test use separate
    // subfolders of it.
    QTemporaryDir tmp;
};

} // namespace

TEST_F(EntradaEModos, PasswordsComeOneLineEachOnStandardInput) {
    struct Caso {
        const char *que;
        QByteArray entrada;
        int estado;
        const char *admin, *cuestionario; // the passwords stored, when installed
    };
    const Caso casos[] = {
        {"two lines", "clave1\ncuest1\n", 0, "CLAVE1", "CUEST1"},
        {"lines ended CR LF, no end at the last", "clave1\r\ncuest1", 0, "CLAVE1", "CUEST1"},
        {"one line only", "clave1\n", 2, nullptr, nullptr},
        {"nothing", "", 2, nullptr, nullptr},
        {"an empty administrator's password", "\ncuest1\n", 1, nullptr, nullptr},
        {"a questionnaire password of 9", "clave1\n123456789\n", 1, nullptr, nullptr},
    };
    // Numbers each case's folder (datos1, datos2, ...), so a case that installed cannot leave a
    // database that a later case would find already there.
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString carpeta = tmp.path() + QString("/datos%1").arg(++n);
        const Saida s = instalarCon(carpeta, c.entrada);
        EXPECT_EQ(s.estado, c.estado) << qPrintable(s.erros);
        // A refused input must leave no folder at all, so the password checks are skipped for it.
        if (c.estado != 0) {
            EXPECT_FALSE(QFileInfo::exists(carpeta));
            continue;
        }
        // The input is lower case and the expected passwords are upper case, so this passes only
        // because verification ignores case, as the install tests also show.
        EXPECT_TRUE(passwords::verifyPassword(hashAdministrador(carpeta), c.admin));
        QSettings ini(settings::rutaIni(carpeta), QSettings::IniFormat);
        EXPECT_TRUE(passwords::verifyPassword(
            ini.value(QString(settings::kGrupo) + "/" + settings::kPasswordCuestionario).toString(),
            c.cuestionario));
    }
}

TEST_F(EntradaEModos, TheFolderAndTheDatabaseAreTheOwnersAlone) {
    // Neither level exists yet, so the installer makes both and the 0700 check covers a folder it
    // created.
    const QString carpeta = tmp.path() + "/novo/datos";
    const Saida s = instalarCon(carpeta, "clave1\ncuest1\n");
    ASSERT_EQ(s.estado, 0) << qPrintable(s.erros);
    EXPECT_EQ(modo(carpeta), 0700);
    EXPECT_EQ(modo(settings::rutaBaseDatos(carpeta)), 0600);
    EXPECT_EQ(modo(settings::rutaIni(carpeta)), 0600);
    // A folder the installer made itself must raise no "Aviso" warning.
    EXPECT_FALSE(s.erros.contains("Aviso")) << qPrintable(s.erros);

    // A write's journal takes the file's mode.
    db::Database bd;
    bd.open(settings::rutaBaseDatos(carpeta));
    // While a transaction holds an uncommitted write, SQLite keeps a rollback journal next to the
    // file, so the journal's mode can be read here.
    bd.begin();
    bd.exec("INSERT INTO ALUMNOS (CODIGO) VALUES ('J1')");
    EXPECT_EQ(modo(settings::rutaBaseDatos(carpeta) + "-journal"), 0600);
    bd.rollback();
}

TEST_F(EntradaEModos, AFileMadeByTheDatabaseLayerIsTheOwnersAlone) {
    const QString ruta = tmp.path() + "/outro.mdb";
    db::Database bd;
    bd.createNew(ruta);
    bd.execScript("CREATE TABLE T (A TEXT);");
    EXPECT_EQ(modo(ruta), 0600);
}

TEST_F(EntradaEModos, AFolderOpenToOthersIsWarnedAboutNotChanged) {
    struct Caso {
        int modo;
        bool aviso;
    };
    // Only 0700 is closed to everyone but the owner. Each other mode opens a group or other bit;
    // 0711, for example, gives only search.
    const Caso casos[] = {{0700, false}, {0750, true}, {0705, true}, {0711, true}, {0777, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        // Formats the mode in octal, so 0750 gives the folder "existente750".
        const QString carpeta = tmp.path() + QString("/existente%1").arg(c.modo, 0, 8);
        ASSERT_TRUE(QDir().mkpath(carpeta));
        // chmod sets the exact mode, because the mode mkpath leaves depends on the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), mode_t(c.modo)), 0);
        // The warning is worked out before installing, so that the same text can then be looked
        // for in the installer's standard error.
        const QString aviso = settings::avisoCarpetaAberta(carpeta);
        EXPECT_EQ(!aviso.isEmpty(), c.aviso) << qPrintable(aviso);
        if (c.aviso)
            EXPECT_EQ(aviso, QString("Aviso: outros usuarios poden acceder ao cartafol de datos \"%1\" "
                                     "(permisos %2); déixeo só para o seu propietario con \"chmod 700\".")
                                 .arg(carpeta)
                                 .arg(c.modo, 3, 8, QLatin1Char('0')));
        const Saida s = instalarCon(carpeta, "clave1\ncuest1\n");
        EXPECT_EQ(s.estado, 0) << qPrintable(s.erros);
        // When no warning is expected, any "Aviso" counts as a failure; otherwise the exact
        // warning text must appear.
        EXPECT_EQ(s.erros.contains(aviso.isEmpty() ? QString("Aviso") : aviso), c.aviso)
            << qPrintable(s.erros);
        EXPECT_EQ(modo(carpeta), c.modo); // the installer does not change a folder it did not make
        EXPECT_EQ(modo(settings::rutaBaseDatos(carpeta)), 0600);
    }
}
