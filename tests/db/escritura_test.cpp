// Keyed saves written in one statement per row, and statements kept per connection.
#include "support/BaseDatosModelo.h"

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/PuntosProfesiones.h"

#include <gtest/gtest.h>
#include <map>

using namespace lumven;
using namespace lumven::db;

namespace {

class Escritura : public lumven::test::PruebaModelo {};

// rowid and answer of each stored statement of (codigo, 2005-04-03).
std::map<int, std::pair<qint64, int>> filas(const QString &codigo) {
    std::map<int, std::pair<qint64, int>> f;
    Selection s(
        gral.gBD,
        "SELECT _rowid_ AS R, PR_CODIGO, PUNTOS FROM PUNTOS_PROFESIONES WHERE CODIGO = ? AND FECHA = ?",
        {codigo, QString("2005-04-03")});
    // The map is keyed by PR_CODIGO, which is part of the table key, so each statement gives one
    // entry. The rowid shows whether a later save kept the row or replaced it. The fixed date
    // 2005-04-03 is the ISO form of the 03/04/2005 that gravar writes.
    while (s.next())
        f[s.integer("PR_CODIGO")] = {s.value("R").toLongLong(), s.integer("PUNTOS")};
    return f;
}

// Questions 1 to 120 get (q + base) % 4, a value from 0 to 3. respuestas(1) therefore differs from
// respuestas(0) in every answer; for example, q = 120 gives 0 with base 0 and 1 with base 1.
TRespuestasIntereses respuestas(int base) {
    TRespuestasIntereses r;
    for (int q = 1; q <= 120; ++q)
        r.Puntos[q] = Entero((q + base) % 4);
    return r;
}

void gravar(const QString &codigo, const TRespuestasIntereses &r) {
    // Each save runs in its own transaction with the date given day-first.
    enTransaccion(gral.gBD, [&] { grabarRespuestasIntereses(gral.gBD, codigo, "03/04/2005", r); });
}

TEST_F(Escritura, GravarOutraVezCambiandoUnhaRespostaDe120CambiaSoEsa) {
    const TRespuestasIntereses primeira = respuestas(0);
    gravar("R1", primeira);
    const auto antes = filas("R1");
    ASSERT_EQ(antes.size(), 120u);

    TRespuestasIntereses segunda = primeira;
    // Adding 1 modulo 4 always gives a value different from the old one.
    segunda.Puntos[77] = Entero((primeira.Puntos[77] + 1) % 4);
    gravar("R1", segunda);
    const auto despois = filas("R1");
    ASSERT_EQ(despois.size(), 120u);
    for (int q = 1; q <= 120; ++q) {
        // Every rowid is unchanged, so all 120 rows were edited in place rather than deleted and
        // inserted again.
        EXPECT_EQ(despois.at(q).first, antes.at(q).first) << q << ": the row is edited, not replaced";
        EXPECT_EQ(despois.at(q).second, segunda.Puntos[q]) << q;
    }
    EXPECT_NE(despois.at(77).second, antes.at(77).second);
}

TEST_F(Escritura, UnhaGravacionQueFallaNaUltimaFilaNonEscribeNada) {
    struct Caso {
        const char *nome;
        bool xaGardado;
        const char *disparador;
    };
    const Caso casos[] = {
        {"new", false,
         "CREATE TRIGGER falla BEFORE INSERT ON PUNTOS_PROFESIONES WHEN NEW.PR_CODIGO = 120 "
         "BEGIN SELECT RAISE(ABORT, 'disco cheo'); END"},
        {"saved again", true,
         "CREATE TRIGGER falla BEFORE UPDATE ON PUNTOS_PROFESIONES WHEN NEW.PR_CODIGO = 120 "
         "BEGIN SELECT RAISE(ABORT, 'disco cheo'); END"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Different codes keep the two cases from seeing each other's rows.
        const QString codigo = QString("F") + (c.xaGardado ? "2" : "1");
        if (c.xaGardado)
            gravar(codigo, respuestas(0));
        const auto antes = filas(codigo);
        gral.gBD.exec(c.disparador);
        try {
            gravar(codigo, respuestas(1));
            ADD_FAILURE() << "the save did not fail";
        } catch (const DbError &e) {
            // The RAISE message reaches the caller in the DbError description.
            EXPECT_TRUE(e.description.contains("disco cheo")) << e.what();
        }
        gral.gBD.exec("DROP TRIGGER falla");
        // After the failure the rows match the state before it: none in the first case and the
        // first save intact in the second.
        EXPECT_EQ(filas(codigo), antes);
        EXPECT_FALSE(gral.gBD.enTransaccion());
    }
}

TEST_F(Escritura, UnhaClaveDuplicadaNunhaEdicionSegueSendoOErroDaClave) {
    gravar("D1", respuestas(0));
    KeyedTable t(gral.gBD, "PUNTOS_PROFESIONES");
    ASSERT_TRUE(t.seek({"D1", "03/04/2005", 5}));
    t.edit();
    // Statement 6 already exists for D1, so the edit must fail with kErrDuplicateKey, not with
    // some other engine error.
    t.set("PR_CODIGO", 6);
    try {
        t.update();
        ADD_FAILURE() << "a second row with key 6";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, kErrDuplicateKey);
    }
    EXPECT_EQ(filas("D1").size(), 120u);
}

TEST_F(Escritura, AsSeleccionsDaMesmaSentenzaVanCadaUnhaPolaSua) {
    gravar("S1", respuestas(0));
    const QString sql = "SELECT PR_CODIGO FROM PUNTOS_PROFESIONES WHERE CODIGO = ? ORDER BY PR_CODIGO";
    Selection a(gral.gBD, sql, {QString("S1")});
    ASSERT_TRUE(a.next());
    // a is left on statement 2 while b, using the same SQL, walks from statement 1; neither moves
    // the other.
    ASSERT_TRUE(a.next());
    {
        Selection b(gral.gBD, sql, {QString("S1")});
        ASSERT_TRUE(b.next());
        EXPECT_EQ(b.integer("PR_CODIGO"), 1);
    }
    EXPECT_EQ(a.integer("PR_CODIGO"), 2);
    Selection c(gral.gBD, sql, {QString("S1")}); // takes b's statement back, from its start
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.integer("PR_CODIGO"), 1);
}

// A statement kept from before a column was added gives the new column by its name.
TEST_F(Escritura, UnhaSentenzaGardadaVeAColumnaEngadidaDespois) {
    gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO) VALUES ('A1')");
    const QString sql = "SELECT * FROM ALUMNOS";
    {
        // Running the SQL once here before the ALTER is what makes the next Selection reuse a kept
        // statement.
        Selection s(gral.gBD, sql);
        ASSERT_TRUE(s.next());
    }
    gral.gBD.exec("ALTER TABLE ALUMNOS ADD COLUMN NOVA TEXT NOT NULL DEFAULT 'n'");
    Selection s(gral.gBD, sql);
    ASSERT_TRUE(s.next());
    // The kept statement returns the added column by name, with its default 'n'.
    EXPECT_EQ(s.text("NOVA"), QString("n"));
}

TEST_F(Escritura, UnhaSeleccionQueSobreviveAoPecheNonTocaOMotor) {
    gravar("C1", respuestas(0));
    const QString ruta = gral.gBD.path();
    auto s = std::make_unique<Selection>(gral.gBD, "SELECT PR_CODIGO FROM PUNTOS_PROFESIONES");
    ASSERT_TRUE(s->next());
    gral.gBD.close();
    try {
        // After the connection is closed, a Selection made on it fails with kErrNotOpen.
        s->next();
        ADD_FAILURE() << "a walk on a closed connection";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, kErrNotOpen);
    }
    gral.gBD.open(ruta);
    s.reset(); // gives nothing back to the new connection
    Selection n(gral.gBD, "SELECT COUNT(*) AS N FROM PUNTOS_PROFESIONES");
    ASSERT_TRUE(n.next());
    // The rows written before the close are all there on the reopened connection.
    EXPECT_EQ(n.integer("N"), 120);
}

} // namespace
