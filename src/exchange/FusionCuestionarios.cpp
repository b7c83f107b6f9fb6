#include "exchange/FusionCuestionarios.h"

#include "exchange/Comprobacion.h"
#include "exchange/Instantanea.h"
#include "exchange/Rutas.h"
#include "exchange/ValoresFora.h"
#include "model/tablas/Cuestionarios.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <sqlite3.h>

namespace lumven::exchange {

namespace {

const QString kOutra = QStringLiteral("lumven_outra");
constexpr int kErrEnUso = 3045;   // the file is the open database itself
constexpr int kSqliteNotADb = 26; // SQLITE_NOTADB

const QStringList kNomesAlumno = {QStringLiteral("DNI"), QStringLiteral("APEL1"), QStringLiteral("APEL2"),
                                  QStringLiteral("NOMBRE")};

int primeiroEnteiro(db::Database &db, const QString &sql, const QVariantList &params = {}) {
    db::Selection s(db, sql, params);
    return s.next() ? s.integer(QStringLiteral("N")) : 0;
}

// The private copy of the other file ATTACHed while it lives, read-only unless `escribir`;
// detached on every path. While it is attached no schema may run a function that is not
// harmless, nor change itself but through the engine's own statements.
class Anexo {
  public:
    Anexo(db::Database &db, const Instantanea &copia, const QString &ruta, bool escribir = false) : db_(db) {
        const QString uri = uriFicheiro(copia.ruta(), escribir ? QStringLiteral("mode=rw")
                                                               : QStringLiteral("mode=ro&immutable=1"));
        sqlite3 *h = db_.nativo();
        if (h) {
            rexistrarSinControles(h);
            sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &confiado_);
            sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensivo_);
            sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
            sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        }
        try {
            db_.exec(QStringLiteral("ATTACH DATABASE ? AS ") + kOutra, {uri});
        } catch (...) {
            restaurar();
            throw;
        }
        if (escribir) { // a file of this process alone: its journal kept in memory, nothing beside it
            try {
                db_.exec(QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(kOutra));
            } catch (...) {
                separar();
                throw;
            }
            return;
        }
        if (!h || sqlite3_db_readonly(h, kOutra.toUtf8().constData()) != 1) {
            separar();
            throw db::DbError(
                db::kErrOpen,
                QStringLiteral("No se puede abrir el archivo '%1' solo para lectura.").arg(ruta));
        }
    }
    ~Anexo() { separar(); }

  private:
    void separar() {
        try {
            db_.exec(QStringLiteral("DETACH DATABASE ") + kOutra);
        } catch (const db::DbError &) {
        }
        restaurar();
    }
    void restaurar() {
        if (sqlite3 *h = db_.nativo()) {
            sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, confiado_, nullptr);
            sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, defensivo_, nullptr);
        }
    }
    db::Database &db_;
    int confiado_ = 1;
    int defensivo_ = 0;
};

// Each of the seven names is an ordinary table of the file, without computed columns: a view, a
// virtual table or a generated column would run the file's own SQL inside the merge.
void comprobarTablas(db::Database &db, const QList<TablaFusion> &tablas, const QString &ruta) {
    for (const TablaFusion &t : tablas) {
        db::Selection s(db,
                        QStringLiteral("SELECT type AS T, COALESCE(sql, '') AS S FROM %1.sqlite_master "
                                       "WHERE name = ? COLLATE NOCASE AND type IN ('table', 'view')")
                            .arg(kOutra),
                        {t.nome});
        if (!s.next())
            throw db::DbError(db::kErrNoTable,
                              QStringLiteral("El archivo '%1' no tiene la tabla '%2'.").arg(ruta, t.nome));
        if (s.text(QStringLiteral("T")) != QLatin1String("table") ||
            s.text(QStringLiteral("S"))
                .simplified()
                .startsWith(QStringLiteral("CREATE VIRTUAL"), Qt::CaseInsensitive))
            throw db::DbError(
                db::kErrNoTable,
                QStringLiteral("El archivo '%1' no tiene la tabla '%2': tiene con ese nombre una "
                               "consulta o una tabla que no guarda datos.")
                    .arg(ruta, t.nome));
        const int calculadas = primeiroEnteiro(
            db, QStringLiteral("SELECT COUNT(*) AS N FROM pragma_table_xinfo(?, ?) WHERE hidden <> 0"),
            {t.nome, kOutra});
        if (calculadas > 0)
            throw db::DbError(db::kErrNoTable, QStringLiteral("El archivo '%1' no tiene la tabla '%2': tiene "
                                                              "columnas calculadas.")
                                                   .arg(ruta, t.nome));
    }
}

// What the checks of the other file found that the merge needs: the tables with texts to be read
// cleaned, and the rows of each table, in the order of the tables.
struct Comprobado {
    QSet<QString> limpar;
    QList<qint64> filas;
};

// Everything the merge reads of the other file, checked before anything changes.
Comprobado comprobar(db::Database &db, const QList<TablaFusion> &tablas, const QString &ruta) {
    if (primeiroEnteiro(db, QStringLiteral("SELECT COUNT(*) AS N FROM %1.sqlite_master WHERE type = 'table'")
                                .arg(kOutra)) == 0)
        throw db::DbError(db::kErrNotDatabase, QString()); // an empty file
    comprobarTablas(db, tablas, ruta);
    for (const TablaFusion &t : tablas) {
        QStringList tem;
        db::Selection cols(db, QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {t.nome, kOutra});
        while (cols.next())
            tem << cols.text(QStringLiteral("name")).toUpper();
        for (const QString &c : t.columnas)
            if (!tem.contains(c))
                throw db::DbError(db::kErrNoColumn, QStringLiteral("El archivo '%1' no tiene la columna '%2' "
                                                                   "de la tabla '%3'.")
                                                        .arg(ruta, c, t.nome));
    }
    // Dates stored as dates: ISO text that the engine reads back unchanged, compared as stored
    // whatever collation the other file gives the column.
    for (const TablaFusion &t : tablas) {
        const bool alumnos = t.nome == QLatin1String("ALUMNOS");
        const QString col = alumnos ? QStringLiteral("FECHA_NAC") : QStringLiteral("FECHA");
        const QString mala =
            alumnos ? QStringLiteral("%1 IS NOT NULL AND %1 COLLATE BINARY <> '' AND "
                                     "date(julianday(%1)) IS NOT %1 COLLATE BINARY")
                    : QStringLiteral("%1 IS NULL OR date(julianday(%1)) IS NOT %1 COLLATE BINARY");
        db::Selection s(
            db, QStringLiteral("SELECT COALESCE(CODIGO, '') AS C, COALESCE(%1, 'NULL') AS F FROM %2.%3 "
                               "WHERE %4 LIMIT 1")
                    .arg(col, kOutra, t.nome, mala.arg(col)));
        if (s.next())
            throw db::DbError(
                db::kErrBadDate,
                QStringLiteral("El archivo '%1' tiene en %2.%3 del alumno '%4' el valor '%5', "
                               "que no es una fecha.")
                    .arg(ruta, t.nome, col, s.text(QStringLiteral("C")), s.text(QStringLiteral("F"))));
    }
    Comprobado r;
    for (const TablaFusion &t : tablas) {
        qint64 filas = 0;
        if (comprobarValores(db, kOutra, t.nome, ruta, &filas))
            r.limpar << t.nome;
        r.filas << filas;
    }
    return r;
}

// A final mean that is no number fails the merge.
void comprobarMedias(db::Database &db, const QString &ruta) {
    QStringList condicions;
    QStringList columnas;
    for (int k = 1; k <= 12; ++k) {
        const QString c = QStringLiteral("PUNTOS%1").arg(k);
        columnas << QStringLiteral("typeof(%1) AS T%2").arg(c).arg(k);
        condicions << QStringLiteral("typeof(%1) NOT IN ('integer', 'real')").arg(c);
    }
    db::Selection s(
        db, QStringLiteral("SELECT COALESCE(CODIGO, '') AS C, FECHA AS F, %1 FROM %2.PUNTOS_RESUMEN "
                           "WHERE %3 LIMIT 1")
                .arg(columnas.join(QStringLiteral(", ")), kOutra, condicions.join(QStringLiteral(" OR "))));
    if (!s.next())
        return;
    for (int k = 1; k <= 12; ++k) {
        const QString tipo = s.text(QStringLiteral("T%1").arg(k));
        if (tipo == QLatin1String("integer") || tipo == QLatin1String("real"))
            continue;
        const QString onde =
            QStringLiteral("PUNTOS_RESUMEN.PUNTOS%1 del cuestionario '%2' de %3 en el archivo '%4'")
                .arg(k)
                .arg(s.text(QStringLiteral("C")), db::fechaDesdeIso(s.text(QStringLiteral("F"))), ruta);
        if (tipo == QLatin1String("null"))
            throw db::DbError(kErrUsoNulo,
                              QStringLiteral("Uso no válido de Null: ") + onde + QLatin1Char('.'));
        throw db::DbError(db::kErrTypeMismatch,
                          QStringLiteral("No coinciden los tipos: ") + onde + QLatin1Char('.'));
    }
}

// INSERT ... SELECT ... ON CONFLICT (key) DO UPDATE SET the table's columns.
QString sentenzaFusion(db::Database &db, const TablaFusion &t, bool limpar) {
    const db::TableInfo &info = db.tableInfo(t.nome);
    QStringList destino, orixe, cambios;
    for (const QString &c : t.columnas) {
        destino << db::entreAspas(c);
        if (!info.textCols.contains(c))
            orixe << db::entreAspas(c);
        else
            orixe << (limpar ? textoOrixe(db::entreAspas(c))
                             : QStringLiteral("COALESCE(%1, '')").arg(db::entreAspas(c)));
        if (info.keys.contains(c))
            continue;
        if (t.nome == QLatin1String("ALUMNOS") && kNomesAlumno.contains(c))
            cambios << QStringLiteral("%1 = CASE WHEN trim(excluded.%1) = '' THEN %1 ELSE excluded.%1 END")
                           .arg(db::entreAspas(c));
        else
            cambios << QStringLiteral("%1 = excluded.%1").arg(db::entreAspas(c));
    }
    QStringList clave;
    for (const QString &k : info.keys)
        clave << db::entreAspas(k);
    // WHERE true: the upsert's ON CONFLICT would otherwise read as a join's.
    return QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1 WHERE true "
                          "ON CONFLICT (%5) DO UPDATE SET %6")
        .arg(db::entreAspas(info.name), destino.join(QStringLiteral(", ")), orixe.join(QStringLiteral(", ")),
             kOutra, clave.join(QStringLiteral(", ")), cambios.join(QStringLiteral(", ")));
}

db::DbError noEsBase(const QString &ruta) {
    return db::DbError(db::kErrNotDatabase,
                       QStringLiteral("El archivo '%1' no es una base de datos de LUMVEN.").arg(ruta));
}

// What the engine's check of the copy found, as the failure that names the file.
void aceptarComprobacion(const Comprobacion &c, const QString &ruta) {
    if (c.sa())
        return;
    if (!c.danada())
        throw db::DbError(c.codigo, QStringLiteral("'%1': %2").arg(ruta, c.resultado));
    throw db::DbError(kErrDanada, QStringLiteral("El archivo '%1' está dañado: %2").arg(ruta, c.resultado));
}

// The copy's one full read: the engine's full check, every page and every index against its table,
// on a thread of its own beside the checks of the values. A page in the place of another, an older
// version of a page (a write that never reached a USB stick) or a changed byte in a key may read
// without an error; the check finds them. It is waited for before anything is asked or written,
// and a damage it finds is the failure named, whatever else the checks found meanwhile.
class ComprobacionCompleta {
  public:
    explicit ComprobacionCompleta(const Instantanea &copia)
        : futuro_(std::async(std::launch::async, [r = copia.ruta()] {
              return comprobarFicheiro(r, nullptr, Alcance::Completa);
          })) {}
    ~ComprobacionCompleta() {
        if (futuro_.valid())
            futuro_.wait(); // the copy stays until the check has let it go
    }
    ComprobacionCompleta(const ComprobacionCompleta &) = delete;
    ComprobacionCompleta &operator=(const ComprobacionCompleta &) = delete;

    // Waits for the check, the progress kept moving, and throws what it found.
    void esperar(const QString &ruta, Avance *avance) {
        if (!resultado_) {
            while (futuro_.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                if (avance)
                    avance->latexo();
            resultado_ = futuro_.get();
        }
        aceptarComprobacion(*resultado_, ruta);
    }

  private:
    std::future<Comprobacion> futuro_;
    std::optional<Comprobacion> resultado_;
};

// How far the merge has got, told to `avance` as thousandths of the other file's rows, as its
// checks counted them (`filas`, table by table): within a table, by the rows its statement has
// walked (the engine's count of the steps of its scan), read each time the engine tells that it
// is still at work.
class AvanceFilas : public Avance {
  public:
    AvanceFilas(const QList<qint64> &filas, Avance *avance) : avance_(avance) {
        for (const qint64 n : filas) {
            rangos_.push_back(Rango{total_, n});
            total_ += n;
        }
    }
    AvanceFilas(const AvanceFilas &) = delete;
    AvanceFilas &operator=(const AvanceFilas &) = delete;

    // Table i's merge starts, by the statement `st` (its count of steps taken back to none: a
    // statement of the connection's cache keeps it from its earlier runs).
    void tabla(int i, sqlite3_stmt *st) {
        if (!avance_)
            return;
        tabla_ = size_t(i);
        st_ = st;
        sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        tellar(rangos_[tabla_].antes);
    }
    // Its rows are merged.
    void feita() {
        if (!avance_)
            return;
        st_ = nullptr;
        tellar(rangos_[tabla_].antes + rangos_[tabla_].filas);
    }
    // The rows are committed.
    void fin() {
        st_ = nullptr;
        if (avance_)
            avance_->paso(kMilesimas, kMilesimas);
    }

    void paso(int feito, int total) override {
        if (avance_)
            avance_->paso(feito, total);
    }
    void latexo() override {
        if (!avance_)
            return;
        if (st_) {
            const Rango &r = rangos_[tabla_];
            const auto vistas = quint32(sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0));
            tellar(r.antes + std::min<qint64>(vistas, r.filas));
        }
        avance_->latexo();
    }

  private:
    struct Rango {
        qint64 antes = 0; // the rows of the tables before it
        qint64 filas = 0;
    };
    // The last thousandth is the commit's.
    void tellar(qint64 filas) {
        const int milesimas = total_ > 0 ? int(double(filas) * (kMilesimas - 1) / double(total_)) : 0;
        if (milesimas <= feito_)
            return;
        feito_ = milesimas;
        avance_->paso(milesimas, kMilesimas);
    }

    static constexpr int kMilesimas = 1000;
    Avance *avance_;
    std::vector<Rango> rangos_;
    qint64 total_ = 0;
    size_t tabla_ = 0;
    sqlite3_stmt *st_ = nullptr;
    int feito_ = -1;
};

// The columns that a file of an earlier schema lacks, added to the copy as the upgrade adds them
// to a data file. They are not merged: the other file never held them, so an added row takes
// their default and an overwritten row keeps its own.
void actualizarCopia(db::Database &db, const Instantanea &copia, const QString &ruta,
                     const esquema::EsquemaEsperado &esperado, QList<TablaFusion> &tablas) {
    const Anexo anexo(db, copia, ruta, true);
    for (const esquema::ColumnaNueva &c : esquema::engadirColumnas(db, esperado, kOutra))
        for (TablaFusion &t : tablas)
            if (t.nome.compare(QLatin1String(c.tabla), Qt::CaseInsensitive) == 0)
                t.columnas.removeAll(QString::fromLatin1(c.columna).toUpper());
}

// Runs a step that writes to db's folder (the copy, or the merged rows): a full disk is that
// folder's, whichever file the engine names.
template <class F> void naCarpetaDeDatos(db::Database &db, const QString &ruta, F &&paso) {
    try {
        paso();
    } catch (const db::DbError &e) {
        if (!db::discoCheo(e))
            throw;
        throw db::DbError(e.number, db::sinEspacioEnCarpeta(QFileInfo(db.path()).absolutePath()) +
                                        QStringLiteral(": no se puede cargar el archivo '%1'.").arg(ruta));
    }
}

} // namespace

QList<TablaFusion> tablasFusion(db::Database &db) {
    const QString fechas = QStringLiteral("ALUMNOS_FECHAS");
    QStringList nomes = {QStringLiteral("ALUMNOS"), fechas};
    for (const QString &t : tablasCuestionarios())
        if (t != fechas)
            nomes << t;
    QList<TablaFusion> tablas;
    for (const QString &nome : nomes) {
        TablaFusion t{nome, {}};
        for (const QString &c : db.tableInfo(nome).columns)
            if (c.toUpper() != QLatin1String("PASSWORD") && c.toUpper() != QLatin1String("OBSERV"))
                t.columnas << c.toUpper();
        tablas << t;
    }
    return tablas;
}

bool fusionarCuestionarios(db::Database &db, const QString &ruta, const std::function<bool()> &antes,
                           Avance *avance, const esquema::EsquemaEsperado &esperado) {
    const QFileInfo ficheiro(ruta);
    if (!ficheiro.exists())
        throw db::DbError(db::kErrNoFile, QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));
    if (!ficheiro.isFile()) // a folder, a device, a pipe
        throw db::DbError(db::kErrOpen,
                          QStringLiteral("El archivo '%1' no es un archivo ordinario.").arg(ruta));
    if (mesmoFicheiro(ruta, db.path()))
        throw db::DbError(
            kErrEnUso,
            QStringLiteral("No se puede usar el archivo '%1': es la base de datos abierta.").arg(ruta));
    QList<TablaFusion> tablas = tablasFusion(db);

    std::optional<LatexoSqlite> latexo(std::in_place, db, avance);
    // Checked and merged from one copy of the file, whatever happens to the file meanwhile.
    std::optional<Instantanea> copia;
    std::optional<ComprobacionCompleta> completa;
    std::optional<Anexo> anexo;
    std::optional<AvanceFilas> filas;
    Comprobado comprobado;
    try {
        naCarpetaDeDatos(db, ruta, [&] { copia.emplace(ruta, QFileInfo(db.path()).absolutePath(), avance); });
        naCarpetaDeDatos(db, ruta, [&] { actualizarCopia(db, *copia, ruta, esperado, tablas); });
        completa.emplace(*copia);
        anexo.emplace(db, *copia, ruta);
        comprobado = comprobar(db, tablas, ruta);
        completa->esperar(ruta, avance); // nothing is asked or written before the copy is whole
        filas.emplace(comprobado.filas, avance);
        latexo.emplace(db, avance ? &*filas : nullptr); // the engine's calls now tell the rows too
    } catch (const db::DbError &e) {
        if (copia && !completa) // a damaged copy may fail its upgrade: the damage is named first
            completa.emplace(*copia);
        if (completa)
            completa->esperar(ruta, avance);
        if (e.number == db::kErrNotDatabase || e.number == kSqliteNotADb ||
            (e.number & 0xff) == kSqliteNotADb)
            throw noEsBase(ruta);
        if (e.description.contains(ruta))
            throw;
        throw db::DbError(e.number, QStringLiteral("'%1': %2").arg(ruta, e.description));
    }

    // What is still open of the transaction; a failure of the engine's (a full disk) may have
    // rolled it all back already.
    const auto desfacer = [&db] {
        if (db.enTransaccion())
            db.rollback();
    };
    QString tabla;
    db.begin();
    try {
        if (antes && !antes()) {
            desfacer(); // whatever `antes` did goes too
            return false;
        }
        for (int i = 0; i < tablas.size(); ++i) {
            tabla = tablas[i].nome;
            if (tablas[i].nome == QLatin1String("PUNTOS_RESUMEN"))
                comprobarMedias(db, ruta);
            naCarpetaDeDatos(db, ruta, [&] {
                db::Preparada fusion(
                    db, sentenzaFusion(db, tablas[i], comprobado.limpar.contains(tablas[i].nome)));
                filas->tabla(i, fusion.st());
                fusion.step();
                filas->feita();
            });
        }
        naCarpetaDeDatos(db, ruta, [&] { db.commit(); }); // a large merge meets a full disk here
    } catch (const db::DbError &e) {
        desfacer();
        if (e.description.contains(ruta))
            throw;
        throw db::DbError(e.number, QStringLiteral("'%1', %2: %3").arg(ruta, tabla, e.description));
    } catch (...) {
        desfacer();
        throw;
    }
    filas->fin();
    return true;
}

} // namespace lumven::exchange
