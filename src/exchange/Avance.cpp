#include "exchange/Avance.h"

#include <sqlite3.h>

namespace lumven::exchange {

namespace {

constexpr int kInstrucions = 20000;

int chamar(void *avance) {
    static_cast<Avance *>(avance)->latexo();
    return 0; // never interrupts
}

} // namespace

LatexoSqlite::LatexoSqlite(db::Database &db, Avance *avance) {
    if (!avance)
        return;
    handle_ = db.nativo();
    if (handle_)
        sqlite3_progress_handler(handle_, kInstrucions, chamar, avance);
}

LatexoSqlite::~LatexoSqlite() {
    if (handle_)
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

} // namespace lumven::exchange
