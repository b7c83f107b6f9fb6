// Control characters, direction marks and separators go from a text; line breaks stay, one each,
// where a text may hold them.
#include "model/TextoLimpo.h"

#include <QString>
#include <gtest/gtest.h>

using namespace lumven;

namespace {

// Code points: NUL 0, TAB 9, LF 10, CR 13, ESC 27, DEL 127, and 0x85, a C1 control.
const QChar NUL(0), TAB(9), LF(10), CR(13), ESC(27), DEL(127), C1(0x85);

} // namespace

// With `saltos` false, every line break goes. With it true, CR LF, a lone CR and a lone LF each
// become one "\n", and the controls around a break still go: TAB LF ESC leaves "\n". The line and
// paragraph separators (U+2028, U+2029) go in both modes. Code points next to the removed ones
// stay.
TEST(TextoLimpo, ControlCharactersGoAndLineBreaksStayWhereAllowed) {
    struct Caso {
        const char *que;
        QString texto;
        bool saltos;
        QString esperado;
    };
    const Caso casos[] = {
        {"tab, nul, esc, del and C1 go", QString("A") + TAB + "B" + NUL + "C" + ESC + "D" + DEL + "E" + C1,
         false, "ABCDE"},
        {"a line break goes from a line", QString("Ana") + CR + LF + "María" + LF, false, "AnaMaría"},
        {"line breaks stay, one each", QString("un") + CR + LF + "dous" + CR + "tres" + LF + "catro", true,
         "un\ndous\ntres\ncatro"},
        {"others go around them", QString("a") + TAB + LF + ESC + "b", true, "a\nb"},
        {"letters, RTL and emoji stay", QString::fromUtf8("Núñez שלום 😀 x"), false,
         QString::fromUtf8("Núñez שלום 😀 x")},
        {"direction marks, overrides and isolates go",
         QString::fromUtf16(u"a\u200eb\u200fc\u061cd\u202ae\u202ef\u2066g\u2069h"), false, "abcdefgh"},
        {"line and paragraph separators go, even where line breaks stay",
         QString::fromUtf16(u"un\u2028dous\u2029tres\ncatro"), true, "undoustres\ncatro"},
        {"the characters beside them stay",
         QString::fromUtf16(u"\u061b\u061d\u200d\u2010\u2027\u202f\u2065\u206a"), false,
         QString::fromUtf16(u"\u061b\u061d\u200d\u2010\u2027\u202f\u2065\u206a")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(sinControles(c.texto, c.saltos), c.esperado) << c.que;
}
