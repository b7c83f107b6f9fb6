#pragma once
// Texts typed or pasted by a person, or read from another file, before they are kept: no control
// characters (TAB, NUL, ESC, DEL, C1 codes...), which would break lists, printed lines and exported
// rows, nor the bidirectional overrides (U+202A..U+202E, U+2066..U+2069), which show a name
// reversed.

#include <QString>

namespace lumven {

// The text without its control characters; with `saltosDeLinea` a line break stays (as "\n",
// a "\r\n" or a lone "\r" becoming one).
QString sinControles(const QString &texto, bool saltosDeLinea = false);

} // namespace lumven
