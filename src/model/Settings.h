#pragma once
// Where the data live and the installation settings read at start-up.
//   data folder:       $LUMVEN_HOME, else ~/.local/share/lumven
//   database file:     <data>/LUMVEN.MDB
//   splash pictures:   <data>/imagenes/lumven1.jpg .. lumven16.jpg
//   settings:          <data>/lumven.ini, group [LUMVEN]:
//                        CuentaInvitado, CuentaOrientador, PasswordCuestionarioOrientador
//                        (the last one an Argon2id hash, never the password itself)

#include <QString>
#include <stdexcept>

namespace lumven {
struct GralLumven;
}

namespace lumven::settings {

inline constexpr const char *kGrupo = "LUMVEN";
inline constexpr const char *kCuentaInvitado = "CuentaInvitado";
inline constexpr const char *kCuentaOrientador = "CuentaOrientador";
inline constexpr const char *kPasswordCuestionario = "PasswordCuestionarioOrientador";
inline constexpr int kImagenes = 16;
inline constexpr int kMaxCuenta = 7; // the login's boxes take 7 characters

QString carpetaDatos();
QString rutaBaseDatos(); // in the data folder given, or the current one when empty
QString rutaBaseDatos(const QString &carpeta);
QString rutaIni(const QString &carpeta = QString());
QString rutaImagen(int n, const QString &carpeta = QString());

struct Ajustes {
    QString cuentaInvitado;
    QString cuentaOrientador;
    QString passwordCuestionarioOrientador; // Argon2id hash
};

// A missing or unreadable file, or a setting missing, empty or malformed: the message says
// which file and which setting.
class ErrorAjustes : public std::runtime_error {
  public:
    explicit ErrorAjustes(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString &mensaje() const { return mensaje_; }

  private:
    QString mensaje_;
};

// A data folder that cannot be entered or read, or a settings file missing, unreadable or with
// a setting missing, empty or malformed: ErrorAjustes.
Ajustes leerAjustes(const QString &rutaIni);
// Reads <data>/lumven.ini into the three settings of g. Throws ErrorAjustes; g is changed
// only when every setting is sound.
void cargarAjustes(GralLumven &g, const QString &carpeta = QString());

// The one-line warning for a data folder that other users may enter, read or write (it holds
// students' data); empty when only its owner may.
QString avisoCarpetaAberta(const QString &carpeta = QString());

// Leaves the data folder and the program's own files in it (the database, its journal, its -wal and
// -shm, lumven.ini) to their owner alone where they belong to the user and others may reach them:
// the rights of group and others go, the owner's stay as they are. A folder or database the user
// cannot write is left as it is (the start refuses it). A file reached through a symbolic link or
// with more than one hard link is not changed. A journal or write-ahead log that is not an ordinary
// file (diarioNonOrdinario) is neither changed nor warned about: the start refuses it. Returns the
// warning, a line for each that stays open to others; empty when none does.
QString protexerCarpetaDatos(const QString &carpeta = QString());

// The journal or write-ahead log beside the database file `bd` that exists and is not an ordinary
// file of one name (a symbolic link, dangling or not, a file with another hard link, a folder, a
// FIFO, a device): the engine would read and write the database's pages through it. Its path;
// empty when there is none.
QString diarioNonOrdinario(const QString &bd);

} // namespace lumven::settings
