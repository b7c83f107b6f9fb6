#include "exchange/TextoSistema.h"

namespace lumven::files {

namespace {

const QByteArray kMarcaUtf8("\xEF\xBB\xBF");

// The bytes of the line from `inicio` to `fin` (its line feed, or the end of what is kept),
// without the carriage return before a line feed.
qsizetype bytesLina(QByteArrayView texto, qsizetype inicio, qsizetype fin) {
    return fin - inicio - (fin > inicio && texto[fin - 1] == '\r' ? 1 : 0);
}

} // namespace

LinasTexto::LinasTexto(qsizetype maxBytesLina) : maxBytesLina_(maxBytesLina) {}

QStringList LinasTexto::engadir(QByteArrayView bytes) {
    naoUtf8_.clear();
    if (longa_)
        return {};
    resto_.append(bytes);
    if (!decodificador_.isValid()) {
        if (resto_.size() < kMarcaUtf8.size() && kMarcaUtf8.startsWith(resto_))
            return {}; // the mark may still be coming
        escollerCodificacion();
    }
    // The bytes kept before hold no line feed, so only the new ones are searched (the mark,
    // when dropped, came before them).
    const qsizetype lf = bytes.lastIndexOf('\n');
    return linas(lf < 0 ? 0 : resto_.size() - bytes.size() + lf + 1);
}

QStringList LinasTexto::rematar() {
    naoUtf8_.clear();
    if (longa_)
        return {};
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
        utf8_ = true;
    } else {
        decodificador_ = QStringDecoder("windows-1252");
    }
}

// The lines in the first `ata` bytes kept, which end at a line feed, up to the first that is too
// long; then the line not yet ended is measured.
QStringList LinasTexto::linas(qsizetype ata) {
    const QByteArrayView texto = QByteArrayView(resto_).first(ata);
    qsizetype boas = 0; // the bytes of the lines within the limit
    while (boas < ata) {
        const qsizetype lf = texto.indexOf('\n', boas);
        if (bytesLina(texto, boas, lf) > maxBytesLina_) {
            longa_ = true;
            break;
        }
        boas = lf + 1;
    }
    QStringList linas;
    if (boas > 0) {
        // A line feed byte is never part of another character in either code, so whole lines
        // decode on their own.
        linas = QString(decodificador_.decode(texto.first(boas))).split(QLatin1Char('\n'));
        linas.removeLast(); // after the last line feed
        for (QString &l : linas)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
        // Line by line only where the whole is not UTF-8.
        if (utf8_ && !texto.first(boas).isValidUtf8())
            for (qsizetype i = 0, inicio = 0; i < linas.size(); ++i) {
                const qsizetype lf = texto.indexOf('\n', inicio);
                if (!texto.sliced(inicio, lf - inicio).isValidUtf8())
                    naoUtf8_ << i;
                inicio = lf + 1;
            }
    }
    if (!longa_) {
        resto_.remove(0, ata);
        longa_ = bytesLina(resto_, 0, resto_.size()) > maxBytesLina_;
    }
    if (longa_)
        resto_ = QByteArray();
    return linas;
}

} // namespace lumven::files
