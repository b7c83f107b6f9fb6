#pragma once
// Text files written by other programs in the system's code page (Windows-1252).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace lumven::files {

// The lines of a text file, taken piece by piece as its bytes are read. The bytes are
// Windows-1252, or UTF-8 when they start with a UTF-8 byte-order mark (which is dropped). A line
// ends at each line feed, a carriage return before it dropped; a last line without a line feed
// counts; an empty text has no lines. A character cut by the end of the text reads as U+FFFD.
//
// A line of more than `maxBytesLina` bytes (its line feed, or carriage return and line feed, not
// counted) stops the text as soon as it is seen: the lines before it are given, `longa()` turns
// true, and nothing more is kept or given.
class LinasTexto {
  public:
    explicit LinasTexto(qsizetype maxBytesLina);
    // The lines that these bytes, after those given before, complete.
    QStringList engadir(QByteArrayView bytes);
    // At the end of the bytes: the last line, when no line feed ends it.
    QStringList rematar();
    // Whether a line was too long: the one after the last line given.
    bool longa() const { return longa_; }
    // Of the lines the last engadir or rematar gave, those (by their place among them) whose bytes
    // are not UTF-8 in a text that is: their U+FFFD stand for bytes, not characters.
    const QList<qsizetype> &naoUtf8() const { return naoUtf8_; }

  private:
    void escollerCodificacion();
    QStringList linas(qsizetype ata);

    qsizetype maxBytesLina_;
    bool longa_ = false;
    bool utf8_ = false;
    QList<qsizetype> naoUtf8_;
    QByteArray resto_; // bytes of a line not yet ended
    QStringDecoder decodificador_;
};

} // namespace lumven::files
