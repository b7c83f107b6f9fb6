// The age in completed years and the reading of a typed date.

#include "model/Edad.h"

#include <gtest/gtest.h>

using namespace lumven;

TEST(Edad, CompletedYears) {
    struct Caso {
        QDate nacimiento, hoy;
        int edad;
    };
    const Caso casos[] = {
        {{2000, 6, 15}, {2016, 6, 14}, 15}, // the day before the birthday
        {{2000, 6, 15}, {2016, 6, 15}, 16}, // the birthday counts as reached
        {{2004, 2, 29}, {2016, 2, 28}, 11}, {{2004, 2, 29}, {2016, 3, 1}, 12},
        {{2004, 2, 29}, {2015, 3, 1}, 11},  {{2015, 12, 20}, {2016, 1, 5}, 0}, // December, asked in January
        {{2000, 7, 1}, {2016, 6, 30}, 15},                                     // a later month
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Calcular_Edad(c.nacimiento, c.hoy), c.edad) << c.nacimiento.toString().toStdString();
}

TEST(Edad, DatesAreReadDayFirstAndImpossibleOnesRefused) {
    EXPECT_EQ(Leer_Fecha("05/03/2002"), QDate(2002, 3, 5));
    EXPECT_EQ(Leer_Fecha(" 29/02/2004 "), QDate(2004, 2, 29));
    for (const char *mal :
         {"31/02/2005", "29/02/2005", "__/__/____", "12/__/2000", "", "2002-03-05", "13/13/2000"})
        EXPECT_FALSE(Leer_Fecha(mal)) << mal;
}
