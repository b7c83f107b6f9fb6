#pragma once
// The indexes the statistics walk. data/schema.sql creates them in a new file; a data folder
// made before them gets them when the program opens its database.

#include "db/Database.h"

#include <QStringList>

namespace lumven::consultas {

// The CREATE INDEX IF NOT EXISTS statements, the same as in data/schema.sql.
const QStringList &indicesConsultas();

// Creates any of them that the open file lacks. Throws db::DbError.
void Preparar_Indices_Consultas(db::Database &bd);

} // namespace lumven::consultas
