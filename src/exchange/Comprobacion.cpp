/*
 * Opens the file read-only on its own connection, runs the quick or full check limited to one
 * message, and returns its first row or the failing code and message.
 */
#include "exchange/Comprobacion.h"

#include <sqlite3.h>

namespace lumven::exchange {

Comprobacion comprobarFicheiro(const QString &ruta, Avance *avance, Alcance alcance) {
    Comprobacion c;
    sqlite3 *h = nullptr;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_open_v2(ruta.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(h, 1000);
        sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        rc = sqlite3_prepare_v2(
            h, alcance == Alcance::Completa ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)", -1, &st,
            nullptr);
    }
    if (rc == SQLITE_OK) {
        // The progress hook lives only across the step, the one long call.
        const LatexoSqlite latexo(h, avance);
        rc = sqlite3_step(st);
    }
    if (rc == SQLITE_ROW) {
        c.resultado = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    } else {
        c.codigo = rc;
        // Without a handle, only the code's own text is available.
        c.resultado = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return c;
}

} // namespace lumven::exchange
