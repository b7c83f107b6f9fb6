/*
 * Keeps the fixed list of CREATE INDEX IF NOT EXISTS statements that the statistics need and runs
 * each one in turn on an open database. Running them again leaves indexes that already exist as
 * they are.
 */
#include "model/consultas/IndicesConsultas.h"

namespace lumven::consultas {

const QStringList &indicesConsultas() {
    static const QStringList l{
        QStringLiteral("CREATE INDEX IF NOT EXISTS CONSULTA_ALUMNOS_CENTRO "
                       "ON ALUMNOS (CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, CODIGO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS CONSULTA_ALUMNOS_CODIGO "
                       "ON ALUMNOS (CODIGO, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS CONSULTA_PUNTOS_RESUMEN_GRUPO "
                       "ON PUNTOS_RESUMEN (CURSO, GRUPO, MODALIDAD, OPCION, CODIGO, FECHA, PUNTOS1, PUNTOS2, "
                       "PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS7, PUNTOS8, PUNTOS9, PUNTOS10, PUNTOS11, "
                       "PUNTOS12)"),
    };
    return l;
}

// The statements run in list order. An exception from exec stops the loop, and any indexes created
// before it stay in place.
void Preparar_Indices_Consultas(db::Database &bd) {
    for (const QString &sql : indicesConsultas())
        bd.exec(sql);
}

} // namespace lumven::consultas
