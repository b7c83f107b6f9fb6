#pragma once
// A file that replaces another is written under a temporary name in the same folder, synced,
// and only then renamed over the target: a failure leaves the old target as it was.

#include <QString>

namespace lumven::files {

// A new empty file with a hidden temporary name in a folder (".lumven-", sixteen letters and
// digits of which the last eight check the first, ".tmp"; readable by its owner only), under an
// advisory lock from the moment it has its name until it is moved into place or removed;
// removed with what the engine wrote beside it when the object goes, unless it was moved into place. Throws
// std::runtime_error (naming the folder) when the folder is missing or cannot be written.
class FicheroTemporal {
  public:
    explicit FicheroTemporal(const QString &carpeta);
    ~FicheroTemporal();
    FicheroTemporal(const FicheroTemporal &) = delete;
    FicheroTemporal &operator=(const FicheroTemporal &) = delete;

    QString ruta() const { return ruta_; }
    // Syncs the file to the disk and renames it over `destino` (replacing a file there), then
    // syncs the folder. Throws std::runtime_error on failure; the temporary file is then
    // still removed by the destructor.
    void substituir(const QString &destino);

  private:
    void soltar();
    QString ruta_;
    bool movido_ = false;
    int enUso_ = -1; // an advisory lock that tells the file is in use
};

// Removes what a run that was killed left of its temporary files in a folder: the user's own
// files whose name carries FicheroTemporal's check part, and the journals, logs and log indexes
// that the engine made beside them, unless a process holds a lock on the file. A file a person
// named, of any name, stays.
void limparRestos(const QString &carpeta);

// Whether no process holds a lock on the file (neither a FicheroTemporal's nor the engine's
// lock of a database in use); false when it cannot be opened.
bool libreDeBloqueos(const QString &ruta);

} // namespace lumven::files
