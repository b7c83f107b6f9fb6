/*
 * Stores and reads the 120 interest answers of a questionnaire in PUNTOS_PROFESIONES, with the
 * statement number q kept as PR_CODIGO. The writer makes one keyed add-or-edit per q. The reader
 * resets the record and accepts a PR_CODIGO stored either as a 64-bit integer or as text that
 * reads as a whole number in 1..120. Each mark is then converted with respuestaEntera.
 */
#include "model/tablas/PuntosProfesiones.h"

#include "model/puntuacion/Intereses.h"

namespace lumven {

void Grabar_Puntos_Profesiones(db::Database &bd, const QString &codigo, const QString &fecha,
                               const QString &prCodigo, Entero puntos) {
    db::KeyedTable tabla(bd, QStringLiteral("PUNTOS_PROFESIONES"));
    tabla.editOrAddNew({codigo, fecha, prCodigo});
    tabla.set(QStringLiteral("PUNTOS"), int(puntos));
    tabla.update();
}

void grabarRespuestasIntereses(db::Database &bd, const QString &codigo, const QString &fecha,
                               const TRespuestasIntereses &respuestas) {
    for (int q = 1; q <= 120; ++q)
        Grabar_Puntos_Profesiones(bd, codigo, fecha, QString::number(q), respuestas.Puntos[q]);
}

bool leerRespuestasIntereses(db::Database &bd, const QString &codigo, const QString &fecha,
                             TRespuestasIntereses &leido, const std::function<void()> &fueraDeRango) {
    // The reset comes first, so statements without a row read as 0 and the record carries the
    // asked key even when no row matches.
    leido = TRespuestasIntereses{};
    leido.Codigo = codigo;
    leido.Fecha = fecha;
    bool hayFilas = false;
    db::Selection filas(bd,
                        QStringLiteral("SELECT CODIGO, FECHA, PR_CODIGO, PUNTOS FROM PUNTOS_PROFESIONES "
                                       "WHERE CODIGO = ? AND FECHA = ?"),
                        {codigo, db::fechaParametro(fecha)});
    while (filas.next()) {
        hayFilas = true;
        if (filas.isNull(QStringLiteral("CODIGO")) || filas.isNull(QStringLiteral("FECHA")))
            throw db::DbError(db::kErrNoCurrentRow, QStringLiteral("Uso non válido de Null"));
        leido.Codigo = filas.text(QStringLiteral("CODIGO"));
        leido.Fecha = filas.date(QStringLiteral("FECHA"));

        // A whole number as stored, or a text that must read as one.
        const QVariant prCodigo = filas.value(QStringLiteral("PR_CODIGO"));
        // Traced cases: text "7" becomes 7.0, so q is 7 and the mark is stored. Text "7.5" gives
        // numero 7.5, which differs from q = 7, so it goes to fueraDeRango. Empty text also goes
        // to fueraDeRango. Text "x" throws a type mismatch. The integer 130 is out of range.
        const bool entero = prCodigo.typeId() == QMetaType::LongLong;
        const QString pr = entero ? QString() : prCodigo.toString().trimmed();
        bool esNumero = entero;
        const double numero = entero ? double(prCodigo.toLongLong()) : pr.toDouble(&esNumero);
        if (!entero && !pr.isEmpty() && !esNumero)
            throw db::DbError(db::kErrTypeMismatch, QStringLiteral("Non coinciden os tipos"));
        const int q = int(numero);
        // Comparing numero with q catches fractional statement numbers, which int() alone would
        // truncate into a valid-looking q.
        if ((!entero && pr.isEmpty()) || numero != q || q < 1 || q > 120) {
            if (fueraDeRango)
                fueraDeRango();
            continue;
        }
        const QVariant puntos = filas.value(QStringLiteral("PUNTOS"));
        if (puntos.isNull())
            throw db::DbError(94, QStringLiteral("Uso non válido de Null"));
        leido.Puntos[q] = respuestaEntera(puntos.toDouble());
    }
    // hayFilas is true as soon as a row matched, even when every row was then skipped as out of
    // range.
    return hayFilas;
}

} // namespace lumven
