// The filter panel's conditions as SQL text and bound values, without windows.
#include "model/consultas/Consultas.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;

namespace {

// One filter field set alone. poner fills the field, numero is the condition's position in the
// panel (1 to 9), and sql and params are the expected text and bound values.
struct Caso {
    const char *nombre;
    std::function<void(Filtro &)> poner;
    int numero;
    QString sql;
    QVariantList params;
};

// Joins the values' string forms with " | ", so lists compare as text and a mismatch prints in a
// readable form.
std::string texto(const QVariantList &l) {
    QStringList s;
    for (const QVariant &v : l)
        s << v.toString();
    return s.join(QStringLiteral(" | ")).toStdString();
}

// The council condition folds the column with LUMVEN_PLEGAR and matches it with LIKE, using
// backslash as the escape. Four cases share this text.
const QString kLikeConcello = QStringLiteral("LUMVEN_PLEGAR(C.CONDES) LIKE ? ESCAPE '\\'");

// Traced examples: "05/03/2002" is read day first and binds as "2002-03-05". "27 - Lugo" binds as
// the prefix "27%". " coruña " is trimmed, folded to upper case and wrapped as "%CORUÑA%". "Verín"
// loses its accent. The characters % and _ in a council are escaped with a backslash, so "50%"
// becomes "%50\%%".
const std::vector<Caso> &casos() {
    static const std::vector<Caso> c{
        {"school, trimmed", [](Filtro &f) { f.centro = "  15005011 "; }, 1, "C.CENCOD = ?", {"15005011"}},
        {"course", [](Filtro &f) { f.curso = "3º ESO"; }, 2, "A.CURSO = ?", {"3º ESO"}},
        {"group", [](Filtro &f) { f.grupo = "B"; }, 3, "A.GRUPO = ?", {"B"}},
        {"modality", [](Filtro &f) { f.modalidad = "Tecnoloxía"; }, 4, "A.MODALIDAD = ?", {"Tecnoloxía"}},
        {"option", [](Filtro &f) { f.opcion = "Opción A"; }, 5, "A.OPCION = ?", {"Opción A"}},
        {"first date, day first",
         [](Filtro &f) { f.fecha1 = "05/03/2002"; },
         6,
         "Q.FECHA >= ?",
         {"2002-03-05"}},
        {"last date, day first",
         [](Filtro &f) { f.fecha2 = "05/03/2002"; },
         7,
         "Q.FECHA <= ?",
         {"2002-03-05"}},
        {"province code",
         [](Filtro &f) { f.provincia = "27 - Lugo"; },
         8,
         "C.CONCOD LIKE ? ESCAPE '\\'",
         {"27%"}},
        {"council folded", [](Filtro &f) { f.concello = " coruña "; }, 9, kLikeConcello, {"%CORUÑA%"}},
        {"council accents", [](Filtro &f) { f.concello = "Verín"; }, 9, kLikeConcello, {"%VERIN%"}},
        {"council with %", [](Filtro &f) { f.concello = "50%"; }, 9, kLikeConcello, {"%50\\%%"}},
        {"council with _", [](Filtro &f) { f.concello = "a_b"; }, 9, kLikeConcello, {"%A\\_B%"}},
    };
    return c;
}

} // namespace

// Unset fields and blank-only fields give no condition. unir of no conditions gives empty text and
// no values.
TEST(Condiciones, NothingSetGivesNoCondition) {
    EXPECT_TRUE(condicionesFiltro(Filtro{}).empty());
    EXPECT_TRUE(condicionesDetalle(Filtro{}).empty());
    Filtro blancos;
    blancos.centro = "   ";
    blancos.concello = "  ";
    EXPECT_TRUE(condicionesFiltro(blancos).empty());
    const Sql s = unir({});
    EXPECT_EQ(s.texto, QString());
    EXPECT_TRUE(s.params.isEmpty());
}

TEST(Condiciones, EachAlone) {
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nombre);
        Filtro f;
        c.poner(f);
        const auto cs = condicionesFiltro(f);
        // Each field set alone yields exactly one condition.
        ASSERT_EQ(cs.size(), 1u);
        EXPECT_EQ(cs[0].numero, c.numero);
        EXPECT_EQ(cs[0].sql, c.sql);
        EXPECT_EQ(texto(cs[0].params), texto(c.params));
    }
}

TEST(Condiciones, AllNineInThePanelsOrderWithTheirValues) {
    Filtro f;
    f.centro = "15005011";
    f.curso = "2º Bacharelato";
    f.grupo = "B";
    f.modalidad = "Tecnoloxía";
    f.opcion = "Opción B";
    f.fecha1 = "01/01/2003";
    f.fecha2 = "31/12/2004";
    f.provincia = "15 - A Coruña";
    f.concello = "coruña";
    const auto cs = condicionesFiltro(f);
    ASSERT_EQ(cs.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(cs[i].numero, i + 1);
    // unir joins the conditions with AND, in order. The alias argument replaces Q only in the two
    // date conditions; the C. and A. prefixes stay.
    const Sql s = unir(cs, QStringLiteral("R"));
    EXPECT_EQ(s.texto,
              "C.CENCOD = ? AND A.CURSO = ? AND A.GRUPO = ? AND A.MODALIDAD = ? AND A.OPCION = ? AND "
              "R.FECHA >= ? AND R.FECHA <= ? AND C.CONCOD LIKE ? ESCAPE '\\' AND " +
                  kLikeConcello);
    EXPECT_EQ(texto(s.params),
              "15005011 | 2º Bacharelato | B | Tecnoloxía | Opción B | 2003-01-01 | 2004-12-31 | "
              "15% | %CORUÑA%");

    // The detail list keeps only conditions 6, 7 and 8: the two dates and the province. The
    // council and the student fields are dropped.
    const auto detalle = condicionesDetalle(f);
    ASSERT_EQ(detalle.size(), 3u);
    EXPECT_EQ(detalle[0].numero, 6);
    EXPECT_EQ(detalle[1].numero, 7);
    EXPECT_EQ(detalle[2].numero, 8);
    const Sql d = unir(detalle, QStringLiteral("F"));
    EXPECT_EQ(d.texto, "F.FECHA >= ? AND F.FECHA <= ? AND C.CONCOD LIKE ? ESCAPE '\\'");
    EXPECT_EQ(texto(d.params), "2003-01-01 | 2004-12-31 | 15%");
}

TEST(Condiciones, TheSameDateInBothBoxesIsReadDayFirst) {
    Filtro f;
    // Both boxes are read day first, so 05/03/2002 is 5 March and both bounds bind 2002-03-05.
    f.fecha1 = f.fecha2 = "05/03/2002";
    const Sql s = unir(condicionesFiltro(f));
    EXPECT_EQ(s.texto, "Q.FECHA >= ? AND Q.FECHA <= ?");
    EXPECT_EQ(texto(s.params), "2002-03-05 | 2002-03-05");
}

TEST(Condiciones, AnImpossibleOrHalfTypedDateFails) {
    // Each of these throws DbError with kErrBadDate, from both functions: 31 February, a year or a
    // day and month still left as underscores, and an out-of-range day and month.
    for (const char *fecha : {"31/02/2002", "05/03/____", "__/__/2002", "99/99/9999"}) {
        SCOPED_TRACE(fecha);
        Filtro f;
        f.fecha2 = fecha;
        try {
            condicionesFiltro(f);
            ADD_FAILURE() << "no failure";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.number, db::kErrBadDate);
        }
        EXPECT_THROW(condicionesDetalle(f), db::DbError);
    }
}

TEST(Condiciones, AveragesWrittenInFull) {
    // Averages are written to at most 15 significant digits with trailing zeros dropped. For
    // example, 20/3 gives 6.66666666666667, 7 gives 7, and no value gives an empty string.
    EXPECT_EQ(textoMedia(20.0 / 3), "6.66666666666667");
    // (6 + 7 + 7) / 3 prints exactly as 20 / 3 does.
    EXPECT_EQ(textoMedia((6.0 + 7.0 + 7.0) / 3), "6.66666666666667");
    EXPECT_EQ(textoMedia(6.5), "6.5");
    EXPECT_EQ(textoMedia(7.33), "7.33");
    EXPECT_EQ(textoMedia(7), "7");
    EXPECT_EQ(textoMedia(std::nullopt), "");
}
