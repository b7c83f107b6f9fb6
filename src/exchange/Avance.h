#pragma once
// How far a long exchange has got, told to whoever shows it (a progress dialog, or nobody).

#include "db/Database.h"

namespace lumven::exchange {

class Avance {
  public:
    virtual ~Avance() = default;
    // `feito` steps of `total` are done (a table, a thousand lines, a file copy).
    virtual void paso(int feito, int total) = 0;
    // Still at work inside a step (called from inside a long statement).
    virtual void latexo() {}
};

// While it lives, the engine calls avance.latexo() every so many instructions of any
// statement on db's connection. Nothing when avance is null.
class LatexoSqlite {
  public:
    LatexoSqlite(db::Database &db, Avance *avance);
    ~LatexoSqlite();
    LatexoSqlite(const LatexoSqlite &) = delete;
    LatexoSqlite &operator=(const LatexoSqlite &) = delete;

  private:
    sqlite3 *handle_ = nullptr;
};

} // namespace lumven::exchange
