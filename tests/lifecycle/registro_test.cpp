#include "platform/ui/Registro.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using lumven::ui::Registro;

namespace {

std::vector<std::string> g_registro;
bool g_fallarCarga = false;

void procesarBorrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class VentanaB;

// Two windows whose loads touch each other, as the academic and interests steps do: A's load
// touches B, B's load touches A while A is still loading.
class VentanaA : public QWidget {
  public:
    VentanaA() {
        ++creadas;
        g_registro.push_back("A creada");
    }
    ~VentanaA() override { g_registro.push_back("A destruida"); }
    void cargar();
    int cargas = 0;
    std::string valor;
    static inline int creadas = 0;
};

class VentanaB : public QWidget {
  public:
    VentanaB() {
        ++creadas;
        g_registro.push_back("B creada");
    }
    ~VentanaB() override { g_registro.push_back("B destruida"); }
    void cargar() {
        ++cargas;
        g_registro.push_back("B carga: empieza");
        if (g_fallarCarga)
            throw std::runtime_error("fallo");
        // Touches A, which is loading: it is there, and its load does not run again.
        VentanaA &a = Registro<VentanaA>::ensureLoaded();
        a.valor = "escrito por B";
        g_registro.push_back("B carga: termina");
    }
    int cargas = 0;
    static inline int creadas = 0;
};

void VentanaA::cargar() {
    ++cargas;
    g_registro.push_back("A carga: empieza");
    Registro<VentanaB>::ensureLoaded();
    g_registro.push_back("A carga: sigue");
    valor += " y luego por A";
    g_registro.push_back("A carga: termina");
}

class Ciclo : public ::testing::Test {
  protected:
    void SetUp() override { reiniciar(); }
    void TearDown() override { reiniciar(); }
    static void reiniciar() {
        g_fallarCarga = false;
        Registro<VentanaA>::unload();
        Registro<VentanaB>::unload();
        procesarBorrados();
        g_registro.clear();
        VentanaA::creadas = VentanaB::creadas = 0;
    }
};

} // namespace

TEST_F(Ciclo, NestedLoadsRunOnceAndInOrder) {
    EXPECT_FALSE(Registro<VentanaA>::cargado());
    VentanaA &a = Registro<VentanaA>::ensureLoaded();

    const std::vector<std::string> esperado = {"A creada",         "A carga: empieza", "B creada",
                                               "B carga: empieza", "B carga: termina", "A carga: sigue",
                                               "A carga: termina"};
    EXPECT_EQ(g_registro, esperado);
    EXPECT_EQ(VentanaA::creadas, 1);
    EXPECT_EQ(VentanaB::creadas, 1);
    EXPECT_EQ(a.cargas, 1);
    EXPECT_EQ(Registro<VentanaB>::instancia()->cargas, 1);
    // The interrupted load's later writes come after the nested load's.
    EXPECT_EQ(a.valor, "escrito por B y luego por A");
    // Loaded hidden.
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(Registro<VentanaB>::instancia()->isVisible());

    // A further use finds both loaded.
    EXPECT_EQ(&Registro<VentanaA>::ensureLoaded(), &a);
    Registro<VentanaB>::ensureLoaded();
    EXPECT_EQ(g_registro.size(), esperado.size());
}

TEST_F(Ciclo, UnloadDestroysTheWindowAndTheNextUseLoadsItAfresh) {
    VentanaA &a = Registro<VentanaA>::ensureLoaded();
    a.valor = "estado de la primera vida";
    QPointer<VentanaA> primera(&a);

    Registro<VentanaA>::unload();
    EXPECT_FALSE(Registro<VentanaA>::cargado());
    EXPECT_EQ(Registro<VentanaA>::instancia(), nullptr);
    procesarBorrados();
    EXPECT_TRUE(primera.isNull());
    EXPECT_EQ(g_registro.back(), "A destruida");

    // B stayed loaded: A's fresh load runs alone, and touches the B that is there.
    g_registro.clear();
    VentanaA &otra = Registro<VentanaA>::ensureLoaded();
    EXPECT_EQ(otra.cargas, 1);
    EXPECT_EQ(otra.valor, " y luego por A");
    EXPECT_EQ(VentanaA::creadas, 2);
    EXPECT_EQ(VentanaB::creadas, 1);
    const std::vector<std::string> esperado = {"A creada", "A carga: empieza", "A carga: sigue",
                                               "A carga: termina"};
    EXPECT_EQ(g_registro, esperado);

    // Unloading a window that is not loaded does nothing.
    Registro<VentanaA>::unload();
    Registro<VentanaA>::unload();
    EXPECT_FALSE(Registro<VentanaA>::cargado());
}

TEST_F(Ciclo, UnloadingFromInsideItsOwnHandlerIsSafe) {
    VentanaA &a = Registro<VentanaA>::ensureLoaded();
    a.show();
    // The window's own button handler unloads it and goes on using it until it returns.
    Registro<VentanaA>::unload();
    EXPECT_FALSE(a.isVisible());
    a.valor = "el manejador sigue";
    EXPECT_EQ(a.valor, "el manejador sigue");
    procesarBorrados();
    EXPECT_FALSE(Registro<VentanaA>::cargado());
}

TEST_F(Ciclo, ALoadThatFailsLeavesNoHalfLoadedWindow) {
    g_fallarCarga = true;
    EXPECT_THROW(Registro<VentanaA>::ensureLoaded(), std::runtime_error);
    EXPECT_FALSE(Registro<VentanaA>::cargado());
    EXPECT_FALSE(Registro<VentanaB>::cargado());
    procesarBorrados();

    g_fallarCarga = false;
    g_registro.clear();
    VentanaA &a = Registro<VentanaA>::ensureLoaded();
    EXPECT_EQ(a.cargas, 1);
    EXPECT_EQ(Registro<VentanaB>::instancia()->cargas, 1);
    EXPECT_EQ(a.valor, "escrito por B y luego por A");
}
