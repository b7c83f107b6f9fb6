#include "model/Esquema.h"

#include <QSet>
#include <vector>

namespace lumven::esquema {

namespace {

struct Objeto {
    const char *nombre;
    const char *sql;
};

// The folded copy of the register's searched texts. CODIGO is ALUMNOS.CODIGO as stored; the
// table is ordered by it, so that a search walking it lists the students by code.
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
        {"ALUMNOS_PLEGADOS_ALTA",
         "CREATE TRIGGER ALUMNOS_PLEGADOS_ALTA AFTER INSERT ON ALUMNOS BEGIN"
         " INSERT OR REPLACE INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P)"
         " VALUES (NEW.CODIGO, LUMVEN_PLEGAR(NEW.DNI), LUMVEN_PLEGAR(NEW.CODIGO), LUMVEN_PLEGAR(NEW.APEL1),"
         " LUMVEN_PLEGAR(NEW.APEL2)); END"},
        {"ALUMNOS_PLEGADOS_CAMBIO",
         "CREATE TRIGGER ALUMNOS_PLEGADOS_CAMBIO AFTER UPDATE OF CODIGO, DNI, APEL1, APEL2 ON ALUMNOS BEGIN"
         " DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO = OLD.CODIGO;"
         " INSERT OR REPLACE INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P)"
         " VALUES (NEW.CODIGO, LUMVEN_PLEGAR(NEW.DNI), LUMVEN_PLEGAR(NEW.CODIGO), LUMVEN_PLEGAR(NEW.APEL1),"
         " LUMVEN_PLEGAR(NEW.APEL2)); END"},
        {"ALUMNOS_PLEGADOS_BAIXA", "CREATE TRIGGER ALUMNOS_PLEGADOS_BAIXA AFTER DELETE ON ALUMNOS BEGIN"
                                   " DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO = OLD.CODIGO; END"},
    };
    return objetos;
}

QSet<QString> objetosExistentes(db::Database &bd) {
    QSet<QString> nombres;
    db::Selection s(bd, "SELECT name FROM sqlite_master");
    while (s.next())
        nombres.insert(s.text("name").toUpper());
    return nombres;
}

// Makes the missing objects of the folded copy and fills it afresh: a copy that lacked a table,
// an index or a trigger cannot be trusted to match ALUMNOS.
void copiaPlegada(db::Database &bd, const QSet<QString> &existentes) {
    for (const Objeto &o : objetosPlegados())
        if (!existentes.contains(QString::fromLatin1(o.nombre)))
            bd.exec(QString::fromLatin1(o.sql));
    bd.exec("DELETE FROM ALUMNOS_PLEGADOS");
    bd.exec("INSERT INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P) "
            "SELECT CODIGO, LUMVEN_PLEGAR(DNI), LUMVEN_PLEGAR(CODIGO), LUMVEN_PLEGAR(APEL1), "
            "LUMVEN_PLEGAR(APEL2) "
            "FROM ALUMNOS");
}

bool faltaAlgo(const std::vector<Objeto> &objetos, const QSet<QString> &existentes) {
    for (const Objeto &o : objetos)
        if (!existentes.contains(QString::fromLatin1(o.nombre)))
            return true;
    return false;
}

} // namespace

void actualizarEsquema(db::Database &bd) {
    const QSet<QString> existentes = objetosExistentes(bd);
    if (!faltaAlgo(objetosPlegados(), existentes))
        return;
    db::enTransaccion(bd, [&] { copiaPlegada(bd, existentes); });
}

} // namespace lumven::esquema
