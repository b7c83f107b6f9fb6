/*
 * Stores and reads a questionnaire's average marks in two tables: the ESO one, with three whole
 * marks per subject letter, and the Bacharelato one, with one decimal mark per first- or
 * second-year subject code. The bulk writers turn 1-based subject indexes into stored codes
 * through academico. Each row is written as a keyed add-or-edit, so rewriting a questionnaire
 * replaces its rows. The readers map the codes back and throw error 94 for a mark column with no
 * value. Two queries look for ESO rows with any mark above zero.
 */
#include "model/tablas/PuntosNotas.h"

#include "db/Database.h"
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Asignaturas.h"

namespace lumven {

using db::DbError;

namespace {

const QString kTablaESO = QStringLiteral("PUNTOS_NOTAS_MEDIAS_ESO");
const QString kTablaBachi = QStringLiteral("PUNTOS_NOTAS_MEDIAS_BACHI");

// Raised by nota and notaDecimal alike whenever a mark column is NULL.
constexpr int kErrNulo = 94; // a mark column that holds no value

// A NULL is refused before the column is read as a number, so an empty mark is never taken for a
// mark of zero.
Entero nota(const db::Selection &s, const QString &columna) {
    const QVariant v = s.value(columna);
    if (v.isNull())
        throw DbError(kErrNulo, QStringLiteral("Invalid use of Null"));
    return static_cast<Entero>(s.integer(columna));
}

// A Bacharelato mark, with its decimal.
double notaDecimal(const db::Selection &s, const QString &columna) {
    if (s.value(columna).isNull())
        throw DbError(kErrNulo, QStringLiteral("Invalid use of Null"));
    return academico::notaUnDecimal(s.number(columna));
}

} // namespace

void Grabar_Nota_ESO(db::Database &bd, const QString &codigo, const QString &fecha, const QString &asCodigo,
                     Entero puntos1, Entero puntos2, Entero puntos3) {
    db::KeyedTable t(bd, kTablaESO);
    // The key is (student code, date, subject code): an existing row is edited, otherwise a new
    // one is added.
    t.editOrAddNew({codigo, fecha, asCodigo});
    t.set(QStringLiteral("PUNTOS_1"), puntos1);
    t.set(QStringLiteral("PUNTOS_2"), puntos2);
    t.set(QStringLiteral("PUNTOS_3"), puntos3);
    t.update();
}

void Grabar_Nota_Bachi(db::Database &bd, const QString &codigo, const QString &fecha, const QString &asCodigo,
                       double puntos) {
    db::KeyedTable t(bd, kTablaBachi);
    t.editOrAddNew({codigo, fecha, asCodigo});
    t.set(QStringLiteral("PUNTOS"), puntos);
    t.update();
}

void Grabar_Notas_ESO_Alumno(db::Database &bd, const QString &codigo, const QString &fecha,
                             const TNotasESO &notas) {
    // Puntos is indexed 1-based, both by subject and by mark 1..3. Each subject index n becomes
    // its stored letter through academico::letraESO.
    for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
        Grabar_Nota_ESO(bd, codigo, fecha, academico::letraESO(n), notas.Puntos[n][1], notas.Puntos[n][2],
                        notas.Puntos[n][3]);
}

void grabarNotasBachi(db::Database &bd, const QString &codigo, const QString &fecha,
                      const TNotasBachi &notas) {
    // First-year codes come from codigoBachi(1, i) over Primero, then second-year codes from
    // codigoBachi(2, i) over Segundo. Both arrays are 1-based.
    for (int i = 1; i <= academico::kNumPrimero; ++i)
        Grabar_Nota_Bachi(bd, codigo, fecha, academico::codigoBachi(1, i), notas.Primero[i]);
    for (int i = 1; i <= academico::kNumSegundo; ++i)
        Grabar_Nota_Bachi(bd, codigo, fecha, academico::codigoBachi(2, i), notas.Segundo[i]);
}

bool Leer_Notas_ESO(db::Database &bd, const QString &codigo, const QString &fecha, TNotasESO &notas,
                    const std::function<void()> &codigoDesconocido) {
    bool conNota = false;
    db::Selection s(bd,
                    QStringLiteral("SELECT * FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ? AND FECHA = ?"),
                    {codigo, db::fechaParametro(fecha)});
    while (s.next()) {
        const int n = academico::numeroESO(s.text(QStringLiteral("AS_CODIGO")));
        if (n == 0) {
            if (codigoDesconocido)
                codigoDesconocido();
            continue;
        }
        // All three marks are read before any is stored. So if PUNTOS_3 is NULL, the throw leaves
        // this subject's marks in `notas` untouched, while rows read earlier stay copied.
        const Entero p1 = nota(s, QStringLiteral("PUNTOS_1"));
        const Entero p2 = nota(s, QStringLiteral("PUNTOS_2"));
        const Entero p3 = nota(s, QStringLiteral("PUNTOS_3"));
        notas.Puntos[n][1] = p1;
        notas.Puntos[n][2] = p2;
        notas.Puntos[n][3] = p3;
        // A row whose three marks are all zero does not set the flag, the same "> 0" test the two
        // queries below use.
        conNota = conNota || p1 > 0 || p2 > 0 || p3 > 0;
    }
    return conNota;
}

QString fechaNotasESOAnteriores(db::Database &bd, const QString &codigo, const QString &fecha) {
    // The date test is strict, and the rows come newest first with LIMIT 1. With marked rows at
    // two earlier dates, the later of the two is returned; a row at `fecha` itself is never
    // returned.
    db::Selection s(bd,
                    QStringLiteral("SELECT FECHA FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ? AND FECHA < ?"
                                   " AND (PUNTOS_1 > 0 OR PUNTOS_2 > 0 OR PUNTOS_3 > 0)"
                                   " ORDER BY FECHA DESC LIMIT 1"),
                    {codigo, db::fechaParametro(fecha)});
    // When no earlier questionnaire has a mark, an empty QString is returned.
    return s.next() ? s.date(QStringLiteral("FECHA")) : QString();
}

bool tieneNotasESO(db::Database &bd, const QString &codigo, const QString &fecha) {
    db::Selection s(bd,
                    QStringLiteral("SELECT COUNT(*) AS N FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ?"
                                   " AND FECHA = ? AND (PUNTOS_1 > 0 OR PUNTOS_2 > 0 OR PUNTOS_3 > 0)"),
                    {codigo, db::fechaParametro(fecha)});
    return s.next() && s.integer(QStringLiteral("N")) > 0;
}

void Leer_Notas_Bachi(db::Database &bd, const QString &codigo, const QString &fecha, bool conSegundo,
                      TNotasBachi &notas) {
    db::Selection s(bd,
                    QStringLiteral("SELECT * FROM PUNTOS_NOTAS_MEDIAS_BACHI WHERE CODIGO = ? AND FECHA = ?"),
                    {codigo, db::fechaParametro(fecha)});
    while (s.next()) {
        // numeroBachi gives the course and the subject index. Codes whose course is neither 1 nor
        // 2 fall through both branches and are ignored.
        const auto [curso, n] = academico::numeroBachi(s.text(QStringLiteral("AS_CODIGO")));
        if (curso == 1)
            notas.Primero[n] = notaDecimal(s, QStringLiteral("PUNTOS"));
        else if (curso == 2 && conSegundo)
            notas.Segundo[n] = notaDecimal(s, QStringLiteral("PUNTOS"));
    }
}

} // namespace lumven
