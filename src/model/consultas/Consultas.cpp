/*
 * Runs the report queries over schools, students, questionnaires and summaries: counts per school,
 * course and group, the questionnaires of one group or one school, and the average of each of the
 * twelve area scores per course, group, modality and option. A Filtro becomes a list of Condicion,
 * each tagged with the table it limits, and unir joins them into one WHERE text with its
 * parameters. When a condition is selective on CENTROS, one SQL join starting from CENTROS does
 * the work. Otherwise the tables are read apart through LecturaDirecta and matched here in memory.
 * Each report calls a row callback, and its vector overload collects the rows through recoger.
 */
#include "model/consultas/Consultas.h"

#include "model/consultas/LecturaDirecta.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace lumven::consultas {

namespace {

// Built once: the grouping columns, then MEDIA1 to MEDIA12, each an AVG of its PUNTOS column, for
// example ", AVG(R.PUNTOS3) AS MEDIA3".
const QString kSelectMedias = [] {
    QString s = QStringLiteral("SELECT R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    for (int n = 1; n <= 12; ++n)
        s += QStringLiteral(", AVG(R.PUNTOS%1) AS MEDIA%1").arg(n);
    return s;
}();

// A combo filters only when it holds something other than empty or the "all" entries kTodos and
// kTodas.
bool fijado(const QString &combo) {
    return !combo.isEmpty() && combo != kTodos && combo != kTodas;
}

bool fechaFijada(const QString &caja) {
    // The empty date box's text means no bound.
    return caja != kFechaVacia;
}

bool hayDe(const std::vector<Condicion> &cs, Tabla t) {
    return std::any_of(cs.begin(), cs.end(), [t](const Condicion &c) { return c.tabla == t; });
}

QString where(const Sql &s) {
    // An empty condition text adds no WHERE clause at all.
    return s.texto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + s.texto;
}

QString nombreAlumno(const db::Selection &s) {
    // Each part is trimmed, and the parts are joined as "APEL1 APEL2, NOMBRE".
    return s.text(QStringLiteral("APEL1")).trimmed() + QStringLiteral(" ") +
           s.text(QStringLiteral("APEL2")).trimmed() + QStringLiteral(", ") +
           s.text(QStringLiteral("NOMBRE")).trimmed();
}

template <class Fila>
std::vector<Fila> recoger(const std::function<void(const std::function<void(const Fila &)> &)> &leer) {
    std::vector<Fila> filas;
    leer([&filas](const Fila &f) { filas.push_back(f); });
    return filas;
}

} // namespace

const QStringList &listaProvincias() {
    // The first entry is the "all" value. Each other entry begins with the province's two-digit
    // number, which condicionesDetalle takes with left(2).
    static const QStringList l{kTodas, QStringLiteral("15 - A Coruña"), QStringLiteral("27 - Lugo"),
                               QStringLiteral("32 - Ourense"), QStringLiteral("36 - Pontevedra")};
    return l;
}

QStringList listaConTodos(const QStringList &valores) {
    // Puts kTodos before the values, so a combo offers "all" first.
    return QStringList{kTodos} + valores;
}

std::vector<Condicion> condicionesFiltro(const Filtro &f) {
    // Each condition's number (1 school, 2 course, 3 group, 4 modality, 5 option, 6 and 7 dates, 8
    // province, 9 council) is what Medias_Resultados tests to choose its plan.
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
    // The typed council is folded by db::plegar and the column by the LUMVEN_PLEGAR SQL function.
    // The leading "%" lets the match start anywhere in CONDES.
    if (!concello.isEmpty())
        cs.push_back({9,
                      Tabla::Centro,
                      QStringLiteral("LUMVEN_PLEGAR(C.CONDES) LIKE ? ESCAPE '\\'"),
                      {QStringLiteral("%") + db::patronLiteral(db::plegar(concello), true)}});
    return cs;
}

std::vector<Condicion> condicionesDetalle(const Filtro &f) {
    // Kept apart from condicionesFiltro so that Detalle_Cuestionarios can add just the date and
    // province limits to its own fixed school, course and group.
    std::vector<Condicion> cs;
    if (fechaFijada(f.fecha1))
        cs.push_back(
            {6, Tabla::Cuestionario, QStringLiteral("Q.FECHA >= ?"), {db::fechaParametro(f.fecha1)}});
    if (fechaFijada(f.fecha2))
        cs.push_back(
            {7, Tabla::Cuestionario, QStringLiteral("Q.FECHA <= ?"), {db::fechaParametro(f.fecha2)}});
    if (fijado(f.provincia))
        cs.push_back({8,
                      Tabla::Centro,
                      QStringLiteral("C.CONCOD LIKE ? ESCAPE '\\'"),
                      {db::patronLiteral(f.provincia.left(2), true)}});
    return cs;
}

Sql unir(const std::vector<Condicion> &condiciones, const QString &aliasQ) {
    Sql s;
    QStringList partes;
    for (const Condicion &c : condiciones) {
        QString t = c.sql;
        // Only the text "Q.FECHA" is rewritten. For example, with aliasQ "R" the condition reads
        // "R.FECHA >= ?". The C and A aliases must already match the query's own.
        t.replace(QStringLiteral("Q.FECHA"), aliasQ + QStringLiteral(".FECHA"));
        partes << t;
        // Parameters are appended in the same order as the texts, so they line up with the
        // placeholders.
        s.params += c.params;
    }
    s.texto = partes.join(QStringLiteral(" AND "));
    return s;
}

namespace {

// With a condition on the school the walk starts from CENTROS, in a fixed join order (CROSS
// JOIN): without statistics the engine guesses poorly.
void cuentaDesdeCentros(db::Database &bd, const std::vector<Condicion> &cs,
                        const std::function<void(const FilaCuenta &)> &alFila) {
    // The questionnaire dates live in ALUMNOS_FECHAS, aliased F here.
    const Sql w = unir(cs, QStringLiteral("F"));
    db::Selection s(
        bd,
        QStringLiteral("SELECT C.CENCOD, C.CENNOM, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) AS NUMERO "
                       "FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                       "CROSS JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO") +
            where(w) +
            QStringLiteral(" GROUP BY C.CENCOD, A.CURSO, A.GRUPO ORDER BY C.CENCOD, A.CURSO, A.GRUPO"),
        w.params);
    // One row for each school, course and group with at least one matching questionnaire, in that
    // order. NUMERO counts the joined questionnaire rows.
    while (s.next())
        alFila({s.text(QStringLiteral("CENCOD")), s.text(QStringLiteral("CENNOM")),
                s.text(QStringLiteral("CONDES")), s.text(QStringLiteral("CURSO")),
                s.text(QStringLiteral("GRUPO")), s.integer(QStringLiteral("NUMERO"))});
}

std::string bytes(QByteArrayView v) {
    // Copies a view's bytes into an owned string, for use as a map key.
    return std::string(v.data(), size_t(v.size()));
}

// Otherwise the students and the questionnaires are both read once in code order and met as
// two sorted lists; each student's questionnaires count for the student's school, course and
// group, and each group then finds its school (a school that CENTROS lacks counts nothing).
void cuentaRecorrida(db::Database &bd, const std::vector<Condicion> &cs,
                     const std::function<void(const FilaCuenta &)> &alFila) {
    // Date conditions go to the questionnaire query and all others to the student query.
    // Contar_Cuestionarios sends every CENTROS condition to cuentaDesdeCentros, so none arrives
    // here.
    std::vector<Condicion> deAlumnos, deFechas;
    for (const Condicion &c : cs)
        (c.tabla == Tabla::Cuestionario ? deFechas : deAlumnos).push_back(c);
    const Sql wa = unir(deAlumnos), wf = unir(deFechas, QStringLiteral("F"));
    LecturaDirecta a(bd,
                     QStringLiteral("SELECT A.CODIGO, A.CENCOD, A.CURSO, A.GRUPO FROM ALUMNOS A") +
                         where(wa) + QStringLiteral(" ORDER BY A.CODIGO"),
                     wa.params);
    LecturaDirecta f(bd,
                     QStringLiteral("SELECT F.CODIGO FROM ALUMNOS_FECHAS F") + where(wf) +
                         QStringLiteral(" ORDER BY F.CODIGO"),
                     wf.params);

    // (school, course, group) -> questionnaires; a node's counter stays where it is.
    std::map<std::array<std::string, 3>, int> grupos;
    std::string codigo;
    // Points at the current student's group counter. It is looked up on the student's first
    // matching questionnaire and reset for each new student.
    int *contador = nullptr;
    bool hayAlumno = false;
    auto siguienteAlumno = [&] {
        hayAlumno = a.siguiente();
        if (hayAlumno)
            codigo.assign(a.texto(0).data(), size_t(a.texto(0).size()));
        // Reset so that the next student's group is looked up afresh.
        contador = nullptr;
    };
    siguienteAlumno();
    // A merge of two lists sorted by code: for each questionnaire, the student cursor moves on
    // while its code is smaller. The walk ends as soon as either list runs out.
    while (hayAlumno && f.siguiente()) {
        const QByteArrayView cuestionario = f.texto(0);
        while (hayAlumno && QByteArrayView(codigo) < cuestionario)
            siguienteAlumno();
        // A questionnaire with no matching student is skipped. For example, students "A1" and "A3"
        // with questionnaires "A1", "A2" and "A3": A1 counts; A2 moves the cursor to A3 and is
        // skipped; A3 counts.
        if (!hayAlumno || QByteArrayView(codigo) != cuestionario)
            continue;
        if (!contador)
            contador = &grupos[{bytes(a.texto(1)), bytes(a.texto(2)), bytes(a.texto(3))}];
        ++*contador;
    }

    std::map<std::string, std::pair<QString, QString>> centros;
    {
        // Every school is loaded, keyed by its code, to name the groups afterwards.
        LecturaDirecta c(bd, QStringLiteral("SELECT CENCOD, CENNOM, CONDES FROM CENTROS"), {});
        while (c.siguiente())
            centros[bytes(c.texto(0))] = {QString::fromUtf8(c.texto(1)), QString::fromUtf8(c.texto(2))};
    }
    // The map is ordered by school, course and group as byte strings, so the rows come out in that
    // order.
    for (const auto &[clave, numero] : grupos) {
        const auto centro = centros.find(clave[0]);
        // A group whose school code is not in CENTROS gives no row.
        if (centro == centros.end())
            continue;
        alFila({QString::fromStdString(clave[0]), centro->second.first, centro->second.second,
                QString::fromStdString(clave[1]), QString::fromStdString(clave[2]), numero});
    }
}

} // namespace

void Contar_Cuestionarios(db::Database &bd, const Filtro &f,
                          const std::function<void(const FilaCuenta &)> &alFila) {
    const std::vector<Condicion> cs = condicionesFiltro(f);
    // Any CENTROS condition (school, province or council) takes the single join; otherwise the two
    // sorted reads are used.
    if (hayDe(cs, Tabla::Centro))
        cuentaDesdeCentros(bd, cs, alFila);
    else
        cuentaRecorrida(bd, cs, alFila);
}

std::vector<FilaCuenta> Contar_Cuestionarios(db::Database &bd, const Filtro &f) {
    return recoger<FilaCuenta>([&](const auto &alFila) { Contar_Cuestionarios(bd, f, alFila); });
}

void Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                           const QString &grupo, const Filtro &f,
                           const std::function<void(const FilaDetalle &)> &alFila) {
    // The group is fixed by three conditions, numbered as condicionesFiltro numbers them. The
    // filter adds only the dates and the province.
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
    // One row per questionnaire, ordered by student code and then by date.
    while (s.next())
        alFila({s.text(QStringLiteral("CODIGO")), nombreAlumno(s), s.date(QStringLiteral("FECHA"))});
}

std::vector<FilaDetalle> Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                                               const QString &grupo, const Filtro &f) {
    return recoger<FilaDetalle>(
        [&](const auto &alFila) { Detalle_Cuestionarios(bd, cencod, curso, grupo, f, alFila); });
}

std::vector<TDatosAlumno> Cuestionarios_Centro(db::Database &bd, const QString &cencod,
                                               const QString &cennom) {
    // Element 0 is not a questionnaire: it carries only the school's code and name as given. The
    // rows found follow from index 1.
    std::vector<TDatosAlumno> lista(1);
    lista[0].CenCod = cencod;
    lista[0].CenNom = cennom;
    // Ordered by course, then by surnames and name under the LUMVEN collation, then by code and
    // date.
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
        // FechaNac carries the questionnaire's date here, not a birth date.
        a.FechaNac = s.date(QStringLiteral("FECHA"));
        lista.push_back(a);
    }
    return lista;
}

namespace {

// With a school or a council the matching students are few: the walk starts from CENTROS.
void mediasDesdeCentros(db::Database &bd, const std::vector<Condicion> &cs,
                        const std::function<void(const FilaMedias &)> &alFila) {
    // The groups are those of the summaries' own course, group, modality and option. The date
    // conditions are renamed to R.
    const Sql w = unir(cs, QStringLiteral("R"));
    db::Selection s(bd,
                    kSelectMedias +
                        QStringLiteral(" FROM CENTROS C CROSS JOIN ALUMNOS A ON A.CENCOD = C.CENCOD "
                                       "CROSS JOIN PUNTOS_RESUMEN R ON R.CODIGO = A.CODIGO") +
                        where(w) +
                        QStringLiteral(" GROUP BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION "
                                       "ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION"),
                    w.params);
    // The names MEDIA1 to MEDIA12 are built once. Index 0 stays unused, to match the 1-based media
    // array.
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
        for (int n = 1; n <= 12; ++n)
            if (!s.isNull(columnas[n]))
                m.media[n] = s.number(columnas[n]);
        alFila(m);
    }
}

// A set of student codes in one block of memory: a table of open addressing over the codes'
// bytes, so that a look-up costs one or two reads instead of a walk through nodes.
class ConjuntoCodigos {
  public:
    // Appends the code's bytes to one shared buffer and records their start and length. A repeated
    // code is stored again, which does not change what contiene answers.
    void anadir(QByteArrayView c) {
        entradas_.push_back({uint32_t(bytes_.size()), uint32_t(c.size())});
        bytes_.append(c.data(), size_t(c.size()));
    }
    // After the last anadir().
    void indexar() {
        // The smallest power of two that is at least 16 and at least twice the count. For example
        // 1000 codes give 2048 slots, so the table is at most half full and every probe reaches an
        // empty slot.
        size_t n = 16;
        while (n < entradas_.size() * 2)
            n *= 2;
        // With a power-of-two size, hash & mascara_ picks a slot without a division.
        mascara_ = n - 1;
        tabla_.assign(n, kVacia);
        for (uint32_t i = 0; i < entradas_.size(); ++i) {
            size_t k = hash(texto(i)) & mascara_;
            // Linear probing: a taken slot sends the code on to the next one, wrapping at the end.
            while (tabla_[k] != kVacia)
                k = (k + 1) & mascara_;
            tabla_[k] = i;
        }
    }
    bool contiene(QByteArrayView c) const {
        // Compares the stored bytes themselves, so two codes that share a slot are told apart.
        for (size_t k = hash(c) & mascara_; tabla_[k] != kVacia; k = (k + 1) & mascara_)
            if (texto(tabla_[k]) == c)
                return true;
        return false;
    }

  private:
    struct Entrada {
        uint32_t inicio, largo;
    };
    static constexpr uint32_t kVacia = 0xffffffffu;
    QByteArrayView texto(uint32_t i) const {
        return QByteArrayView(bytes_.data() + entradas_[i].inicio, qsizetype(entradas_[i].largo));
    }
    static size_t hash(QByteArrayView c) {
        // The final xor with h >> 29 mixes high bits into the low bits that the mask keeps.
        uint64_t h = 1469598103934665603ull; // FNV-1a
        for (const char b : c) {
            h ^= uint8_t(b);
            h *= 1099511628211ull;
        }
        return size_t(h ^ (h >> 29));
    }
    std::string bytes_;
    std::vector<Entrada> entradas_;
    std::vector<uint32_t> tabla_;
    size_t mascara_ = 0;
};

// Otherwise most summaries match, and a join per summary plus twelve AVG() in the engine cost
// more than the walk: the students that match (with a school in CENTROS) are read once, then
// the summaries in the order of their group index, each average summed here in that same
// order, the sum of the values present over their number, as the engine's AVG() does.
void mediasRecorridas(db::Database &bd, const std::vector<Condicion> &cs,
                      const std::function<void(const FilaMedias &)> &alFila) {
    std::vector<Condicion> deAlumnos, deFechas;
    for (const Condicion &c : cs)
        (c.tabla == Tabla::Cuestionario ? deFechas : deAlumnos).push_back(c);

    // Joining ALUMNOS to CENTROS drops the students whose school is absent, and lets a province
    // condition on C apply.
    const Sql wa = unir(deAlumnos);
    ConjuntoCodigos codigos;
    {
        LecturaDirecta a(bd,
                         QStringLiteral("SELECT A.CODIGO FROM CENTROS C CROSS JOIN ALUMNOS A "
                                        "ON A.CENCOD = C.CENCOD") +
                             where(wa),
                         wa.params);
        while (a.siguiente())
            codigos.anadir(a.texto(0));
    }
    codigos.indexar();

    const Sql wr = unir(deFechas, QStringLiteral("R"));
    QString sql = QStringLiteral("SELECT R.CODIGO, R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    for (int n = 1; n <= 12; ++n)
        sql += QStringLiteral(", R.PUNTOS%1").arg(n);
    // Only the date conditions filter the summaries here. They are sorted by the four grouping
    // columns, so each group arrives as one run.
    sql += QStringLiteral(" FROM PUNTOS_RESUMEN R") + where(wr) +
           QStringLiteral(" ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    LecturaDirecta r(bd, sql, wr.params);

    std::array<std::string, 4> grupo;
    std::array<double, 13> suma{};
    std::array<long long, 13> cuantos{};
    bool hayFilas = false; // the group holds a matching summary
    // Emits the group just finished. Nothing is emitted before the first matching summary, and a
    // score with no values stays empty.
    auto emitir = [&] {
        if (!hayFilas)
            return;
        FilaMedias m{QString::fromStdString(grupo[0]),
                     QString::fromStdString(grupo[1]),
                     QString::fromStdString(grupo[2]),
                     QString::fromStdString(grupo[3]),
                     {}};
        for (int n = 1; n <= 12; ++n)
            if (cuantos[n] > 0)
                m.media[n] = suma[n] / double(cuantos[n]);
        alFila(m);
    };
    bool primero = true;
    while (r.siguiente()) {
        // A summary of no matching student counts in no group.
        if (!codigos.contiene(r.texto(0)))
            continue;
        // The first matching row always opens a group. A later row opens one when any of the four
        // grouping texts differs.
        bool otro = primero;
        for (int i = 0; i < 4 && !otro; ++i)
            otro = r.texto(1 + i) != QByteArrayView(grupo[i]);
        if (otro) {
            emitir();
            for (int i = 0; i < 4; ++i) {
                const QByteArrayView t = r.texto(1 + i);
                grupo[i].assign(t.data(), size_t(t.size()));
            }
            // Sums and counts start over for each group.
            suma.fill(0);
            cuantos.fill(0);
            primero = false;
        }
        hayFilas = true;
        for (int n = 1; n <= 12; ++n) {
            // Column 4 + n holds PUNTOSn. A NULL score is left out of both the sum and the count.
            if (r.nulo(4 + n))
                continue;
            suma[n] += r.numero(4 + n);
            ++cuantos[n];
        }
    }
    // Emits the last group after the loop; with no matching summary nothing is emitted.
    emitir();
}

} // namespace

void Medias_Resultados(db::Database &bd, const Filtro &f,
                       const std::function<void(const FilaMedias &)> &alFila) {
    const std::vector<Condicion> cs = condicionesFiltro(f);
    // Only a school code (1) or a council (9) counts as selective; a province alone still takes
    // the walk.
    const bool selectiva =
        std::any_of(cs.begin(), cs.end(), [](const Condicion &c) { return c.numero == 1 || c.numero == 9; });
    if (selectiva)
        mediasDesdeCentros(bd, cs, alFila);
    else
        mediasRecorridas(bd, cs, alFila);
}

std::vector<FilaMedias> Medias_Resultados(db::Database &bd, const Filtro &f) {
    return recoger<FilaMedias>([&](const auto &alFila) { Medias_Resultados(bd, f, alFila); });
}

QString textoMedia(const std::optional<double> &media) {
    if (!media)
        return QString();
    // Up to 15 significant digits with no trailing zeros: for example 6.5 shows as "6.5".
    return QString::number(*media, 'g', 15);
}

std::optional<DatosCentro> Buscar_Datos_Centro(db::Database &bd, const QString &codigo) {
    db::KeyedTable t(bd, QStringLiteral("CENTROS"));
    // Looks up CENTROS by its key with the code trimmed; an unknown code gives nullopt.
    if (!t.seek({codigo.trimmed()}))
        return std::nullopt;
    // Returns the school's name and its council.
    return DatosCentro{t.text(QStringLiteral("CENNOM")), t.text(QStringLiteral("CONDES"))};
}

} // namespace lumven::consultas
