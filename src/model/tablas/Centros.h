#pragma once
// The schools (table CENTROS, read only). Both functions throw db::DbError on a failure.

#include "db/Database.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumven {

struct Centro {
    QString codigo, nombre;
    bool operator==(const Centro &) const = default;
};

// The name of the school with this code (blanks around the code ignored), or nullopt.
std::optional<QString> Buscar_Centro(db::Database &bd, const QString &codigo);

// Every school, in ascending code order.
std::vector<Centro> Listar_Centros(db::Database &bd);

} // namespace lumven
