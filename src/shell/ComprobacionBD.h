#pragma once
// What start-up asks of the database file before any window: that it is not in use by another
// program, that it holds this program's tables, keys and columns, that it is whole, and that
// it can be written. A failure is a db::DbError for the "Abrir base de datos" box.

#include "platform/db/Database.h"

namespace lumven {

// Error numbers of the start-up checks.
enum ErrorComprobacion {
    kErrEnUso = 3045,       // locked by another program
    kErrSoloLectura = 3027, // the file or its folder cannot be written
    kErrDanada = 3049,      // the file fails the engine's integrity check
};

// Runs every check on an open file; throws db::DbError.
void comprobarBaseDatos(db::Database &bd);

// A failure of the open or of the checks as the box shows it: a lock by another program
// becomes kErrEnUso, anything else stays as it is.
db::DbError errorApertura(const db::DbError &e, const QString &ruta);

} // namespace lumven
