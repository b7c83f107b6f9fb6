#pragma once
// The engine's check of a database file, on a connection of its own.

#include "db/Database.h"
#include "exchange/Avance.h"

#include <QString>

namespace lumven::exchange {

inline constexpr int kErrDanada = 3049; // the engine finds the file damaged

// The first line of the check's answer ("ok" for a sound file), or the engine's failure.
struct Comprobacion {
    QString resultado;
    int codigo = 0; // the engine's code when the check itself failed

    bool sa() const { return codigo == 0 && resultado == QLatin1String("ok"); }
    // Not sound because the file is damaged, not because the check could not run.
    bool danada() const { return !sa() && (codigo == 0 || db::esDano(db::DbError(codigo, resultado))); }
};

enum class Alcance {
    Rapida,   // every page read once (PRAGMA quick_check): a page in the wrong place
    Completa, // and every index compared with its table (PRAGMA integrity_check): a lost write
              // or a changed byte in a key, which reads without an error anywhere else
};

// Checks the file at `ruta`, running none of the file's own functions. avance->latexo() is
// called while it runs (only from the thread that shows it).
Comprobacion comprobarFicheiro(const QString &ruta, Avance *avance = nullptr,
                               Alcance alcance = Alcance::Rapida);

} // namespace lumven::exchange
