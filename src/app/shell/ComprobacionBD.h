#pragma once
// What start-up asks of the database file before any window: that it is not in use by another
// program, that it holds this program's tables, keys and columns, that it is whole, and that
// it can be written. A failure is a db::DbError for the "Abrir base de datos" box.

#include "db/Database.h"

namespace lumven {

// Error numbers of the start-up checks.
enum ErrorComprobacion {
    kErrEnUso = 3045,       // locked by another program
    kErrSoloLectura = 3027, // the file or its folder cannot be written
    kErrDanada = 3049,      // the file fails the engine's integrity check
};

// SQLite's quick_check reads every page: about 3 s at 100,000 questionnaires (1.3 GB) with the
// file in the page cache, far more from a cold disk. Up to this size the whole file is checked;
// above it every table but the answers of the three steps (nearly all of the file), whose
// damage shows as a database error when that questionnaire is read or saved.
inline constexpr qint64 kTamanoComprobacionCompleta = 128LL << 20;

// Runs every check on an open file; throws db::DbError.
void comprobarBaseDatos(db::Database &bd, qint64 tamanoCompleto = kTamanoComprobacionCompleta);

// A failure of the open or of the checks as the box shows it: a lock by another program
// becomes kErrEnUso, anything else stays as it is.
db::DbError errorApertura(const db::DbError &e, const QString &ruta);

} // namespace lumven
