/*
 * Writes and reads one questionnaire's aptitude answers in PUNTOS_APTITUDES, one keyed row per
 * aptitude and item. The writer walks aptitude indexes and item numbers from 1 and maps each index
 * to its stored code through aptitudes(). The reader maps the code back with indiceAptitud and
 * fills the record's 1-based Puntos array.
 */
#include "model/tablas/PuntosAptitudes.h"

#include "model/puntuacion/Aptitudes.h"

namespace lumven {

namespace {

const QString kTabla = QStringLiteral("PUNTOS_APTITUDES");

// Adds or edits the row of one answer.
void escribirRespuestaAptitud(db::Database &bd, const QString &codigo, const QString &fecha,
                              const QString &apCodigo, Entero prOrden, Entero puntos) {
    db::KeyedTable t(bd, kTabla);
    // The key is (student code, date, aptitude code, item), so writing the same answer again edits
    // its row rather than adding a second one.
    t.editOrAddNew({codigo, fecha, apCodigo, int(prOrden)});
    t.set(QStringLiteral("PUNTOS"), int(puntos));
    t.update();
}

} // namespace

void escribirRespuestasAptitudes(db::Database &bd, const QString &codigo, const QString &fecha,
                                 const TRespuestasAptitudes &respuestas) {
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            escribirRespuestaAptitud(bd, codigo, fecha, aptitudes()[k].codigo, Entero(i),
                                     respuestas.Puntos[k][i]);
}

int leerRespuestasAptitudes(db::Database &bd, const QString &codigo, const QString &fecha,
                            TRespuestasAptitudes &destino, const std::function<void()> &codigoDesconocido) {
    db::Selection s(bd, QStringLiteral("SELECT * FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND FECHA = ?"),
                    {codigo, db::fechaParametro(fecha)});
    int filas = 0;
    while (s.next()) {
        ++filas;
        destino.Codigo = s.text(QStringLiteral("CODIGO"));
        destino.Fecha = s.date(QStringLiteral("FECHA"));
        // Codigo and Fecha are copied before this check, so a row with an unknown aptitude code
        // still sets the record's key. It is also counted in the returned total.
        const int k = indiceAptitud(s.text(QStringLiteral("AP_CODIGO")));
        if (k == 0) {
            if (codigoDesconocido)
                codigoDesconocido();
            continue;
        }
        const int orden = s.integer(QStringLiteral("PR_ORDEN"));
        // An item outside 1..kItemsPorAptitud is skipped without telling the caller, though the
        // row is still counted.
        if (orden >= 1 && orden <= kItemsPorAptitud)
            destino.Puntos[k][orden] = Entero(s.integer(QStringLiteral("PUNTOS")));
    }
    return filas;
}

} // namespace lumven
