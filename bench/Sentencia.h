#pragma once
// Raw statements of the engine, for the generator and the benchmarks' floors.

#include <QString>
#include <sqlite3.h>
#include <string>

namespace lumven::banco {

// One raw prepared statement, reused: bind, step, reset.
class Sentencia {
  public:
    Sentencia(sqlite3 *h, const char *sql);
    ~Sentencia();
    Sentencia(const Sentencia &) = delete;
    Sentencia &operator=(const Sentencia &) = delete;
    Sentencia &texto(const QString &t);
    Sentencia &texto(const std::string &t);
    Sentencia &texto(const char *t) { return texto(std::string(t)); }
    Sentencia &entero(int n);
    Sentencia &real(double d);
    bool fila();  // steps once: true while a row is there
    void hecho(); // steps to the end and resets
    void reiniciar();
    sqlite3_stmt *st() const { return st_; }
    QString columnaTexto(int i) const;

  private:
    sqlite3 *h_;
    sqlite3_stmt *st_ = nullptr;
    int i_ = 0;
};

void ejecutar(sqlite3 *h, const char *sql);

} // namespace lumven::banco
