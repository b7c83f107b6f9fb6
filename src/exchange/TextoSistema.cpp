#include "exchange/TextoSistema.h"

#include <QStringDecoder>

namespace lumven::files {

QString decodificarTexto(const QByteArray &bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.constData() + bom.size(), bytes.size() - bom.size());
    QStringDecoder cp1252("windows-1252");
    return cp1252.decode(bytes);
}

QStringList linasTexto(const QString &texto) {
    QStringList linas = texto.split(QLatin1Char('\n'));
    if (!linas.isEmpty() && linas.last().isEmpty())
        linas.removeLast(); // the line feed that ends the last line
    for (QString &l : linas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return linas;
}

} // namespace lumven::files
