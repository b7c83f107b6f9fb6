// The questionnaire password box when Argon2id cannot get its memory: one box, nothing
// changed, the box stays open.
#include "model/Passwords.h"
#include "support/VentanasRegistro.h"

using namespace lumven;
using namespace lumven::test;

namespace {

class BloqueoSinMemoria : public VentanaTest {
  protected:
    void TearDown() override {
        passwords::simularSinMemoria(false);
        VentanaTest::TearDown();
    }
};

} // namespace

TEST_F(BloqueoSinMemoria, EveryModeShowsOneBoxAndKeepsTheWindow) {
    struct Caso {
        Entero modo;
        const char *titulo; // "" the box's own
    };
    const Caso casos[] = {{1, "Contrasinal para restrinxi-lo acceso ó cuestionario"}, {2, ""}, {8, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        gral.gModo = c.modo;
        gral.gAcceso = 0;
        const QString gardada = passwords::hashPassword("LUA");
        gral.gAlumno.Password = gardada;
        bool cerrado = false;
        frmBloqueo::mostrar(QString::fromUtf8(c.titulo), [&](bool) { cerrado = true; });
        frmBloqueo *b = ui::Carga<frmBloqueo>::instancia();
        ASSERT_TRUE(b);
        escribir(b, "txtBloqueo", "lua");
        ui::MessageBox::clearRecord();
        passwords::simularSinMemoria(true);
        pulsar(b, "cmdAceptar");
        passwords::simularSinMemoria(false);

        ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
        const auto &caja = ui::MessageBox::mostradas()[0];
        EXPECT_EQ(caja.texto, QString::fromUtf8("Non se puido comprobar o contrasinal por falta de memoria. "
                                                "Peche outros programas e volva a intentalo."));
        EXPECT_EQ(caja.titulo, b->windowTitle());
        EXPECT_EQ(caja.icono, ui::Icono::Exclamacion);
        EXPECT_FALSE(cerrado);
        EXPECT_TRUE(ui::Carga<frmBloqueo>::cargado());
        EXPECT_EQ(b->txtBloqueo->text(), "lua");
        EXPECT_EQ(gral.gAcceso, 0);
        EXPECT_EQ(gral.gAlumno.Password, gardada);

        // With memory again the same entry goes through.
        pulsar(b, "cmdAceptar");
        EXPECT_TRUE(cerrado);
        EXPECT_EQ(gral.gAcceso, c.modo == 1 ? 0 : 1);
        if (c.modo == 1)
            EXPECT_TRUE(passwords::verifyPassword(gral.gAlumno.Password, "LUA"));
    }
}
