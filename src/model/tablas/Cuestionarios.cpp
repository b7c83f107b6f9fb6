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

void borrarTodosCuestionarios(db::Database &bd) {
    db::enTransaccion(bd, [&] {
        for (const QString &tabla : tablasCuestionarios())
            bd.exec(QStringLiteral("DELETE FROM ") + tabla);
    });
}

} // namespace lumven
