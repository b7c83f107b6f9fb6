// A save on a file that may not grow: the engine rolls the whole transaction back itself, and
// the error that reaches the caller is the full disk, never the rollback that follows it.
#include "support/BaseDatosModelo.h"
#include "support/Filas.h"

#include "db/Database.h"
#include "model/ModuleState.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::db;
using lumven::test::filas;

namespace {

constexpr int kSqliteFull = 13;

// A student row large enough to need pages of its own.
void alumnoGrande(const QString &codigo) {
    gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES (?, ?)", {codigo, QString(3000, 'x')});
}

class DiscoCheo : public test::PruebaModelo {
  protected:
    // The file may not take one page more than it has now.
    void limitarAoTamanoActual() {
        Selection s(gral.gBD, "SELECT page_count AS N FROM pragma_page_count()");
        ASSERT_TRUE(s.next());
        gral.gBD.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(s.integer("N")));
    }
};

} // namespace

TEST_F(DiscoCheo, TheFullDiskIsTheErrorReportedAndNothingIsWritten) {
    struct Caso {
        const char *nome;
        bool aniñada; // the failing save runs inside an outer transaction
    };
    for (const Caso &c : {Caso{"one level", false}, Caso{"nested", true}}) {
        SCOPED_TRACE(c.nome);
        gral.gBD.exec("PRAGMA max_page_count = 1073741823");
        gral.gBD.exec("DELETE FROM ALUMNOS");
        limitarAoTamanoActual();
        DbError erro(0, {});
        auto gardar = [] {
            enTransaccion(gral.gBD, [] {
                alumnoGrande("A1");
                alumnoGrande("A2");
            });
        };
        try {
            if (c.aniñada)
                enTransaccion(gral.gBD, [&] {
                    gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO) VALUES ('A0')");
                    gardar();
                });
            else
                gardar();
            FAIL() << "the save did not fail";
        } catch (const DbError &e) {
            erro = e;
        }
        EXPECT_EQ(erro.number & 0xff, kSqliteFull);
        EXPECT_EQ(erro.description, QStringLiteral("database or disk is full"));
        EXPECT_FALSE(gral.gBD.enTransaccion());
        EXPECT_FALSE(gral.gBD.transaccionAbierta());
        EXPECT_EQ(filas("ALUMNOS"), 0);
    }
    // The connection goes on: with room again the same save is stored.
    gral.gBD.exec("PRAGMA max_page_count = 1073741823");
    enTransaccion(gral.gBD, [] { alumnoGrande("A1"); });
    EXPECT_EQ(filas("ALUMNOS"), 1);
}

TEST_F(DiscoCheo, AnOrdinaryFailureStillRollsBackWhatIsOpen) {
    EXPECT_THROW(enTransaccion(gral.gBD,
                               [] {
                                   alumnoGrande("A1");
                                   throw DbError(kErrStatement, "fallo");
                               }),
                 DbError);
    EXPECT_FALSE(gral.gBD.transaccionAbierta());
    EXPECT_EQ(filas("ALUMNOS"), 0);
}

// The engine's failures of the data file itself, extended codes included, in the program's words
// naming the data folder; a failure of the values stored, or the program's own, is none of them.
TEST(FallaNaCarpeta, TheFilesOwnFailuresAreSaidNamingTheFolder) {
    const QString carpeta = QStringLiteral("/datos/lumven");
    const struct {
        int numero;
        const char *texto;
    } casos[] = {
        {13, "No queda espacio en el disco de la carpeta de datos '/datos/lumven'"},
        {5, "La base de datos de la carpeta de datos '/datos/lumven' está en uso por otro programa"},
        {517, "La base de datos de la carpeta de datos '/datos/lumven' está en uso por otro programa"},
        {6, ""}, // a lock of the connection's own, no other program's
        {8, "No se puede escribir en la base de datos de la carpeta de datos '/datos/lumven'"},
        {3, "No se puede escribir en la base de datos de la carpeta de datos '/datos/lumven'"},
        {778, "El disco de la carpeta de datos '/datos/lumven' no se puede leer o escribir"},
        {1034, "El disco de la carpeta de datos '/datos/lumven' no se puede leer o escribir"}, // its sync
        {1544, "No se puede escribir en la base de datos de la carpeta de datos '/datos/lumven'"},
        {1038, "No se puede abrir un archivo en la carpeta de datos '/datos/lumven'"},
        {11, "La base de datos de la carpeta de datos '/datos/lumven' está dañada"},
        {kErrNotDatabase, "La base de datos de la carpeta de datos '/datos/lumven' está dañada"},
        {14, "No se puede abrir un archivo en la carpeta de datos '/datos/lumven'"},
        {19, ""},   // a constraint
        {2067, ""}, // a unique key, extended
        {18, ""},   // a value too big
        {kErrDuplicateKey, ""},
        {kErrBadDate, ""},
        {kErrOpen, ""},    // 3044, whose low byte is not the engine's
        {kErrNoTable, ""}, // 3078, whose low byte is the engine's lock
    };
    for (const auto &c : casos)
        EXPECT_EQ(fallaNaCarpeta(DbError(c.numero, QStringLiteral("x")), carpeta), QString::fromUtf8(c.texto))
            << c.numero;
}
