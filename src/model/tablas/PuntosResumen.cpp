/*
 * Writes and reads the one summary row per questionnaire in PUNTOS_RESUMEN: the student's school,
 * course, group, modality and option, the twelve means rounded to two decimals, and the
 * observations.
 */
#include "model/tablas/PuntosResumen.h"

#include "model/Numeros.h"

namespace lumven {

QString observacionFija(const QString &texto) {
    return texto.trimmed().left(kLargoObserv).leftJustified(kLargoObserv, QLatin1Char(' '));
}

void escribirFilaResumen(db::Database &bd, const QString &codigo, const QString &fecha,
                         const TCuestionario &c) {
    db::KeyedTable tabla(bd, QStringLiteral("PUNTOS_RESUMEN"));
    tabla.editOrAddNew({codigo, fecha});
    const TDatosAlumno &a = c.gAlumno;
    tabla.set(QStringLiteral("CENCOD"), a.CenCod);
    tabla.set(QStringLiteral("CURSO"), a.Curso);
    tabla.set(QStringLiteral("GRUPO"), a.Grupo);
    tabla.set(QStringLiteral("MODALIDAD"), a.Modalidad);
    tabla.set(QStringLiteral("OPCION"), a.Opcion);
    for (int k = 1; k <= 12; ++k)
        tabla.set(QStringLiteral("PUNTOS") + QString::number(k), redondear2(c.gResumen.Puntos[k]));
    // The observations are written trimmed and cut to kLargoObserv but not padded. The padding to
    // the fixed length is applied only when they are read back through observacionFija.
    tabla.set(QStringLiteral("OBSERV"), c.gResumen.Observ.trimmed().left(kLargoObserv));
    tabla.update();
}

std::optional<QString> leerObservacionesResumen(db::Database &bd, const QString &codigo,
                                                const QString &fecha) {
    db::Selection filas(bd,
                        QStringLiteral("SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?"),
                        {codigo, db::fechaParametro(fecha)});
    std::optional<QString> observ;
    // If several rows matched, the last one read wins. A NULL OBSERV converts to an empty string
    // and so reads as 255 blanks.
    while (filas.next())
        observ = observacionFija(filas.value(QStringLiteral("OBSERV")).toString());
    return observ;
}

} // namespace lumven
