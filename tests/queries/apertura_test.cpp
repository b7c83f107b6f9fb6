// The program's open of a data file gives it the indexes of the statistics.
#include "app/shell/Arranque.h"
#include "model/consultas/IndicesConsultas.h"
#include "support/DatosConsultas.h"
#include "support/FreshDatabase.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;
using namespace lumven::test;

namespace {

// Each test starts from DbTest's fresh database, filled by datosConsultas before the body runs.
class Selecciones : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        datosConsultas();
    }
};

// Lists the index names in the open file that start with CONSULTA_, sorted so they compare with
// kIndices. The underscore is escaped because LIKE would otherwise take it as any one character.
QStringList indicesDelArchivo() {
    db::Selection s(
        gral.gBD,
        "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'CONSULTA\\_%' ESCAPE '\\' "
        "ORDER BY name");
    QStringList l;
    while (s.next())
        l << s.text("name");
    return l;
}

const QStringList kIndices{"CONSULTA_ALUMNOS_CENTRO", "CONSULTA_ALUMNOS_CODIGO",
                           "CONSULTA_PUNTOS_RESUMEN_GRUPO"};

} // namespace

TEST_F(Selecciones, ANewFileHasTheIndexesAndAnOlderOneGetsThemAtOpen) {
    EXPECT_EQ(indicesDelArchivo(), kIndices);
    for (const QString &i : kIndices)
        gral.gBD.exec("DROP INDEX " + i);
    EXPECT_TRUE(indicesDelArchivo().isEmpty());
    const QString ruta = gral.gBD.path();
    gral.gBD.close();
    // Reopening the file with its indexes dropped must create all three again.
    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_EQ(indicesDelArchivo(), kIndices);
    // The data are untouched, and a second open changes nothing.
    EXPECT_EQ(cuentas({}).size(), 3);
    // Running the preparation on a file that already has the indexes leaves the same list.
    Preparar_Indices_Consultas(gral.gBD);
    EXPECT_EQ(indicesDelArchivo(), kIndices);
}
