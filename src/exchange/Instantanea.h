#pragma once
// A private copy of another program's database file, taken as one consistent read of it, so that
// whatever is checked and then read of the file is the same, however the file changes after.

#include "exchange/Avance.h"
#include "exchange/SubstitucionSegura.h"

#include <QString>

namespace lumven::exchange {

// Copies the database file at `ruta` page by page into a temporary file of `carpeta`, removed
// when the object goes. No SQL of the file runs and nothing is written beside it. A file whose
// changes go through a journal is read under the engine's shared lock, so that another
// program's write waits for the copy to end; one the engine would read through a write-ahead log
// (its header says so, or a log is beside it) is read without a lock and without its log (a lock
// would write an index and a log beside it), and refused when the log holds anything. Either way
// the file must show no change from before it is looked at to after the copy.
//
// Throws DbError naming the file: a journal or log of an unfinished write beside it (3044),
// another program writing it (3045), and whatever the engine answers (SQLITE_NOTADB when it is
// no database). avance->latexo() is called once the file has been looked at, and between parts of
// the copy.
class Instantanea {
  public:
    Instantanea(const QString &ruta, const QString &carpeta, Avance *avance = nullptr);

    // The copy: a database file of this process alone, in the journal's mode whatever the file's.
    QString ruta() const { return copia_.ruta(); }

  private:
    files::FicheroTemporal copia_;
};

// A journal or a write-ahead log beside the file at `ruta` holds a write that never reached it:
// throws DbError 3044 naming both.
void comprobarDiarios(const QString &ruta);

// The file as a URI for the engine, with `parametros` ("mode=ro&...") after it.
QString uriFicheiro(const QString &ruta, const QString &parametros);

} // namespace lumven::exchange
