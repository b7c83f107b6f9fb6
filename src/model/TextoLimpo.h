#pragma once
// Texts typed or pasted by a person, before they are kept: no control characters (TAB, NUL,
// ESC, DEL, C1 codes...), which would break lists, printed lines and exported rows.

#include <QString>

namespace lumven {

// The text without its control characters; with `saltosDeLinea` a line break stays (as "\n",
// a "\r\n" or a lone "\r" becoming one).
QString sinControles(const QString &texto, bool saltosDeLinea = false);

} // namespace lumven
