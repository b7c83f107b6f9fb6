#include "model/tablas/Cuestionarios.h"

#include <algorithm>
#include <vector>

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

// The connection's secure_delete for the life of the guard, then as it was.
class BorradoSeguro {
  public:
    BorradoSeguro(db::Database &bd, bool activo) : bd_(bd) {
        db::Selection s(bd, QStringLiteral("PRAGMA secure_delete"));
        antes_ = s.next() && s.integer(QStringLiteral("secure_delete")) != 0;
        poner(activo);
    }
    ~BorradoSeguro() {
        try {
            poner(antes_);
        } catch (const db::DbError &) { // a closed connection forgets it anyway
        }
    }

  private:
    void poner(bool activo) {
        bd_.exec(QStringLiteral("PRAGMA secure_delete = ") +
                 (activo ? QStringLiteral("ON") : QStringLiteral("OFF")));
    }
    db::Database &bd_;
    bool antes_ = true;
};

// Rows deleted at a time inside a caller's transaction.
constexpr int kFilasPorParte = 20000;
constexpr int kMilesimas = 1000;

// Inside a caller's transaction every freed page is overwritten, long work on a large file that a
// whole-table delete does in one step of the engine, telling nothing and letting no window paint.
// There the rows go in parts, in the order of their rowid, and `contar` is told after each part
// how far the deletion has got, as thousandths of all the rows (reckoned by their rowids).
void borrarPorPartes(db::Database &bd, const QStringList &tablas,
                     const std::function<void(int, int)> &contar) {
    struct Rango {
        qint64 primeira = 0;
        double filas = 0;
    };
    std::vector<Rango> rangos;
    double total = 0;
    for (const QString &t : tablas) {
        db::Selection s(bd, QStringLiteral("SELECT min(rowid) AS P, max(rowid) AS U FROM ") + t);
        Rango r;
        if (s.next() && !s.isNull(QStringLiteral("P"))) {
            r.primeira = s.value(QStringLiteral("P")).toLongLong();
            r.filas = double(s.value(QStringLiteral("U")).toLongLong() - r.primeira) + 1;
        }
        rangos.push_back(r);
        total += r.filas;
    }
    double feito = 0;
    const auto avance = [&](double filas) {
        if (contar)
            contar(total > 0 ? int(std::min(filas, total) * kMilesimas / total) : 0, kMilesimas);
    };
    avance(0);
    for (qsizetype i = 0; i < tablas.size(); ++i) {
        const QString &t = tablas[i];
        for (;;) {
            db::Selection s(bd, QStringLiteral("SELECT rowid AS R FROM %1 ORDER BY rowid LIMIT 1 OFFSET %2")
                                    .arg(t)
                                    .arg(kFilasPorParte - 1));
            if (!s.next())
                break;
            const qint64 ata = s.value(QStringLiteral("R")).toLongLong();
            bd.exec(QStringLiteral("DELETE FROM %1 WHERE rowid <= ?").arg(t), {ata});
            avance(feito + double(ata - rangos[size_t(i)].primeira) + 1);
        }
        bd.exec(QStringLiteral("DELETE FROM ") + t);
        feito += rangos[size_t(i)].filas;
        avance(feito);
    }
    if (contar)
        contar(kMilesimas, kMilesimas);
}

} // namespace

std::optional<db::DbError> borrarTodosCuestionarios(db::Database &bd,
                                                    const std::function<void(int, int)> &paso) {
    // No deleted answer may stay readable in the file. Overwriting every freed page writes the
    // whole file; rewriting the file without them (VACUUM, after the commit) is far quicker. Inside
    // a caller's transaction there is no compacting, so there the pages are overwritten.
    const QStringList &tablas = tablasCuestionarios();
    if (bd.enTransaccion()) {
        const BorradoSeguro seguro(bd, true);
        db::enTransaccion(bd, [&] { borrarPorPartes(bd, tablas, paso); });
        return std::nullopt;
    }
    const int pasos = int(tablas.size()) + 1;
    auto contar = [&](int feito) {
        if (paso)
            paso(feito, pasos);
    };
    {
        const BorradoSeguro seguro(bd, false);
        db::enTransaccion(bd, [&] {
            // A whole table goes in one step of the engine, which reports nothing while it runs.
            for (int i = 0; i < tablas.size(); ++i) {
                contar(i);
                bd.exec(QStringLiteral("DELETE FROM ") + tablas[i]);
            }
        });
    }
    std::optional<db::DbError> sinCompactar;
    contar(pasos - 1);
    try {
        bd.exec(QStringLiteral("VACUUM"));
    } catch (const db::DbError &e) {
        sinCompactar = e;
    }
    contar(pasos);
    return sinCompactar;
}

} // namespace lumven
