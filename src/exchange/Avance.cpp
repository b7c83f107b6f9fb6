/*
 * Spreads a part's steps over its stretch of the whole and, while a LatexoSqlite lives, routes the
 * engine's progress callback to Avance::latexo.
 */
#include "exchange/Avance.h"

#include <sqlite3.h>

namespace lumven::exchange {

namespace {

constexpr int kInstrucions = 20000;

int chamar(void *avance) {
    static_cast<Avance *>(avance)->latexo();
    return 0; // never interrupts
}

constexpr int kFino = 1000; // parts of a step of the whole, so that a part's steps show

} // namespace

Tramo::Tramo(Avance &todo, int desde, int ata, int total)
    : todo_(todo), desde_(desde), ata_(ata), total_(total) {}

void Tramo::paso(int feito, int total) {
    // Example: desde 2, ata 4, total 10, feito 1 of 2 gives parte 1000 and reports 3000 of 10000;
    // a total of 0 reports the stretch's start.
    const qint64 parte = total > 0 ? qint64(ata_ - desde_) * kFino * feito / total : 0;
    todo_.paso(int(desde_ * kFino + parte), total_ * kFino);
}

void Tramo::latexo() {
    todo_.latexo();
}

LatexoSqlite::LatexoSqlite(db::Database &db, Avance *avance)
    : LatexoSqlite(avance ? db.nativo() : nullptr, avance) {}

LatexoSqlite::LatexoSqlite(sqlite3 *handle, Avance *avance) {
    if (!avance || !handle)
        return;
    handle_ = handle;
    sqlite3_progress_handler(handle_, kInstrucions, chamar, avance);
}

LatexoSqlite::~LatexoSqlite() {
    if (handle_)
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

} // namespace lumven::exchange
