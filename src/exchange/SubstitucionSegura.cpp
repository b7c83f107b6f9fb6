#include "exchange/SubstitucionSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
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

const QString kPatron = QStringLiteral(".lumven-XXXXXX.tmp");

} // namespace

FicheroTemporal::FicheroTemporal(const QString &carpeta) {
    const QFileInfo fi(carpeta);
    if (!fi.isDir())
        fallo(QStringLiteral("No se encuentra la carpeta '%1'.").arg(carpeta));
    QTemporaryFile f(QDir(carpeta).filePath(kPatron)); // made with mode 0600
    f.setAutoRemove(false);
    if (!f.open())
        fallo(QStringLiteral("No se puede escribir en la carpeta '%1': %2").arg(carpeta, f.errorString()));
    ruta_ = f.fileName();
    // Locked before the file is closed, and held while this object lives: a clean-up of
    // leftovers passes over a file in use, from the moment it exists.
    enUso_ = ::fcntl(f.handle(), F_DUPFD_CLOEXEC, 0);
    if (enUso_ >= 0)
        ::flock(enUso_, LOCK_EX);
    f.close();
}

FicheroTemporal::~FicheroTemporal() {
    if (!movido_ && !ruta_.isEmpty()) {
        QFile::remove(ruta_);
        QFile::remove(ruta_ + QStringLiteral("-journal"));
    }
    soltar();
}

void FicheroTemporal::soltar() {
    if (enUso_ >= 0)
        ::close(enUso_);
    enUso_ = -1;
}

void FicheroTemporal::substituir(const QString &destino) {
    sincronizar(ruta_, O_RDONLY);
    if (std::rename(QFile::encodeName(ruta_).constData(), QFile::encodeName(destino).constData()) != 0)
        fallo(QStringLiteral("No se puede escribir el archivo '%1': %2").arg(destino, errno_()));
    movido_ = true;
    soltar();
    // The rename made durable; the file is in place already, so a failure here is not one.
    try {
        sincronizar(QFileInfo(destino).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const std::runtime_error &) {
    }
}

void limparRestos(const QString &carpeta) {
    static const QRegularExpression nome(QStringLiteral("^\\.lumven-[A-Za-z0-9]{6}\\.tmp(-journal)?$"));
    const QDir d(carpeta);
    const QStringList restos =
        d.entryList({QStringLiteral(".lumven-*.tmp*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : restos) {
        if (!nome.match(n).hasMatch())
            continue;
        const QString ruta = d.filePath(n);
        const QByteArray r = QFile::encodeName(ruta);
        const bool diario = n.endsWith(QStringLiteral("-journal"));
        const int fd = ::open(r.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // The user's own regular files only; a temporary file in use stays, and with it its journal.
        const bool propio = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        bool libre = false;
        if (propio && !diario) {
            libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        } else if (propio) {
            const QString base = ruta.chopped(int(qstrlen("-journal")));
            const int fb = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            libre = fb < 0 || ::flock(fb, LOCK_EX | LOCK_NB) == 0;
            if (fb >= 0)
                ::close(fb);
        }
        if (libre)
            ::unlink(r.constData());
        ::close(fd);
    }
}

} // namespace lumven::files
