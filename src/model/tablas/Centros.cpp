/*
 * Reads the schools table in two ways: a keyed lookup that returns one school's name, and a scan
 * that returns every row as a vector in the order the query sorts by code.
 */
#include "model/tablas/Centros.h"

namespace lumven {

std::optional<QString> Buscar_Centro(db::Database &bd, const QString &codigo) {
    db::KeyedTable t(bd, QStringLiteral("CENTROS"));
    // The code is trimmed before the seek, so blanks around the typed code do not make the lookup
    // fail.
    if (!t.seek({codigo.trimmed()}))
        return std::nullopt;
    return t.text(QStringLiteral("CENNOM"));
}

std::vector<Centro> Listar_Centros(db::Database &bd) {
    db::Selection s(bd, QStringLiteral("SELECT CENCOD, CENNOM FROM CENTROS ORDER BY CENCOD"));
    std::vector<Centro> centros;
    while (s.next())
        centros.push_back({s.text(QStringLiteral("CENCOD")), s.text(QStringLiteral("CENNOM"))});
    return centros;
}

} // namespace lumven
