/*
 * Builds a new data folder in a fixed order: check the options and that every source file exists,
 * create the folder if needed with owner-only mode, write the database, the settings file and the
 * pictures under hidden temporary names inside it, then move them into place with the database
 * first. Temporales, living through the whole of instalar, removes the temporary files on every
 * exit and the folder this run created unless the last step marks it finished. leerCsv feeds
 * cargarCsv, which loads the schools and catalogue tables. dibujarImagen draws the frames that
 * escribirImagenes saves.
 */
#include "install/Instalador.h"

#include "db/Database.h"
#include "model/Esquema.h"
#include "model/Passwords.h"
#include "model/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lumven::instalador {

namespace fs = std::filesystem;

namespace {

// Raises ErrorInstalacion with the message; [[noreturn]] lets callers put it on branches that
// would otherwise need a value or a return.
[[noreturn]] void fallo(const QString &mensaje) {
    throw ErrorInstalacion(mensaje);
}

// Checks run in this order and the first failure throws: blank after trimming, longer than maximo
// (counted in UTF-16 units by size()), leading or trailing whitespace, then any control character.
// " ab" with maximo 7 passes the length check and fails the blanks check.
void comprobarTexto(const QString &nombre, const QString &valor, int maximo) {
    if (valor.trimmed().isEmpty())
        fallo(QString("%1 must not be empty.").arg(nombre));
    if (valor.size() > maximo)
        fallo(QString("%1 must have at most %2 characters (it has %3).")
                  .arg(nombre)
                  .arg(maximo)
                  .arg(valor.size()));
    if (valor != valor.trimmed())
        fallo(QString("%1 must not begin or end with blanks.").arg(nombre));
    for (const QChar c : valor)
        if (c.category() == QChar::Other_Control)
            fallo(QString("%1 must not hold control characters.").arg(nombre));
}

// Reads the whole file and decodes it as UTF-8; a file that cannot be opened throws naming the
// path and Qt's error text.
QString leerTexto(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        fallo(QString("Cannot read %1: %2.").arg(ruta, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

// The temporary files always go; the data folder, when this installation created it, goes
// unless the installation was finished.
struct Temporales {
    // Files removed one by one; a name that was never created only sets the error code.
    QStringList ficheros;
    // Folders removed with everything in them.
    QStringList carpetas;
    // The topmost folder this run created, not necessarily the data folder itself.
    QString carpetaCreada;
    // Set only as the last step of instalar.
    bool terminado = false;
    // The error_code overloads keep the destructor from throwing, which during unwinding from
    // fallo would end the program.
    ~Temporales() {
        std::error_code ec;
        for (const QString &f : ficheros)
            fs::remove(f.toStdString(), ec);
        for (const QString &d : carpetas)
            fs::remove_all(d.toStdString(), ec);
        if (!terminado && !carpetaCreada.isEmpty())
            fs::remove_all(carpetaCreada.toStdString(), ec);
    }
};

// A hidden name in the target folder with a random 64-bit hex suffix, e.g.
// ".lumven.ini.<hex>.tmp", so it cannot collide with the final names; being in the same folder
// lets link() and rename() move it without crossing file systems.
QString nombreTemporal(const QString &carpeta, const QString &base) {
    return QString("%1/.%2.%3.tmp").arg(carpeta, base).arg(QRandomGenerator::global()->generate64(), 0, 16);
}

// Loads one CSV file into a table: the header names the columns (they must be columns of the
// table), every row gives all of them; whole-number columns must hold whole numbers.
void cargarCsv(db::Database &bd, const QString &tabla, const QString &ruta) {
    const QList<QStringList> filas = leerCsv(ruta);
    if (filas.isEmpty())
        fallo(QString("%1 is empty: it needs a header line.").arg(ruta));
    const db::TableInfo &info = bd.tableInfo(tabla);
    QStringList columnas;
    // Header names match case-insensitively after trimming and are stored in the table's own
    // spelling; an unknown one throws listing the expected columns.
    for (const QString &h : filas.first()) {
        QString encontrada;
        for (const QString &c : info.columns)
            if (c.compare(h.trimmed(), Qt::CaseInsensitive) == 0)
                encontrada = c;
        if (encontrada.isEmpty())
            fallo(QString("%1: \"%2\" is not a column of %3 (expected: %4).")
                      .arg(ruta, h, tabla, info.columns.join(",")));
        columnas << encontrada;
    }
    QStringList marcas(columnas.size(), "?");
    QStringList citadas;
    for (const QString &c : columnas)
        citadas << '"' + c + '"';
    // One parameterised INSERT reused for every row: header "cencod,cennom" for CENTROS gives
    // INSERT INTO "CENTROS" ("CENCOD", "CENNOM") VALUES (?, ?).
    const QString sql =
        "INSERT INTO \"" + info.name + "\" (" + citadas.join(", ") + ") VALUES (" + marcas.join(", ") + ")";
    // Row 0 is the header. The reported line is i + 1, a count of rows, so it drifts from the
    // physical line once a quoted field spans lines.
    for (int i = 1; i < filas.size(); ++i) {
        const QStringList &f = filas[i];
        // leerCsv turns an empty line into one empty field; without this it would fail the
        // field-count check.
        if (f.size() == 1 && f.first().trimmed().isEmpty())
            continue; // a blank line
        if (f.size() != columnas.size())
            fallo(QString("%1, line %2: %3 fields where %4 were expected.")
                      .arg(ruta)
                      .arg(i + 1)
                      .arg(f.size())
                      .arg(columnas.size()));
        QVariantList valores;
        for (int k = 0; k < f.size(); ++k) {
            // Text columns keep the trimmed value, even when empty; every other column must parse
            // with toInt, so "" or "3.5" is refused.
            const QString v = f[k].trimmed();
            if (info.textCols.contains(columnas[k])) {
                valores << v;
            } else {
                bool ok = false;
                const int n = v.toInt(&ok);
                if (!ok)
                    fallo(QString("%1, line %2: %3 must be a whole number, not \"%4\".")
                              .arg(ruta)
                              .arg(i + 1)
                              .arg(columnas[k], v));
                valores << n;
            }
        }
        try {
            bd.exec(sql, valores);
        } catch (const db::DbError &e) {
            // A duplicate key is reported with its CSV line; any other database error goes on to
            // instalar, which wraps it.
            if (e.number == db::kErrDuplicateKey)
                fallo(QString("%1, line %2: the key of this row is already on an earlier line.")
                          .arg(ruta)
                          .arg(i + 1));
            throw;
        }
    }
}

// Runs after CENTROS is loaded and inside the same transaction, so a school code outside 1 to 8
// characters or a nameless school ends the whole database write.
void comprobarCentros(db::Database &bd, const QString &ruta) {
    db::Selection s(bd, "SELECT CENCOD, CENNOM FROM CENTROS");
    while (s.next()) {
        const QString cod = s.text("CENCOD");
        if (cod.isEmpty() || cod.size() > 8)
            fallo(QString("%1: the school code \"%2\" must have 1 to 8 characters.").arg(ruta, cod));
        if (s.text("CENNOM").isEmpty())
            fallo(QString("%1: the school %2 has no name.").arg(ruta, cod));
    }
}

void escribirBaseDatos(const Opciones &o, const QString &fuentes, const QString &centros,
                       const QString &ruta) {
    // The schema is read before the file is created, so an unreadable schema.sql creates no
    // database.
    const QString esquema = leerTexto(fuentes + "/schema.sql");
    db::Database bd;
    bd.createNew(ruta);
    db::enTransaccion(bd, [&] {
        bd.execScript(esquema);
        esquema::actualizarEsquema(bd);
        // The account name is stored upper-cased and the password only as its hash.
        bd.exec("INSERT INTO PASSWORD (USUARIO, PASSWORD) VALUES (?, ?)",
                {o.admin.toUpper(), passwords::hashPassword(o.adminPassword)});
        cargarCsv(bd, "CENTROS", centros);
        comprobarCentros(bd, centros);
        cargarCsv(bd, "RESUL_AREAS", fuentes + "/resul_areas.csv");
        cargarCsv(bd, "RESUL_FAMILIAS", fuentes + "/resul_familias.csv");
        cargarCsv(bd, "RESUL_GRUPOS", fuentes + "/resul_grupos.csv");
        cargarCsv(bd, "RESUL_ELEMENTOS", fuentes + "/resul_elementos.csv");
    });
    bd.close();
}

void escribirIni(const Opciones &o, const QString &ruta) {
    {
        QFile f(ruta);
        // NewOnly refuses an existing file; permissions are narrowed before QSettings writes any
        // hashed password into it.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            fallo(QString("Cannot write %1: %2.").arg(ruta, f.errorString()));
        if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            fallo(QString("Cannot make %1 readable by its owner only.").arg(ruta));
    }
    QSettings ini(ruta, QSettings::IniFormat);
    ini.beginGroup(settings::kGrupo);
    ini.setValue(settings::kCuentaInvitado, o.invitado);
    ini.setValue(settings::kCuentaOrientador, o.admin);
    ini.setValue(settings::kPasswordCuestionario, passwords::hashPassword(o.passwordCuestionario));
    ini.endGroup();
    ini.sync();
    // Status is only meaningful after sync(), which forces the write.
    if (ini.status() != QSettings::NoError)
        fallo(QString("Cannot write %1.").arg(ruta));
    // QSettings may replace the file: make sure the mode is still the owner's alone.
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void escribirImagenes(const QString &carpeta) {
    // Frames 1 to kImagenes as lumven<n>.jpg at quality 92; instalar relies on this naming when it
    // moves the pictures one by one.
    for (int n = 1; n <= settings::kImagenes; ++n) {
        const QString ruta = QString("%1/lumven%2.jpg").arg(carpeta).arg(n);
        if (!dibujarImagen(n).save(ruta, "JPG", 92))
            fallo(QString("Cannot write the picture %1.").arg(ruta));
    }
}

} // namespace

QString fuentesPorDefecto() {
#ifdef LUMVEN_DATA_DIR
    // The build's LUMVEN_DATA_DIR when defined; otherwise "data", relative to the working
    // directory.
    return QStringLiteral(LUMVEN_DATA_DIR);
#else
    return QStringLiteral("data");
#endif
}

void validar(const Opciones &o) {
    if (o.carpetaDatos.trimmed().isEmpty())
        fallo("The data folder (--data-dir) must not be empty.");
    comprobarTexto("The administrator's account name (--admin)", o.admin, kMaxCuenta);
    comprobarTexto("The administrator's password (first line of standard input)", o.adminPassword,
                   kMaxCuenta);
    comprobarTexto("The guest account name (--guest)", o.invitado, kMaxCuenta);
    comprobarTexto("The questionnaire password (second line of standard input)", o.passwordCuestionario,
                   kMaxPasswordCuestionario);
    // Compared upper-cased, as the administrator's name is stored, so "Admin" and "ADMIN" clash.
    if (o.admin.toUpper() == o.invitado.toUpper())
        fallo("The administrator's and the guest's account names must differ.");
}

void instalar(const Opciones &o) {
    validar(o);
    const QString fuentes = o.fuentes.isEmpty() ? fuentesPorDefecto() : o.fuentes;
    const QString centros = o.centros.isEmpty() ? fuentes + "/centros.csv" : o.centros;
    // Every source file is checked before anything is written to disk.
    for (const QString &f :
         {fuentes + "/schema.sql", centros, fuentes + "/resul_areas.csv", fuentes + "/resul_familias.csv",
          fuentes + "/resul_grupos.csv", fuentes + "/resul_elementos.csv"})
        if (!QFileInfo(f).isFile())
            fallo(QString("Cannot find %1.").arg(f));

    // One absolute, cleaned spelling of the folder, used for the database path and the walk up its
    // parents.
    const QString carpeta = QDir::cleanPath(QDir(o.carpetaDatos).absolutePath());
    const QString rutaBD = settings::rutaBaseDatos(carpeta);
    // Refused up front; link() later refuses again if the file appears in the meantime.
    if (QFileInfo::exists(rutaBD))
        fallo(QString("%1 already exists: it is not overwritten. Move it away first to install anew.")
                  .arg(rutaBD));

    Temporales tmp;
    if (!QFileInfo(carpeta).isDir()) {
        // The first folder that does not exist yet goes if the installation fails.
        QString primera = carpeta;
        // Climbs to the highest missing ancestor: asking for /srv/a/b when only /srv exists leaves
        // primera as /srv/a, so a failure removes /srv/a and not just b.
        while (!QFileInfo(QFileInfo(primera).absolutePath()).exists())
            primera = QFileInfo(primera).absolutePath();
        if (!QDir().mkpath(carpeta))
            fallo(QString("Cannot create the folder %1.").arg(carpeta));
        // Recorded only after mkpath succeeded; chmod narrows the data folder itself, not the
        // parents mkpath made.
        tmp.carpetaCreada = primera;
        // It holds students' data: its owner's alone.
        if (::chmod(carpeta.toLocal8Bit().constData(), 0700) != 0)
            fallo(QString("Cannot make the folder %1 its owner's alone.").arg(carpeta));
    }

    const QString bdTmp = nombreTemporal(carpeta, "LUMVEN.MDB");
    // The journal name is listed too, so a journal SQLite leaves beside the temporary database is
    // removed as well.
    tmp.ficheros << bdTmp << bdTmp + "-journal";
    try {
        escribirBaseDatos(o, fuentes, centros, bdTmp);
    } catch (const db::DbError &e) {
        // DbError becomes ErrorInstalacion, keeping the database's description and number.
        fallo(QString("Cannot write the database: %1 (%2).").arg(e.description).arg(e.number));
    }

    const QString iniTmp = nombreTemporal(carpeta, "lumven.ini");
    tmp.ficheros << iniTmp;
    escribirIni(o, iniTmp);

    const QString imgTmp = nombreTemporal(carpeta, "imagenes");
    tmp.carpetas << imgTmp;
    if (!QDir().mkpath(imgTmp))
        fallo(QString("Cannot create the folder %1.").arg(imgTmp));
    escribirImagenes(imgTmp);

    // Into place: the database first, with link(), which never replaces an existing file.
    if (::link(bdTmp.toLocal8Bit().constData(), rutaBD.toLocal8Bit().constData()) != 0) {
        // errno is saved at once, before the calls that build the message can change it.
        const int err = errno;
        fallo(QString("Cannot create %1: %2.").arg(rutaBD, QString::fromLocal8Bit(std::strerror(err))));
    }
    // After link() the temporary database name still exists and Temporales removes it. rename()
    // replaces an existing settings file; with an existing imagenes folder each picture replaces
    // its namesake and the emptied temporary folder is removed by Temporales.
    try {
        fs::rename(iniTmp.toStdString(), settings::rutaIni(carpeta).toStdString());
        const QString imagenes = carpeta + "/imagenes";
        if (!QFileInfo(imagenes).isDir()) {
            fs::rename(imgTmp.toStdString(), imagenes.toStdString());
        } else {
            for (int n = 1; n <= settings::kImagenes; ++n)
                fs::rename(QString("%1/lumven%2.jpg").arg(imgTmp).arg(n).toStdString(),
                           settings::rutaImagen(n, carpeta).toStdString());
        }
    } catch (const fs::filesystem_error &e) {
        std::error_code ec;
        // Removing the linked database leaves no database file behind, so a later run is not
        // refused by the existence check.
        fs::remove(rutaBD.toStdString(), ec);
        fallo(QString("Cannot finish the installation in %1: %2.")
                  .arg(carpeta, QString::fromLocal8Bit(e.what())));
    }
    // From here the created folder survives; the temporary files still go.
    tmp.terminado = true;
}

// A small state machine: entreComillas means inside quotes; citado means the field was quoted and
// closed, so only whitespace may follow. Inside quotes "" gives one quote and newlines are kept. A
// quote may open a field only while the field so far is whitespace, which it discards. a,"b
// ""c""",d gives a | b "c" | d.
QList<QStringList> leerCsv(const QString &ruta) {
    QString texto = leerTexto(ruta);
    // A leading byte-order mark would otherwise become part of the first header name.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    QList<QStringList> filas;
    QStringList fila;
    QString campo;
    bool entreComillas = false, citado = false;
    int linea = 1;
    auto cerrarCampo = [&] {
        fila << campo;
        campo.clear();
        citado = false;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreComillas) {
            if (c == '"') {
                if (i + 1 < texto.size() && texto[i + 1] == '"') {
                    campo += '"';
                    ++i;
                } else {
                    entreComillas = false;
                }
            } else {
                if (c == '\n')
                    ++linea;
                campo += c;
            }
            continue;
        }
        if (c == '"') {
            if (!campo.trimmed().isEmpty() || citado)
                fallo(QString("%1, line %2: a quote inside an unquoted field.").arg(ruta).arg(linea));
            campo.clear();
            entreComillas = citado = true;
        } else if (c == ',') {
            cerrarCampo();
        } else if (c == '\n' || c == '\r') {
            // CR, LF and CRLF each end one row.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
            cerrarCampo();
            filas << fila;
            fila.clear();
            ++linea;
        } else {
            if (citado && !c.isSpace())
                fallo(QString("%1, line %2: text after a closing quote.").arg(ruta).arg(linea));
            campo += c;
        }
    }
    if (entreComillas)
        fallo(QString("%1: a quote is never closed.").arg(ruta));
    // A last line without a newline still counts; a trailing newline adds no empty row, and an
    // empty file gives no rows.
    if (!campo.isEmpty() || !fila.isEmpty()) {
        cerrarCampo();
        filas << fila;
    }
    return filas;
}

// For n from 1 to 16, letrasCompletas = min(6, n / 2) letters are drawn solid; odd n up to 11 adds
// the next letter translucent 38 pixels higher. n = 5 shows "LU" and a ghostly "M"; n = 12 shows
// all six.
QImage dibujarImagen(int n) {
    static const QString nombre = "LUMVEN";
    QImage img(kAnchoImagen, kAltoImagen, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient fondo(0, 0, 0, kAltoImagen);
    fondo.setColorAt(0, QColor(255, 255, 255));
    fondo.setColorAt(1, QColor(206, 220, 242));
    p.fillRect(img.rect(), fondo);

    const QColor azul(0, 0, 128);
    QFont letra("Liberation Sans");
    letra.setPixelSize(76);
    letra.setBold(true);
    p.setFont(letra);
    const QFontMetrics fm(letra);
    const int anchoTotal = fm.horizontalAdvance(nombre);
    // Centres the whole word; each letter then advances by its own width from there.
    const int x0 = (kAnchoImagen - anchoTotal) / 2;
    const int base = 225;

    // Frames 1-12: the letters drop into place, two frames each.
    // Frames 13-16: a line grows under the name and the subtitle comes in.
    const int letrasCompletas = std::min(6, n / 2);
    const bool mitad = n <= 12 && n % 2 == 1;
    int x = x0;
    for (int i = 0; i < nombre.size(); ++i) {
        const QString l = nombre.mid(i, 1);
        const int ancho = fm.horizontalAdvance(l);
        if (i < letrasCompletas) {
            p.setPen(azul);
            p.drawText(x, base, l);
        } else if (i == letrasCompletas && mitad) {
            QColor c = azul;
            c.setAlpha(110);
            p.setPen(c);
            p.drawText(x, base - 38, l);
        }
        x += ancho;
    }

    if (n > 12) {
        // n = 14 gives 0.5: a line half the name's width and the subtitle at half opacity; n = 16
        // reaches full width and opacity.
        const double avance = (n - 12) / 4.0;
        const int ancho = int(anchoTotal * avance);
        p.fillRect(QRect((kAnchoImagen - ancho) / 2, base + 18, ancho, 5), QColor(200, 120, 0));
        QFont sub("DejaVu Sans");
        sub.setPixelSize(17);
        p.setFont(sub);
        QColor c(40, 40, 90);
        c.setAlphaF(std::min(1.0, avance));
        p.setPen(c);
        p.drawText(QRect(0, base + 42, kAnchoImagen, 60), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   "Sistema de asesoramento para a\nOrientación Profesional");
    }

    // A compass rose that turns as the name is written.
    p.save();
    p.translate(kAnchoImagen / 2.0, 85);
    // 22.5 degrees per frame, so frame 16 has turned 360 degrees; the second needle is drawn 90
    // degrees from the first.
    p.rotate(n * 22.5);
    QPainterPath aguja;
    aguja.moveTo(0, -34);
    aguja.lineTo(8, 0);
    aguja.lineTo(0, 34);
    aguja.lineTo(-8, 0);
    aguja.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 0));
    p.drawPath(aguja);
    p.rotate(90);
    p.setBrush(azul);
    p.drawPath(aguja);
    p.restore();

    p.setPen(QPen(azul, 2));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn last so it stays above the gradient and the text.
    p.drawRect(img.rect().adjusted(1, 1, -2, -2));
    return img;
}

} // namespace lumven::instalador
