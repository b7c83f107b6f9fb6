#include "exchange/ValoresFora.h"

#include "model/Limites.h"
#include "model/TextoLimpo.h"
#include "model/puntuacion/Aptitudes.h"
#include "model/puntuacion/Asignaturas.h"

#include <QByteArrayView>
#include <QStringList>
#include <sqlite3.h>

namespace lumven::exchange {

namespace {

constexpr int kErrDemasiado = 3163;  // a value longer than its field
constexpr int kErrBaleiro = 3315;    // an empty text where one is needed
constexpr int kErrValidacion = 3317; // a value outside what its field takes

// Whether a UTF-8 text holds a character that sinControles removes (C0, DEL, C1, the direction
// marks, the bidi embeddings, overrides and isolates, the line and paragraph separators): the same
// set as model/TextoLimpo, read on the bytes; a test holds the two together over every character.
bool conControles(const unsigned char *s, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c < 0x20 || c == 0x7f)
            return true;
        if (c == 0xc2 && i + 1 < n && s[i + 1] >= 0x80 && s[i + 1] <= 0x9f)
            return true;
        if (c == 0xd8 && i + 1 < n && s[i + 1] == 0x9c) // U+061C
            return true;
        if (c == 0xe2 && i + 2 < n) {
            // U+200E, U+200F, U+2028..U+202E; U+2066..U+2069
            const unsigned char b = s[i + 1], d = s[i + 2];
            if ((b == 0x80 && (d == 0x8e || d == 0x8f || (d >= 0xa8 && d <= 0xae))) ||
                (b == 0x81 && d >= 0xa6 && d <= 0xa9))
                return true;
        }
    }
    return false;
}

void sqlSinControles(sqlite3_context *ctx, int, sqlite3_value **v) {
    if (sqlite3_value_type(v[0]) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, v[0]);
        return;
    }
    const auto *s = sqlite3_value_text(v[0]);
    const int n = sqlite3_value_bytes(v[0]);
    if (!conControles(s, n)) {
        sqlite3_result_value(ctx, v[0]);
        return;
    }
    const QByteArray limpo = sinControles(QString::fromUtf8(reinterpret_cast<const char *>(s), n)).toUtf8();
    sqlite3_result_text(ctx, limpo.constData(), int(limpo.size()), SQLITE_TRANSIENT);
}

// Set by LUMVEN_TEXTO_FORA when it meets a text with control characters.
thread_local bool controlesVistos = false;

// LUMVEN_TEXTO_FORA(x, max, min): 1 when x cannot be stored in a text column of `max` characters
// (UTF-16 units, as a text box counts them) once cleaned: a blob, a longer text, or, with `min`
// 1, a null or a text of blanks only; 2 for a text that is not UTF-8; else 0. Reads the text in
// place.
void sqlTextoFora(sqlite3_context *ctx, int, sqlite3_value **v) {
    const int tipo = sqlite3_value_type(v[0]);
    const int max = sqlite3_value_int(v[1]);
    const bool preciso = sqlite3_value_int(v[2]) > 0;
    if (tipo == SQLITE_BLOB || (tipo == SQLITE_NULL && preciso)) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    if (tipo == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto *s = sqlite3_value_text(v[0]);
    const int n = sqlite3_value_bytes(v[0]);
    if (!QByteArrayView(s, n).isValidUtf8()) { // no character cut short or written long, no surrogate
        sqlite3_result_int(ctx, 2);
        return;
    }
    qsizetype unidades = 0;
    bool soBrancos = true;
    if (conControles(s, n)) {
        controlesVistos = true;
        const QString limpo = sinControles(QString::fromUtf8(reinterpret_cast<const char *>(s), n));
        unidades = limpo.size();
        soBrancos = limpo.trimmed().isEmpty();
    } else {
        bool ascii = true;
        for (int i = 0; i < n; ++i) {
            if ((s[i] & 0xc0) != 0x80)
                unidades += s[i] >= 0xf0 ? 2 : 1;
            if (s[i] != ' ')
                soBrancos = false;
            ascii = ascii && s[i] < 0x80;
        }
        // Blanks beyond the ASCII space (a no-break space...) count as blanks, as in the register.
        if (preciso && !soBrancos && !ascii)
            soBrancos = QString::fromUtf8(reinterpret_cast<const char *>(s), n).trimmed().isEmpty();
    }
    sqlite3_result_int(ctx, unidades > max || (preciso && soBrancos) ? 1 : 0);
}

enum class Clase {
    Texto,   // at most `max` characters once cleaned; no blob
    Codigo,  // the student code: 1 to `max` characters, not blanks only
    Lista,   // one of the codes of `lista`
    Enteiro, // a whole number from `min` to `max`; null where `nulo`
    Nota,    // a number, whole or with decimals, from `min` to `max`, or null
    Media,   // a number from 0 to 10 (its type and nulls are checked as the table is merged)
};

struct Regra {
    QString col;
    Clase clase;
    int min;
    int max;
    bool nulo;
    QStringList lista;
};

QString literais(const QStringList &codigos) {
    QStringList r;
    for (const QString &c : codigos)
        r << QLatin1Char('\'') + QString(c).replace('\'', "''") + QLatin1Char('\'');
    return r.join(QStringLiteral(", "));
}

QStringList codigosAptitudes() {
    QStringList r;
    for (int k = 1; k <= kNumAptitudes; ++k)
        r << aptitudes()[k].codigo;
    return r;
}

QStringList codigosESO() {
    QStringList r;
    for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
        r << academico::asignaturasESO()[n].letra;
    return r;
}

QStringList codigosBachi() {
    QStringList r;
    for (int k = 1; k <= academico::kNumPrimero; ++k)
        r << academico::codigoBachi(1, k);
    for (int k = 1; k <= academico::kNumSegundo; ++k)
        r << academico::codigoBachi(2, k);
    return r;
}

Regra texto(const char *col, int max) {
    return Regra{QString::fromLatin1(col), Clase::Texto, 0, max, false, {}};
}

Regra enteiro(const char *col, int min, int max, bool nulo) {
    return Regra{QString::fromLatin1(col), Clase::Enteiro, min, max, nulo, {}};
}

Regra nota(const char *col, int min, int max) {
    return Regra{QString::fromLatin1(col), Clase::Nota, min, max, true, {}};
}

Regra lista(const char *col, const QStringList &codigos) {
    return Regra{QString::fromLatin1(col), Clase::Lista, 0, 0, false, codigos};
}

QList<Regra> regras(const QString &tabla) {
    using namespace limites;
    const Regra codigo{QStringLiteral("CODIGO"), Clase::Codigo, 1, kCodigo, false, {}};
    const QList<Regra> escolares = {texto("CURSO", kDatoEscolar), texto("GRUPO", kDatoEscolar),
                                    texto("MODALIDAD", kDatoEscolar), texto("OPCION", kDatoEscolar)};
    if (tabla == QLatin1String("ALUMNOS"))
        return QList<Regra>{codigo,
                            texto("DNI", kDni),
                            texto("APEL1", kApelido),
                            texto("APEL2", kApelido),
                            texto("NOMBRE", kNome),
                            texto("CENCOD", kCentro)} +
               escolares;
    if (tabla == QLatin1String("ALUMNOS_FECHAS"))
        return QList<Regra>{codigo} + escolares;
    if (tabla == QLatin1String("PUNTOS_APTITUDES"))
        return {codigo, lista("AP_CODIGO", codigosAptitudes()),
                enteiro("PR_ORDEN", 1, kItemsPorAptitud, false),
                enteiro("PUNTOS", kRespostaAptitudeMin, kRespostaAptitudeMax, true)};
    if (tabla == QLatin1String("PUNTOS_NOTAS_MEDIAS_ESO"))
        return {codigo, lista("AS_CODIGO", codigosESO()), enteiro("PUNTOS_1", 0, kNotaMax, true),
                enteiro("PUNTOS_2", 0, kNotaMax, true), enteiro("PUNTOS_3", 0, kNotaMax, true)};
    if (tabla == QLatin1String("PUNTOS_NOTAS_MEDIAS_BACHI"))
        return {codigo, lista("AS_CODIGO", codigosBachi()), nota("PUNTOS", 0, kNotaMax)};
    if (tabla == QLatin1String("PUNTOS_PROFESIONES"))
        return {codigo, enteiro("PR_CODIGO", 1, kEnunciadosIntereses, false),
                enteiro("PUNTOS", 0, kRespostaInteresMax, true)};
    if (tabla == QLatin1String("PUNTOS_RESUMEN")) {
        QList<Regra> r = QList<Regra>{codigo, texto("CENCOD", kCentro)} + escolares;
        for (int k = 1; k <= 12; ++k)
            r << Regra{QStringLiteral("PUNTOS%1").arg(k), Clase::Media, 0, 0, false, {}};
        return r;
    }
    return {};
}

QString limpo(const QString &c) {
    return QStringLiteral("LUMVEN_SIN_CONTROLES(%1)").arg(c);
}

// The condition under which a value breaks the rule; cheap for the values that keep it.
QString condicion(const Regra &r) {
    const QString c = db::entreAspas(r.col);
    switch (r.clase) {
    case Clase::Texto:
    case Clase::Codigo:
        return QStringLiteral("LUMVEN_TEXTO_FORA(%1, %2, %3)").arg(c).arg(r.max).arg(r.min);
    case Clase::Lista:
        // Compared as stored, whatever collation the other file gives the column.
        return QStringLiteral("%1 IS NULL OR %1 COLLATE BINARY NOT IN (%2)").arg(c, literais(r.lista));
    case Clase::Enteiro: // a whole number stored as one is the common case, told first; a null
                         // where none may be breaks the rule too
        return QStringLiteral("NOT COALESCE((typeof(%1) = 'integer' AND %1 BETWEEN %2 AND %3)%4 OR "
                              "(CAST(%1 AS INTEGER) = %1 AND CAST(%1 AS INTEGER) BETWEEN %2 AND %3), 0)")
            .arg(c)
            .arg(r.min)
            .arg(r.max)
            .arg(r.nulo ? QStringLiteral(" OR %1 IS NULL").arg(c) : QString());
    case Clase::Nota:
        return QStringLiteral(
                   "NOT (%1 IS NULL OR (typeof(%1) IN ('integer', 'real') AND %1 BETWEEN %2 AND %3))")
            .arg(c)
            .arg(r.min)
            .arg(r.max);
    case Clase::Media:
        return QStringLiteral("typeof(%1) IN ('integer', 'real') AND NOT (%1 BETWEEN 0 AND %2)")
            .arg(c)
            .arg(limites::kMediaMax);
    }
    return QStringLiteral("false");
}

// The student as a message names him: the code cleaned, cut short when it is too long.
QString alumnoAmosado(const QVariant &codigo) {
    if (codigo.typeId() == QMetaType::QByteArray)
        return QString();
    const QString t = sinControles(codigo.toString());
    return t.size() > limites::kCodigo ? t.left(limites::kCodigo) + QStringLiteral("...") : t;
}

} // namespace

void rexistrarSinControles(sqlite3 *conexion) {
    sqlite3_create_function_v2(conexion, "LUMVEN_SIN_CONTROLES", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               sqlSinControles, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(conexion, "LUMVEN_TEXTO_FORA", 3, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                               sqlTextoFora, nullptr, nullptr, nullptr);
}

QString textoOrixe(const QString &columnaEntreAspas) {
    return QStringLiteral("COALESCE(%1, '')").arg(limpo(columnaEntreAspas));
}

QString faltaAlumno(const TDatosAlumno &a) {
    using namespace limites;
    struct Campo {
        const QString &valor;
        int max;
        const char *nome;
    };
    const Campo campos[] = {{a.Codigo, kCodigo, "o código do alumno"},
                            {a.Apel1, kApelido, "o primeiro apelido"},
                            {a.Apel2, kApelido, "o segundo apelido"},
                            {a.Nombre, kNome, "o nome"},
                            {a.Dni, kDni, "o DNI"},
                            {a.CenCod, kCentro, "o código do centro"}};
    for (const Campo &c : campos)
        if (c.valor.size() > c.max)
            return QStringLiteral("%1 ten %2 caracteres; caben %3")
                .arg(QString::fromUtf8(c.nome))
                .arg(c.valor.size())
                .arg(c.max);
    return QString();
}

bool comprobarValores(db::Database &db, const QString &esquema, const QString &tabla, const QString &ruta,
                      qint64 *filas) {
    const QList<Regra> rs = regras(tabla);
    controlesVistos = false;
    QStringList casos, condicions;
    for (int i = 0; i < rs.size(); ++i) {
        const QString c = condicion(rs[i]);
        casos << QStringLiteral("WHEN %1 THEN %2").arg(c).arg(i);
        condicions << QLatin1Char('(') + c + QLatin1Char(')');
    }
    const QString mal = rs.isEmpty() ? QStringLiteral("false") : condicions.join(QStringLiteral(" OR "));
    // One walk of the table counts its rows and those that break a rule; the first of those is
    // looked for only when there is one.
    {
        db::Selection conta(db,
                            QStringLiteral("SELECT count(*) AS N, count(*) FILTER (WHERE %1) AS M FROM %2.%3")
                                .arg(mal, esquema, db::entreAspas(tabla)));
        const bool hai = conta.next();
        if (filas)
            *filas = hai ? conta.value(QStringLiteral("N")).toLongLong() : 0;
        if (!hai || conta.value(QStringLiteral("M")).toLongLong() == 0)
            return controlesVistos;
    }
    db::Selection s(db, QStringLiteral("SELECT CODIGO AS C, CASE %1 END AS R FROM %2.%3 WHERE %4 LIMIT 1")
                            .arg(casos.join(QLatin1Char(' ')), esquema, db::entreAspas(tabla), mal));
    if (!s.next())
        return controlesVistos;
    const Regra &r = rs[s.integer(QStringLiteral("R"))];
    const QString onde = QStringLiteral("%1.%2 del alumno '%3' en el archivo '%4'")
                             .arg(tabla, r.col, alumnoAmosado(s.value(QStringLiteral("C"))), ruta);
    db::Selection v(db, QStringLiteral("SELECT %1 AS V, typeof(%1) AS T, CAST(%1 AS INTEGER) = %1 AS E, "
                                       "%4 AS F FROM %2.%3 WHERE %4 LIMIT 1")
                            .arg(db::entreAspas(r.col), esquema, db::entreAspas(tabla), condicion(r)));
    const bool hai = v.next();
    const QString tipo = hai ? v.text(QStringLiteral("T")) : QString();
    if (tipo == QLatin1String("null"))
        throw db::DbError(kErrUsoNulo, QStringLiteral("Uso no válido de Null: ") + onde + QLatin1Char('.'));
    if (tipo == QLatin1String("blob") || (r.clase == Clase::Enteiro && v.integer(QStringLiteral("E")) != 1) ||
        (r.clase == Clase::Nota && tipo == QLatin1String("text")))
        throw db::DbError(db::kErrTypeMismatch,
                          QStringLiteral("No coinciden los tipos: ") + onde + QLatin1Char('.'));
    switch (r.clase) {
    case Clase::Texto:
    case Clase::Codigo: {
        if (v.integer(QStringLiteral("F")) == 2) // other clients of the file fail on it
            throw db::DbError(kErrValidacion,
                              QStringLiteral("El texto no es UTF-8 válido: ") + onde + QLatin1Char('.'));
        const qsizetype longo = sinControles(v.text(QStringLiteral("V"))).size();
        if (longo > r.max)
            throw db::DbError(kErrDemasiado,
                              QStringLiteral("El campo es demasiado pequeño: ") + onde +
                                  QStringLiteral(" tiene %1 caracteres; caben %2.").arg(longo).arg(r.max));
        throw db::DbError(kErrBaleiro,
                          QStringLiteral("El campo no puede estar vacío: ") + onde + QLatin1Char('.'));
    }
    case Clase::Lista:
        throw db::DbError(kErrValidacion, QStringLiteral("El valor '%1' no es un código válido: ")
                                                  .arg(sinControles(v.text(QStringLiteral("V"))).left(40)) +
                                              onde + QLatin1Char('.'));
    case Clase::Enteiro:
    case Clase::Nota:
    case Clase::Media:
        throw db::DbError(kErrValidacion,
                          QStringLiteral("El valor %1 está fuera de %2 a %3: ")
                                  .arg(v.text(QStringLiteral("V")).left(40))
                                  .arg(r.min)
                                  .arg(r.clase == Clase::Media ? int(limites::kMediaMax) : r.max) +
                              onde + QLatin1Char('.'));
    }
    return controlesVistos;
}

} // namespace lumven::exchange
