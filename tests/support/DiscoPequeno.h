#pragma once
// A small disk of its own (tmpfs) at a folder, to meet a full disk where a test wants it.

#include "model/ModuleState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/mount.h>

namespace lumven::test {

// A disk of `tamano` bytes mounted at `carpeta`: false where mounting one is not allowed.
inline bool montarDisco(const QString &carpeta, qint64 tamano) {
    return QDir().mkpath(carpeta) &&
           ::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0,
                   QStringLiteral("size=%1,mode=0700").arg(tamano).toLatin1().constData()) == 0;
}

inline void desmontarDisco(const QString &carpeta) {
    ::umount2(QFile::encodeName(carpeta).constData(), MNT_DETACH);
}

// While it lives, the program's data file is a copy of `orixe` in `carpeta`, on a disk of its own
// with room for it and `folgura` bytes more, and gral.gBD is open on it; after, gral.gBD is open
// again on the file it had.
class DatosEnDiscoPequeno {
  public:
    DatosEnDiscoPequeno(const QString &carpeta, const QString &orixe, qint64 folgura)
        : carpeta_(carpeta), ruta_(carpeta + QStringLiteral("/LUMVEN.MDB")), antes_(gral.gBD.path()) {
        montado_ = montarDisco(carpeta_, QFileInfo(orixe).size() + folgura);
        if (!montado_ || !QFile::copy(orixe, ruta_))
            return;
        gral.gBD.close();
        gral.gBD.open(ruta_);
    }
    ~DatosEnDiscoPequeno() {
        if (gral.gBD.path() != antes_) {
            gral.gBD.close();
            gral.gBD.open(antes_);
        }
        if (montado_)
            desmontarDisco(carpeta_);
    }
    DatosEnDiscoPequeno(const DatosEnDiscoPequeno &) = delete;
    DatosEnDiscoPequeno &operator=(const DatosEnDiscoPequeno &) = delete;

    bool montado() const { return montado_; } // false where mounting a disk is not allowed
    QString ruta() const { return ruta_; }

  private:
    QString carpeta_, ruta_, antes_;
    bool montado_ = false;
};

} // namespace lumven::test
