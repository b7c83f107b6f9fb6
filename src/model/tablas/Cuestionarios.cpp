#include "model/tablas/Cuestionarios.h"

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

} // namespace

std::optional<db::DbError> borrarTodosCuestionarios(db::Database &bd,
                                                    const std::function<void(int, int)> &paso) {
    // No deleted answer may stay readable in the file. Overwriting every freed page writes the
    // whole file; rewriting the file without them (VACUUM, after the commit) is far quicker. Inside
    // a caller's transaction there is no compacting, so there the pages are overwritten.
    const bool compactar = !bd.enTransaccion();
    const QStringList &tablas = tablasCuestionarios();
    const int pasos = int(tablas.size()) + (compactar ? 1 : 0);
    auto contar = [&](int feito) {
        if (paso)
            paso(feito, pasos);
    };
    {
        const BorradoSeguro seguro(bd, !compactar);
        db::enTransaccion(bd, [&] {
            // A whole table goes in one step of the engine, which reports nothing while it runs.
            for (int i = 0; i < tablas.size(); ++i) {
                contar(i);
                bd.exec(QStringLiteral("DELETE FROM ") + tablas[i]);
            }
        });
    }
    std::optional<db::DbError> sinCompactar;
    if (compactar) {
        contar(pasos - 1);
        try {
            bd.exec(QStringLiteral("VACUUM"));
        } catch (const db::DbError &e) {
            sinCompactar = e;
        }
    }
    contar(pasos);
    return sinCompactar;
}

} // namespace lumven
