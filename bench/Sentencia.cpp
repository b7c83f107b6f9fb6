/*
 * Wraps one SQLite prepared statement for repeated use. Binds are numbered by the counter i_, so
 * texto, entero and real must be called in the statement's column order. fila() steps once, and
 * hecho() or reiniciar() resets the statement and the counter before the next use.
 */
#include "Sentencia.h"

#include <stdexcept>

namespace lumven::banco {

Sentencia::Sentencia(sqlite3 *h, const char *sql) : h_(h) {
    // Prepared as persistent because each statement is reused for many rows. A prepare error
    // throws with the SQL and the engine's message.
    if (sqlite3_prepare_v3(h, sql, -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(h));
}

Sentencia::~Sentencia() {
    sqlite3_finalize(st_);
}

Sentencia &Sentencia::texto(const QString &t) {
    const QByteArray u = t.toUtf8();
    // SQLITE_TRANSIENT makes the engine keep its own copy, since u is destroyed on return.
    sqlite3_bind_text(st_, ++i_, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    return *this;
}

Sentencia &Sentencia::texto(const std::string &t) {
    sqlite3_bind_text(st_, ++i_, t.data(), int(t.size()), SQLITE_TRANSIENT);
    return *this;
}

Sentencia &Sentencia::entero(int n) {
    sqlite3_bind_int(st_, ++i_, n);
    return *this;
}

Sentencia &Sentencia::real(double d) {
    sqlite3_bind_double(st_, ++i_, d);
    return *this;
}

bool Sentencia::fila() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    // Any result other than a row or the end throws.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(h_));
    return false;
}

void Sentencia::hecho() {
    while (fila()) {
    }
    reiniciar();
}

void Sentencia::reiniciar() {
    sqlite3_reset(st_);
    i_ = 0;
}

QString Sentencia::columnaTexto(int i) const {
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st_, i)),
                             sqlite3_column_bytes(st_, i));
}

void ejecutar(sqlite3 *h, const char *sql) {
    char *err = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The error text can be null, so "?" stands in for it. It is freed before the throw.
        const std::string e = err ? err : "?";
        sqlite3_free(err);
        throw std::runtime_error(std::string(sql) + ": " + e);
    }
}

} // namespace lumven::banco
