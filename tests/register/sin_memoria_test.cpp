// The questionnaire password box when Argon2id cannot get its memory from the allocator: one
// box, nothing changed, the box stays open.
#include "model/Passwords.h"
#include "support/SenMemoria.h"
#include "support/VentanasRegistro.h"

using namespace lumven;
using namespace lumven::test;

namespace {

// Adds nothing to VentanaTest; it only gives these cases their own suite name, with the same setup
// and helpers.
class BloqueoSinMemoria : public VentanaTest {};

} // namespace

TEST_F(BloqueoSinMemoria, EveryModeShowsOneBoxAndKeepsTheWindow) {
    struct Caso {
        Entero modo;
        const char *titulo; // "" the box's own
    };
    // Only mode 1 passes a title. Modes 2 and 8 pass an empty one, so the box keeps its own title.
    // That is why the check below compares the box title with b->windowTitle() rather than with
    // c.titulo.
    const Caso casos[] = {{1, "Contrasinal para restrinxi-lo acceso ó cuestionario"}, {2, ""}, {8, ""}};
    const QString gardada = hashReal(QStringLiteral("LUA"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        // gral is shared by all three cases, so mode, access and the stored hash are reset on
        // every pass.
        gral.gModo = c.modo;
        gral.gAcceso = 0;
        gral.gAlumno.Password = gardada;
        bool cerrado = false;
        frmBloqueo::mostrar(QString::fromUtf8(c.titulo), [&](bool) { cerrado = true; });
        frmBloqueo *b = ui::Carga<frmBloqueo>::instancia();
        ASSERT_TRUE(b);
        escribir(b, "txtBloqueo", "lua");
        ui::MessageBox::clearRecord();
        // Each failed check adds one line to r, and the joined text is compared with an empty
        // QString. A failure therefore lists every broken expectation at once, not just the first.
        EXPECT_EQ(enFilloSenMemoria([&] {
                      passwords::useMinimumCostForTests(false); // a new password too takes 64 MiB
                      pulsar(b, "cmdAceptar");
                      QStringList r;
                      const auto &cajas = ui::MessageBox::mostradas();
                      // The boxes are listed only when there is not exactly one box with this
                      // text, title and Exclamacion icon.
                      if (cajas.size() != 1 ||
                          cajas[0].texto !=
                              QString::fromUtf8("Non se puido comprobar o contrasinal por falta "
                                                "de memoria. Peche outros programas e volva a "
                                                "intentalo.") ||
                          cajas[0].titulo != b->windowTitle() || cajas[0].icono != ui::Icono::Exclamacion)
                          for (const auto &k : cajas)
                              r << k.titulo + QStringLiteral(": ") + k.texto;
                      // The close is caught both through the callback and through the form being
                      // unloaded.
                      if (cerrado || !ui::Carga<frmBloqueo>::cargado())
                          r << QStringLiteral("the box closed");
                      if (b->txtBloqueo->text() != QStringLiteral("lua"))
                          r << QStringLiteral("the entry was emptied");
                      if (gral.gAcceso != 0)
                          r << QStringLiteral("access granted");
                      if (gral.gAlumno.Password != gardada)
                          r << QStringLiteral("the password changed");
                      return r.join(QLatin1Char('\n'));
                  }),
                  QString());

        // With memory the same entry goes through.
        pulsar(b, "cmdAceptar");
        // Mode 1 stores the entry as the new password and leaves gAcceso at 0. Modes 2 and 8
        // compare "lua" with the stored hash of "LUA" and set gAcceso to 1. The mode-1 check shows
        // that the typed "lua" was kept as a hash that verifies against "LUA".
        EXPECT_TRUE(cerrado);
        EXPECT_EQ(gral.gAcceso, c.modo == 1 ? 0 : 1);
        if (c.modo == 1)
            EXPECT_TRUE(passwords::verifyPassword(gral.gAlumno.Password, "LUA"));
    }
}
