#pragma once
// A read-only statement run straight on the engine, for the few walks over every summary where
// reading each value through Qt would cost more than the walk itself. Failures throw
// db::DbError with the engine's code and text.

#include "db/Database.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace lumven::consultas {

class LecturaDirecta {
  public:
    LecturaDirecta(db::Database &bd, const QString &sql, const QVariantList &params);
    ~LecturaDirecta();
    LecturaDirecta(const LecturaDirecta &) = delete;
    LecturaDirecta &operator=(const LecturaDirecta &) = delete;

    bool siguiente(); // the next row; false at the end
    // Columns counted from 0. A text's bytes (UTF-8) stay valid until the next row.
    QByteArrayView texto(int col) const;
    double numero(int col) const;
    bool nulo(int col) const;

  private:
    [[noreturn]] void fallo(int rc) const;
    db::Database &db_;
    sqlite3 *bd_ = nullptr;
    sqlite3_stmt *st_ = nullptr;
};

} // namespace lumven::consultas
