#pragma once
// What start-up asks of the database file before any window: that it is not in use by another
// program, that it holds this program's tables, keys and columns, that it is whole (checked in
// full only when someone may have changed it since the program's clean close), and that it can
// be written, its journal and write-ahead log included. A failure is a db::DbError for the
// "Abrir base de datos" box.

#include "db/Database.h"
#include "model/Esquema.h"

namespace lumven {

// Error numbers of the start-up checks.
enum ErrorComprobacion {
    kErrEnUso = 3045,       // locked by another program
    kErrSoloLectura = 3027, // the file, its folder or its journal cannot be written
    kErrDanada = 3049,      // the file fails the engine's integrity check
};

// SQLite's quick_check reads every page: about 3 s at 100,000 questionnaires (1.3 GB) with the
// file in the page cache, far more from a cold disk. When a start checks the file in full (not
// after a clean close), up to this size the whole file is checked;
// above it every table but the answers of the three steps (nearly all of the file), whose
// damage shows as a database error when that questionnaire is read or saved.
inline constexpr qint64 kTamanoComprobacionCompleta = 128LL << 20;

// Before the engine opens the file at `ruta`: a journal or write-ahead log beside it that is a link
// or not an ordinary file (settings::diarioNonOrdinario) is refused with kErrSoloLectura, and
// nothing is opened, read or changed. The open would roll a journal found there back into the file.
void comprobarDiarios(const QString &ruta);

// Runs every check on an open file and brings it up to the schema; throws db::DbError. In this
// order: the integrity check above only when the file is not as this program left it at a clean
// close (cerradaLimpia), and otherwise the tables that come with the file and never grow, so that
// a start costs the same at any size; the writability; then, in one transaction, the upgrade
// (esquema::actualizarEsquema) and the comparison of the file with the schema (tables, columns,
// keys). A file that differs is refused with the upgrade undone: nothing is written to a file
// that is not whole, and nothing stays written in a file that is not this program's.
void comprobarBaseDatos(db::Database &bd, qint64 tamanoCompleto = kTamanoComprobacionCompleta,
                        const esquema::EsquemaEsperado &esperado = esquema::esquemaDoPrograma());

// Whether nobody has written the file since this program's clean close: the header's user
// version holds the stamp that marcarCierreLimpio made for the header's change counter (which
// every write transaction of any SQLite client moves), the file is in rollback-journal mode,
// and its size is the header's number of pages. A crash, a write of another program or a file
// cut short all make it false.
bool cerradaLimpia(db::Database &bd);

// Stamps the file at the program's clean close (no transaction open). A failure leaves the file
// unstamped: the next start checks it whole. So does damage met on the connection since it was
// opened (db::Database::danoVisto): the file is then left with no stamp at all.
void marcarCierreLimpio(db::Database &bd);

// A failure of the open or of the checks as the box shows it: a lock by another program
// becomes kErrEnUso, anything else stays as it is.
db::DbError errorApertura(const db::DbError &e, const QString &ruta);

} // namespace lumven
