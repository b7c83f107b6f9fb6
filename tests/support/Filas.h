#pragma once
// Row counts straight from the database, for the checks after a window or a service wrote.

#include "db/Database.h"
#include "model/ModuleState.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace lumven::test {

// The N that a SELECT COUNT(*) AS N ... gives on the open database; -1 when it gives no row.
inline int contar(const QString &sql, const QVariantList &params = {}) {
    db::Selection s(gral.gBD, sql, params);
    return s.next() ? s.integer(QStringLiteral("N")) : -1;
}

// Every row of `tabla` in `bd`; `tabla` is one of the test's own literal names.
inline int filas(db::Database &bd, const QString &tabla) {
    db::Selection s(bd, QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla);
    return s.next() ? s.integer(QStringLiteral("N")) : -1;
}

inline int filas(const QString &tabla) {
    return filas(gral.gBD, tabla);
}

// Rows of `tabla` that carry the questionnaire key (CODIGO, FECHA as stored).
inline int filasClave(const QString &tabla, const QVariant &codigo, const QVariant &fecha) {
    return contar(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE CODIGO = ? AND FECHA = ?").arg(tabla),
                  {codigo, fecha});
}

} // namespace lumven::test
