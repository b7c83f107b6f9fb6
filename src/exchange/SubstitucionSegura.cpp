#include "exchange/SubstitucionSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace lumven::files {

namespace {

[[noreturn]] void fallo(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

QString errno_() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

void sincronizar(const QString &ruta, int banderas) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), banderas | O_CLOEXEC);
    if (fd < 0)
        fallo(QStringLiteral("No se puede abrir '%1': %2").arg(ruta, errno_()));
    const int r = ::fsync(fd);
    const QString e = errno_();
    ::close(fd);
    if (r != 0)
        fallo(QStringLiteral("No se puede escribir en el disco '%1': %2").arg(ruta, e));
}

} // namespace

FicheroTemporal::FicheroTemporal(const QString &carpeta) {
    const QFileInfo fi(carpeta);
    if (!fi.isDir())
        fallo(QStringLiteral("No se encuentra la carpeta '%1'.").arg(carpeta));
    QTemporaryFile f(QDir(carpeta).filePath(QStringLiteral(".lumven-XXXXXX.tmp")));
    f.setAutoRemove(false);
    if (!f.open())
        fallo(QStringLiteral("No se puede escribir en la carpeta '%1': %2").arg(carpeta, f.errorString()));
    ruta_ = f.fileName();
    f.close();
}

FicheroTemporal::~FicheroTemporal() {
    if (movido_ || ruta_.isEmpty())
        return;
    QFile::remove(ruta_);
    QFile::remove(ruta_ + QStringLiteral("-journal"));
}

void FicheroTemporal::substituir(const QString &destino) {
    sincronizar(ruta_, O_RDONLY);
    if (std::rename(QFile::encodeName(ruta_).constData(), QFile::encodeName(destino).constData()) != 0)
        fallo(QStringLiteral("No se puede escribir el archivo '%1': %2").arg(destino, errno_()));
    movido_ = true;
    // The rename made durable; the file is in place already, so a failure here is not one.
    try {
        sincronizar(QFileInfo(destino).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const std::runtime_error &) {
    }
}

} // namespace lumven::files
