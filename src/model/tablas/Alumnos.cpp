#include "model/tablas/Alumnos.h"

#include "model/Esquema.h"
#include "model/tablas/Cuestionarios.h"

namespace lumven {

using db::KeyedTable;
using db::Selection;

namespace {

QString textoOBlanco(const QString &texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// A typed prefix as a range of the folded copy's index: every text that starts with it, and
// nothing else ('%' and '_' are plain characters here).
QString rangoPrefijo(const QString &col, const QString &typed, QVariantList &params) {
    const QString p = db::plegar(typed.trimmed());
    params << p << p + QString::fromUcs4(U"\U0010FFFF");
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(col);
}

QString contiene(const QString &col, const QString &typed, QVariantList &params) {
    params << QStringLiteral("%") + db::patronLiteral(db::plegar(typed.trimmed()), false) +
                  QStringLiteral("%");
    return col + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// The condition and the bound values of one search, and whether it reads the folded copy P.
// A pattern search compares the folded copy, kept beside ALUMNOS, with the folded typed text:
// no folding per student, and a prefix becomes a range of an index.
QString condicion(const CriterioBusqueda &c, QVariantList &params, bool &plegada) {
    plegada = !c.exacta;
    switch (c.tipo) {
    case TipoBusqueda::Dni:
        if (c.exacta)
            break;
        return rangoPrefijo(QStringLiteral("P.DNI_P"), c.texto, params);
    case TipoBusqueda::Codigo:
        if (c.exacta)
            break;
        return rangoPrefijo(QStringLiteral("P.CODIGO_P"), c.texto, params);
    case TipoBusqueda::Apellidos: {
        if (c.exacta) {
            params << c.apel1.trimmed() << c.apel2.trimmed();
            return QStringLiteral("A.APEL1 = ? AND A.APEL2 = ?");
        }
        // A surname left empty matches every student: no condition, and with both empty no
        // folded copy to walk (the register lists everyone in code order).
        QStringList partes;
        if (!c.apel1.trimmed().isEmpty())
            partes << contiene(QStringLiteral("P.APEL1_P"), c.apel1, params);
        if (!c.apel2.trimmed().isEmpty())
            partes << contiene(QStringLiteral("P.APEL2_P"), c.apel2, params);
        plegada = !partes.isEmpty();
        return plegada ? partes.join(QStringLiteral(" AND ")) : QStringLiteral("1");
    }
    }
    params << c.texto.trimmed();
    return c.tipo == TipoBusqueda::Dni ? QStringLiteral("A.DNI = ?") : QStringLiteral("A.CODIGO = ?");
}

} // namespace

SqlBusqueda sqlBuscarAlumnos(const CriterioBusqueda &criterio) {
    SqlBusqueda sql;
    const QString where = condicion(criterio, sql.params, sql.plegada);
    // The folded copy is walked first (in code order), each match joined to its student; a
    // student whose school is missing from CENTROS is still found.
    const QString desde =
        sql.plegada ? QStringLiteral("ALUMNOS_PLEGADOS P CROSS JOIN ALUMNOS A ON A.CODIGO = P.CODIGO")
                    : QStringLiteral("ALUMNOS A");
    sql.texto = QStringLiteral("SELECT A.DNI, A.CODIGO, A.APEL1, A.APEL2, A.NOMBRE, A.FECHA_NAC, "
                               "A.CENCOD, A.CURSO, A.GRUPO, COALESCE(C.CENNOM, '') AS CENNOM "
                               "FROM %1 LEFT JOIN CENTROS C ON C.CENCOD = A.CENCOD "
                               "WHERE %2 ORDER BY A.CODIGO")
                    .arg(desde, where);
    return sql;
}

SqlBusqueda prepararBusqueda(db::Database &bd, const CriterioBusqueda &criterio) {
    SqlBusqueda sql = sqlBuscarAlumnos(criterio);
    if (sql.plegada) // students written since the last fold, by this program or any other client
        esquema::plegarPendientes(bd);
    return sql;
}

QStringList Listar_Cuestionarios(db::Database &bd, const QString &codigo) {
    Selection s(bd, QStringLiteral("SELECT FECHA FROM ALUMNOS_FECHAS WHERE CODIGO = ? ORDER BY FECHA"),
                {codigo.trimmed()});
    QStringList fechas;
    while (s.next())
        fechas << s.date(QStringLiteral("FECHA"));
    return fechas;
}

std::optional<DatosCuestionario> Leer_Cuestionario(db::Database &bd, const QString &codigo,
                                                   const QString &fecha) {
    KeyedTable t(bd, QStringLiteral("ALUMNOS_FECHAS"));
    if (!t.seek({codigo.trimmed(), fecha.trimmed()}))
        return std::nullopt;
    return DatosCuestionario{t.text(QStringLiteral("CURSO")), t.text(QStringLiteral("GRUPO")),
                             t.text(QStringLiteral("MODALIDAD")), t.text(QStringLiteral("OPCION")),
                             t.text(QStringLiteral("PASSWORD"))};
}

bool Existe_Alumno(db::Database &bd, const QString &codigo) {
    KeyedTable t(bd, QStringLiteral("ALUMNOS"));
    return t.seek({codigo.trimmed()});
}

bool Existe_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha) {
    KeyedTable t(bd, QStringLiteral("ALUMNOS_FECHAS"));
    return t.seek({codigo.trimmed(), fecha.trimmed()});
}

void Grabar_Alumno(db::Database &bd, const TDatosAlumno &a) {
    KeyedTable t(bd, QStringLiteral("ALUMNOS"));
    t.editOrAddNew({a.Codigo.trimmed()});
    t.set(QStringLiteral("DNI"), a.Dni.trimmed());
    t.set(QStringLiteral("APEL1"), a.Apel1.trimmed());
    t.set(QStringLiteral("APEL2"), a.Apel2.trimmed());
    t.set(QStringLiteral("NOMBRE"), a.Nombre.trimmed());
    t.set(QStringLiteral("FECHA_NAC"), a.FechaNac.trimmed());
    t.set(QStringLiteral("CENCOD"), a.CenCod.trimmed());
    t.set(QStringLiteral("CURSO"), a.Curso.trimmed());
    t.set(QStringLiteral("GRUPO"), a.Grupo.trimmed());
    t.set(QStringLiteral("MODALIDAD"), textoOBlanco(a.Modalidad));
    t.set(QStringLiteral("OPCION"), textoOBlanco(a.Opcion));
    t.update();
}

void Grabar_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha,
                         const DatosCuestionario &d) {
    KeyedTable t(bd, QStringLiteral("ALUMNOS_FECHAS"));
    t.editOrAddNew({codigo.trimmed(), fecha.trimmed()});
    t.set(QStringLiteral("CURSO"), d.Curso.trimmed());
    t.set(QStringLiteral("GRUPO"), d.Grupo.trimmed());
    t.set(QStringLiteral("MODALIDAD"), textoOBlanco(d.Modalidad));
    t.set(QStringLiteral("OPCION"), textoOBlanco(d.Opcion));
    t.set(QStringLiteral("PASSWORD"), d.Password);
    t.update();
}

ResultadoGrabacion Comprobar_Claves(db::Database &bd, TipoGrabacion tipo, const QString &codigo,
                                    const QString &fecha) {
    if (tipo == TipoGrabacion::AlumnoNuevo && Existe_Alumno(bd, codigo))
        return ResultadoGrabacion::AlumnoExiste;
    if (tipo != TipoGrabacion::CuestionarioModificado && Existe_Cuestionario(bd, codigo, fecha))
        return ResultadoGrabacion::CuestionarioExiste;
    return ResultadoGrabacion::Grabado;
}

ResultadoGrabacion Grabar_Alumno_Cuestionario(db::Database &bd, TipoGrabacion tipo,
                                              const TDatosAlumno &alumno, const QString &fecha,
                                              const DatosCuestionario &datos) {
    auto resultado = ResultadoGrabacion::Grabado;
    db::enTransaccion(bd, [&] {
        resultado = Comprobar_Claves(bd, tipo, alumno.Codigo, fecha);
        if (resultado != ResultadoGrabacion::Grabado)
            return;
        Grabar_Alumno(bd, alumno);
        esquema::plegarPendientes(bd); // in the save: the searches after it only read
        Grabar_Cuestionario(bd, alumno.Codigo, fecha, datos);
    });
    return resultado;
}

void Borrar_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha) {
    const QString iso = db::fechaParametro(fecha.trimmed());
    db::enTransaccion(bd, [&] {
        for (const QString &tabla : tablasCuestionarios())
            bd.exec(QStringLiteral("DELETE FROM %1 WHERE CODIGO = ? AND FECHA = ?").arg(tabla),
                    {codigo.trimmed(), iso});
    });
}

} // namespace lumven
