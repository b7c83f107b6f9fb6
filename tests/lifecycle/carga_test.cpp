#include "widgets/ui/Carga.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using lumven::ui::Carga;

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
        VentanaA &a = Carga<VentanaA>::ensureLoaded();
        a.valor = "escrito por B";
        g_registro.push_back("B carga: termina");
    }
    int cargas = 0;
    static inline int creadas = 0;
};

void VentanaA::cargar() {
    ++cargas;
    g_registro.push_back("A carga: empieza");
    Carga<VentanaB>::ensureLoaded();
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
        Carga<VentanaA>::unload();
        Carga<VentanaB>::unload();
        procesarBorrados();
        g_registro.clear();
        VentanaA::creadas = VentanaB::creadas = 0;
    }
};

} // namespace

TEST_F(Ciclo, NestedLoadsRunOnceAndInOrder) {
    EXPECT_FALSE(Carga<VentanaA>::cargado());
    VentanaA &a = Carga<VentanaA>::ensureLoaded();

    const std::vector<std::string> esperado = {"A creada",         "A carga: empieza", "B creada",
                                               "B carga: empieza", "B carga: termina", "A carga: sigue",
                                               "A carga: termina"};
    EXPECT_EQ(g_registro, esperado);
    EXPECT_EQ(VentanaA::creadas, 1);
    EXPECT_EQ(VentanaB::creadas, 1);
    EXPECT_EQ(a.cargas, 1);
    EXPECT_EQ(Carga<VentanaB>::instancia()->cargas, 1);
    // The interrupted load's later writes come after the nested load's.
    EXPECT_EQ(a.valor, "escrito por B y luego por A");
    // Loaded hidden.
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(Carga<VentanaB>::instancia()->isVisible());

    // A further use finds both loaded.
    EXPECT_EQ(&Carga<VentanaA>::ensureLoaded(), &a);
    Carga<VentanaB>::ensureLoaded();
    EXPECT_EQ(g_registro.size(), esperado.size());
}

TEST_F(Ciclo, UnloadDestroysTheWindowAndTheNextUseLoadsItAfresh) {
    VentanaA &a = Carga<VentanaA>::ensureLoaded();
    a.valor = "estado de la primera vida";
    QPointer<VentanaA> primera(&a);

    Carga<VentanaA>::unload();
    EXPECT_FALSE(Carga<VentanaA>::cargado());
    EXPECT_EQ(Carga<VentanaA>::instancia(), nullptr);
    procesarBorrados();
    EXPECT_TRUE(primera.isNull());
    EXPECT_EQ(g_registro.back(), "A destruida");

    // B stayed loaded: A's fresh load runs alone, and touches the B that is there.
    g_registro.clear();
    VentanaA &otra = Carga<VentanaA>::ensureLoaded();
    EXPECT_EQ(otra.cargas, 1);
    EXPECT_EQ(otra.valor, " y luego por A");
    EXPECT_EQ(VentanaA::creadas, 2);
    EXPECT_EQ(VentanaB::creadas, 1);
    const std::vector<std::string> esperado = {"A creada", "A carga: empieza", "A carga: sigue",
                                               "A carga: termina"};
    EXPECT_EQ(g_registro, esperado);

    // Unloading a window that is not loaded does nothing.
    Carga<VentanaA>::unload();
    Carga<VentanaA>::unload();
    EXPECT_FALSE(Carga<VentanaA>::cargado());
}

TEST_F(Ciclo, UnloadingFromInsideItsOwnHandlerIsSafe) {
    VentanaA &a = Carga<VentanaA>::ensureLoaded();
    a.show();
    // The window's own button handler unloads it and goes on using it until it returns.
    Carga<VentanaA>::unload();
    EXPECT_FALSE(a.isVisible());
    a.valor = "el manejador sigue";
    EXPECT_EQ(a.valor, "el manejador sigue");
    procesarBorrados();
    EXPECT_FALSE(Carga<VentanaA>::cargado());
}

TEST_F(Ciclo, ALoadThatFailsLeavesNoHalfLoadedWindow) {
    g_fallarCarga = true;
    EXPECT_THROW(Carga<VentanaA>::ensureLoaded(), std::runtime_error);
    EXPECT_FALSE(Carga<VentanaA>::cargado());
    EXPECT_FALSE(Carga<VentanaB>::cargado());
    procesarBorrados();

    g_fallarCarga = false;
    g_registro.clear();
    VentanaA &a = Carga<VentanaA>::ensureLoaded();
    EXPECT_EQ(a.cargas, 1);
    EXPECT_EQ(Carga<VentanaB>::instancia()->cargas, 1);
    EXPECT_EQ(a.valor, "escrito por B y luego por A");
}

TEST_F(Ciclo, DescargarTodasUnloadsEveryLoadedWindow) {
    Carga<VentanaA>::ensureLoaded(); // loads B inside
    ASSERT_TRUE(Carga<VentanaB>::cargado());
    g_registro.clear();

    lumven::ui::descargarTodas();
    EXPECT_FALSE(Carga<VentanaA>::cargado());
    EXPECT_FALSE(Carga<VentanaB>::cargado());
    procesarBorrados();
    std::vector<std::string> destruidas = g_registro;
    std::sort(destruidas.begin(), destruidas.end());
    EXPECT_EQ(destruidas, (std::vector<std::string>{"A destruida", "B destruida"}));

    lumven::ui::descargarTodas(); // nothing loaded: nothing to do
    procesarBorrados();
    EXPECT_EQ(g_registro.size(), 2u);
}

namespace {
// A window whose constructor takes its parent, as the main window's dialogs do.
class VentanaHija : public QWidget {
  public:
    explicit VentanaHija(QWidget *padre = nullptr) : QWidget(padre) {}
    void cargar() {}
};
} // namespace

TEST_F(Ciclo, AWindowThatTakesItsParentIsBuiltAsItsChildTheOthersWithout) {
    QWidget padre;
    EXPECT_EQ(Carga<VentanaHija>::ensureLoaded(&padre).parentWidget(), &padre);
    EXPECT_EQ(Carga<VentanaA>::ensureLoaded(&padre).parentWidget(), nullptr);

    // Already loaded: the window stays as it was built.
    QWidget otro;
    EXPECT_EQ(&Carga<VentanaHija>::ensureLoaded(&otro), Carga<VentanaHija>::instancia());
    EXPECT_EQ(Carga<VentanaHija>::instancia()->parentWidget(), &padre);
    Carga<VentanaHija>::unload();
    procesarBorrados();
}
