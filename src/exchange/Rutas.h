#pragma once
// The file a name chosen in the exchange window stands for.

#include <QString>

namespace lumven::exchange {

// A name for a file: not empty (nor blanks only) and without "/".
bool nomeValido(const QString &nome);

// The folder and the name joined with "/" (the path without its extension).
QString unirRuta(const QString &carpeta, const QString &nome);

// The path with its extension: a file of the folder whose name is the chosen one followed by
// the extension in any case ("ALUMNOS.TXT" for "ALUMNOS" and ".txt"); when none exists, the
// path followed by the extension as given.
QString ficheiroConExtension(const QString &rutaSinExtension, const QString &extension);

// Whether two paths name the same existing file (through links too).
bool mesmoFicheiro(const QString &a, const QString &b);

} // namespace lumven::exchange
