/*
 * Resolves the data folder and the paths under it, reads and checks the settings file, and narrows
 * the permissions of the folder and the program's files in it. Each path function takes an
 * optional folder and, through carpetaO, falls back to carpetaDatos() when it is empty.
 * leerAjustes throws ErrorAjustes at the first problem. cargarAjustes copies into GralLumven only
 * after leerAjustes has returned, so a failed read leaves it unchanged. The permission checks call
 * POSIX stat, lstat, access and chmod on the encoded path.
 */
#include "model/Settings.h"

#include "model/ModuleState.h"
#include "model/Passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

namespace lumven::settings {

QString carpetaDatos() {
    // A LUMVEN_HOME of only spaces is ignored. A set one is cleaned but not trimmed, so for
    // example "/data//lumven/" becomes "/data/lumven".
    const QString home = qEnvironmentVariable("LUMVEN_HOME");
    if (!home.trimmed().isEmpty())
        return QDir::cleanPath(home);
    return QDir::cleanPath(QDir::homePath() + "/.local/share/lumven");
}

static QString carpetaO(const QString &carpeta) {
    // An empty argument means the default folder, so every path function below accepts QString()
    // for it.
    return carpeta.isEmpty() ? carpetaDatos() : carpeta;
}

QString rutaBaseDatos() {
    return rutaBaseDatos(QString());
}

QString rutaBaseDatos(const QString &carpeta) {
    return carpetaO(carpeta) + "/LUMVEN.MDB";
}

QString rutaIni(const QString &carpeta) {
    return carpetaO(carpeta) + "/lumven.ini";
}

QString rutaImagen(int n, const QString &carpeta) {
    // n is not range-checked: for example 3 gives "<folder>/imagenes/lumven3.jpg".
    return carpetaO(carpeta) + QString("/imagenes/lumven%1.jpg").arg(n);
}

Ajustes leerAjustes(const QString &ruta) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    // Only an existing folder is checked here; a missing one falls to the file test below, with
    // its own message. access needs both read and search rights, so a folder that can be listed
    // but not entered is refused too.
    if (QFileInfo(carpeta).isDir() && ::access(QFile::encodeName(carpeta).constData(), R_OK | X_OK) != 0)
        throw ErrorAjustes("Non se pode ler o cartafol de datos \"" + carpeta + "\".");
    const QFileInfo fi(ruta);
    if (!fi.isFile())
        throw ErrorAjustes("Non se atopa o ficheiro de configuración \"" + ruta + "\".");
    if (!fi.isReadable())
        throw ErrorAjustes("Non se pode ler o ficheiro de configuración \"" + ruta + "\".");
    // A file that is present but that QSettings cannot parse is refused, instead of being read as
    // empty.
    QSettings ini(ruta, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw ErrorAjustes("O ficheiro de configuración \"" + ruta + "\" non ten un formato válido.");
    ini.beginGroup(kGrupo);
    // Each key is read from the [LUMVEN] group and trimmed. A missing, empty or blank value throws
    // with the key's name.
    auto leer = [&](const char *clave) {
        const QVariant v = ini.value(clave);
        // A value with commas written by hand reads as a list: join it back.
        const QString s =
            (v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString()).trimmed();
        if (s.isEmpty())
            throw ErrorAjustes(
                QString("Falta o axuste \"%1\" na sección [%2] do ficheiro de configuración \"%3\".")
                    .arg(clave, kGrupo, ruta));
        return s;
    };
    Ajustes a;
    a.cuentaInvitado = leer(kCuentaInvitado);
    a.cuentaOrientador = leer(kCuentaOrientador);
    a.passwordCuestionarioOrientador = leer(kPasswordCuestionario);
    // Only the two account names are held to kMaxCuenta. The password hash has no length limit
    // here.
    for (const auto &[clave, valor] :
         {std::pair{kCuentaInvitado, a.cuentaInvitado}, std::pair{kCuentaOrientador, a.cuentaOrientador}})
        if (valor.size() > kMaxCuenta)
            throw ErrorAjustes(
                QString("O axuste \"%1\" do ficheiro de configuración \"%2\" ten máis de %3 caracteres.")
                    .arg(clave, ruta)
                    .arg(kMaxCuenta));
    // Any value that isHash rejects, a password in clear among them, stops the start, so an
    // Ajustes returned from here always holds a hash.
    if (!passwords::isHash(a.passwordCuestionarioOrientador))
        throw ErrorAjustes(
            QString("O axuste \"%1\" do ficheiro de configuración \"%2\" non é un contrasinal cifrado "
                    "(volva a instalar con lumven-install).")
                .arg(kPasswordCuestionario, ruta));
    return a;
}

void cargarAjustes(GralLumven &g, const QString &carpeta) {
    // Reads into a local first: if any check throws, g keeps its old values.
    const Ajustes a = leerAjustes(rutaIni(carpeta));
    g.gCuentaInvitado = a.cuentaInvitado;
    g.gCuentaOrientador = a.cuentaOrientador;
    g.gPasswordCuestionarioOrientador = a.passwordCuestionarioOrientador;
}

QString avisoCarpetaAberta(const QString &carpeta) {
    const QString c = carpetaO(carpeta);
    struct stat st {};
    // A folder that stat cannot reach gives no warning, the same as one closed to group and
    // others. The mask 077 keeps the group and other bits.
    if (::stat(QFile::encodeName(c).constData(), &st) != 0 || (st.st_mode & 077) == 0)
        return QString();
    // The mode shows as three zero-padded octal digits: for example 040755 & 0777 gives "755".
    return QString("Aviso: outros usuarios poden acceder ao cartafol de datos \"%1\" (permisos %2); "
                   "déixeo só para o seu propietario con \"chmod 700\".")
        .arg(c)
        .arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
}

namespace {

QString avisoFicheiroAberto(const QString &ruta, mode_t modo) {
    return QString("Aviso: outros usuarios poden acceder ao ficheiro \"%1\" (permisos %2); "
                   "déixeo só para o seu propietario con \"chmod 600\".")
        .arg(ruta)
        .arg(modo & 0777, 3, 8, QLatin1Char('0'));
}

// The engine's journal and write-ahead log beside a database file.
QStringList diarios(const QString &bd) {
    return {bd + "-journal", bd + "-wal"};
}

bool ordinario(const struct stat &st) {
    // A link count above one means the same file can also be reached under another name.
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

} // namespace

QString diarioNonOrdinario(const QString &bd) {
    // lstat does not follow links, so a symbolic link, even a dangling one, is seen as the link
    // itself. A path that does not exist is skipped.
    for (const QString &ruta : diarios(bd)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && !ordinario(st))
            return ruta;
    }
    return QString();
}

QString protexerCarpetaDatos(const QString &carpeta) {
    const QString c = carpetaO(carpeta);
    const QString bd = rutaBaseDatos(c);
    // A folder or database that the start refuses as not writable is left as its owner set it.
    const QByteArray nomeBd = QFile::encodeName(bd);
    // The folder needs write and search rights. The database counts only when it exists.
    if (::access(QFile::encodeName(c).constData(), W_OK | X_OK) != 0 ||
        (::access(nomeBd.constData(), F_OK) == 0 && ::access(nomeBd.constData(), W_OK) != 0))
        return QString();
    QStringList avisos;
    const QStringList diariosBd = diarios(bd);
    // Visits the folder, the database, the journal, the -wal, the -shm and lumven.ini in that
    // order. Each gets at most one warning line.
    for (const QString &ruta : QStringList{c, bd} + diariosBd + QStringList{bd + "-shm", rutaIni(c)}) {
        const QByteArray nome = QFile::encodeName(ruta);
        struct stat st {};
        // The folder may be reached through a link. A file reached through one, or with another
        // name elsewhere, is not changed: the change would reach a file that may not be ours.
        if (ruta == c ? ::stat(nome.constData(), &st) != 0 : ::lstat(nome.constData(), &st) != 0)
            continue;
        if (diariosBd.contains(ruta) && !ordinario(st))
            continue; // refused at the open, with its own box
        // A link or a multi-linked file is flagged before any link is followed. A folder's own
        // link count is ignored, since a directory's count grows with its subfolders.
        const bool ligado = S_ISLNK(st.st_mode) || (!S_ISDIR(st.st_mode) && st.st_nlink > 1);
        // A link is then followed, and st takes its target's mode for the warning. A dangling link
        // is skipped.
        if (S_ISLNK(st.st_mode) && ::stat(nome.constData(), &st) != 0)
            continue;
        // Nothing to do when group and others have no bits. Otherwise the chmod keeps mode &
        // 07700: for example 0644 becomes 0600 and 0755 becomes 0700.
        if ((st.st_mode & 077) == 0)
            continue;
        // Only the rights of group and others go: the owner keeps what they have, and no more.
        if (!ligado && st.st_uid == ::geteuid() && ::chmod(nome.constData(), st.st_mode & 07700) == 0)
            continue;
        // Reached for a linked file, one owned by another user, or a chmod that failed.
        avisos << (ruta == c ? avisoCarpetaAberta(c) : avisoFicheiroAberto(ruta, st.st_mode));
    }
    // One line for each path left open, joined with newlines; empty when none.
    return avisos.join('\n');
}

} // namespace lumven::settings
