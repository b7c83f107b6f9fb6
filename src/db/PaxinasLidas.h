#pragma once
// The pages the engine reads (and writes) of a database file, told as it goes: the one sign of how
// far a statement has got that the engine runs in a single step (a whole table's delete, a commit,
// the rewriting of the file).

#include <QtGlobal>
#include <functional>

namespace lumven::db {

class Database;

// Puts a file layer of the program's own over the engine's, as the default for every connection
// opened after it: it passes everything on, and counts the reads of the database files that a
// PaxinasLidas watches. Called once before the first connection opens; later calls do nothing.
void instalarContadorPaxinas();

// While it lives, `lida(n)` is called after each page read from the main file of db's connection
// (with `escritas`, after each page written to it too), n counting them from 1; nothing when the
// connection was opened before the file layer was put in. `lida` runs inside the engine's read or
// write: it must not use the connection, and what it throws is dropped, and ends the telling.
class PaxinasLidas {
  public:
    PaxinasLidas(Database &db, std::function<void(qint64)> lida, bool escritas = false);
    ~PaxinasLidas();
    PaxinasLidas(const PaxinasLidas &) = delete;
    PaxinasLidas &operator=(const PaxinasLidas &) = delete;

    // With `escritas`, `sincronizada()` is called too each time the file's writes have reached the
    // disk (a commit's last step but the journal's removal, which may each last long on a large file).
    void alSincronizar(std::function<void()> sincronizada) { sincronizada_ = std::move(sincronizada); }

    // Called by the file layer.
    void lida() noexcept;
    void escrita() noexcept;
    void sincronizado() noexcept;

  private:
    struct Ficheiro *ficheiro_ = nullptr;
    PaxinasLidas *anterior_ = nullptr;
    std::function<void(qint64)> aviso_;
    std::function<void()> sincronizada_;
    bool escritas_;
    qint64 lidas_ = 0;
};

} // namespace lumven::db
