#include "model/TextoLimpo.h"

namespace lumven {

QString sinControles(const QString &texto, bool saltosDeLinea) {
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (saltosDeLinea && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            limpo += u'\n';
        } else if (c.category() != QChar::Other_Control) {
            limpo += c;
        }
    }
    return limpo;
}

} // namespace lumven
