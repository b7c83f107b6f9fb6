// The login: who is admitted, the enabling of "&Aceptar", the guest's menus, the exits.
#include "support/EntornoShell.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lumven;
using namespace lumven::test;

namespace {

// The exact text of the box a refused login shows; every refused case in WhoIsAdmitted compares
// its single box against it.
const QString kRechazo = QStringLiteral("Usuario ou contrasinal incorrectos. Volva a intentalo.");

// Fixture on the shell environment whose helpers open the login window, type into its two boxes
// and list the main window's menu items.
class Login : public EntornoShell {
  protected:
    // Loads frmPassword if it is not loaded yet and shows it, so that visibility, clicks and keys
    // act as they do for a user.
    frmPassword &abrir() {
        frmPassword &w = ui::Carga<frmPassword>::ensureLoaded();
        w.show();
        return w;
    }
    // Types key by key, so each box's maxLength of 7 cuts longer text. The name goes before the
    // password, which is the order that leaves "&Aceptar" as the default button.
    void teclear(frmPassword &w, const QString &usuario, const QString &password) {
        QTest::keyClicks(w.txtUsuario, usuario);
        QTest::keyClicks(w.txtPassword, password);
    }
    // The names of every menu item of the main window that is enabled.
    static QStringList itemsActivos(const frmMain &m) {
        // Only QActions named "mnu…" count, and separators are left out.
        QStringList activos;
        for (QAction *a : m.findChildren<QAction *>())
            if (a->objectName().startsWith(QLatin1String("mnu")) && !a->isSeparator() && a->isEnabled())
                activos << a->objectName();
        // A name found more than once counts once, and the sorted list compares equal regardless
        // of the order findChildren returns.
        activos.removeDuplicates();
        activos.sort();
        return activos;
    }
    // Same filter as itemsActivos but without the enabled test. AdministratorHasEveryItem compares
    // the two lists, so any disabled item shows up as a difference.
    static QStringList todosLosItems(const frmMain &m) {
        QStringList todos;
        for (QAction *a : m.findChildren<QAction *>())
            if (a->objectName().startsWith(QLatin1String("mnu")) && !a->isSeparator())
                todos << a->objectName();
        todos.removeDuplicates();
        todos.sort();
        return todos;
    }
};

// One case: a label for SCOPED_TRACE, the two typed texts and the Acceso that Comprobar_Acceso
// must return.
struct CasoLogin {
    const char *que;
    QString usuario, password;
    Acceso esperado;
};

} // namespace

TEST_F(Login, WhoIsAdmitted) {
    // A second account with a stored password, which is not the administrator's.
    gral.gBD.exec(QStringLiteral("INSERT INTO PASSWORD (USUARIO, PASSWORD) VALUES (?, ?)"),
                  {QStringLiteral("OTRO"), passwords::hashPassword(QStringLiteral("OTRO1"))});
    // Names and passwords match regardless of capitals, but blanks are kept and refuse. The OTRO
    // row shows that a stored password alone admits no one but the administrator.
    const CasoLogin casos[] = {
        {"administrator", "ORIENTA", "CLAVE1", Acceso::Orientador},
        {"administrator in small letters", "orienta", "clave1", Acceso::Orientador},
        {"administrator in mixed capitals", "OrIeNtA", "cLaVe1", Acceso::Orientador},
        {"blank before the name", " ORIENTA", "CLAVE1", Acceso::Rechazado},
        {"blank after the name", "ORIENTA ", "CLAVE1", Acceso::Rechazado},
        {"blank before the password", "ORIENTA", " CLAVE1", Acceso::Rechazado},
        {"blank after the password", "ORIENTA", "CLAVE1 ", Acceso::Rechazado},
        {"wrong password", "ORIENTA", "CLAVE2", Acceso::Rechazado},
        {"administrator with the guest's password", "ORIENTA", "INVITA", Acceso::Rechazado},
        {"guest", "INVITA", "INVITA", Acceso::Invitado},
        {"guest in mixed capitals", "inViTa", "InvitA", Acceso::Invitado},
        {"guest with blanks around", " INVITA", "INVITA ", Acceso::Rechazado},
        {"guest name with the administrator's password", "INVITA", "CLAVE1", Acceso::Rechazado},
        {"guest name with another password", "INVITA", "INVITAS", Acceso::Rechazado},
        {"guest with a blank after the password", "INVITA", "INVITA ", Acceso::Rechazado},
        {"an account with a row that is not the administrator", "OTRO", "OTRO1", Acceso::Rechazado},
        {"an unknown name", "NADIE", "CLAVE1", Acceso::Rechazado},
    };
    for (const CasoLogin &c : casos) {
        SCOPED_TRACE(c.que);
        // Checked first directly, at any length; the window part then repeats only the cases that
        // fit its boxes.
        EXPECT_EQ(Comprobar_Acceso(c.usuario, c.password), c.esperado);
        // Through the window, where the boxes take the texts (at most 7 characters).
        if (c.usuario.size() > 7 || c.password.size() > 7)
            continue;
        // Unloads what the previous case left, such as the main window after an admission, and
        // empties the box record so cajas() holds this case's boxes only.
        descargarVentanas();
        ui::MessageBox::clearRecord();
        frmPassword &w = abrir();
        teclear(w, c.usuario, c.password);
        // Each case that reaches here has more than blanks in both boxes, so the button is
        // enabled.
        ASSERT_TRUE(w.cmdAceptar->isEnabled());
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);

        // The typed name is stored upper-cased as it stands, e.g. " ORIENTA" keeps its leading
        // blank and "orienta" becomes "ORIENTA".
        EXPECT_EQ(gral.gUsuario, c.usuario.toUpper()); // upper-cased, not trimmed
        if (c.esperado == Acceso::Rechazado) {
            ASSERT_EQ(cajas().size(), 1u);
            EXPECT_EQ(cajas()[0].texto, kRechazo);
            EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
            EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
            ASSERT_TRUE(ui::Carga<frmPassword>::cargado());
            EXPECT_TRUE(w.isVisible());
            // A refusal leaves both boxes' text untouched, so the user can correct it and retry.
            EXPECT_EQ(w.txtUsuario->text(), c.usuario); // the boxes as they were
            EXPECT_EQ(w.txtPassword->text(), c.password);
            EXPECT_FALSE(ui::Carga<frmMain>::cargado());
        } else {
            EXPECT_TRUE(cajas().empty());
            EXPECT_FALSE(ui::Carga<frmPassword>::cargado());
            ASSERT_TRUE(ui::Carga<frmMain>::cargado());
            EXPECT_TRUE(frmMain::instancia()->isVisible());
        }
        EXPECT_FALSE(programaTerminado().has_value());
    }
}

// " ORIENTA" has 8 characters; the box keeps 7, " ORIENT", which is refused with one box and no
// main window.
TEST_F(Login, TheBoxesTakeSevenCharacters) {
    frmPassword &w = abrir();
    teclear(w, QStringLiteral(" ORIENTA"), QStringLiteral("CLAVE1"));
    EXPECT_EQ(w.txtUsuario->text(), QStringLiteral(" ORIENT"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_FALSE(ui::Carga<frmMain>::cargado());
}

// Each refusal shows exactly one box and leaves the window usable; the right password then admits
// without a sixth box.
TEST_F(Login, RefusedAgainAndAgainThenAdmitted) {
    frmPassword &w = abrir();
    teclear(w, QStringLiteral("ORIENTA"), QStringLiteral("MAL"));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(cajas().size(), 5u);
    // Cleared first, since keyClicks would otherwise append to "MAL".
    w.txtPassword->clear();
    QTest::keyClicks(w.txtPassword, QStringLiteral("CLAVE1"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(cajas().size(), 5u);
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

// Besides the window's fixed look, this checks that "&Aceptar" is enabled only while both boxes
// hold more than blanks: "   " as name keeps it off, adding "A" turns it on, and a password of "
// " or nothing turns it off again.
TEST_F(Login, AceptarNeedsBothBoxesWithMoreThanBlanks) {
    frmPassword &w = abrir();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("LUMVEN"));
    EXPECT_EQ(w.size(), QSize(240, 209));
    EXPECT_FALSE(w.cmdAceptar->isEnabled());
    EXPECT_EQ(w.cmdAceptar->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(w.cmdCancelar->text(), QStringLiteral("&Saír"));
    EXPECT_EQ(w.txtUsuario->maxLength(), 7);
    EXPECT_EQ(w.txtPassword->maxLength(), 7);
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);

    QTest::keyClicks(w.txtUsuario, QStringLiteral("   "));
    QTest::keyClicks(w.txtPassword, QStringLiteral("X"));
    EXPECT_FALSE(w.cmdAceptar->isEnabled());
    QTest::keyClicks(w.txtUsuario, QStringLiteral("A"));
    EXPECT_TRUE(w.cmdAceptar->isEnabled());
    w.txtPassword->setText(QStringLiteral("  "));
    EXPECT_FALSE(w.cmdAceptar->isEnabled());
    w.txtPassword->clear();
    EXPECT_FALSE(w.cmdAceptar->isEnabled());
}

// Enabling the button through the name box does not make it the default, so Return there admits
// nobody.
TEST_F(Login, EnterPressesAceptarOnlyOnceThePasswordBoxHasEnabledIt) {
    // Password first, name last: enabled, but not the default button.
    frmPassword &w = abrir();
    QTest::keyClicks(w.txtPassword, QStringLiteral("CLAVE1"));
    QTest::keyClicks(w.txtUsuario, QStringLiteral("ORIENTA"));
    EXPECT_TRUE(w.cmdAceptar->isEnabled());
    EXPECT_FALSE(w.cmdAceptar->isDefault());
    QTest::keyClick(w.txtUsuario, Qt::Key_Return);
    EXPECT_TRUE(ui::Carga<frmPassword>::cargado());
    EXPECT_FALSE(ui::Carga<frmMain>::cargado());
    // A change of the password box makes it the default.
    QTest::keyClick(w.txtPassword, Qt::Key_Backspace);
    QTest::keyClicks(w.txtPassword, QStringLiteral("1"));
    EXPECT_TRUE(w.cmdAceptar->isDefault());
    QTest::keyClick(w.txtPassword, Qt::Key_Return);
    EXPECT_FALSE(ui::Carga<frmPassword>::cargado());
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

// Name first, password last: the password box's change has made the button default, so Enter
// admits.
TEST_F(Login, EnterAdmitsWhenTheNameComesFirst) {
    frmPassword &w = abrir();
    teclear(w, QStringLiteral("ORIENTA"), QStringLiteral("CLAVE1"));
    EXPECT_TRUE(w.cmdAceptar->isDefault());
    QTest::keyClick(w.txtPassword, Qt::Key_Enter);
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

// The menus in menusInvitado are disabled for the guest; the enabled items must then be exactly
// the expected list.
TEST_F(Login, GuestKeepsOnlyTheRegisterTheExitAndTheAboutBox) {
    frmPassword &w = abrir();
    teclear(w, QStringLiteral("INVITA"), QStringLiteral("INVITA"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_TRUE(ui::Carga<frmMain>::cargado());
    const frmMain &m = *frmMain::instancia();
    for (const QString &item : frmPassword::menusInvitado())
        EXPECT_FALSE(m.item(item)->isEnabled()) << item.toStdString();

    // Items of the disabled "&Imprimir" stay enabled themselves.
    QStringList esperados = {"mnuArquivo",         "mnuSalir",         "mnuFerramentas",
                             "mnuAcerca",          "mnuCuestionarios", "mnuImprimirCuestionario",
                             "mnuImprimirUltCuest"};
    // Sorted to match the sorted list itemsActivos returns.
    esperados.sort();
    EXPECT_EQ(itemsActivos(m), esperados);
}

// The administrator keeps every "mnu" item enabled, including the ones the guest loses.
TEST_F(Login, AdministratorHasEveryItem) {
    frmPassword &w = abrir();
    teclear(w, QStringLiteral("ORIENTA"), QStringLiteral("CLAVE1"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_TRUE(ui::Carga<frmMain>::cargado());
    const frmMain &m = *frmMain::instancia();
    EXPECT_EQ(itemsActivos(m), todosLosItems(m));
    for (const char *item : {"mnuImportar", "mnuExportar", "mnuImprimir", "mnuSelecImpresora", "mnuConsultas",
                             "mnuBorrar", "mnuMantPasswd"})
        EXPECT_TRUE(m.item(QLatin1String(item))->isEnabled()) << item;
}

// Without the PASSWORD table the administrator's check fails with a database error: one
// exclamation box, the login stays, and the program goes on.
TEST_F(Login, ADatabaseErrorShowsABoxAndTheLoginStays) {
    gral.gBD.exec(QStringLiteral("DROP TABLE PASSWORD"));
    frmPassword &w = abrir();
    teclear(w, QStringLiteral("ORIENTA"), QStringLiteral("CLAVE1"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.startsWith(QStringLiteral("Error número: ")));
    EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" comprobando o contrasinal.")));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
    EXPECT_TRUE(ui::Carga<frmPassword>::cargado());
    EXPECT_FALSE(ui::Carga<frmMain>::cargado());
    EXPECT_FALSE(programaTerminado().has_value());

    // The guest does not need the table.
    w.txtUsuario->setText(QStringLiteral("INVITA"));
    // The guest is admitted with the table still missing.
    w.txtPassword->setText(QStringLiteral("INVITA"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(ui::Carga<frmMain>::cargado());
}

// "&Saír" ends the program with code 0 at once, unloads the window and shows no box.
TEST_F(Login, SairAndTheCloseButtonEndTheProgramAtOnce) {
    frmPassword &w = abrir();
    QTest::mouseClick(w.cmdCancelar, Qt::LeftButton);
    EXPECT_EQ(programaTerminado(), std::optional<int>(0));
    EXPECT_FALSE(ui::Carga<frmPassword>::cargado());
    EXPECT_TRUE(cajas().empty());

    // Forgets the recorded end and runs pending deferred deletions, so the closed window is gone
    // before abrir loads another.
    olvidarFinPrograma();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmPassword &w2 = abrir();
    // The window's own close ends the program in the same way as "&Saír".
    w2.close();
    EXPECT_EQ(programaTerminado(), std::optional<int>(0));
    EXPECT_FALSE(ui::Carga<frmPassword>::cargado());
    EXPECT_TRUE(cajas().empty());
}

// Escape in the name box neither closes the window nor ends the program.
TEST_F(Login, EscapeDoesNothing) {
    frmPassword &w = abrir();
    QTest::keyClick(w.txtUsuario, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(programaTerminado().has_value());
}
