// The file layer that tells the pages the engine reads (and writes) of a database file, and when
// its writes reach the disk.
#include "support/BaseDatosModelo.h"

#include "db/Database.h"
#include "db/PaxinasLidas.h"
#include "model/ModuleState.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::db;

namespace {

class Paxinas : public test::PruebaModelo {
  protected:
    // A few hundred pages written by another connection: none of them in this one's cache.
    void SetUp() override {
        PruebaModelo::SetUp();
        Database outra;
        outra.open(rutaBD());
        outra.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                   "INSERT INTO PUNTOS_PROFESIONES SELECT printf('P%05d', i / 120), '2003-02-01', "
                   "i % 120 + 1, 2 FROM n");
    }
};

} // namespace

TEST_F(Paxinas, ReadsAloneOrWithTheWritesAndTheirReachingTheDisk) {
    for (const bool escritas : {false, true}) {
        SCOPED_TRACE(escritas);
        Database bd; // its own connection, as the program opens it: nothing in its cache
        bd.open(rutaBD());
        qint64 ultima = 0;
        int avisos = 0, sincronizadas = 0;
        {
            PaxinasLidas contadas(
                bd,
                [&](qint64 n) {
                    EXPECT_EQ(n, ultima + 1);
                    ultima = n;
                    ++avisos;
                },
                escritas);
            contadas.alSincronizar([&] { ++sincronizadas; });
            enTransaccion(bd, [&] { bd.exec("UPDATE PUNTOS_PROFESIONES SET PUNTOS = PUNTOS + 1"); });
        }
        // Every page of the table was read; with the writes, each was written too, and the commit's
        // writes reached the disk.
        EXPECT_GT(ultima, 100);
        EXPECT_EQ(ultima > 200, escritas);
        EXPECT_EQ(sincronizadas, escritas ? 1 : 0);
        // Gone with its object: nothing is told after.
        enTransaccion(bd, [&] { bd.exec("UPDATE PUNTOS_PROFESIONES SET PUNTOS = PUNTOS - 1"); });
        EXPECT_EQ(avisos, ultima);
    }
}
