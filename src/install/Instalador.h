#pragma once
// Making a data folder: the database file with its tables, the administrator's row, the
// schools and the career-outlet catalogue; the settings file; the splash pictures.
// lumven-install is a thin command line over instalar(); tests call it directly.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace lumven::instalador {

struct Opciones {
    QString carpetaDatos;         // the data folder to fill
    QString admin;                // administrator's account name, 1 to 7 characters
    QString adminPassword;        // administrator's password, 1 to 7 characters
    QString invitado;             // guest account name (also its password), 1 to 7 characters
    QString passwordCuestionario; // password of the administrator's questionnaires, 1 to 8
    QString centros;              // CSV of schools; empty: centros.csv of the data sources
    QString fuentes;              // folder with schema.sql and the CSV files; empty: the built-in one
};

class ErrorInstalacion : public std::runtime_error {
  public:
    explicit ErrorInstalacion(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString &mensaje() const { return mensaje_; }

  private:
    QString mensaje_;
};

inline constexpr int kMaxCuenta = 7;
inline constexpr int kMaxPasswordCuestionario = 8;
inline constexpr int kAnchoImagen = 450; // 6750 twips
inline constexpr int kAltoImagen = 360;  // 5400 twips

// The folder of schema.sql and the shipped CSV files.
QString fuentesPorDefecto();

// Checks the options; throws ErrorInstalacion naming the first bad value.
void validar(const Opciones &o);

// Makes the data folder. Refuses an existing database file. On any failure nothing of the
// new installation is left behind and ErrorInstalacion says why.
void instalar(const Opciones &o);

// Splash picture n (1 to 16): the animation of the program's name.
QImage dibujarImagen(int n);

// A CSV file (UTF-8, comma separated, double quotes around fields that need them) as rows of
// fields; the first row is the header. Throws ErrorInstalacion on a malformed file.
QList<QStringList> leerCsv(const QString &ruta);

} // namespace lumven::instalador
