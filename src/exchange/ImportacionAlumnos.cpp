#include "exchange/ImportacionAlumnos.h"

#include "exchange/TextoSistema.h"
#include "exchange/ValoresFora.h"
#include "model/TextoLimpo.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumven::exchange {

namespace {

constexpr qint64 kBytesPorPaso = 64 * 1024; // the list is read, and its lines cut, this much at a time
constexpr int kErrEnUso = 3045;             // another program writes the list

// Why the system would not open or read the list, in the program's words.
QString causa(int erro) {
    switch (erro) {
    case EACCES:
    case EPERM:
        return QStringLiteral("no tiene permiso para leerlo");
    case EIO:
        return QStringLiteral("el disco no se puede leer");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados archivos abiertos");
    case ENOMEM:
        return QStringLiteral("no queda memoria");
    default:
        return QStringLiteral("el sistema no lo permite (error %1)").arg(erro);
    }
}

// Which file the list is, its size and the time it was last written: another program's write to
// it, or another file put in its place, changes it.
using Selo = std::array<qint64, 5>;
Selo selo(const struct stat &st) {
    return {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec)};
}

// The list that could not be read, and why (`erro`, the system's).
db::DbError erroLectura(const QString &ruta, int erro) {
    return db::DbError(db::kErrOpen,
                       QStringLiteral("No se puede leer el archivo '%1': %2.").arg(ruta, causa(erro)));
}

// The list open for reading, as a descriptor, and what the system tells of it. Opened without
// waiting, so that a pipe with no writer cannot hold the reader, and refused unless it is an
// ordinary file: a pipe or a device could give bytes for ever.
int abrirLista(const QString &ruta, struct stat &st) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int erro = errno;
    if (fd < 0 && (erro == ENOENT || erro == ENOTDIR)) // gone since it was chosen
        throw db::DbError(db::kErrNoFile, QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));
    if (fd < 0)
        throw db::DbError(db::kErrOpen,
                          QStringLiteral("No se puede abrir el archivo '%1': %2.").arg(ruta, causa(erro)));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw db::DbError(
            db::kErrOpen,
            QStringLiteral("No se puede abrir el archivo '%1': no es un archivo ordinario.").arg(ruta));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A list found faulty the second time it is read.
struct ListaCambiada {};

// A store that failed, as the box tells it: a failure of the data file (a full disk, another
// program's lock...) is the data folder's, and `alumno` is named only when the table refused that
// student's values.
ErroImportacion erroGardado(db::Database &db, const db::DbError &e, const TDatosAlumno *alumno) {
    if (const QString falla = db::fallaNaCarpeta(e, QFileInfo(db.path()).absolutePath()); !falla.isEmpty())
        return {db::DbError(e.number, falla), {}};
    // An extended code carries its primary one in its low byte; no number of the program's own
    // ends in these.
    const int primario = e.number & 0xff;
    const bool valores = e.number == db::kErrDuplicateKey || e.number == db::kErrBadDate ||
                         primario == SQLITE_CONSTRAINT || primario == SQLITE_TOOBIG ||
                         primario == SQLITE_MISMATCH;
    if (valores && alumno)
        return {e, *alumno};
    return {e, {}};
}

} // namespace

void Quitar_Comas(QString &cadena) {
    if (cadena.size() >= 2 && cadena.startsWith(QLatin1Char('"')) && cadena.endsWith(QLatin1Char('"')))
        cadena = cadena.mid(1, cadena.size() - 2);
}

LinaKavi analizarLinaKavi(const QString &linaLida) {
    LinaKavi r;
    const QString lina = sinControles(linaLida);
    QStringList campos;
    qsizetype inicio = 0;
    for (int i = 0; i < 6; ++i) {
        const qsizetype coma = lina.indexOf(QLatin1Char(','), inicio);
        if (coma < 0) {
            r.falta = QStringLiteral("ten menos de seis comas");
            return r;
        }
        campos << lina.mid(inicio, coma - inicio);
        inicio = coma + 1;
    }
    campos << lina.mid(inicio); // the school code: the rest of the line, commas included
    for (QString &c : campos)
        Quitar_Comas(c);

    TDatosAlumno &a = r.alumno;
    a.Codigo = campos[0];
    a.Apel1 = campos[1];
    a.Apel2 = campos[2];
    a.Nombre = campos[3];
    a.Dni = campos[5];
    a.CenCod = campos[6].trimmed();
    const QString fecha = campos[4].trimmed();
    if (a.Codigo.trimmed().isEmpty()) {
        r.falta = QStringLiteral("o código do alumno está baleiro");
        return r;
    }
    r.falta = faltaAlumno(a);
    if (!r.falta.isEmpty())
        return r;
    if (!fecha.isEmpty()) {
        const auto iso = db::fechaAIso(fecha);
        if (!iso) {
            r.falta = QStringLiteral("a data de nacemento \"%1\" non é unha data dd/mm/aaaa").arg(fecha);
            return r;
        }
        a.FechaNac = db::fechaDesdeIso(*iso);
    }
    return r;
}

namespace {

// The reading of lerListaKavi; `aoAbrir` and `aoRematar`, when given, take the list's seal as it
// was opened and as it is once read.
ListaKavi ler(const QString &ruta, Avance *avance, Selo *aoAbrir, Selo *aoRematar,
              const std::function<void(const TDatosAlumno &)> &alumno) {
    struct stat st {};
    const int fd = abrirLista(ruta, st);
    const auto pechar = qScopeGuard([fd] { ::close(fd); });
    if (aoAbrir)
        *aoAbrir = selo(st);
    const int pasos = int(std::max<qint64>(1, (st.st_size + kBytesPorPaso - 1) / kBytesPorPaso));
    ListaKavi lista;
    qint64 numero = 0; // the lines as the file counts them
    // A faulty line is named while the box can show it, and counted after.
    auto falta = [&](qint64 lina, const QString &que) {
        if (lista.faltas.size() < kMaxFaltasKavi)
            lista.faltas << QStringLiteral("Liña %1: %2.").arg(lina).arg(que);
        else
            ++lista.maisFaltas;
    };
    files::LinasTexto texto(kMaxBytesLinaKavi);
    auto cortar = [&](const QStringList &linas) {
        const QList<qsizetype> &naoUtf8 = texto.naoUtf8();
        for (qsizetype i = 0, mala = 0; i < linas.size(); ++i) {
            const QString &lina = linas[i];
            ++numero;
            if (mala < naoUtf8.size() && naoUtf8[mala] == i) {
                ++mala;
                falta(numero, QStringLiteral("non é texto UTF-8 válido"));
                continue;
            }
            if (lina.trimmed().isEmpty())
                continue;
            const LinaKavi l = analizarLinaKavi(lina);
            if (!l.falta.isEmpty()) {
                falta(numero, l.falta);
            } else if (lista.correcta()) {
                ++lista.alumnos;
                if (alumno)
                    alumno(l.alumno);
            }
        }
    };
    if (avance)
        avance->paso(0, pasos);
    QByteArray bytes(kBytesPorPaso, Qt::Uninitialized);
    for (int feito = 1;; ++feito) {
        qsizetype lidos = 0;
        while (lidos < kBytesPorPaso) {
            const ssize_t n = ::read(fd, bytes.data() + lidos, size_t(kBytesPorPaso - lidos));
            const int erro = errno;
            if (n < 0 && erro == EINTR)
                continue;
            if (n < 0)
                throw erroLectura(ruta, erro);
            if (n == 0)
                break;
            lidos += n;
        }
        if (lidos == 0)
            break;
        cortar(texto.engadir(QByteArrayView(bytes).first(lidos)));
        if (texto.longa())
            break;
        if (avance)
            avance->paso(std::min(feito, pasos), pasos);
    }
    cortar(texto.rematar());
    if (texto.longa())
        falta(numero + 1, QStringLiteral("ten máis de %1 bytes").arg(kMaxBytesLinaKavi));
    if (!lista.correcta())
        lista.alumnos = 0;
    if (aoRematar) {
        if (::fstat(fd, &st) != 0)
            throw erroLectura(ruta, errno);
        *aoRematar = selo(st);
    }
    return lista;
}

} // namespace

ListaKavi lerListaKavi(const QString &ruta, Avance *avance,
                       const std::function<void(const TDatosAlumno &)> &alumno) {
    return ler(ruta, avance, nullptr, nullptr, alumno);
}

ListaKavi importarListaKavi(db::Database &db, const QString &ruta, Avance *avance) {
    // One bar: the first half while the list is checked, the second while it is read again and
    // stored. A wrong list is never stored, whatever lines it has.
    std::optional<Tramo> comprobacion, gardado;
    if (avance) {
        comprobacion.emplace(*avance, 0, 1, 2);
        gardado.emplace(*avance, 1, 2, 2);
    }
    Selo comprobada{}, gardada{};
    const ListaKavi vista = ler(ruta, avance ? &*comprobacion : nullptr, &comprobada, nullptr, {});
    if (!vista.correcta())
        return vista;

    ListaKavi lista;
    bool lida = false;
    try {
        db::enTransaccion(db, [&] {
            db::Preparada p(
                db, QStringLiteral(
                        "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, "
                        "CURSO, GRUPO, MODALIDAD, OPCION) VALUES (?, ?, ?, ?, ?, ?, ?, '', '', '', '') "
                        "ON CONFLICT (CODIGO) DO UPDATE SET DNI = excluded.DNI, APEL1 = excluded.APEL1, "
                        "APEL2 = excluded.APEL2, NOMBRE = excluded.NOMBRE, FECHA_NAC = "
                        "excluded.FECHA_NAC, CENCOD = excluded.CENCOD, CURSO = excluded.CURSO, "
                        "GRUPO = excluded.GRUPO, MODALIDAD = excluded.MODALIDAD, "
                        "OPCION = excluded.OPCION"));
            sqlite3_stmt *st = p.st();
            // Each text bound in place, as UTF-16; a null text binds as "". A failed bind stops
            // the import, never storing the value bound before it.
            auto texto = [st](int n, const QString &t) {
                static const char16_t baleiro[] = u"";
                const void *datos = t.isNull() ? static_cast<const void *>(baleiro) : t.utf16();
                if (sqlite3_bind_text16(st, n, datos, int(t.size() * 2), SQLITE_TRANSIENT) != SQLITE_OK) {
                    sqlite3 *h = sqlite3_db_handle(st);
                    throw db::DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
                }
            };
            lista = ler(ruta, avance ? &*gardado : nullptr, nullptr, &gardada, [&](const TDatosAlumno &a) {
                try {
                    p.reset();
                    texto(1, a.Dni);
                    texto(2, a.Codigo);
                    texto(3, a.Apel1);
                    texto(4, a.Apel2);
                    texto(5, a.Nombre);
                    texto(6, a.FechaNac.isEmpty() ? QString() : db::fechaParametro(a.FechaNac));
                    texto(7, a.CenCod);
                    p.step();
                } catch (const db::DbError &e) {
                    throw erroGardado(db, e, &a);
                }
            });
            // Stored only from the file the first reading checked, unchanged since: another
            // program's write, or another file in its place, undoes all.
            if (gardada != comprobada)
                throw db::DbError(
                    kErrEnUso,
                    QStringLiteral("El archivo '%1' cambió mientras se leía: otro programa lo está "
                                   "escribiendo. Inténtelo de nuevo cuando termine.")
                        .arg(ruta));
            // A change the file does not show (a clock too coarse to tell) is checked as it is read
            // again: a faulty line undoes all.
            if (!lista.correcta())
                throw ListaCambiada{};
            lida = true;
        });
    } catch (const ListaCambiada &) {
        return lista;
    } catch (const db::DbError &e) {
        if (!lida) // the list could not be read
            throw;
        throw erroGardado(db, e, nullptr); // the commit: no one student's
    }
    return lista;
}

} // namespace lumven::exchange
