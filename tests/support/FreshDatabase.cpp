/*
 * Gives each test its own copy of one installed data folder: the first fixture installs into a
 * temporary folder that lives as long as the test program, and every fixture copies that tree into
 * its own temporary folder. Each fixture then points LUMVEN_HOME and gral at the copy and scripts
 * the message boxes. The destructor closes the database and puts LUMVEN_HOME back as it was.
 * DbTest holds one fixture per test and, on tear-down, fails a test that left scripted answers
 * never asked for.
 */
#include "support/FreshDatabase.h"

#include "install/Instalador.h"
#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/Settings.h"

#include "widgets/ui/MessageBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <stdexcept>

namespace lumven::test {

namespace {

// Installing draws sixteen pictures and hashes two passwords: done once per test program,
// in a folder that lives as long as the program, and copied for each test.
const QString &templateDir() {
    static QTemporaryDir dir;
    static bool made = false;
    // made is set only after instalar returns, so a throw leaves the next call to install again.
    if (!made) {
        if (!dir.isValid())
            throw std::runtime_error("cannot make a temporary folder");
        passwords::useMinimumCostForTests();
        instalador::Opciones o;
        o.carpetaDatos = dir.path() + "/data";
        o.admin = FreshDatabase::kAdmin;
        o.adminPassword = FreshDatabase::kAdminPassword;
        o.invitado = FreshDatabase::kGuest;
        o.passwordCuestionario = FreshDatabase::kQuestionnairePassword;
        instalador::instalar(o);
        made = true;
    }
    static const QString path = dir.path() + "/data";
    return path;
}

void copyTree(const QString &from, const QString &to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The path below the source folder is kept: with from /t/data, the file /t/data/sub/x
        // becomes <to>/sub/x.
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        if (!QFile::copy(src, dst))
            throw std::runtime_error(("cannot copy " + src + " to " + dst).toStdString());
        QFile::setPermissions(dst, QFile::permissions(src));
    }
}

} // namespace

FreshDatabase::FreshDatabase() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    passwords::useMinimumCostForTests();
    copyTree(templateDir(), dataDir());
    QFile::setPermissions(dataDir(), QFile::permissions(templateDir())); // the owner's alone

    // Both whether the variable was set and its value are kept, so the destructor can leave an
    // unset variable unset rather than empty.
    hadHome_ = qEnvironmentVariableIsSet("LUMVEN_HOME");
    oldHome_ = qgetenv("LUMVEN_HOME");
    qputenv("LUMVEN_HOME", dataDir().toLocal8Bit());

    // Any database gral still has open is closed before gral is pointed at this copy.
    gral.gBD.close();
    gral.gModal = 1;
    gral.gRutaBD = dbPath();
    gral.gBD.open(gral.gRutaBD);
    // A throw-away file: no need to wait for the disk at every commit (about 20 ms each).
    gral.gBD.exec("PRAGMA synchronous = OFF");
    settings::cargarAjustes(gral, dataDir());
    gral.reiniciar();

    ui::MessageBox::setScripted(true);
    ui::MessageBox::clearRecord();
}

FreshDatabase::~FreshDatabase() {
    gral.gBD.close();
    if (hadHome_)
        qputenv("LUMVEN_HOME", oldHome_);
    else
        qunsetenv("LUMVEN_HOME");
}

QString FreshDatabase::dataDir() const {
    return dir_.path() + "/data";
}

QString FreshDatabase::dbPath() const {
    return settings::rutaBaseDatos(dataDir());
}

void DbTest::SetUp() {
    fresh = std::make_unique<FreshDatabase>();
}

void DbTest::TearDown() {
    if (const int n = ui::MessageBox::pendingAnswers())
        ADD_FAILURE() << n << " scripted answer(s) never asked for";
    ui::MessageBox::clearRecord();
    // The fixture goes last, closing the database and restoring LUMVEN_HOME after the checks on
    // the record.
    fresh.reset();
}

} // namespace lumven::test
