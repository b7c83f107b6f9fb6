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

// One part of a longer piece of work: its steps are told to `todo` as the stretch from step
// `desde` to step `ata` of `total`, so that the whole work moves one bar once from start to end.
class Tramo : public Avance {
  public:
    Tramo(Avance &todo, int desde, int ata, int total);
    void paso(int feito, int total) override;
    void latexo() override;

  private:
    Avance &todo_;
    int desde_, ata_, total_;
};

// While it lives, the engine calls avance.latexo() every so many instructions of any
// statement on db's connection (or on the engine's own `handle`). Nothing when avance is null.
class LatexoSqlite {
  public:
    LatexoSqlite(db::Database &db, Avance *avance);
    LatexoSqlite(sqlite3 *handle, Avance *avance);
    ~LatexoSqlite();
    LatexoSqlite(const LatexoSqlite &) = delete;
    LatexoSqlite &operator=(const LatexoSqlite &) = delete;

  private:
    sqlite3 *handle_ = nullptr;
};

} // namespace lumven::exchange
