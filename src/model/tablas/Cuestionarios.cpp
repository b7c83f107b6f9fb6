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

constexpr int kMilesimas = 1000;

// Inside a caller's transaction every freed page is overwritten: long work on a large file, which
// a whole-table delete does in one step of the engine that tells nothing and lets no window paint.
// The pages it reads, every page of each table and index it empties, tell how far it has got:
// `contar` is told each time that moves by a thousandth of the pages in use.
void borrarSobrescribindo(db::Database &bd, const QStringList &tablas,
                          const std::function<void(int, int)> &contar) {
    const auto pragma = [&bd](const char *nome) {
        db::Selection s(bd, QStringLiteral("PRAGMA ") + QLatin1String(nome));
        return s.next() ? s.value(QLatin1String(nome)).toLongLong() : 0;
    };
    const qint64 enUso = std::max<qint64>(1, pragma("page_count") - pragma("freelist_count"));
    int feito = 0;
    if (contar)
        contar(0, kMilesimas);
    {
        const db::PaxinasLidas lidas(bd, [&](qint64 n) {
            const int agora = int(std::min(n, enUso) * kMilesimas / enUso);
            if (agora > feito && contar)
                contar(feito = agora, kMilesimas);
        });
        for (const QString &t : tablas)
            bd.exec(QStringLiteral("DELETE FROM ") + t);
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
        db::enTransaccion(bd, [&] { borrarSobrescribindo(bd, tablas, paso); });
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
