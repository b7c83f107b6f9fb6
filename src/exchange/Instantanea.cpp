#include "exchange/Instantanea.h"

#include "db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <array>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>

namespace lumven::exchange {

namespace {

constexpr int kErrEnUso = 3045; // the file is in use by another program
constexpr int kPaxinas = 1024;  // pages copied between two calls of latexo
constexpr int kEsperaMs = 2000; // how long the copy waits for another program's write to end

// Whether the header's version to read the file is the log's (byte 19; the version to write it,
// byte 18, does not count).
bool cabeceraWal(const QString &ruta) {
    QFile base(ruta);
    return base.open(QIODevice::ReadOnly) && base.read(20).mid(19, 1) == QByteArray("\x02", 1);
}

// Whether the engine reads the file through a write-ahead log: its header says so, or a log is
// beside it, whatever the header says.
bool enModoWal(const QString &ruta) {
    return QFileInfo::exists(ruta + QStringLiteral("-wal")) || cabeceraWal(ruta);
}

// What the file system tells of the file and of the log and index beside it: a write to any of
// them, or one made or removed, changes it.
std::array<qint64, 21> selo(const QString &ruta) {
    std::array<qint64, 21> r{};
    int i = 0;
    for (const char *xunto : {"", "-wal", "-shm"}) {
        struct stat st {};
        if (::stat(QFile::encodeName(ruta + QLatin1String(xunto)).constData(), &st) != 0) {
            r[i] = -1;
            i += 7;
            continue;
        }
        for (const qint64 v :
             {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
              qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
            r[i++] = v;
    }
    return r;
}

// A connection of the engine's own, closed when it goes.
class Conexion {
  public:
    Conexion() = default;
    ~Conexion() { sqlite3_close_v2(h); }
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;
    sqlite3 *h = nullptr;
};

db::DbError erro(sqlite3 *h, int rc, const QString &ruta) {
    const QString texto = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
    return db::DbError(rc, QStringLiteral("'%1': %2").arg(ruta, texto));
}

// Another program writes the file: `que` is what it kept from being read.
db::DbError enUso(const QString &que) {
    return db::DbError(kErrEnUso, que + QStringLiteral(": otro programa lo está escribiendo. Inténtelo de "
                                                       "nuevo cuando termine."));
}

// Copies every page of the file at `ruta` into the empty database file `destino`, within one
// read transaction of the file.
void copiar(const QString &ruta, const QString &destino, Avance *avance) {
    const bool wal = enModoWal(ruta);
    Conexion orixe;
    Conexion copia;
    const QString uri =
        uriFicheiro(ruta, wal ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
    int rc =
        sqlite3_open_v2(uri.toUtf8().constData(), &orixe.h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK)
        throw erro(orixe.h, rc, ruta);
    sqlite3_extended_result_codes(orixe.h, 1);
    sqlite3_busy_timeout(orixe.h, kEsperaMs);
    sqlite3_db_config(orixe.h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    rc = sqlite3_open_v2(QFile::encodeName(destino).constData(), &copia.h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) // a file of this process alone, dropped on any failure
        rc = sqlite3_exec(copia.h, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                          nullptr);
    if (rc != SQLITE_OK)
        throw erro(copia.h, rc, destino);

    // The read transaction opened here holds through every step of the copy: the engine's
    // shared lock keeps another program's write out until the end.
    rc = sqlite3_exec(orixe.h, "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_BUSY)
        throw enUso(QStringLiteral("No se puede leer el archivo '%1'").arg(ruta));
    if (rc == SQLITE_READONLY_ROLLBACK)
        comprobarDiarios(ruta); // a journal left since it was checked
    if (rc != SQLITE_OK)
        throw erro(orixe.h, rc, ruta);
    sqlite3_backup *b = sqlite3_backup_init(copia.h, "main", orixe.h, "main");
    if (!b)
        throw erro(copia.h, sqlite3_errcode(copia.h), destino);
    do {
        rc = sqlite3_backup_step(b, kPaxinas);
        if (avance)
            avance->latexo();
    } while (rc == SQLITE_OK);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) // a full disk is the copy's
        throw erro(copia.h, rc, (rc & 0xff) == SQLITE_FULL ? destino : ruta);
    sqlite3_exec(orixe.h, "COMMIT", nullptr, nullptr, nullptr);
}

// The copy of a file in write-ahead-log mode keeps that mode in its header, and a connection that
// reads it would make a log and its index beside it that a reader cannot remove. The copy is put
// in the journal's mode as the engine marks a file that leaves the log's (bytes 18 and 19 of the
// header, the versions to write and to read it: 2 for the log, 1 for the journal).
void aModoDiario(const QString &copia) {
    if (!cabeceraWal(copia))
        return;
    QFile f(copia);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(18) || f.write("\x01\x01", 2) != 2 || !f.flush())
        throw db::DbError(db::kErrOpen, QStringLiteral("No se puede escribir el archivo '%1'.").arg(copia));
}

} // namespace

QString uriFicheiro(const QString &ruta, const QString &parametros) {
    return QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QLatin1Char('?') + parametros;
}

void comprobarDiarios(const QString &ruta) {
    static const QByteArray kDiario("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    QFile diario(ruta + QStringLiteral("-journal"));
    if (diario.open(QIODevice::ReadOnly) && diario.read(8) == kDiario)
        throw db::DbError(
            db::kErrOpen,
            QStringLiteral("El archivo '%1' tiene a su lado el diario '%2' de una escritura que no "
                           "terminó: ábralo antes con el programa que lo escribió.")
                .arg(ruta, diario.fileName()));
    const QFileInfo wal(ruta + QStringLiteral("-wal"));
    if (wal.isFile() && wal.size() > 0) // read through, whatever the file's header says
        throw db::DbError(db::kErrOpen,
                          QStringLiteral("El archivo '%1' tiene a su lado el registro '%2' de cambios que no "
                                         "pasaron al archivo: ábralo antes con el programa que lo escribió.")
                              .arg(ruta, wal.filePath()));
}

Instantanea::Instantanea(const QString &ruta, const QString &carpeta, Avance *avance) try : copia_(carpeta) {
    // Stamped before the look, so that a write that comes after the look cannot pass unseen.
    const auto antes = selo(ruta);
    comprobarDiarios(ruta);
    if (avance)
        avance->latexo();
    copiar(ruta, copia_.ruta(), avance);
    aModoDiario(copia_.ruta());
    if (selo(ruta) != antes)
        throw enUso(QStringLiteral("El archivo '%1' cambió mientras se leía").arg(ruta));
} catch (const std::runtime_error &e) {
    throw db::DbError(db::kErrOpen, QString::fromStdString(e.what()));
}

} // namespace lumven::exchange
