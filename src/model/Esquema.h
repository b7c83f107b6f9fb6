#pragma once
// What this program adds to a data file beyond the tables that lumven-install writes from
// data/schema.sql, made where it is missing when a file is opened (and by the installer).
//
// ALUMNOS_PLEGADOS: the register's searched texts of each student folded (upper case, no
// accents, ñ kept apart: db::plegar), so that a search compares plain text on an index
// instead of folding every student. The file stays an ordinary SQLite file that any client
// can write: triggers on ALUMNOS, in SQLite's own SQL, only mark the code of every student
// written, deleted or renamed in ALUMNOS_PENDIENTES, and the program folds the marked students
// (plegarPendientes) when it opens the file and before a search reads the copy. Nothing stored
// in the file calls a function of this program.

#include "db/Database.h"

namespace lumven::esquema {

// Brings an open data file up to this program's schema, in one transaction: every missing
// object is made, a trigger made by an earlier build (one that called this program's function) is
// made anew, and a folded copy made or repaired is filled afresh from ALUMNOS; otherwise the
// marked students are folded. Cheap when nothing is missing or marked (one read of the schema,
// one of the marks). Throws db::DbError; a failure changes nothing.
// Later schema changes add their own step here.
void actualizarEsquema(db::Database &bd);

// Folds the students marked since the last fold into the copy and clears the marks, in one
// transaction (the caller's, when one is open); does nothing (one read of an empty table) when
// none is marked. Throws db::DbError.
void plegarPendientes(db::Database &bd);

} // namespace lumven::esquema
