#include "exchange/Exportacion.h"

#include "exchange/Comprobacion.h"
#include "exchange/Rutas.h"
#include "exchange/SubstitucionSegura.h"
#include "model/Esquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <future>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace lumven::exchange {

namespace {

constexpr int kErrEnUso = 3045; // the file is in use (the open database itself)

// The file a statement worked on, named in a failure's description.
db::DbError conFicheiro(const db::DbError &e, const QString &ruta) {
    return db::DbError(e.number, QStringLiteral("'%1': %2").arg(ruta, e.description));
}

void copiarEn(db::Database &db, const QString &ruta, const QString &nomeAmosado) {
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {ruta});
    } catch (const db::DbError &e) {
        throw conFicheiro(e, nomeAmosado);
    }
}

// The blanks of an anonymous copy: names and numbers (in the folded copy too), questionnaire
// and account passwords.
void anonimizar(db::Database &copia) {
    const QString branco = QStringLiteral(" ");
    copia.exec(QStringLiteral("UPDATE ALUMNOS SET DNI = ?, APEL1 = ?, APEL2 = ?, NOMBRE = ?"),
               {branco, branco, branco, branco});
    esquema::plegarPendientes(copia);
    copia.exec(QStringLiteral("UPDATE ALUMNOS_FECHAS SET PASSWORD = ?"), {QString("")});
    copia.exec(QStringLiteral("DELETE FROM PASSWORD"));
}

// The check's answer taken before the copy replaces the target. Damage is the open database's:
// noted, so that its close leaves it to be checked in full.
void comprobado(db::Database &db, const Comprobacion &c, const QString &destino) {
    if (c.sa())
        return;
    if (!c.danada())
        throw db::DbError(c.codigo, QStringLiteral("'%1': %2").arg(db.path(), c.resultado));
    db.notarDano();
    throw db::DbError(kErrDanada,
                      QStringLiteral("No se puede escribir el archivo '%1': la base de datos '%2' "
                                     "está dañada: %3")
                          .arg(destino, db.path(), c.resultado));
}

// Whether a file is a database of this program (its accounts, students, questionnaires and
// summaries), read as it stands without writing anything.
bool baseDeLumven(const QString &ruta) {
    const QByteArray uri =
        (QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro&immutable=1"))
            .toUtf8();
    sqlite3 *h = nullptr;
    bool si = false;
    if (sqlite3_open_v2(uri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h,
                               "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                               "('PASSWORD', 'ALUMNOS', 'ALUMNOS_FECHAS', 'PUNTOS_RESUMEN')",
                               -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            si = sqlite3_column_int(st, 0) == 4;
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return si;
}

} // namespace

void comprobarDestino(db::Database &db, const QString &destino) {
    if (mesmoFicheiro(destino, db.path()))
        throw db::DbError(kErrEnUso,
                          QStringLiteral("No se puede escribir el archivo '%1': es la base de datos abierta.")
                              .arg(destino));
}

void exportarBaseDatos(db::Database &db, const QString &destino, bool anonima, Avance *avance) {
    comprobarDestino(db, destino);
    const int pasos = anonima ? 3 : 1;
    auto paso = [&](int feito) {
        if (avance)
            avance->paso(feito, pasos);
    };
    try {
        const QString carpetaDestino = QFileInfo(destino).absolutePath();
        const QString carpetaDatos = QFileInfo(db.path()).absolutePath();
        files::limparRestos(carpetaDestino);
        files::limparRestos(carpetaDatos);
        files::FicheroTemporal temporal(carpetaDestino);
        // Beside the copy, on a connection of its own (a page in the wrong place reads without an
        // error and would be copied as it is); waited for on every path when it goes.
        std::future<Comprobacion> comprobacion =
            std::async(std::launch::async, [ruta = db.path()] { return comprobarFicheiro(ruta); });
        paso(0);
        if (!anonima) {
            LatexoSqlite latexo(db, avance);
            copiarEn(db, temporal.ruta(), destino);
        } else {
            // The copy holds the names until they are blanked: beside the database, its owner's alone.
            files::FicheroTemporal privada(carpetaDatos);
            const QString rutaCopia = privada.ruta();
            {
                LatexoSqlite latexo(db, avance);
                copiarEn(db, rutaCopia, destino);
            }
            paso(1);
            db::Database copia;
            copia.open(rutaCopia);
            {
                LatexoSqlite latexo(copia, avance);
                anonimizar(copia);
                paso(2);
                copiarEn(copia, temporal.ruta(), destino);
            }
            copia.close();
        }
        comprobado(db, comprobacion.get(), destino);
        temporal.substituir(destino);
        paso(pasos);
    } catch (const db::DbError &e) {
        if (db::esDano(e)) // met in the open database or in a copy of it
            db.notarDano();
        throw;
    } catch (const std::runtime_error &e) {
        throw db::DbError(db::kErrOpen, QString::fromStdString(e.what()));
    }
}

void limparRestosExportacion(const QString &carpetaDatos) {
    files::limparRestos(carpetaDatos);
    static const QRegularExpression nome(QStringLiteral("^LUMVEN-[A-Za-z0-9]{6}$"));
    const QDir tmp(QDir::tempPath());
    const QSet<QString> copia = {QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb-journal")};
    for (const QString &n : tmp.entryList({QStringLiteral("LUMVEN-*")}, QDir::Dirs | QDir::NoSymLinks)) {
        const QString ruta = tmp.filePath(n);
        struct stat st {};
        if (!nome.match(n).hasMatch() || ::lstat(QFile::encodeName(ruta).constData(), &st) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const QDir d(ruta);
        const QStringList dentro =
            d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (dentro.isEmpty() || !copia.contains(QSet<QString>(dentro.begin(), dentro.end())))
            continue;
        // Only a copy of a database of this program that no process has locked.
        const QString base = d.filePath(QStringLiteral("copia.mdb"));
        if (!baseDeLumven(base) || !std::all_of(dentro.begin(), dentro.end(), [&](const QString &f) {
                return files::libreDeBloqueos(d.filePath(f));
            }))
            continue;
        for (const QString &f : dentro)
            QFile::remove(d.filePath(f));
        tmp.rmdir(n);
    }
}

} // namespace lumven::exchange
