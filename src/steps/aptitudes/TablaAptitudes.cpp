/*
 * Reads and writes the aptitudes questionnaire answers in table PUNTOS_APTITUDES, one row per
 * student code, date, aptitude code and item order. The escribir and leer functions work on any
 * database and throw db::DbError. Grabar_Puntos_Aptitudes and Leer_Puntos_Aptitudes run them on
 * gral.gBD and turn a failure into an error box and a false result. Limpiar_Aptitudes zeroes the
 * in-memory answers and scores and leaves the table alone.
 */
#include "steps/aptitudes/TablaAptitudes.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Aptitudes.h"
#include "platform/ui/AvisoErrorBD.h"

namespace lumven {

namespace {

const QString kTabla = QStringLiteral("PUNTOS_APTITUDES");

} // namespace

void escribirRespuestaAptitud(db::Database &bd, const QString &codigo, const QString &fecha,
                              const QString &apCodigo, Entero prOrden, Entero puntos) {
    db::KeyedTable t(bd, kTabla);
    // The key is looked up first, so saving the same item again overwrites its row instead of
    // adding a second one.
    t.editOrAddNew({codigo, fecha, apCodigo, int(prOrden)});
    t.set(QStringLiteral("PUNTOS"), int(puntos));
    t.update();
}

void escribirRespuestasAptitudes(db::Database &bd, const QString &codigo, const QString &fecha,
                                 const TRespuestasAptitudes &respuestas) {
    // Indices start at 1, so index 0 of each dimension is never written. There is one row per
    // aptitude and item, each through its own KeyedTable.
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
        // These are overwritten on every row, but the WHERE clause makes them equal to the
        // parameters. With no rows they keep their previous values.
        destino.Codigo = s.text(QStringLiteral("CODIGO"));
        destino.Fecha = s.date(QStringLiteral("FECHA"));
        const int k = indiceAptitud(s.text(QStringLiteral("AP_CODIGO")));
        // An unknown code gives 0. The row still counts in the returned total, the callback runs
        // once for it when one was given, and its mark is not stored.
        if (k == 0) {
            if (codigoDesconocido)
                codigoDesconocido();
            continue;
        }
        const int orden = s.integer(QStringLiteral("PR_ORDEN"));
        // An item order outside 1..kItemsPorAptitud is passed over without any callback, unlike an
        // unknown code.
        if (orden >= 1 && orden <= kItemsPorAptitud)
            destino.Puntos[k][orden] = Entero(s.integer(QStringLiteral("PUNTOS")));
    }
    // Every matching row is counted, skipped ones included, so 0 means the questionnaire has no
    // row at all.
    return filas;
}

bool Grabar_Puntos_Aptitudes(const QString &codigo, const QString &fecha, const QString &apCodigo,
                             Entero prOrden, Entero puntos) {
    try {
        escribirRespuestaAptitud(gral.gBD, codigo, fecha, apCodigo, prOrden, puntos);
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e.number, e.description, kFraseGrabarAptitudes);
        return false;
    }
}

bool Leer_Puntos_Aptitudes(const QString &codigo, const QString &fecha, int *filas) {
    try {
        const int n = leerRespuestasAptitudes(gral.gBD, codigo, fecha, gral.gRespuestasAptitudes,
                                              [] { avisarErrorBD(0, QString(), kFraseLeerAptitudes); });
        if (filas)
            *filas = n;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e.number, e.description, kFraseLeerAptitudes);
        return false;
    }
}

// Only the in-memory state is cleared; rows already in PUNTOS_APTITUDES stay.
void Limpiar_Aptitudes() {
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            gral.gRespuestasAptitudes.Puntos[k][i] = 0;
    for (int a = 1; a <= kNumAreas; ++a)
        gral.gPuntosAptitudes.Puntos[a] = 0;
    for (int k = 1; k <= kNumAptitudes; ++k)
        gral.gPuntuacionAptitud[k] = 0;
}

} // namespace lumven
