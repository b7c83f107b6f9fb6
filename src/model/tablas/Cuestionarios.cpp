#include "model/tablas/Cuestionarios.h"

#include "db/PaxinasLidas.h"

#include <algorithm>

namespace lumven {

const QStringList &tablasCuestionarios() {
    static const QStringList tablas = {
        QStringLiteral("PUNTOS_APTITUDES"),
        QStringLiteral("PUNTOS_NOTAS_MEDIAS_ESO"),
        QStringLiteral("PUNTOS_NOTAS_MEDIAS_BACHI"),
        QStringLiteral("PUNTOS_PROFESIONES"),
        QStringLiteral("PUNTOS_RESUMEN"),
        QStringLiteral("ALUMNOS_FECHAS"),
    };
    return tablas;
}

namespace {

// A setting of the connection for the life of the guard, then as it was.
class Axuste {
  public:
    Axuste(db::Database &bd, const char *nome, int valor) : bd_(bd), nome_(QLatin1String(nome)) {
        db::Selection s(bd, QStringLiteral("PRAGMA ") + nome_);
        antes_ = s.next() ? s.integer(nome_) : valor;
        poner(valor);
    }
    ~Axuste() {
        try {
            poner(antes_);
        } catch (const db::DbError &) { // a closed connection forgets it anyway
        }
    }
    Axuste(const Axuste &) = delete;
    Axuste &operator=(const Axuste &) = delete;

  private:
    void poner(int valor) { bd_.exec(QStringLiteral("PRAGMA %1 = %2").arg(nome_).arg(valor)); }
    db::Database &bd_;
    QString nome_;
    int antes_ = 0;
};

constexpr int kMilesimas = 1000;

qint64 paxinasEnUso(db::Database &bd) {
    const auto pragma = [&bd](const char *nome) {
        db::Selection s(bd, QStringLiteral("PRAGMA ") + QLatin1String(nome));
        return s.next() ? s.value(QLatin1String(nome)).toLongLong() : 0;
    };
    return std::max<qint64>(1, pragma("page_count") - pragma("freelist_count"));
}

// Tells `paso` how far the work has got in thousandths, each one once and only forward.
class Barra {
  public:
    explicit Barra(const std::function<void(int, int)> &paso) : paso_(paso) {}
    void a(qint64 milesimas) {
        const int m = int(std::clamp<qint64>(milesimas, 0, kMilesimas));
        if (m <= feito_)
            return;
        feito_ = m;
        if (paso_)
            paso_(m, kMilesimas);
    }
    int feito() const { return std::max(feito_, 0); }

  private:
    const std::function<void(int, int)> &paso_;
    int feito_ = -1;
};

// Empties the tables, every freed page overwritten. A whole table goes in one step of the engine
// that tells nothing and lets no window paint: the pages it reads and writes of the file, counted
// by a db::PaxinasLidas, tell how far it has got.
void vaciar(db::Database &bd, const QStringList &tablas) {
    for (const QString &t : tablas)
        bd.exec(QStringLiteral("DELETE FROM ") + t);
}

} // namespace

std::optional<db::DbError> borrarTodosCuestionarios(db::Database &bd,
                                                    const std::function<void(int, int)> &paso) {
    // No deleted answer may stay readable in the file, whatever happens after the deletion: every
    // page it frees is overwritten before it commits.
    const QStringList &tablas = tablasCuestionarios();
    const Axuste seguro(bd, "secure_delete", 1);
    const qint64 enUso = paxinasEnUso(bd);
    Barra barra(paso);
    barra.a(0);
    if (bd.enTransaccion()) { // a merge's: its pages read, each about once
        const db::PaxinasLidas lidas(bd, [&](qint64 n) { barra.a(n * kMilesimas / enUso); });
        db::enTransaccion(bd, [&] { vaciar(bd, tablas); });
        barra.a(kMilesimas);
        return std::nullopt;
    }
    // Alone, it commits and then compacts the file. The deletion and its commit read each page they
    // free and write it over, about twice the pages in use; the compaction reads what stays and
    // writes it back, and takes the rest of the bar (at least its last hundredth). The commit's
    // writes reaching the disk, and the journal's removal after, may each last long on a large file:
    // the first is a step of its own.
    {
        const qint64 tope = kMilesimas - kMilesimas / 50;
        db::PaxinasLidas contadas(
            bd, [&](qint64 n) { barra.a(std::min(tope, n * kMilesimas / (2 * enUso))); }, true);
        contadas.alSincronizar([&] { barra.a(barra.feito() + kMilesimas / 100); });
        db::enTransaccion(bd, [&] { vaciar(bd, tablas); });
    }
    std::optional<db::DbError> sinCompactar;
    try {
        const qint64 quedan = 3 * paxinasEnUso(bd);
        const qint64 desde = barra.feito();
        // Its copy of what stays is kept in memory: the one disk it needs is the data folder's. (The
        // connection's temporary tables go with the change; the program keeps none.)
        const Axuste enMemoria(bd, "temp_store", 2);
        const db::PaxinasLidas contadas(
            bd, [&](qint64 n) { barra.a(desde + (kMilesimas - 1 - desde) * std::min(n, quedan) / quedan); },
            true);
        bd.exec(QStringLiteral("VACUUM"));
    } catch (const db::DbError &e) {
        sinCompactar = e;
    }
    barra.a(kMilesimas);
    return sinCompactar;
}

} // namespace lumven
