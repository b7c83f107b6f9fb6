// The shared test fixture: what every other test relies on.
#include "support/FreshDatabase.h"

#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "model/Settings.h"
#include "widgets/ui/MessageBox.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace lumven;
using lumven::test::FreshDatabase;

TEST(FreshDatabaseFixture, OpensAFreshFileWithTheTestAccountsAndUndoesItAll) {
    // Saved so the test can check that the fixture puts LUMVEN_HOME back exactly as it was.
    const QByteArray home = qgetenv("LUMVEN_HOME");
    QString folder;
    {
        // Set before the fixture exists, to show that constructing it resets the module state.
        gral.gCodigo = "LEFT OVER";
        FreshDatabase fresh;
        folder = fresh.dataDir();
        EXPECT_EQ(settings::carpetaDatos(), folder);
        EXPECT_EQ(fresh.dbPath(), folder + "/LUMVEN.MDB");
        EXPECT_EQ(gral.gRutaBD, fresh.dbPath());
        EXPECT_TRUE(gral.gBD.isOpen());
        EXPECT_EQ(gral.gBD.path(), fresh.dbPath());
        EXPECT_EQ(gral.gCodigo, "") << "the module state starts afresh";
        // gModal must also start at 1 in a fresh fixture.
        EXPECT_EQ(gral.gModal, 1);

        EXPECT_EQ(gral.gCuentaInvitado, FreshDatabase::kGuest);
        EXPECT_EQ(gral.gCuentaOrientador, FreshDatabase::kAdmin);
        EXPECT_TRUE(passwords::verifyPassword(gral.gPasswordCuestionarioOrientador,
                                              FreshDatabase::kQuestionnairePassword));
        db::KeyedTable pw(gral.gBD, "PASSWORD");
        ASSERT_TRUE(pw.seek({QString(FreshDatabase::kAdmin)}));
        EXPECT_TRUE(passwords::verifyPassword(pw.text("PASSWORD"), FreshDatabase::kAdminPassword));
        EXPECT_TRUE(QFileInfo::exists(settings::rutaImagen(16)));

        // Message boxes are scripted and none has been shown yet, so a test begins with an empty
        // record of them.
        EXPECT_TRUE(ui::MessageBox::scripted());
        EXPECT_TRUE(ui::MessageBox::mostradas().empty());
        // A row written here shows, below, that the next fixture does not inherit it.
        gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO) VALUES (?)", {QString("X1")});
    }
    // Once the scope closes, the fixture has closed the database and deleted its folder.
    EXPECT_FALSE(gral.gBD.isOpen());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(qgetenv("LUMVEN_HOME"), home);

    // The next fixture starts from an empty register again.
    FreshDatabase again;
    // A new fixture gets a folder of its own rather than reusing the old one.
    EXPECT_NE(again.dataDir(), folder);
    EXPECT_EQ(db::Selection(gral.gBD, "SELECT * FROM ALUMNOS").count(), 0);
}
