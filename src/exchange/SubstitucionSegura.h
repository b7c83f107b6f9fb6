#pragma once
// A file that replaces another is written under a temporary name in the same folder, synced,
// and only then renamed over the target: a failure leaves the old target as it was.

#include <QString>

namespace lumven::files {

// A new empty file with a hidden temporary name in a folder; removed when the object goes,
// unless it was moved into place. Throws std::runtime_error (naming the folder) when the
// folder is missing or cannot be written.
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
    QString ruta_;
    bool movido_ = false;
};

} // namespace lumven::files
