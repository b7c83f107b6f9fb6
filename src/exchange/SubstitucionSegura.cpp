#include "exchange/SubstitucionSegura.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// A temporary file's name: ".lumven-", eight random letters and digits, eight hexadecimal digits
// that follow from them, ".tmp"; and the names the engine gives what it writes beside a database
// file. A name that a person gives a file has no such check part.
const QRegularExpression &kNome() {
    static const QRegularExpression n(
        QStringLiteral("^\\.lumven-([A-Za-z0-9]{8})([0-9a-f]{8})\\.tmp(-journal|-wal|-shm)?$"));
    return n;
}

QString comprobacion(const QString &azar) {
    return QString::fromLatin1(
        QCryptographicHash::hash("lumven-temporal:" + azar.toLatin1(), QCryptographicHash::Sha256)
            .toHex()
            .left(8));
}

QString nomeNovo() {
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString azar;
    for (int i = 0; i < 8; ++i)
        azar += QLatin1Char(letras[QRandomGenerator::system()->bounded(int(sizeof letras - 1))]);
    return QStringLiteral(".lumven-") + azar + comprobacion(azar) + QStringLiteral(".tmp");
}

bool mesmoFicheiro(int fd, const QByteArray &ruta) {
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::lstat(ruta.constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A new file at a new name in `carpeta` (mode 0600), under the lock that tells it is in use, held
// through the returned descriptor; -1 (errno set) when none can be made. The lock is taken before
// the clean-up can take the file: an unnamed file is locked and then linked to its name; where
// the file system has no unnamed files, the file is made at its name and locked, and kept only if
// the name still holds it (a clean-up that took it first has removed the name).
int crearBloqueado(const QString &carpeta, QString &ruta) {
    const QByteArray dir = QFile::encodeName(carpeta);
    int erro = EEXIST;
    for (int intento = 0; intento < 64; ++intento) {
        const QString r = QDir(carpeta).filePath(nomeNovo());
        const QByteArray nome = QFile::encodeName(r);
        int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
            if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, nome.constData(), AT_SYMLINK_FOLLOW) == 0) {
                ruta = r;
                return fd;
            }
            erro = errno;
            ::close(fd);
            if (erro == EEXIST)
                continue;
        }
        fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            erro = errno;
            if (erro == EEXIST)
                continue;
            break;
        }
        ::flock(fd, LOCK_EX);
        if (mesmoFicheiro(fd, nome)) {
            ruta = r;
            return fd;
        }
        ::close(fd);
    }
    errno = erro;
    return -1;
}

// Whether a process holds a lock on the open file: the lock of a FicheroTemporal in use, or the
// engine's lock of a database being read or written.
bool bloqueado(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &l) != 0 || l.l_type != F_UNLCK;
}

bool nomeTemporal(const QString &nome) {
    const QRegularExpressionMatch m = kNome().match(nome);
    return m.hasMatch() && m.captured(2) == comprobacion(m.captured(1));
}

} // namespace

FicheroTemporal::FicheroTemporal(const QString &carpeta) {
    const QFileInfo fi(carpeta);
    if (!fi.isDir())
        fallo(QStringLiteral("No se encuentra la carpeta '%1'.").arg(carpeta));
    // Held while this object lives: a clean-up of leftovers passes over a file in use.
    enUso_ = crearBloqueado(carpeta, ruta_);
    if (enUso_ < 0)
        fallo(QStringLiteral("No se puede escribir en la carpeta '%1': %2").arg(carpeta, errno_()));
}

FicheroTemporal::~FicheroTemporal() {
    if (!movido_ && !ruta_.isEmpty()) {
        QFile::remove(ruta_);
        for (const char *xunto : {"-journal", "-wal", "-shm"})
            QFile::remove(ruta_ + QLatin1String(xunto));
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

bool libreDeBloqueos(const QString &ruta) {
    const int fd =
        ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool libre = !bloqueado(fd);
    ::close(fd);
    return libre;
}

void limparRestos(const QString &carpeta) {
    const QDir d(carpeta);
    const QStringList restos =
        d.entryList({QStringLiteral(".lumven-*.tmp*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : restos) {
        if (!nomeTemporal(n))
            continue;
        const QString ruta = d.filePath(n);
        const QByteArray r = QFile::encodeName(ruta);
        const qsizetype xunto = kNome().match(n).capturedLength(3); // "-journal", "-wal", "-shm"
        const bool diario = xunto > 0;
        const int fd = ::open(r.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // The user's own regular files only; a temporary file in use stays, and with it its journal,
        // log and log index.
        const bool propio = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        bool libre = false;
        if (propio && !diario) {
            libre = !bloqueado(fd);
        } else if (propio) {
            const QString base = ruta.chopped(xunto);
            const int fb = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            libre = (fb < 0 && errno == ENOENT) || (fb >= 0 && !bloqueado(fb));
            if (fb >= 0)
                ::close(fb);
        }
        // Removed under the lock, and only while the name still holds the file locked.
        if (libre && mesmoFicheiro(fd, r))
            ::unlink(r.constData());
        ::close(fd);
    }
}

} // namespace lumven::files
