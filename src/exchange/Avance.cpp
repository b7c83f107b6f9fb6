#include "exchange/Avance.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace lumven::exchange {

namespace {

constexpr int kInstrucions = 20000;

int chamar(void *avance) {
    static_cast<Avance *>(avance)->latexo();
    return 0; // never interrupts
}

} // namespace

void *manexoSqlite(db::Database &db) {
    if (!db.isOpen())
        return nullptr;
    const QVariant h = db.handle().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

LatexoSqlite::LatexoSqlite(db::Database &db, Avance *avance) {
    if (!avance)
        return;
    handle_ = manexoSqlite(db);
    if (handle_)
        sqlite3_progress_handler(static_cast<sqlite3 *>(handle_), kInstrucions, chamar, avance);
}

LatexoSqlite::~LatexoSqlite() {
    if (handle_)
        sqlite3_progress_handler(static_cast<sqlite3 *>(handle_), 0, nullptr, nullptr);
}

} // namespace lumven::exchange
