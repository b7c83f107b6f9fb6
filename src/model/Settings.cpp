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
    const QString home = qEnvironmentVariable("LUMVEN_HOME");
    if (!home.trimmed().isEmpty())
        return QDir::cleanPath(home);
    return QDir::cleanPath(QDir::homePath() + "/.local/share/lumven");
}

static QString carpetaO(const QString &carpeta) {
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
    return carpetaO(carpeta) + QString("/imagenes/lumven%1.jpg").arg(n);
}

Ajustes leerAjustes(const QString &ruta) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (QFileInfo(carpeta).isDir() && ::access(QFile::encodeName(carpeta).constData(), R_OK | X_OK) != 0)
        throw ErrorAjustes("Non se pode ler o cartafol de datos \"" + carpeta + "\".");
    const QFileInfo fi(ruta);
    if (!fi.isFile())
        throw ErrorAjustes("Non se atopa o ficheiro de configuración \"" + ruta + "\".");
    if (!fi.isReadable())
        throw ErrorAjustes("Non se pode ler o ficheiro de configuración \"" + ruta + "\".");
    QSettings ini(ruta, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw ErrorAjustes("O ficheiro de configuración \"" + ruta + "\" non ten un formato válido.");
    ini.beginGroup(kGrupo);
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
    for (const auto &[clave, valor] :
         {std::pair{kCuentaInvitado, a.cuentaInvitado}, std::pair{kCuentaOrientador, a.cuentaOrientador}})
        if (valor.size() > kMaxCuenta)
            throw ErrorAjustes(
                QString("O axuste \"%1\" do ficheiro de configuración \"%2\" ten máis de %3 caracteres.")
                    .arg(clave, ruta)
                    .arg(kMaxCuenta));
    if (!passwords::isHash(a.passwordCuestionarioOrientador))
        throw ErrorAjustes(
            QString("O axuste \"%1\" do ficheiro de configuración \"%2\" non é un contrasinal cifrado "
                    "(volva a instalar con lumven-install).")
                .arg(kPasswordCuestionario, ruta));
    return a;
}

void cargarAjustes(GralLumven &g, const QString &carpeta) {
    const Ajustes a = leerAjustes(rutaIni(carpeta));
    g.gCuentaInvitado = a.cuentaInvitado;
    g.gCuentaOrientador = a.cuentaOrientador;
    g.gPasswordCuestionarioOrientador = a.passwordCuestionarioOrientador;
}

QString avisoCarpetaAberta(const QString &carpeta) {
    const QString c = carpetaO(carpeta);
    struct stat st {};
    if (::stat(QFile::encodeName(c).constData(), &st) != 0 || (st.st_mode & 077) == 0)
        return QString();
    return QString("Aviso: outros usuarios poden acceder ao cartafol de datos \"%1\" (permisos %2); "
                   "déixeo só para o seu propietario con \"chmod 700\".")
        .arg(c)
        .arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
}

QString protexerCarpetaDatos(const QString &carpeta) {
    const QString c = carpetaO(carpeta);
    const QString bd = rutaBaseDatos(c);
    struct Propio {
        QString ruta;
        mode_t modo;
    };
    const Propio propios[] = {{c, 0700},           {bd, 0600},          {bd + "-journal", 0600},
                              {bd + "-wal", 0600}, {bd + "-shm", 0600}, {rutaIni(c), 0600}};
    QStringList avisos;
    for (const Propio &p : propios) {
        const QByteArray nome = QFile::encodeName(p.ruta);
        struct stat st {};
        // The folder may be reached through a link; a file is never changed through one.
        const int r = p.ruta == c ? ::stat(nome.constData(), &st) : ::lstat(nome.constData(), &st);
        if (r != 0 || S_ISLNK(st.st_mode) || (st.st_mode & 077) == 0)
            continue;
        if (st.st_uid == ::geteuid() && ::chmod(nome.constData(), p.modo) == 0)
            continue;
        avisos << (p.ruta == c
                       ? avisoCarpetaAberta(c)
                       : QString("Aviso: outros usuarios poden acceder ao ficheiro \"%1\" (permisos %2); "
                                 "déixeo só para o seu propietario con \"chmod 600\".")
                             .arg(p.ruta)
                             .arg(st.st_mode & 0777, 3, 8, QLatin1Char('0')));
    }
    return avisos.join('\n');
}

} // namespace lumven::settings
