#pragma once
// What this program adds to a data file beyond the tables that lumven-install writes from
// data/schema.sql, made where it is missing when a file is opened (and by the installer).
//
// ALUMNOS_PLEGADOS: the register's searched texts of each student folded (upper case, no
// accents, ñ kept apart: db::plegar), so that a search compares plain text on an index
// instead of folding every student. Triggers on ALUMNOS keep it right whoever writes
// ALUMNOS (the register, an import, a merge): every connection of db::Database carries the
// LUMVEN_PLEGAR function they call.

#include "db/Database.h"

namespace lumven::esquema {

// Brings an open data file up to this program's schema: every missing object is made, and a
// folded copy made or repaired is filled from ALUMNOS, in one transaction. Cheap when nothing is
// missing (one read of the schema). Throws db::DbError; a failure changes nothing.
// Later schema changes add their own step here.
void actualizarEsquema(db::Database &bd);

} // namespace lumven::esquema
