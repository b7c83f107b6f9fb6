/*
 * Wraps one prepared SQLite statement. The constructor prepares it and binds every parameter,
 * siguiente steps it one row at a time, and texto, numero and nulo read columns of the current
 * row. Every engine failure goes through fallo, which finalizes the statement, tells the database
 * when the error counts as damage and throws.
 */
#include "model/consultas/LecturaDirecta.h"

#include <sqlite3.h>

namespace lumven::consultas {

LecturaDirecta::LecturaDirecta(db::Database &bd, const QString &sql, const QVariantList &params) : db_(bd) {
    bd_ = bd.nativo();
    if (!bd_)
        throw db::DbError(db::kErrNotOpen, QStringLiteral("La base de datos no está abierta."));
    const QByteArray texto = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(bd_, texto.constData(), int(texto.size()), &st_, nullptr);
    if (rc != SQLITE_OK)
        fallo(rc);
    for (int i = 0; i < params.size(); ++i) {
        // Each value is bound as the UTF-8 of its toString(), at positions counted from 1.
        // SQLITE_TRANSIENT makes the engine copy the bytes, because v is destroyed at the end of
        // each iteration.
        const QByteArray v = params[i].toString().toUtf8();
        if (sqlite3_bind_text(st_, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fallo(sqlite3_errcode(bd_));
    }
}

LecturaDirecta::~LecturaDirecta() {
    sqlite3_finalize(st_);
}

void LecturaDirecta::fallo(int rc) const {
    const QString d = QString::fromUtf8(sqlite3_errmsg(bd_));
    sqlite3_finalize(st_);
    // Clearing st_ means the destructor's sqlite3_finalize receives null, which the engine
    // ignores, so the statement is not finalized twice.
    const_cast<LecturaDirecta *>(this)->st_ = nullptr;
    const db::DbError e(rc, d);
    if (db::esDano(e))
        db_.notarDano();
    throw e;
}

bool LecturaDirecta::siguiente() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fallo(rc);
}

QByteArrayView LecturaDirecta::texto(int col) const {
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st_, col));
    // A NULL column gives an empty view instead of a view over a null pointer.
    return t ? QByteArrayView(t, sqlite3_column_bytes(st_, col)) : QByteArrayView();
}

double LecturaDirecta::numero(int col) const {
    return sqlite3_column_double(st_, col);
}

bool LecturaDirecta::nulo(int col) const {
    return sqlite3_column_type(st_, col) == SQLITE_NULL;
}

} // namespace lumven::consultas
