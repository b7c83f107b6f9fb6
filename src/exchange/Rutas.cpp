/*
 * Builds file paths from a folder and a chosen name, finds an existing file whose extension
 * differs only in case, and compares paths by their resolved canonical form.
 */
#include "exchange/Rutas.h"

#include <QDir>
#include <QFileInfo>

namespace lumven::exchange {

bool nomeValido(const QString &nome) {
    return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/'));
}

QString unirRuta(const QString &carpeta, const QString &nome) {
    // A folder already ending in "/" gets no second one.
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta + nome : carpeta + QLatin1Char('/') + nome;
}

QString ficheiroConExtension(const QString &rutaSinExtension, const QString &extension) {
    const QString exacto = rutaSinExtension + extension;
    if (QFileInfo(exacto).isFile())
        return exacto;
    const QFileInfo fi(rutaSinExtension);
    const QString buscado = fi.fileName() + extension;
    const QStringList nomes = QDir(fi.absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Same length, the name's own case kept, the extension in any case; the listing is sorted by
    // name, so the first match wins.
    for (const QString &n : nomes)
        if (n.size() == buscado.size() && n.startsWith(fi.fileName()) &&
            n.endsWith(extension, Qt::CaseInsensitive))
            return QDir(fi.absolutePath()).filePath(n);
    return exacto;
}

bool mesmoFicheiro(const QString &a, const QString &b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path, so two missing paths never compare equal.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace lumven::exchange
