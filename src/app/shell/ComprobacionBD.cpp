#include "app/shell/ComprobacionBD.h"

#include "model/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <cstring>
#include <optional>
#include <sqlite3.h>

#include <unistd.h>

namespace lumven {

namespace {

constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

using esquema::TablaEsperada;

[[noreturn]] void noEsDeLumven(const db::Database &bd, const QString &falta) {
    throw db::DbError(db::kErrNotDatabase,
                      "El archivo '" + bd.path() + "' no es una base de datos de LUMVEN: " + falta + ".");
}

// The file's tables, upper case.
QSet<QString> tablasDoFicheiro(db::Database &bd) {
    QSet<QString> nomes;
    db::Selection s(bd, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (s.next())
        nomes.insert(s.text(QStringLiteral("name")).toUpper());
    return nomes;
}

void comprobarEsquema(db::Database &bd, const std::vector<TablaEsperada> &tablas) {
    for (const TablaEsperada &t : tablas) {
        const db::TableInfo *info = nullptr;
        try {
            info = &bd.tableInfo(t.nombre);
        } catch (const db::DbError &e) {
            if (e.number != db::kErrNoTable)
                throw;
            noEsDeLumven(bd, "falta la tabla " + t.nombre);
        }
        for (const QString &c : t.columnas)
            if (!info->columns.contains(c, Qt::CaseInsensitive))
                noEsDeLumven(bd, "falta la columna " + c + " de la tabla " + t.nombre);
        QStringList claves;
        for (const QString &k : info->keys)
            claves << k.toUpper();
        QStringList esperadas;
        for (const QString &k : t.claves)
            esperadas << k.toUpper();
        if (claves != esperadas)
            noEsDeLumven(bd, "la tabla " + t.nombre + " no tiene su índice PrimaryKey (" +
                                 t.claves.join(", ") + ")");
    }
}

// The answers of the three steps: nearly all of a large file.
const QStringList kTablasRespostas = {"PUNTOS_APTITUDES", "PUNTOS_NOTAS_MEDIAS_ESO",
                                      "PUNTOS_NOTAS_MEDIAS_BACHI", "PUNTOS_PROFESIONES"};
// The tables that come filled with the file and never grow: the accounts, the schools and the
// career outlets.
const QStringList kTablasFijas = {"PASSWORD",       "CENTROS",      "RESUL_AREAS",
                                  "RESUL_FAMILIAS", "RESUL_GRUPOS", "RESUL_ELEMENTOS"};

// The engine's quick check of the whole file (a null part) or of each table named that the file
// has (a missing one is the schema's comparison to refuse).
void comprobarPartes(db::Database &bd, const QList<QVariant> &partes) {
    const QSet<QString> hai = tablasDoFicheiro(bd);
    for (const QVariant &parte : partes) {
        if (!parte.isNull() && !hai.contains(parte.toString().toUpper()))
            continue;
        db::Selection s(bd,
                        parte.isNull() ? QStringLiteral("SELECT * FROM pragma_quick_check")
                                       : QStringLiteral("SELECT * FROM pragma_quick_check(?)"),
                        parte.isNull() ? QVariantList{} : QVariantList{parte});
        if (s.next()) {
            const QString r = s.value(QStringLiteral("quick_check")).toString();
            if (r != QLatin1String("ok"))
                throw db::DbError(kErrDanada, "El archivo '" + bd.path() + "' está dañado: " + r);
        }
    }
}

// The page cache of the engine's default (2 MB), as another client has it. The check reads each
// page once: a larger cache only costs the filling of it, page by page.
constexpr int kCacheComprobacion = -2000;

int cacheActual(db::Database &bd) {
    db::Selection s(bd, QStringLiteral("SELECT * FROM pragma_cache_size"));
    return s.next() ? s.integer(QStringLiteral("cache_size")) : kCacheComprobacion;
}

void comprobarIntegridad(db::Database &bd, const std::vector<TablaEsperada> &tablas, qint64 tamanoCompleto) {
    QList<QVariant> partes;
    if (QFileInfo(bd.path()).size() <= tamanoCompleto)
        partes << QVariant(); // the whole file
    else
        for (const TablaEsperada &t : tablas)
            if (!kTablasRespostas.contains(t.nombre))
                partes << t.nombre;
    const int cache = cacheActual(bd);
    bd.exec(QStringLiteral("PRAGMA cache_size = %1").arg(kCacheComprobacion));
    try {
        comprobarPartes(bd, partes);
    } catch (...) {
        try {
            bd.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cache));
        } catch (const db::DbError &) {
        }
        throw;
    }
    bd.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cache));
}

// The file's header (the first 100 bytes) and its size, read through the engine's own handle
// while the engine holds the file against writers. Never through a second descriptor: closing
// one would drop the engine's locks on the file.
struct Cabecera {
    quint32 cambios = 0;    // the change counter, moved by every write transaction of any client
    quint32 paginas = 0;    // the size in pages, valid when validoPara is the change counter
    quint32 sello = 0;      // the user version: this program's stamp of a clean close
    quint32 validoPara = 0; // the change counter when the size was written
    qint64 tamanoPagina = 0;
    bool diario = false; // rollback journal (not write-ahead log) for writes and reads
    qint64 tamanoFichero = 0;
};

std::optional<Cabecera> leerCabecera(db::Database &bd) {
    sqlite3_file *f = nullptr;
    if (sqlite3_file_control(bd.nativo(), "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
        !f->pMethods)
        return std::nullopt;
    uchar b[100];
    sqlite3_int64 bytes = 0;
    if (f->pMethods->xRead(f, b, sizeof b, 0) != SQLITE_OK ||
        f->pMethods->xFileSize(f, &bytes) != SQLITE_OK || std::memcmp(b, "SQLite format 3", 16) != 0)
        return std::nullopt;
    Cabecera c;
    c.tamanoFichero = bytes;
    const quint16 tamano = qFromBigEndian<quint16>(b + 16);
    c.tamanoPagina = tamano == 1 ? 65536 : tamano;
    c.diario = b[18] == 1 && b[19] == 1;
    c.cambios = qFromBigEndian<quint32>(b + 24);
    c.paginas = qFromBigEndian<quint32>(b + 28);
    c.sello = qFromBigEndian<quint32>(b + 60);
    c.validoPara = qFromBigEndian<quint32>(b + 92);
    return c;
}

// The stamp of a clean close for a change counter: mixed with a constant, so that a file whose
// user version was never set (0) or set by another program does not pass for clean.
constexpr quint32 kSello = 0x4C554D56; // "LUMV"
quint32 selloPara(quint32 cambios) {
    return cambios ^ kSello;
}

// Inside a transaction, a read that holds the file: no other client can write it until the end
// of the transaction.
void sostenerFichero(db::Database &bd) {
    db::Selection s(bd, QStringLiteral("SELECT COUNT(*) AS N FROM sqlite_master"));
    s.next();
}

// The box for a folder where the files of the database `bd` cannot be made, with why when told.
QString textoSenArquivos(const QString &bd, const QString &motivo = QString()) {
    return "No se puede actualizar: en la carpeta '" + QFileInfo(bd).absolutePath() +
           "' no se pueden crear los archivos de la base de datos" +
           (motivo.isEmpty() ? QString() : " (" + motivo + ")") + ".";
}

void comprobarEscritura(db::Database &bd) {
    if (sqlite3_db_readonly(bd.nativo(), "main") == 1)
        throw db::DbError(kErrSoloLectura,
                          "No se puede actualizar: la base de datos '" + bd.path() + "' es de sólo lectura.");
    if (::access(QFile::encodeName(QFileInfo(bd.path()).absolutePath()).constData(), W_OK | X_OK) != 0)
        throw db::DbError(kErrSoloLectura, textoSenArquivos(bd.path()));
}

} // namespace

void comprobarDiarios(const QString &ruta) {
    const QString diario = settings::diarioNonOrdinario(ruta);
    if (!diario.isEmpty())
        throw db::DbError(kErrSoloLectura,
                          textoSenArquivos(ruta, "'" + QFileInfo(diario).fileName() +
                                                     "' es un enlace o no es un archivo ordinario"));
}

bool cerradaLimpia(db::Database &bd) {
    bool limpia = false;
    db::enTransaccion(bd, [&] {
        sostenerFichero(bd);
        const std::optional<Cabecera> c = leerCabecera(bd);
        limpia = c && c->diario && c->validoPara == c->cambios && c->sello == selloPara(c->cambios) &&
                 c->tamanoFichero == qint64(c->paginas) * c->tamanoPagina;
    });
    return limpia;
}

void marcarCierreLimpio(db::Database &bd) {
    if (!bd.isOpen() || bd.enTransaccion())
        return;
    try {
        if (bd.danoVisto()) {
            // Damage met in this run: the stamp of an earlier close goes too, so that the next
            // start checks the file as after a crash.
            bd.exec(QStringLiteral("PRAGMA user_version = 0"));
            return;
        }
        // The stamp's own write moves the counter by one: the stamp is made for the counter after it.
        db::enTransaccion(bd, [&] {
            sostenerFichero(bd);
            const std::optional<Cabecera> c = leerCabecera(bd);
            if (c && c->diario)
                bd.exec(QStringLiteral("PRAGMA user_version = %1").arg(qint32(selloPara(c->cambios + 1))));
        });
    } catch (const db::DbError &) {
        // Not stamped: the next start checks the file as after a crash.
    }
}

void comprobarBaseDatos(db::Database &bd, qint64 tamanoCompleto, const esquema::EsquemaEsperado &esperado) {
    const std::vector<TablaEsperada> tablas = esquema::tablasEsperadas(esperado);
    // Whole before anything is written to it, the upgrade's own writes included.
    if (cerradaLimpia(bd))
        comprobarPartes(bd, QList<QVariant>(kTablasFijas.begin(), kTablasFijas.end()));
    else
        comprobarIntegridad(bd, tablas, tamanoCompleto);
    comprobarEscritura(bd);
    // The upgrade stays only in a file that then matches the schema.
    db::enTransaccion(bd, [&] {
        try {
            esquema::actualizarEsquema(bd, esperado);
        } catch (const db::DbError &) {
            comprobarEsquema(bd, tablas); // a file that is not this program's is refused as such
            throw;
        }
        comprobarEsquema(bd, tablas);
    });
}

db::DbError errorApertura(const db::DbError &e, const QString &ruta) {
    const int primario = e.number & 0xff;
    // The engine's codes, extended ones included, are below 1024; ours are not.
    if (e.number < 1024 && (primario == kSqliteBusy || primario == kSqliteLocked))
        return db::DbError(kErrEnUso, "No se pudo utilizar '" + ruta.trimmed() +
                                          "'; el archivo ya está en uso por otro programa.");
    return e;
}

} // namespace lumven
