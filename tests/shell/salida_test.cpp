// The program as a process: each way out ends it with its status and nothing on standard error.
#include "support/FreshDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace lumven::test {
namespace {

// Outcome of one run: exit code, whether it ended normally, and its standard error text or a
// timeout note; -1 and false stay when the process never finished.
struct Salida {
    int estado = -1;
    bool normal = false;
    QString error;
};

// Runs programa with args against the data folder datos, with no screen, waiting up to 60 seconds.
Salida ejecutar(const QString &programa, const QStringList &args, const QString &datos) {
    // A fresh runtime folder readable only by its owner, the permissions Qt expects of
    // XDG_RUNTIME_DIR, so it has no reason to warn on standard error.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMVEN_HOME"), datos);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("LUMVEN_CAJAS"), QStringLiteral("stderr")); // a box never waits
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    Salida s;
    // On timeout the process is killed and waited for, and the note goes in error with the status
    // left at -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        s.error = QStringLiteral("no end within a minute");
        return s;
    }
    s.estado = p.exitCode();
    s.normal = p.exitStatus() == QProcess::NormalExit;
    s.error += QString::fromLocal8Bit(p.readAllStandardError());
    return s;
}

// DbTest supplies fresh, the database whose folder each run uses.
class SalidaPrograma : public DbTest {};

TEST_F(SalidaPrograma, TheLoginsExitEndsTheProgramWithStatusZero) {
    // Both ways out of the login, its "Saír" button and closing its window.
    for (const char *como : {"saír", "pechar"}) {
        const Salida s =
            ejecutar(QStringLiteral(LUMVEN_PROGRAMA_LOGIN), {QString::fromUtf8(como)}, fresh->dataDir());
        EXPECT_TRUE(s.normal) << como;
        EXPECT_EQ(s.estado, 0) << como;
        EXPECT_EQ(s.error.toStdString(), "") << como;
    }
}

TEST_F(SalidaPrograma, TheMainWindowsExitEndsTheProgramWithStatusZero) {
    const Salida s =
        ejecutar(QStringLiteral(LUMVEN_PROGRAMA_LOGIN),
                 {"entrar", FreshDatabase::kAdmin, FreshDatabase::kAdminPassword}, fresh->dataDir());
    EXPECT_TRUE(s.normal);
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.error.toStdString(), "");
}

// With the database file removed the program ends with status 1, and standard error holds exactly
// the box's text with the missing path, and nothing more.
TEST_F(SalidaPrograma, AMissingDatabaseEndsTheProgramWithStatusOneAfterItsBox) {
    QFile::remove(fresh->dbPath());
    const Salida s = ejecutar(QStringLiteral(LUMVEN_PROGRAMA), {}, fresh->dataDir());
    EXPECT_TRUE(s.normal);
    EXPECT_EQ(s.estado, 1);
    // The box, and nothing after it.
    EXPECT_EQ(s.error.toStdString(),
              QStringLiteral("Abrir base de datos: Error Nº 3024 en la apertura de la base de "
                             "datos No se encuentra el archivo '%1'.\n")
                  .arg(fresh->dbPath())
                  .toStdString());
}

} // namespace
} // namespace lumven::test
