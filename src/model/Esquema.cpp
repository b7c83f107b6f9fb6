#include "model/Esquema.h"

#include <QHash>
#include <QSet>
#include <vector>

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

// The columns of `columnas` that the file lacks (all of a table the file lacks: adding them
// fails, and the file is refused as not this program's).
std::vector<const ColumnaNueva *> columnasQueFaltan(db::Database &bd,
                                                    const std::vector<ColumnaNueva> &columnas) {
    std::vector<const ColumnaNueva *> faltan;
    QHash<QString, QSet<QString>> lidas; // by table: its columns, upper case
    for (const ColumnaNueva &c : columnas) {
        const QString tabla = QString::fromLatin1(c.tabla).toUpper();
        auto it = lidas.find(tabla);
        if (it == lidas.end()) {
            QSet<QString> nomes;
            db::Selection s(bd, "SELECT name FROM pragma_table_info(?)", {tabla});
            while (s.next())
                nomes.insert(s.text("name").toUpper());
            it = lidas.insert(tabla, nomes);
        }
        if (!it->contains(QString::fromLatin1(c.columna).toUpper())) {
            faltan.push_back(&c);
            it->insert(QString::fromLatin1(c.columna).toUpper()); // a column listed twice is added once
        }
    }
    return faltan;
}

} // namespace

const std::vector<ColumnaNueva> &columnasNuevas() {
    static const std::vector<ColumnaNueva> columnas = {};
    return columnas;
}

void actualizarEsquema(db::Database &bd, const std::vector<ColumnaNueva> &columnas) {
    const std::vector<const ColumnaNueva *> faltan = columnasQueFaltan(bd, columnas);
    const QHash<QString, QString> existentes = objetosExistentes(bd);
    const bool copia = faltaAlgo(objetosPlegados(), existentes);
    if (faltan.empty() && !copia) {
        plegarPendientes(bd);
        return;
    }
    db::enTransaccion(bd, [&] {
        for (const ColumnaNueva *c : faltan)
            bd.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(db::entreAspas(QString::fromLatin1(c->tabla)),
                             db::entreAspas(QString::fromLatin1(c->columna)),
                             QString::fromLatin1(c->definicion)));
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
