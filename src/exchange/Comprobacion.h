#pragma once
// The engine's quick check of a database file, on a connection of its own.

#include "exchange/Avance.h"

#include <QString>

namespace lumven::exchange {

// The first line of the check's answer ("ok" for a sound file), or the engine's failure.
struct Comprobacion {
    QString resultado;
    int codigo = 0; // the engine's code when the check itself failed

    bool sa() const { return codigo == 0 && resultado == QLatin1String("ok"); }
};

// Reads every page of the file at `ruta` once (PRAGMA quick_check), running none of the file's
// own functions: a page in the wrong place reads without an error anywhere else. avance->latexo()
// is called while it runs (only from the thread that shows it).
Comprobacion comprobarFicheiro(const QString &ruta, Avance *avance = nullptr);

} // namespace lumven::exchange
