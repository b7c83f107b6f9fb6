// The student list's lines: how each is cut and cleaned, or why it cannot be stored; the
// file's code page and line ends.
#include "exchange/ImportacionAlumnos.h"
#include "exchange/TextoSistema.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::exchange;

namespace {

struct Caso {
    const char *nome;
    QString lina;
    // Codigo, Apel1, Apel2, Nombre, FechaNac, Dni, CenCod; or the fault
    QStringList campos;
    QString falta;
};

QStringList campos(const TDatosAlumno &a) {
    return {a.Codigo, a.Apel1, a.Apel2, a.Nombre, a.FechaNac, a.Dni, a.CenCod};
}

const QString kMenosComas = QStringLiteral("ten menos de seis comas");

} // namespace

TEST(LinaKavi, CutAndCleanedOrRefused) {
    const Caso casos[] = {
        {"plain",
         "123,García,López,Ana,05/03/2002,11111111H,15000001",
         {"123", "García", "López", "Ana", "05/03/2002", "11111111H", "15000001"}},
        {"every field quoted",
         R"("123","García","López","Ana","05/03/2002","11111111H","15000001")",
         {"123", "García", "López", "Ana", "05/03/2002", "11111111H", "15000001"}},
        {"inner and doubled quotes stay",
         R"(1,O"Neill,"Dí""az",An"a,,"X,15)",
         {"1", "O\"Neill", "Dí\"\"az", "An\"a", "", "\"X", "15"}},
        {"a lone quote and empty fields stored as they are", R"(7,",,,,,)", {"7", "\"", "", "", "", "", ""}},
        {"a quoted comma splits the field and shifts the rest",
         R"(9,"Pérez, Jr",Sanz,,,X,15)",
         {"9", "\"Pérez", " Jr\"", "Sanz", "", "", "X,15"}},
        {"a quoted comma that shifts a name into the birth date",
         R"(9,"Pérez, Jr",Sanz,Eva,01/01/2001,X,15)",
         {},
         "a data de nacemento \"Eva\" non é unha data dd/mm/aaaa"},
        {"extra commas go to the school code", "5,A,B,C,,D,15,,,", {"5", "A", "B", "C", "", "D", "15,,,"}},
        {"blanks kept around fields 1 to 4 and 6, trimmed around 5 and 7",
         " 12 , Ruiz , Mar , Luz ,  5/3/2002 , 22 ,  15000003  ",
         {" 12 ", " Ruiz ", " Mar ", " Luz ", "05/03/2002", " 22 ", "15000003"}},
        {"quoted date and school code trimmed after the quotes",
         R"(3,A,B,C," 28/02/2000 "," "," 15 ")",
         {"3", "A", "B", "C", "28/02/2000", " ", "15"}},
        {"29 February of a leap year",
         "4,A,B,C,29/02/2000,D,E",
         {"4", "A", "B", "C", "29/02/2000", "D", "E"}},
        {"fewer than six commas", "1,A,B,C,05/03/2002,D", {}, kMenosComas},
        {"no comma at all", "1", {}, kMenosComas},
        {"empty code", ",A,B,C,,D,E", {}, "o código do alumno está baleiro"},
        {"code of blanks", R"(" ",A,B,C,,D,E)", {}, "o código do alumno está baleiro"},
        {"quoted empty code", R"("",A,B,C,,D,E)", {}, "o código do alumno está baleiro"},
        {"31 February",
         "1,A,B,C,31/02/2002,D,E",
         {},
         "a data de nacemento \"31/02/2002\" non é unha data dd/mm/aaaa"},
        {"month first is no day",
         "1,A,B,C,03/25/2002,D,E",
         {},
         "a data de nacemento \"03/25/2002\" non é unha data dd/mm/aaaa"},
        {"two-digit year",
         "1,A,B,C,05/03/02,D,E",
         {},
         "a data de nacemento \"05/03/02\" non é unha data dd/mm/aaaa"},
        {"ISO form",
         "1,A,B,C,2002-03-05,D,E",
         {},
         "a data de nacemento \"2002-03-05\" non é unha data dd/mm/aaaa"},
        {"words", "1,A,B,C,mañá,D,E", {}, "a data de nacemento \"mañá\" non é unha data dd/mm/aaaa"},
        {"a date part of eleven digits",
         "1,A,B,C,99/99/99999999999,D,E",
         {},
         "a data de nacemento \"99/99/99999999999\" non é unha data dd/mm/aaaa"},
        {"control characters removed from every field",
         QStringLiteral("1\x1b,A\a\bB,\vC\t,D") + QChar(0) +
             QStringLiteral("E\u202e,05/0\t3/2002,\u0081X\u009d,\u008f15\u0090"),
         {"1", "AB", "C", "DE", "05/03/2002", "X", "15"}},
        {"every field at its longest",
         QStringLiteral("%1,%2,%2,%2,,%3,%4")
             .arg(QString(15, 'C'), QString(30, QChar(0xF1)), QString(11, 'D'), QString(8, '1')),
         {QString(15, 'C'), QString(30, QChar(0xF1)), QString(30, QChar(0xF1)), QString(30, QChar(0xF1)), "",
          QString(11, 'D'), QString(8, '1')}},
        {"a code too long",
         QString(16, '7') + ",A,B,C,,D,E",
         {},
         "o código do alumno ten 16 caracteres; caben 15"},
        {"a 5,000-digit code",
         QString(5000, '7') + ",A,B,C,,D,E",
         {},
         "o código do alumno ten 5000 caracteres; caben 15"},
        {"a first surname too long",
         "1," + QString(31, 'a') + ",B,C,,D,E",
         {},
         "o primeiro apelido ten 31 caracteres; caben 30"},
        {"a second surname too long",
         "1,A," + QString(67108864, 'b') + ",C,,D,E",
         {},
         "o segundo apelido ten 67108864 caracteres; caben 30"},
        {"a name too long", "1,A,B," + QString(31, 'c') + ",,D,E", {}, "o nome ten 31 caracteres; caben 30"},
        {"blanks count in an untrimmed field",
         "1,A,B, " + QString(30, 'c') + ",,D,E",
         {},
         "o nome ten 31 caracteres; caben 30"},
        {"an identity number too long",
         "1,A,B,C,," + QString(12, '9') + ",E",
         {},
         "o DNI ten 12 caracteres; caben 11"},
        {"a school code too long",
         "1,A,B,C,,D,123456789",
         {},
         "o código do centro ten 9 caracteres; caben 8"},
        {"a school code too long by its extra commas",
         "1,A,B,C,,D,1500,0001",
         {},
         "o código do centro ten 9 caracteres; caben 8"},
        {"a control character does not count",
         "1,A,B," + QString(30, 'c') + "\x1b,,D,E",
         {"1", "A", "B", QString(30, 'c'), "", "D", "E"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const LinaKavi l = analizarLinaKavi(c.lina);
        EXPECT_EQ(l.falta, c.falta);
        if (c.falta.isEmpty())
            EXPECT_EQ(campos(l.alumno), c.campos);
    }
}

TEST(LinaKavi, QuitarComasStripsOneEnclosingPairOnly) {
    const std::pair<QString, QString> casos[] = {
        {R"("abc")", "abc"},      {R"("")", ""},      {R"(")", R"(")"}, {R"(""x"")", R"("x")"},
        {R"( "a" )", R"( "a" )"}, {R"("a)", R"("a)"}, {"", ""},         {R"("a"b")", R"(a"b)"},
    };
    for (auto [entrada, saida] : casos) {
        QString s = entrada;
        Quitar_Comas(s);
        EXPECT_EQ(s, saida) << entrada.toStdString();
    }
}

namespace {

// The lines of `bytes` given to the reader `peza` bytes at a time; `longa` tells whether a line
// was longer than `maxBytes`, and `naoUtf8` takes the places of the lines told not UTF-8.
QStringList linas(const QByteArray &bytes, qsizetype peza, qsizetype maxBytes = 1 << 20,
                  bool *longa = nullptr, QList<qsizetype> *naoUtf8 = nullptr) {
    files::LinasTexto lector(maxBytes);
    QStringList r;
    auto dadas = [&](const QStringList &l) {
        if (naoUtf8)
            for (qsizetype i : lector.naoUtf8())
                *naoUtf8 << r.size() + i;
        r << l;
    };
    for (qsizetype i = 0; i < bytes.size(); i += peza)
        dadas(lector.engadir(QByteArrayView(bytes).sliced(i, std::min(peza, bytes.size() - i))));
    dadas(lector.rematar());
    if (longa)
        *longa = lector.longa();
    return r;
}

} // namespace

TEST(TextoSistema, Windows1252UnlessAUtf8ByteOrderMarkLinesWithoutTheirCarriageReturns) {
    const std::pair<QByteArray, QStringList> casos[] = {
        // "Muñoz,Ávila" in Windows-1252: ñ is F1, Á is C1; 80 is the euro sign.
        {"Mu\xF1oz,\xC1vila \x80", {"Muñoz,Ávila €"}},
        {"\xEF\xBB\xBFMu\xC3\xB1oz\r\n\xC3\x81vila", {"Muñoz", "Ávila"}},
        // Without the mark, UTF-8 bytes are read as Windows-1252, as the system's code page reads them.
        {"\xC3\xB1", {"Ã±"}},
        {"\xEF\xBB", {"ï»"}}, // the start of a mark, and no more
        {"\xEF\xBB\xBF", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"a\n\r", {"a", ""}},
        // A character cut by the end of the text: each byte left of it reads as U+FFFD.
        {"\xEF\xBB\xBF"
         "a\n1,A,B,C,,D,1500000\xE2\x82",
         {"a", "1,A,B,C,,D,1500000\uFFFD\uFFFD"}},
        {"\xEF\xBB\xBF\xC3", {"\uFFFD"}},
        {"\xEF\xBB\xBF"
         "a\xE2\x82\r\n",
         {"a\uFFFD\uFFFD"}},
    };
    for (const auto &[bytes, esperadas] : casos)
        for (qsizetype peza : {1, 2, 3, 1 << 16}) // a character, a mark or a line end cut between pieces
            EXPECT_EQ(linas(bytes, peza), esperadas) << bytes.toStdString() << " in pieces of " << peza;
}

// In a text that starts with the mark, the lines whose bytes are not UTF-8 are told; a
// Windows-1252 text has none.
TEST(TextoSistema, TheLinesThatAreNotUtf8InAUtf8TextAreTold) {
    const std::pair<QByteArray, QList<qsizetype>> casos[] = {
        {"\xEF\xBB\xBF"
         "a\r\nMu\xF1oz\r\nb\r\n",
         {1}},
        {"\xEF\xBB\xBF"
         "Mu\xC3\xB1oz\n\xE2\x82\xAC\n\xF0\x9F\x98\x80",
         {}},
        {"Mu\xF1oz\n\xC3\n\xC0\xAF", {}},
        // Written long, a surrogate, beyond U+10FFFF, a stray continuation byte.
        {"\xEF\xBB\xBF"
         "\xC0\xAF\n\xED\xA0\x80\nbo\n\xF4\x90\x80\x80\n\x80",
         {0, 1, 3, 4}},
        // A character cut by the end of the text.
        {"\xEF\xBB\xBF"
         "a\n1,A,B,C,,D,1500000\xE2\x82",
         {1}},
        {"\xEF\xBB\xBF\xC3", {0}},
    };
    for (const auto &[bytes, esperadas] : casos)
        for (qsizetype peza : {1, 2, 3, 1 << 16}) { // a character, a mark or a line end cut between pieces
            QList<qsizetype> naoUtf8;
            linas(bytes, peza, 1 << 20, nullptr, &naoUtf8);
            EXPECT_EQ(naoUtf8, esperadas) << bytes.toStdString() << " in pieces of " << peza;
        }
}

TEST(TextoSistema, ALineLongerThanTheLimitStopsTheTextThere) {
    struct Caso {
        QByteArray bytes;
        QStringList linas; // given before the text stops, or all of them
        bool longa;
    };
    // At most four bytes a line.
    const Caso casos[] = {
        {"abcd\nabc\r\nabcd\r\nxy", {"abcd", "abc", "abcd", "xy"}, false}, // the line end not counted
        {"ab\nabcde\nxy\nabcdefgh\n", {"ab"}, true},                       // nothing after the long line
        {"ab\nabcd\r\r\nxy\n", {"ab"}, true}, // a carriage return before another counts
        {"ab\nabcde", {"ab"}, true},          // the last line, with no line feed
        {"abcdefghij", {}, true},
        {"ab\rcd\r", {}, true}, // carriage returns alone end no line
        {"a\rb", {"a\rb"}, false},
        // The mark is no part of the line; a line is measured in bytes, not characters.
        {"\xEF\xBB\xBF"
         "abcd\n",
         {"abcd"},
         false},
        {"\xEF\xBB\xBF\xC3\xB1\xC3\xB1\n", {"ññ"}, false},
        {"\xEF\xBB\xBF\xC3\xB1\xC3\xB1"
         "a\n",
         {},
         true},
        {"\xF1\xF1\xF1\xF1\n\xF1\xF1\xF1\xF1\xF1", {"ññññ"}, true},
    };
    for (const Caso &c : casos)
        for (qsizetype peza : {1, 2, 3, 1 << 16}) {
            bool longa = false;
            EXPECT_EQ(linas(c.bytes, peza, 4, &longa), c.linas)
                << c.bytes.toStdString() << " in pieces of " << peza;
            EXPECT_EQ(longa, c.longa) << c.bytes.toStdString() << " in pieces of " << peza;
        }
}

TEST(Tramo, APartsStepsAreItsStretchOfTheWhole) {
    struct Todo : Avance {
        std::vector<std::pair<int, int>> pasos;
        void paso(int f, int t) override { pasos.emplace_back(f, t); }
    } todo;
    Tramo lectura(todo, 0, 1, 2), gardado(todo, 1, 2, 2);
    for (int f : {0, 1, 3, 4})
        lectura.paso(f, 4);
    gardado.paso(0, 3);
    gardado.paso(1, 3);
    gardado.paso(3, 3);
    gardado.paso(0, 0); // nothing to store
    EXPECT_EQ(todo.pasos, (std::vector<std::pair<int, int>>{{0, 2000},
                                                            {250, 2000},
                                                            {750, 2000},
                                                            {1000, 2000},
                                                            {1000, 2000},
                                                            {1333, 2000},
                                                            {2000, 2000},
                                                            {1000, 2000}}));
}
