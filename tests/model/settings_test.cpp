// The installation settings read at start-up, and the password hashes, also when a check cannot
// get its memory.
#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/Settings.h"
#include "support/SenMemoria.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture for the settings tests. Before each test, SetUp switches password hashing to its test
// cost, so each hash made here stays quick. Each test gets its own QTemporaryDir, which Qt removes
// along with its files when the fixture is destroyed.
class Settings : public ::testing::Test {
  protected:
    void SetUp() override { passwords::useMinimumCostForTests(); }
    // Writes `text` as lumven.ini in the test's folder and returns its path. Truncate lets several
    // cases in one test rewrite the same file without leftovers from a longer earlier text.
    QString ini(const QByteArray &text) {
        const QString path = dir.path() + "/lumven.ini";
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }
    // Gives the message of the ErrorAjustes that leerAjustes throws, or an empty string when the
    // file reads without error. Any other exception type passes through to the test.
    QString errorOf(const QString &path) {
        try {
            settings::leerAjustes(path);
        } catch (const settings::ErrorAjustes &e) {
            return e.mensaje();
        }
        return QString();
    }
    QTemporaryDir dir;
};

} // namespace

// Saves LUMVEN_HOME and restores it at the end. The trailing slash in "/srv/lumven/" does not
// reach the paths, and image numbers are not padded: 1 gives lumven1.jpg, 16 gives lumven16.jpg.
TEST(Paths, DataFolderComesFromLumvenHomeOrTheUsersShare) {
    const QByteArray old = qgetenv("LUMVEN_HOME");
    qputenv("LUMVEN_HOME", "/srv/lumven/");
    EXPECT_EQ(settings::carpetaDatos(), "/srv/lumven");
    EXPECT_EQ(settings::rutaBaseDatos(), "/srv/lumven/LUMVEN.MDB");
    EXPECT_EQ(settings::rutaIni(), "/srv/lumven/lumven.ini");
    EXPECT_EQ(settings::rutaImagen(1), "/srv/lumven/imagenes/lumven1.jpg");
    EXPECT_EQ(settings::rutaImagen(16), "/srv/lumven/imagenes/lumven16.jpg");
    qunsetenv("LUMVEN_HOME");
    EXPECT_EQ(settings::carpetaDatos(), QDir::homePath() + "/.local/share/lumven");
    // qputenv with an empty value would leave the variable set but empty, so an empty `old` is
    // unset instead.
    qputenv("LUMVEN_HOME", old);
    if (old.isEmpty())
        qunsetenv("LUMVEN_HOME");
}

// The hash is written in double quotes, and cargarAjustes copies the three values into the
// GralLumven fields.
TEST_F(Settings, ReadsTheThreeSettingsIntoTheModuleState) {
    const QString hash = passwords::hashPassword("cuest1");
    ini("[LUMVEN]\nCuentaInvitado=invita\nCuentaOrientador=Orienta\nPasswordCuestionarioOrientador=\"" +
        hash.toUtf8() + "\"\n");
    GralLumven g;
    settings::cargarAjustes(g, dir.path());
    EXPECT_EQ(g.gCuentaInvitado, "invita");
    EXPECT_EQ(g.gCuentaOrientador, "Orienta");
    EXPECT_EQ(g.gPasswordCuestionarioOrientador, hash);

    // A hash written by hand without quotes (its commas would make a list) reads the same.
    ini("[LUMVEN]\nCuentaInvitado=invita\nCuentaOrientador=Orienta\nPasswordCuestionarioOrientador=" +
        hash.toUtf8() + "\n");
    // leerAjustes reads the same file and returns the values without touching a GralLumven.
    EXPECT_EQ(settings::leerAjustes(dir.path() + "/lumven.ini").passwordCuestionarioOrientador, hash);
}

// Each case overwrites the same file. The message must name the missing or bad key and the file's
// path. Blanks alone count as empty ("empty admin"). A text that is not a hash is refused.
// "INVITADO", at 8 characters, is over the limit of 7. Keys under another section count as
// missing.
TEST_F(Settings, MissingFileOrSettingIsAClearErrorAndChangesNothing) {
    const QByteArray hash = passwords::hashPassword("x").toUtf8();
    const struct {
        const char *what;
        QByteArray text;
        const char *says;
    } cases[] = {
        {"no guest", "[LUMVEN]\nCuentaOrientador=O\nPasswordCuestionarioOrientador=\"" + hash + "\"\n",
         "CuentaInvitado"},
        {"empty admin",
         "[LUMVEN]\nCuentaInvitado=I\nCuentaOrientador=  \nPasswordCuestionarioOrientador=\"" + hash + "\"\n",
         "CuentaOrientador"},
        {"no password", "[LUMVEN]\nCuentaInvitado=I\nCuentaOrientador=O\n", "PasswordCuestionarioOrientador"},
        {"password in the clear",
         "[LUMVEN]\nCuentaInvitado=I\nCuentaOrientador=O\nPasswordCuestionarioOrientador=CUEST1\n",
         "non é un contrasinal cifrado"},
        {"guest too long",
         "[LUMVEN]\nCuentaInvitado=INVITADO\nCuentaOrientador=O\nPasswordCuestionarioOrientador=\"" + hash +
             "\"\n",
         "máis de 7"},
        {"another section",
         "[OTRA]\nCuentaInvitado=I\nCuentaOrientador=O\nPasswordCuestionarioOrientador=\"" + hash + "\"\n",
         "CuentaInvitado"},
    };
    for (const auto &c : cases) {
        const QString path = ini(c.text);
        const QString msg = errorOf(path);
        EXPECT_TRUE(msg.contains(c.says)) << c.what << ": " << qPrintable(msg);
        EXPECT_TRUE(msg.contains(path)) << c.what;
    }

    // With the file removed, cargarAjustes must throw before it assigns anything, so the field set
    // to "KEPT" keeps its value.
    GralLumven g;
    g.gCuentaInvitado = "KEPT";
    QFile::remove(dir.path() + "/lumven.ini");
    try {
        settings::cargarAjustes(g, dir.path());
        FAIL() << "a missing file must stop";
    } catch (const settings::ErrorAjustes &e) {
        EXPECT_EQ(e.mensaje(), "Non se atopa o ficheiro de configuración \"" + dir.path() + "/lumven.ini\".");
    }
    EXPECT_EQ(g.gCuentaInvitado, "KEPT");
}

// The hash is salted Argon2id, so two hashes of the same text differ. Checking ignores letter case
// but not blanks, and a prefix or a different digit does not match.
TEST(Passwords, HashOfTheUpperCasedTextVerifiesWithoutRegardToCase) {
    passwords::useMinimumCostForTests();
    const QString h = passwords::hashPassword("Clave1");
    EXPECT_TRUE(h.startsWith("$argon2id$"));
    EXPECT_FALSE(h.contains("CLAVE1", Qt::CaseInsensitive));
    EXPECT_NE(h, passwords::hashPassword("Clave1")) << "salted";
    for (const char *typed : {"CLAVE1", "clave1", "cLaVe1"})
        EXPECT_TRUE(passwords::verifyPassword(h, typed)) << typed;
    for (const char *typed : {"CLAVE", "CLAVE1 ", " CLAVE1", "", "CLAVE2"})
        EXPECT_FALSE(passwords::verifyPassword(h, typed)) << typed;
    // A stored value that is no hash (empty, or a password in the clear) matches nothing.
    EXPECT_FALSE(passwords::verifyPassword("", ""));
    EXPECT_FALSE(passwords::verifyPassword("CLAVE1", "CLAVE1"));
    // Case folding covers accented and non-ASCII letters too.
    EXPECT_TRUE(passwords::verifyPassword(passwords::hashPassword("ñandú"), "ÑANDÚ"));
}

TEST(Contrasinais, OnlyTheLackOfMemoryIsAFailureToCheck) {
    passwords::useMinimumCostForTests();
    const QString h = passwords::hashPassword(QStringLiteral("lua"));
    EXPECT_TRUE(passwords::verifyPassword(h, QStringLiteral("LUA")));
    EXPECT_FALSE(passwords::verifyPassword(h, QStringLiteral("SOL")));
    // A hash that says Argon2id but does not parse is a mismatch, not a failure.
    EXPECT_FALSE(passwords::verifyPassword(QStringLiteral("$argon2id$v=19$m=x"), QStringLiteral("LUA")));
    // A hash whose header looks right but whose last part does not parse also gives false instead
    // of throwing.
    EXPECT_FALSE(passwords::verifyPassword(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$bad"),
                                           QStringLiteral("LUA")));

    // The hash at the real cost verifies here first. A SinMemoria inside the lambda therefore
    // comes from the memory, not from the hash.
    const QString real = hashReal(QStringLiteral("lua"));
    ASSERT_TRUE(passwords::verifyPassword(real, QStringLiteral("LUA")));
    // The lambda collects whatever should not have happened, and the test expects an empty string.
    // Both checks at the real cost must throw SinMemoria, even "SOL", which would not match.
    // Hashing at the real cost must throw too, while a check at the test cost still succeeds.
    EXPECT_EQ(enFilloSenMemoria([&] {
                  QStringList r;
                  for (const char *escrito : {"LUA", "SOL"})
                      try {
                          passwords::verifyPassword(real, QLatin1String(escrito));
                          r << QStringLiteral("%1 was checked").arg(QLatin1String(escrito));
                      } catch (const passwords::SinMemoria &) {
                      }
                  // Switching to the real cost makes hashPassword need the full memory as well.
                  passwords::useMinimumCostForTests(false);
                  try {
                      passwords::hashPassword(QStringLiteral("lua"));
                      r << QStringLiteral("hashed");
                  } catch (const passwords::SinMemoria &) {
                  }
                  // The tests' own cost still fits: only the missing memory fails.
                  passwords::useMinimumCostForTests(true);
                  if (!passwords::verifyPassword(h, QStringLiteral("LUA")))
                      r << QStringLiteral("the small hash failed");
                  return r.join(QStringLiteral(", "));
              }),
              QString());
}
