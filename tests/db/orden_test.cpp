// The LUMVEN collation and LUMVEN_PLEGAR as SQL sees them, plain ASCII and beyond.
#include "support/BaseDatosModelo.h"

#include "db/Database.h"
#include "model/ModuleState.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::db;

namespace {

// Fixture with nothing of its own. Each test gets the model fixture's open database, which
// comparar and the queries below reach through gral.gBD.
class Orden : public lumven::test::PruebaModelo {};

// -1, 0 or 1 as the collation orders a before b.
int comparar(const QString &a, const QString &b) {
    // COLLATE sits on the left operand, so both comparisons use LUMVEN. The four placeholders are
    // bound in order, which is why a and b are each passed twice.
    Selection s(gral.gBD, "SELECT (? COLLATE LUMVEN) < ? AS MENOR, (? COLLATE LUMVEN) = ? AS IGUAL",
                {a, b, a, b});
    s.next();
    // Equality is tested first. For "castro"/"CASTRO", IGUAL is 1, so 0 is returned whatever MENOR
    // holds.
    return s.integer("IGUAL") ? 0 : (s.integer("MENOR") ? -1 : 1);
}

TEST_F(Orden, ACollacionCompara) {
    struct Caso {
        const char *a, *b;
        int esperado;
    };
    const Caso casos[] = {
        {"castro", "CASTRO", 0},
        {"Castro", "castros", -1},
        {"abc", "ABD", -1},
        {"Zas", "abaco", 1},
        {"", "a", -1},
        {"a b", "a-b", -1},
        {"Nunez", "Nuñez", -1},
        {"Nuñez", "Nuo", -1},
        {"Ñandú", "nzz", 1},
        {"Álvarez", "alvarez", 0},
        {"Álvarez", "alvarezz", -1},
        {"Souto", "Sóuto", 0},
        {"e\xcc\x81", "E", 0}, // an accent written as its own mark folds away
        {"e\xcc\x81x", "EY", -1},
        {"Ex", "e\xcc\x81x", 0},
    };
    for (const Caso &c : casos) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(comparar(a, b), c.esperado) << c.a << " / " << c.b;
        // Each pair is also run reversed. "Zas" after "abaco" (1) must give "abaco" before "Zas"
        // (-1), and equal pairs must give 0 both ways.
        EXPECT_EQ(comparar(b, a), -c.esperado) << c.b << " / " << c.a;
    }
}

TEST_F(Orden, PlegarEnSQL) {
    const std::pair<const char *, const char *> casos[] = {
        {"o'neill 50%_x", "O'NEILL 50%_X"}, {"Núñez", "NUÑEZ"}, {"muíños", "MUIÑOS"}, {"", ""}};
    for (const auto &[texto, plegado] : casos) {
        Selection s(gral.gBD, "SELECT LUMVEN_PLEGAR(?) AS P", {QString::fromUtf8(texto)});
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.text("P"), QString::fromUtf8(plegado)) << texto;
        // Besides matching the expected text, the SQL function must agree with the C++ plegar, so
        // the two cannot drift apart.
        EXPECT_EQ(s.text("P"), plegar(QString::fromUtf8(texto))) << texto;
    }
}

} // namespace
