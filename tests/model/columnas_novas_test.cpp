// A column added to the schema reaches an older data file as schema.sql declares it: the file
// upgraded by its step and a file made new from schema.sql hold the same column.

#include "model/Esquema.h"
#include "model/ModuleState.h"
#include "support/BaseDatosModelo.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace lumven;
using namespace lumven::test;

namespace {

// What a file says of a column: name, declared type, NOT NULL, default, key, computed, collation.
QString columna(sqlite3 *h, const char *tabla, const char *nome) {
    sqlite3_stmt *st = nullptr;
    QString r = QStringLiteral("<none>");
    sqlite3_prepare_v2(h,
                       "SELECT name, type, \"notnull\", COALESCE(dflt_value, '<null>'), pk, hidden "
                       "FROM pragma_table_xinfo(?) WHERE name = ?",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tabla, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, nome, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) {
        QStringList partes;
        for (int i = 0; i < 6; ++i)
            partes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        const char *colacion = nullptr;
        sqlite3_table_column_metadata(h, "main", tabla, nome, nullptr, &colacion, nullptr, nullptr, nullptr);
        partes << QString::fromUtf8(colacion);
        r = partes.join(QLatin1Char('|'));
    }
    sqlite3_finalize(st);
    return r;
}

// schema.sql with one more column, written inside its table as any other.
esquema::EsquemaEsperado conColumna(const char *tabla, const char *definicion) {
    esquema::EsquemaEsperado e = esquema::esquemaDoPrograma();
    const QString cabeza = QStringLiteral("CREATE TABLE %1 (\n").arg(QLatin1String(tabla));
    const QString sql = QString::fromUtf8(e.sql);
    EXPECT_TRUE(sql.contains(cabeza));
    e.sql =
        QString(sql)
            .replace(cabeza, cabeza + QStringLiteral("    NOVA_PROBA %1,\n").arg(QLatin1String(definicion)))
            .toUtf8();
    e.columnasNuevas.push_back({tabla, "NOVA_PROBA"});
    return e;
}

class ColumnasNovas : public PruebaModelo {};

TEST_F(ColumnasNovas, TheStepAddsTheColumnAsSchemaSqlDeclaresIt) {
    struct Caso {
        const char *tabla;
        const char *definicion;
    };
    const Caso casos[] = {
        {"ALUMNOS", "TEXT NOT NULL DEFAULT ''"},
        {"ALUMNOS_FECHAS", "DATE NOT NULL DEFAULT ''"},
        {"PUNTOS_RESUMEN", "REAL NOT NULL DEFAULT -1.5"},
        {"PUNTOS_PROFESIONES", "INTEGER NOT NULL DEFAULT 0"},
        {"ALUMNOS", "TEXT NOT NULL DEFAULT 'a, b' COLLATE NOCASE"},
        {"CENTROS", "TEXT DEFAULT NULL"},
        {"PASSWORD", "INTEGER"},
        {"ALUMNOS", "VARCHAR(40) NOT NULL DEFAULT ('x')"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.definicion);
        const esquema::EsquemaEsperado e = conColumna(c.tabla, c.definicion);
        // A file made new from that schema.
        sqlite3 *nova = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &nova), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(nova, e.sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        const QString esperada = columna(nova, c.tabla, "NOVA_PROBA");
        sqlite3_close(nova);
        ASSERT_NE(esperada, QStringLiteral("<none>"));

        // A data file made before it, with rows, brought up by the step.
        db::Database bd;
        BaseDatosModelo base;
        base.crear(bd, QStringLiteral("vella%1.mdb").arg(n++));
        bd.exec(QStringLiteral("INSERT INTO ALUMNOS (CODIGO) VALUES ('A1')"));
        esquema::actualizarEsquema(bd, e);
        EXPECT_EQ(columna(bd.nativo(), c.tabla, "NOVA_PROBA"), esperada);
        // Once there, the step adds nothing more.
        EXPECT_TRUE(esquema::engadirColumnas(bd, e).empty());
    }
}

TEST_F(ColumnasNovas, AStepThatSchemaSqlCannotDefineIsRefusedAndChangesNothing) {
    struct Caso {
        const char *que;
        esquema::EsquemaEsperado esquema;
        QString erro;
    };
    esquema::EsquemaEsperado senColumna = esquema::esquemaDoPrograma();
    senColumna.columnasNuevas.push_back({"ALUMNOS", "NON_ESTA"});
    const Caso casos[] = {
        {"a step for a column schema.sql lacks", senColumna,
         QStringLiteral("El esquema no tiene la columna NON_ESTA de la tabla ALUMNOS.")},
        {"a computed column", conColumna("ALUMNOS", "TEXT AS (CODIGO || 'x')"),
         QStringLiteral("El esquema no puede añadir la columna NOVA_PROBA de la tabla ALUMNOS.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        try {
            esquema::actualizarEsquema(gral.gBD, c.esquema);
            ADD_FAILURE() << "no error";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.description, c.erro);
        }
        EXPECT_FALSE(
            gral.gBD.tableInfo(QStringLiteral("ALUMNOS")).columns.contains(QStringLiteral("NOVA_PROBA")));
        EXPECT_FALSE(gral.gBD.enTransaccion());
    }
}

// The columns of schema.sql that a data file made with the first schema (its tables and a row)
// still lacks once `e` has brought it up: "TABLE.COLUMN", each a folder that start would refuse.
QStringList columnasQueNonChegan(const esquema::EsquemaEsperado &e, const QString &ruta) {
    QFile f(QStringLiteral(LUMVEN_ESQUEMA_INICIAL));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inicial = f.readAll();
    EXPECT_TRUE(inicial.contains("CREATE TABLE ALUMNOS ("));
    QStringList faltan;
    db::Database bd;
    bd.createNew(ruta);
    bd.execScript(QString::fromUtf8(inicial));
    bd.exec(QStringLiteral("INSERT INTO ALUMNOS (CODIGO) VALUES ('A1')"));
    esquema::actualizarEsquema(bd, e);
    for (const esquema::TablaEsperada &t : esquema::tablasEsperadas(e)) {
        QStringList ten;
        db::Selection s(bd, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.nombre});
        while (s.next())
            ten << s.text(QStringLiteral("name"));
        for (const QString &c : t.columnas)
            if (!ten.contains(c, Qt::CaseInsensitive))
                faltan << t.nombre + QLatin1Char('.') + c;
    }
    bd.close();
    return faltan;
}

} // namespace

// A column added to schema.sql without its step passes every other test, and then every existing
// data folder is refused at start.
TEST_F(ColumnasNovas, EveryColumnSinceTheFirstDataFoldersHasItsStep) {
    BaseDatosModelo base;
    EXPECT_EQ(columnasQueNonChegan(esquema::esquemaDoPrograma(), base.ruta(QStringLiteral("programa.mdb"))),
              QStringList());

    // The trap itself, and its way out.
    esquema::EsquemaEsperado senPaso = conColumna("PUNTOS_RESUMEN", "TEXT NOT NULL DEFAULT ''");
    const esquema::EsquemaEsperado conPaso = senPaso;
    senPaso.columnasNuevas.pop_back();
    EXPECT_EQ(columnasQueNonChegan(senPaso, base.ruta(QStringLiteral("sen_paso.mdb"))),
              QStringList{QStringLiteral("PUNTOS_RESUMEN.NOVA_PROBA")});
    EXPECT_EQ(columnasQueNonChegan(conPaso, base.ruta(QStringLiteral("con_paso.mdb"))), QStringList());
}
