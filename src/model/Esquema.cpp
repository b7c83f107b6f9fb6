#include "model/Esquema.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <sqlite3.h>
#include <vector>

// data/schema.sql, a resource of this library.
static void cargarRecursoEsquema() {
    Q_INIT_RESOURCE(esquema);
}

namespace lumven::esquema {

namespace {

struct Objeto {
    const char *nombre;
    const char *sql;
    bool disparador = false; // made anew when the file holds another text under its name
};

// The folded copy of the register's searched texts, and the marks of the students to fold again.
// CODIGO is ALUMNOS.CODIGO as stored; the copy is ordered by it, so that a search walking it
// lists the students by code. The marks carry no key: a trigger's INSERT can never conflict, so
// no client's write to ALUMNOS fails because of them (whatever its ON CONFLICT clause).
const std::vector<Objeto> &objetosPlegados() {
    static const std::vector<Objeto> objetos = {
        {"ALUMNOS_PLEGADOS", "CREATE TABLE ALUMNOS_PLEGADOS ("
                             " CODIGO TEXT NOT NULL PRIMARY KEY,"
                             " DNI_P TEXT NOT NULL DEFAULT '',"
                             " CODIGO_P TEXT NOT NULL DEFAULT '',"
                             " APEL1_P TEXT NOT NULL DEFAULT '',"
                             " APEL2_P TEXT NOT NULL DEFAULT ''"
                             ") WITHOUT ROWID"},
        {"ALUMNOS_PLEGADOS_DNI", "CREATE INDEX ALUMNOS_PLEGADOS_DNI ON ALUMNOS_PLEGADOS (DNI_P)"},
        {"ALUMNOS_PLEGADOS_CODIGO", "CREATE INDEX ALUMNOS_PLEGADOS_CODIGO ON ALUMNOS_PLEGADOS (CODIGO_P)"},
        {"ALUMNOS_PENDIENTES", "CREATE TABLE ALUMNOS_PENDIENTES (CODIGO TEXT)"},
        {"ALUMNOS_PLEGADOS_ALTA",
         "CREATE TRIGGER ALUMNOS_PLEGADOS_ALTA AFTER INSERT ON ALUMNOS BEGIN"
         " INSERT INTO ALUMNOS_PENDIENTES (CODIGO) VALUES (NEW.CODIGO); END",
         true},
        {"ALUMNOS_PLEGADOS_CAMBIO",
         "CREATE TRIGGER ALUMNOS_PLEGADOS_CAMBIO AFTER UPDATE OF CODIGO, DNI, APEL1, APEL2 ON ALUMNOS"
         " WHEN NEW.CODIGO IS NOT OLD.CODIGO OR NEW.DNI IS NOT OLD.DNI OR NEW.APEL1 IS NOT OLD.APEL1"
         " OR NEW.APEL2 IS NOT OLD.APEL2 BEGIN"
         " INSERT INTO ALUMNOS_PENDIENTES (CODIGO) VALUES (OLD.CODIGO);"
         " INSERT INTO ALUMNOS_PENDIENTES (CODIGO) SELECT NEW.CODIGO WHERE NEW.CODIGO IS NOT OLD.CODIGO; END",
         true},
        {"ALUMNOS_PLEGADOS_BAIXA",
         "CREATE TRIGGER ALUMNOS_PLEGADOS_BAIXA AFTER DELETE ON ALUMNOS BEGIN"
         " INSERT INTO ALUMNOS_PENDIENTES (CODIGO) VALUES (OLD.CODIGO); END",
         true},
    };
    return objetos;
}

// The file's objects: name (upper case) and the text that made them.
QHash<QString, QString> objetosExistentes(db::Database &bd) {
    QHash<QString, QString> objetos;
    db::Selection s(bd, "SELECT name, sql FROM sqlite_master");
    while (s.next())
        objetos.insert(s.text("name").toUpper(), s.text("sql"));
    return objetos;
}

// Whether an object must be made: missing, or a trigger made by another text (an earlier
// build's, which called the program's own folding function).
bool hayQueHacer(const Objeto &o, const QHash<QString, QString> &existentes) {
    const auto it = existentes.find(QString::fromLatin1(o.nombre));
    return it == existentes.end() || (o.disparador && *it != QLatin1String(o.sql));
}

constexpr const char *kPlegarDesde =
    "INSERT INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P) "
    "SELECT CODIGO, COALESCE(LUMVEN_PLEGAR(DNI), ''), "
    "COALESCE(LUMVEN_PLEGAR(CODIGO), ''), COALESCE(LUMVEN_PLEGAR(APEL1), ''), "
    "COALESCE(LUMVEN_PLEGAR(APEL2), '') FROM ALUMNOS";

// Makes the missing or outdated objects of the folded copy and fills it afresh: a copy that
// lacked a table, an index or its triggers cannot be trusted to match ALUMNOS.
void copiaPlegada(db::Database &bd, const QHash<QString, QString> &existentes) {
    for (const Objeto &o : objetosPlegados())
        if (hayQueHacer(o, existentes)) {
            if (existentes.contains(QString::fromLatin1(o.nombre)))
                bd.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(o.nombre)));
            bd.exec(QString::fromLatin1(o.sql));
        }
    bd.exec("DELETE FROM ALUMNOS_PLEGADOS");
    bd.exec(QString::fromLatin1(kPlegarDesde));
    bd.exec("DELETE FROM ALUMNOS_PENDIENTES");
}

bool faltaAlgo(const std::vector<Objeto> &objetos, const QHash<QString, QString> &existentes) {
    for (const Objeto &o : objetos)
        if (hayQueHacer(o, existentes))
            return true;
    return false;
}

db::DbError esquemaIlexible() {
    return db::DbError(db::kErrStatement, QStringLiteral("No se puede leer el esquema de la base de datos."));
}

// A database made in memory from a schema's text, asked for its tables and the definitions of
// their columns.
class EsquemaEnMemoria {
  public:
    explicit EsquemaEnMemoria(const QByteArray &sql) {
        if (sqlite3_open(":memory:", &h_) != SQLITE_OK ||
            sqlite3_exec(h_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(h_);
            throw esquemaIlexible();
        }
    }
    ~EsquemaEnMemoria() { sqlite3_close(h_); }
    EsquemaEnMemoria(const EsquemaEnMemoria &) = delete;
    EsquemaEnMemoria &operator=(const EsquemaEnMemoria &) = delete;

    std::vector<TablaEsperada> tablas() const {
        std::vector<TablaEsperada> tablas;
        consulta("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
                 [&](sqlite3_stmt *st) {
                     tablas.push_back({texto(st, 0), {}, {}});
                 });
        for (TablaEsperada &t : tablas) {
            consulta("SELECT name FROM pragma_table_info(?)", {t.nombre},
                     [&](sqlite3_stmt *st) { t.columnas << texto(st, 0); });
            consulta("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {"PrimaryKey_" + t.nombre},
                     [&](sqlite3_stmt *st) { t.claves << texto(st, 0); });
        }
        if (tablas.empty())
            throw esquemaIlexible();
        return tablas;
    }

    QString definicion(const ColumnaNueva &c) const {
        const char *tipo = nullptr, *colacion = nullptr;
        int nonNulo = 0, clave = 0, autoincremento = 0;
        const auto falta = [&](const char *que) {
            return db::DbError(db::kErrNoColumn, QStringLiteral("El esquema %1 la columna %2 de la tabla %3.")
                                                     .arg(QString::fromUtf8(que), QLatin1String(c.columna),
                                                          QLatin1String(c.tabla)));
        };
        if (sqlite3_table_column_metadata(h_, "main", c.tabla, c.columna, &tipo, &colacion, &nonNulo, &clave,
                                          &autoincremento) != SQLITE_OK)
            throw falta("no tiene");
        // The default as the schema writes it, and whether the column is computed.
        QString omision;
        bool calculada = false;
        consulta("SELECT dflt_value, hidden FROM pragma_table_xinfo(?) WHERE name = ?",
                 {QLatin1String(c.tabla), QLatin1String(c.columna)}, [&](sqlite3_stmt *st) {
                     if (sqlite3_column_type(st, 0) != SQLITE_NULL)
                         omision = texto(st, 0);
                     calculada = sqlite3_column_int(st, 1) != 0;
                 });
        if (clave || calculada)
            throw falta("no puede añadir");
        QStringList partes;
        if (tipo && *tipo)
            partes << QString::fromUtf8(tipo);
        if (nonNulo)
            partes << QStringLiteral("NOT NULL");
        if (!omision.isNull()) // within brackets, which the engine does not keep
            partes << QStringLiteral("DEFAULT (%1)").arg(omision);
        if (colacion && qstricmp(colacion, "BINARY") != 0)
            partes << QStringLiteral("COLLATE %1").arg(QString::fromUtf8(colacion));
        return partes.join(QLatin1Char(' '));
    }

  private:
    // Runs `sql` with the texts `valores` bound, calling `fila` on each row.
    template <class F> void consulta(const char *sql, const QStringList &valores, F &&fila) const {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) == SQLITE_OK) {
            for (int i = 0; i < valores.size(); ++i) {
                const QByteArray v = valores[i].toUtf8();
                sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            while (sqlite3_step(st) == SQLITE_ROW)
                fila(st);
        }
        sqlite3_finalize(st);
    }
    static QString texto(sqlite3_stmt *st, int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
    }

    sqlite3 *h_ = nullptr;
};

// The columns of `columnas` that the ordinary tables of `base` lack.
std::vector<ColumnaNueva> columnasQueFaltan(db::Database &bd, const std::vector<ColumnaNueva> &columnas,
                                            const QString &base) {
    std::vector<ColumnaNueva> faltan;
    QHash<QString, QSet<QString>> lidas; // by table: its columns, upper case; none when not a table
    for (const ColumnaNueva &c : columnas) {
        const QString tabla = QString::fromLatin1(c.tabla).toUpper();
        auto it = lidas.find(tabla);
        if (it == lidas.end()) {
            db::Selection t(bd,
                            QStringLiteral("SELECT COUNT(*) AS N FROM %1.sqlite_master WHERE type = 'table' "
                                           "AND name = ? COLLATE NOCASE AND sql NOT LIKE 'CREATE VIRTUAL%'")
                                .arg(db::entreAspas(base)),
                            {tabla});
            if (!t.next() || t.integer(QStringLiteral("N")) == 0)
                continue; // a missing table or a view is the schema comparison's to refuse
            QSet<QString> nomes;
            db::Selection s(bd, "SELECT name FROM pragma_table_info(?, ?)", {tabla, base});
            while (s.next())
                nomes.insert(s.text("name").toUpper());
            it = lidas.insert(tabla, nomes);
        }
        if (!it->contains(QString::fromLatin1(c.columna).toUpper())) {
            faltan.push_back(c);
            it->insert(QString::fromLatin1(c.columna).toUpper()); // a column listed twice is added once
        }
    }
    return faltan;
}

void engadir(db::Database &bd, const EsquemaEsperado &esperado, const std::vector<ColumnaNueva> &faltan,
             const QString &base) {
    if (faltan.empty())
        return;
    const EsquemaEnMemoria esquema(esperado.sql);
    for (const ColumnaNueva &c : faltan)
        bd.exec(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4")
                    .arg(db::entreAspas(base), db::entreAspas(QString::fromLatin1(c.tabla)),
                         db::entreAspas(QString::fromLatin1(c.columna)), esquema.definicion(c)));
}

} // namespace

const std::vector<ColumnaNueva> &columnasNuevas() {
    static const std::vector<ColumnaNueva> columnas = {};
    return columnas;
}

const EsquemaEsperado &esquemaDoPrograma() {
    static const EsquemaEsperado e = [] {
        cargarRecursoEsquema();
        QFile f(QStringLiteral(":/lumven/schema.sql"));
        if (!f.open(QIODevice::ReadOnly))
            throw esquemaIlexible();
        return EsquemaEsperado{f.readAll(), columnasNuevas()};
    }();
    return e;
}

std::vector<TablaEsperada> tablasEsperadas(const EsquemaEsperado &esperado) {
    return EsquemaEnMemoria(esperado.sql).tablas();
}

std::vector<ColumnaNueva> engadirColumnas(db::Database &bd, const EsquemaEsperado &esperado,
                                          const QString &base) {
    const std::vector<ColumnaNueva> faltan = columnasQueFaltan(bd, esperado.columnasNuevas, base);
    if (!faltan.empty())
        db::enTransaccion(bd, [&] { engadir(bd, esperado, faltan, base); });
    return faltan;
}

void actualizarEsquema(db::Database &bd, const EsquemaEsperado &esperado) {
    const QString base = QStringLiteral("main");
    const std::vector<ColumnaNueva> faltan = columnasQueFaltan(bd, esperado.columnasNuevas, base);
    const QHash<QString, QString> existentes = objetosExistentes(bd);
    const bool copia = faltaAlgo(objetosPlegados(), existentes);
    if (faltan.empty() && !copia) {
        plegarPendientes(bd);
        return;
    }
    db::enTransaccion(bd, [&] {
        engadir(bd, esperado, faltan, base);
        if (copia)
            copiaPlegada(bd, existentes);
        else
            plegarPendientes(bd);
    });
}

void plegarPendientes(db::Database &bd) {
    // Before every pattern search: one step of a statement kept on the connection.
    if (!db::Preparada(bd, QStringLiteral("SELECT 1 FROM ALUMNOS_PENDIENTES LIMIT 1")).step())
        return;
    // Statements kept prepared on the connection: the register's save folds the student it wrote.
    static const QString sentencias[] = {
        QStringLiteral(
            "DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO IN (SELECT CODIGO FROM ALUMNOS_PENDIENTES)"),
        QString::fromLatin1(kPlegarDesde) +
            QStringLiteral(" WHERE CODIGO IN (SELECT CODIGO FROM ALUMNOS_PENDIENTES)"),
        QStringLiteral("DELETE FROM ALUMNOS_PENDIENTES"),
    };
    auto plegar = [&] {
        for (const QString &sql : sentencias)
            db::Preparada(bd, sql).step();
    };
    if (bd.enTransaccion()) // all or nothing with the caller's writes
        plegar();
    else
        db::enTransaccion(bd, plegar);
}

} // namespace lumven::esquema
