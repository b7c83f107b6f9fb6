#include "model/TextoLimpo.h"

#include <algorithm>

namespace lumven {

namespace {

// The direction marks (U+200E, U+200F, U+061C) and the bidirectional embeddings, overrides and
// isolates, which turn the text around them; and the line and paragraph separators (U+2028,
// U+2029), which break a line where no break is kept.
bool controlFormato(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x2028 && u <= 0x202e) ||
           (u >= 0x2066 && u <= 0x2069);
}

bool control(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || controlFormato(c);
}

} // namespace

QString sinControles(const QString &texto, bool saltosDeLinea) {
    if (std::none_of(texto.cbegin(), texto.cend(), control))
        return texto; // the common case: shared, not copied
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (saltosDeLinea && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            limpo += u'\n';
        } else if (!control(c)) {
            limpo += c;
        }
    }
    return limpo;
}

} // namespace lumven
