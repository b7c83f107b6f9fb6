#pragma once
// Text files written by other programs in the system's code page (Windows-1252).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumven::files {

// The bytes as text: Windows-1252, or UTF-8 when they start with a UTF-8 byte-order mark
// (which is dropped).
QString decodificarTexto(const QByteArray &bytes);

// The lines of a text: split at each line feed, a carriage return before it dropped. A last
// line without a line feed counts; an empty text has no lines.
QStringList linasTexto(const QString &texto);

} // namespace lumven::files
