/*
 * Turns a Filtro into numbered SQL conditions, each tagged with its table, and runs the
 * questionnaire queries the listings print. unir joins the conditions into one WHERE text and one
 * parameter list, renaming the questionnaire date column to the alias each query uses. Queries
 * that take a callback hand each row to it as it is read. Their overloads without a callback
 * collect those same rows, in order, into a vector through recoger. Whether any condition touches
 * CENTROS decides which table the fixed join order starts from.
 */
#include "queries/Consultas.h"

#include <algorithm>

namespace lumven::consultas {

namespace {

// Built once: the four grouping columns, then one average per summary column, so n = 3 adds ",
// AVG(R.PUNTOS3) AS MEDIA3". The FROM, WHERE and GROUP BY parts are appended by Medias_Resultados.
const QString kSelectMedias = [] {
    QString s = QStringLiteral("SELECT R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    for (int n = 1; n <= 12; ++n)
        s += QStringLiteral(", AVG(R.PUNTOS%1) AS MEDIA%1").arg(n);
    return s;
}();

// A list filters only when something is chosen and it is neither of the "all" entries. An empty
// combo, kTodos and kTodas all mean no condition.
bool fijado(const QString &combo) {
    return !combo.isEmpty() && combo != kTodos && combo != kTodas;
}

// Any text other than kFechaVacia counts as a date and adds a condition.
bool fechaFijada(const QString &caja) {
    return caja != kFechaVacia;
}

// Decides the join order: true when any condition reads a column of table `t`.
bool hayDe(const std::vector<Condicion> &cs, Tabla t) {
    return std::any_of(cs.begin(), cs.end(), [t](const Condicion &c) { return c.tabla == t; });
}

// With no conditions this returns an empty string rather than a bare " WHERE ", so the statement
// stays valid.
QString where(const Sql &s) {
    return s.texto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + s.texto;
}

// Trims each part and joins them as "APEL1 APEL2, NOMBRE". With an empty second surname, "Pérez",
// "" and "Ana" give "Pérez , Ana".
QString nombreAlumno(const db::Selection &s) {
    return s.text(QStringLiteral("APEL1")).trimmed() + QStringLiteral(" ") +
           s.text(QStringLiteral("APEL2")).trimmed() + QStringLiteral(", ") +
           s.text(QStringLiteral("NOMBRE")).trimmed();
}

// Adapts a callback query into a vector: it runs `leer` with a sink that appends each row in the
// order it arrives.
template <class Fila>
std::vector<Fila> recoger(const std::function<void(const std::function<void(const Fila &)> &)> &leer) {
    std::vector<Fila> filas;
    leer([&filas](const Fila &f) { filas.push_back(f); });
    return filas;
}

} // namespace

// The first entry is the "all" item. Every other entry starts with a two-character code that the
// province condition takes.
const QStringList &listaProvincias() {
    static const QStringList l{kTodas, QStringLiteral("15 - A Coruña"), QStringLiteral("27 - Lugo"),
                               QStringLiteral("32 - Ourense"), QStringLiteral("36 - Pontevedra")};
    return l;
}

// Puts kTodos ahead of the given values, so index 0 of the combo is always the "all" item.
QStringList listaConTodos(const QStringList &valores) {
    return QStringList{kTodos} + valores;
}

// Conditions go in number order 1 to 9, with the detail ones (6 to 8) spliced in from
// condicionesDetalle. unir keeps this order for both text and parameters, so each "?" meets its
// own value.
std::vector<Condicion> condicionesFiltro(const Filtro &f) {
    std::vector<Condicion> cs;
    // Codes and the lists' texts are stored letter for letter: a plain "=" keeps the indexes.
    const QString centro = f.centro.trimmed();
    if (!centro.isEmpty())
        cs.push_back({1, Tabla::Centro, QStringLiteral("C.CENCOD = ?"), {centro}});
    if (fijado(f.curso))
        cs.push_back({2, Tabla::Alumno, QStringLiteral("A.CURSO = ?"), {f.curso}});
    if (fijado(f.grupo))
        cs.push_back({3, Tabla::Alumno, QStringLiteral("A.GRUPO = ?"), {f.grupo}});
    if (fijado(f.modalidad))
        cs.push_back({4, Tabla::Alumno, QStringLiteral("A.MODALIDAD = ?"), {f.modalidad}});
    if (fijado(f.opcion))
        cs.push_back({5, Tabla::Alumno, QStringLiteral("A.OPCION = ?"), {f.opcion}});
    for (const Condicion &c : condicionesDetalle(f))
        cs.push_back(c);
    // The council ignores case and accents and takes a typed % or _ literally.
    const QString concello = f.concello.trimmed();
    // The council name is folded and escaped, then a "%" is put in front, so any text may come
    // before the typed name in the folded CONDES.
    if (!concello.isEmpty())
        cs.push_back({9,
                      Tabla::Centro,
                      QStringLiteral("LUMVEN_PLEGAR(C.CONDES) LIKE ? ESCAPE '\\'"),
                      {QStringLiteral("%") + db::patronLiteral(db::plegar(concello), true)}});
    return cs;
}

// Holds the date and province conditions, which Detalle_Cuestionarios shares with the full filter.
// "Q.FECHA" is a placeholder alias that unir rewrites.
std::vector<Condicion> condicionesDetalle(const Filtro &f) {
    std::vector<Condicion> cs;
    if (fechaFijada(f.fecha1))
        cs.push_back(
            {6, Tabla::Cuestionario, QStringLiteral("Q.FECHA >= ?"), {db::fechaParametro(f.fecha1)}});
    if (fechaFijada(f.fecha2))
        cs.push_back(
            {7, Tabla::Cuestionario, QStringLiteral("Q.FECHA <= ?"), {db::fechaParametro(f.fecha2)}});
    // Only the first two characters of the chosen entry are used: "27 - Lugo" gives "27", escaped
    // for LIKE.
    if (fijado(f.provincia))
        cs.push_back({8,
                      Tabla::Centro,
                      QStringLiteral("C.CONCOD LIKE ? ESCAPE '\\'"),
                      {db::patronLiteral(f.provincia.left(2), true)}});
    return cs;
}

// Joins the condition texts with " AND " and appends their parameters in the same order. An empty
// list gives an empty text and no parameters.
Sql unir(const std::vector<Condicion> &condiciones, const QString &aliasQ) {
    Sql s;
    QStringList partes;
    for (const Condicion &c : condiciones) {
        QString t = c.sql;
        // The count queries read dates from ALUMNOS_FECHAS as F and the averages from
        // PUNTOS_RESUMEN as R, so "Q.FECHA" becomes "F.FECHA" or "R.FECHA".
        t.replace(QStringLiteral("Q.FECHA"), aliasQ + QStringLiteral(".FECHA"));
        partes << t;
        s.params += c.params;
    }
    s.texto = partes.join(QStringLiteral(" AND "));
    return s;
}

// The join order is fixed (CROSS JOIN): without statistics the engine guesses poorly. With a
// condition on the school the walk starts from CENTROS; otherwise the questionnaires are
// counted per student's school, course and group first and each group then finds its school.
void Contar_Cuestionarios(db::Database &bd, const Filtro &f,
                          const std::function<void(const FilaCuenta &)> &alFila) {
    const std::vector<Condicion> cs = condicionesFiltro(f);
    const Sql w = unir(cs, QStringLiteral("F"));
    QString sql;
    // A school condition narrows CENTROS first, so the walk starts there and groups by school,
    // course and group.
    if (hayDe(cs, Tabla::Centro)) {
        sql = QStringLiteral("SELECT C.CENCOD, C.CENNOM, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) AS NUMERO "
                             "FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                             "CROSS JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO") +
              where(w) +
              QStringLiteral(" GROUP BY C.CENCOD, A.CURSO, A.GRUPO ORDER BY C.CENCOD, A.CURSO, A.GRUPO");
    } else {
        // With no school condition, the inner query G counts per student's school, course and
        // group without touching CENTROS. Each group then looks up its school's name and council.
        sql = QStringLiteral("SELECT C.CENCOD, C.CENNOM, C.CONDES, G.CURSO, G.GRUPO, G.NUMERO FROM ("
                             "SELECT A.CENCOD, A.CURSO, A.GRUPO, COUNT(*) AS NUMERO "
                             "FROM ALUMNOS A CROSS JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO") +
              where(w) +
              QStringLiteral(
                  " GROUP BY A.CENCOD, A.CURSO, A.GRUPO) G CROSS JOIN CENTROS C ON C.CENCOD = G.CENCOD "
                  "ORDER BY G.CENCOD, G.CURSO, G.GRUPO");
    }
    // w.params are bound in the order unir built them, matching the "?" left to right.
    db::Selection s(bd, sql, w.params);
    while (s.next())
        alFila({s.text(QStringLiteral("CENCOD")), s.text(QStringLiteral("CENNOM")),
                s.text(QStringLiteral("CONDES")), s.text(QStringLiteral("CURSO")),
                s.text(QStringLiteral("GRUPO")), s.integer(QStringLiteral("NUMERO"))});
}

// The same rows as the callback form, gathered into a vector in query order.
std::vector<FilaCuenta> Contar_Cuestionarios(db::Database &bd, const Filtro &f) {
    return recoger<FilaCuenta>([&](const auto &alFila) { Contar_Cuestionarios(bd, f, alFila); });
}

// Lists one group's questionnaires: the school, course and group of a count row are fixed as
// conditions 1 to 3. Only the dates and province of the filter are added.
void Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                           const QString &grupo, const Filtro &f,
                           const std::function<void(const FilaDetalle &)> &alFila) {
    std::vector<Condicion> cs{{1, Tabla::Centro, QStringLiteral("C.CENCOD = ?"), {cencod}},
                              {2, Tabla::Alumno, QStringLiteral("A.CURSO = ?"), {curso}},
                              {3, Tabla::Alumno, QStringLiteral("A.GRUPO = ?"), {grupo}}};
    for (const Condicion &c : condicionesDetalle(f))
        cs.push_back(c);
    const Sql w = unir(cs, QStringLiteral("F"));
    db::Selection s(bd,
                    QStringLiteral("SELECT F.CODIGO, A.APEL1, A.APEL2, A.NOMBRE, F.FECHA "
                                   "FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                                   "CROSS JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO") +
                        where(w) + QStringLiteral(" ORDER BY F.CODIGO, F.FECHA"),
                    w.params);
    while (s.next())
        alFila({s.text(QStringLiteral("CODIGO")), nombreAlumno(s), s.date(QStringLiteral("FECHA"))});
}

std::vector<FilaDetalle> Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                                               const QString &grupo, const Filtro &f) {
    return recoger<FilaDetalle>(
        [&](const auto &alFila) { Detalle_Cuestionarios(bd, cencod, curso, grupo, f, alFila); });
}

// Element 0 is a header holding only the given code and name. Students follow from index 1, so a
// size of 1 means no rows, and ListadoCentro tests exactly that.
std::vector<TDatosAlumno> Cuestionarios_Centro(db::Database &bd, const QString &cencod,
                                               const QString &cennom) {
    std::vector<TDatosAlumno> lista(1);
    lista[0].CenCod = cencod;
    lista[0].CenNom = cennom;
    // Rows are ordered by course, then surnames and name under the LUMVEN collation, then code and
    // date. The questionnaire's F.FECHA is stored into FechaNac.
    db::Selection s(bd,
                    QStringLiteral("SELECT C.CENCOD, C.CENNOM, A.NOMBRE, A.APEL1, A.APEL2, A.CURSO, A.GRUPO, "
                                   "A.CODIGO, F.FECHA "
                                   "FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                                   "CROSS JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO WHERE C.CENCOD = ? "
                                   "ORDER BY C.CENCOD, C.CENNOM, A.CURSO, A.APEL1 COLLATE LUMVEN, "
                                   "A.APEL2 COLLATE LUMVEN, A.NOMBRE COLLATE LUMVEN, A.CODIGO, F.FECHA"),
                    {cencod});
    while (s.next()) {
        TDatosAlumno a;
        a.CenCod = s.text(QStringLiteral("CENCOD"));
        a.CenNom = s.text(QStringLiteral("CENNOM"));
        a.Curso = s.text(QStringLiteral("CURSO"));
        a.Grupo = s.text(QStringLiteral("GRUPO"));
        a.Apel1 = s.text(QStringLiteral("APEL1"));
        a.Apel2 = s.text(QStringLiteral("APEL2"));
        a.Nombre = s.text(QStringLiteral("NOMBRE"));
        a.Codigo = s.text(QStringLiteral("CODIGO"));
        a.FechaNac = s.date(QStringLiteral("FECHA"));
        lista.push_back(a);
    }
    return lista;
}

// The summaries are walked in the order of their group index, so that the averages need no
// sort; with a condition on the school the walk starts from CENTROS instead.
void Medias_Resultados(db::Database &bd, const Filtro &f,
                       const std::function<void(const FilaMedias &)> &alFila) {
    const std::vector<Condicion> cs = condicionesFiltro(f);
    const Sql w = unir(cs, QStringLiteral("R"));
    const QString desde =
        hayDe(cs, Tabla::Centro)
            ? QStringLiteral(" FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                             "CROSS JOIN PUNTOS_RESUMEN R ON R.CODIGO = A.CODIGO")
            : QStringLiteral(" FROM PUNTOS_RESUMEN R CROSS JOIN ALUMNOS A ON A.CODIGO = R.CODIGO "
                             "CROSS JOIN CENTROS C ON C.CENCOD = A.CENCOD");
    db::Selection s(bd,
                    kSelectMedias + desde + where(w) +
                        QStringLiteral(" GROUP BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION "
                                       "ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION"),
                    w.params);
    // Slot 0 is left empty so that columnas[n] is the name "MEDIAn" for n from 1 to 12.
    static const std::array<QString, 13> columnas = [] {
        std::array<QString, 13> c;
        for (int n = 1; n <= 12; ++n)
            c[n] = QStringLiteral("MEDIA%1").arg(n);
        return c;
    }();
    while (s.next()) {
        FilaMedias m{s.text(QStringLiteral("CURSO")),
                     s.text(QStringLiteral("GRUPO")),
                     s.text(QStringLiteral("MODALIDAD")),
                     s.text(QStringLiteral("OPCION")),
                     {}};
        // A NULL average, as when a group has no value in that column, leaves media[n] empty
        // rather than 0.
        for (int n = 1; n <= 12; ++n)
            if (!s.isNull(columnas[n]))
                m.media[n] = s.number(columnas[n]);
        alFila(m);
    }
}

std::vector<FilaMedias> Medias_Resultados(db::Database &bd, const Filtro &f) {
    return recoger<FilaMedias>([&](const auto &alFila) { Medias_Resultados(bd, f, alFila); });
}

// No average gives an empty text. Otherwise up to 15 significant digits are shown, so 7.5 gives
// "7.5".
QString textoMedia(const std::optional<double> &media) {
    if (!media)
        return QString();
    return QString::number(*media, 'g', 15);
}

// The trimmed code is sought as the table's key. A code that is not found gives no value rather
// than an error.
std::optional<DatosCentro> Buscar_Datos_Centro(db::Database &bd, const QString &codigo) {
    db::KeyedTable t(bd, QStringLiteral("CENTROS"));
    if (!t.seek({codigo.trimmed()}))
        return std::nullopt;
    return DatosCentro{t.text(QStringLiteral("CENNOM")), t.text(QStringLiteral("CONDES"))};
}

} // namespace lumven::consultas
