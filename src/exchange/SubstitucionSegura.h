#pragma once
// A file that replaces another is written under a temporary name in the same folder, synced,
// and only then renamed over the target: a failure leaves the old target as it was.

#include <QString>

namespace lumven::files {

// A new empty file with a hidden temporary name in a folder (".lumven-XXXXXX.tmp", readable by
// its owner only); removed when the object goes, unless it was moved into place. Throws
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
// files named as FicheroTemporal names them (and their journals), unless one is in use.
void limparRestos(const QString &carpeta);

} // namespace lumven::files
