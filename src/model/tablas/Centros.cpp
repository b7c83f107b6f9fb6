#include "model/tablas/Centros.h"

#include "model/ModuleState.h"
#include "platform/db/Database.h"

namespace lumven {

std::optional<QString> Buscar_Centro(const QString &codigo) {
    db::KeyedTable t(gral.gBD, QStringLiteral("CENTROS"));
    if (!t.seek({codigo.trimmed()}))
        return std::nullopt;
    return t.text(QStringLiteral("CENNOM"));
}

std::vector<Centro> Listar_Centros() {
    db::Selection s(gral.gBD, QStringLiteral("SELECT CENCOD, CENNOM FROM CENTROS ORDER BY CENCOD"));
    std::vector<Centro> centros;
    while (s.next())
        centros.push_back({s.text(QStringLiteral("CENCOD")), s.text(QStringLiteral("CENNOM"))});
    return centros;
}

} // namespace lumven
