#pragma once
// The export of the open database to another file, complete or anonymous.

#include "db/Database.h"
#include "exchange/Avance.h"

#include <QString>

namespace lumven::exchange {

// Refuses a target that is the open database's own file (DbError naming it).
void comprobarDestino(db::Database &db, const QString &destino);

// Writes a copy of every table of the open database to `destino`, replacing a file there.
// The copy is written under a temporary name in the target's folder, synced and renamed into
// place; the open database is never closed. Anonymous: the copy's students carry one blank as
// identity-card number, surnames and name, its questionnaires no password and PASSWORD no
// row; the blanking is done in a private copy beside the open database that only the user can
// read, and no file with the real names ever reaches the target's folder. What an export killed
// earlier left in either folder goes first (files::limparRestos). The open database's file passes
// the engine's quick check, run on a connection of its own beside the copy, before the copy
// replaces the target: damage found throws DbError 3049 naming it, and the open database is
// noted as damaged (db::Database::notarDano).
// A failure throws DbError naming the file; then no temporary file is left and an old target
// is as it was.
void exportarBaseDatos(db::Database &db, const QString &destino, bool anonima, Avance *avance = nullptr);

// At start: removes what exports killed in an earlier run left in the data folder, and the
// private copies that earlier versions blanked in the temporary folder ("LUMVEN-XXXXXX" folders
// of the user holding only "copia.mdb", a database of this program, and its journal, none of
// them locked).
void limparRestosExportacion(const QString &carpetaDatos);

} // namespace lumven::exchange
