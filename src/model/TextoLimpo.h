#pragma once
// Texts typed or pasted by a person, or read from another file, before they are kept: no control
// characters (TAB, NUL, ESC, DEL, C1 codes...), which would break lists, printed lines and exported
// rows, nor the direction marks and bidirectional overrides (U+200E, U+200F, U+061C, U+202A..U+202E,
// U+2066..U+2069), which show a name reversed, nor the line and paragraph separators (U+2028, U+2029).

#include <QString>

namespace lumven {

// The text without its control characters; with `saltosDeLinea` a line break stays (as "\n",
// a "\r\n" or a lone "\r" becoming one); the separators U+2028 and U+2029 go even then.
QString sinControles(const QString &texto, bool saltosDeLinea = false);

} // namespace lumven
