#include "exchange/TextoSistema.h"

namespace lumven::files {

namespace {
const QByteArray kMarcaUtf8("\xEF\xBB\xBF");
} // namespace

QStringList LinasTexto::engadir(QByteArrayView bytes) {
    resto_.append(bytes);
    if (!decodificador_.isValid()) {
        if (resto_.size() < kMarcaUtf8.size() && kMarcaUtf8.startsWith(resto_))
            return {}; // the mark may still be coming
        escollerCodificacion();
    }
    // A line feed byte is never part of another character in either code, so whole lines decode
    // on their own.
    return linas(resto_.lastIndexOf('\n') + 1);
}

QStringList LinasTexto::rematar() {
    if (!decodificador_.isValid())
        escollerCodificacion();
    if (resto_.isEmpty())
        return {};
    // The end ends the last line as a line feed would, so that the decoder holds back no
    // character cut by the end: it reads as U+FFFD.
    resto_.append('\n');
    return linas(resto_.size());
}

void LinasTexto::escollerCodificacion() {
    if (resto_.startsWith(kMarcaUtf8)) {
        resto_.remove(0, kMarcaUtf8.size());
        decodificador_ = QStringDecoder(QStringDecoder::Utf8);
    } else {
        decodificador_ = QStringDecoder("windows-1252");
    }
}

// The lines in the first `ata` bytes left, which end at a line feed or at the end of the text.
QStringList LinasTexto::linas(qsizetype ata) {
    if (ata <= 0)
        return {};
    const QString texto = decodificador_.decode(QByteArrayView(resto_).first(ata));
    resto_.remove(0, ata);
    QStringList linas = texto.split(QLatin1Char('\n'));
    if (linas.last().isEmpty())
        linas.removeLast(); // the line feed that ends the last line
    for (QString &l : linas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return linas;
}

} // namespace lumven::files
