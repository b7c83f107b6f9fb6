// The merge's SQL functions against the register's one rule for texts.
#include "exchange/ValoresFora.h"
#include "model/TextoLimpo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace lumven;

namespace {

class Conexion : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
        exchange::rexistrarSinControles(h);
    }
    void TearDown() override { sqlite3_close(h); }
    sqlite3_stmt *preparar(const char *sql) {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK);
        return st;
    }
    static void ligar(sqlite3_stmt *st, const QString &t) {
        sqlite3_reset(st);
        sqlite3_bind_text16(st, 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
    }
    sqlite3 *h = nullptr;
};

// Every character of the basic plane, alone and between letters, comes out of the merge's
// cleaning as it comes out of the register's.
TEST_F(Conexion, TheMergeCleansEveryCharacterAsTheRegisterDoes) {
    sqlite3_stmt *st = preparar("SELECT LUMVEN_SIN_CONTROLES(?)");
    int distintos = 0;
    for (char16_t u = 1; u < 0xffff; ++u) {
        if (QChar::isSurrogate(u))
            continue;
        const QString texto = QStringLiteral("a") + QChar(u) + QStringLiteral("b");
        ligar(st, texto);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const QString leido = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)),
                                                sqlite3_column_bytes(st, 0));
        if (leido != sinControles(texto) && ++distintos <= 5)
            ADD_FAILURE() << "U+" << std::hex << int(u);
    }
    EXPECT_EQ(distintos, 0);
    sqlite3_finalize(st);
}

// A student code is blank when it holds only blanks of any kind, with or without controls.
TEST_F(Conexion, ACodeOfBlanksOfAnyKindIsRefused) {
    sqlite3_stmt *st = preparar("SELECT LUMVEN_TEXTO_FORA(?, 15, 1)");
    const struct {
        const char16_t *codigo;
        int fora;
    } casos[] = {{u"A1", 0},      {u"  ", 1},     {u"\u00a0\u00a0", 1},    {u"\u3000", 1},
                 {u" \u0007", 1}, {u"\u00e1", 0}, {u"1234567890ABCDEF", 1}};
    for (const auto &c : casos) {
        const QString codigo = QString::fromUtf16(c.codigo);
        SCOPED_TRACE(codigo.toStdString());
        ligar(st, codigo);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), c.fora);
    }
    sqlite3_finalize(st);
}

} // namespace
