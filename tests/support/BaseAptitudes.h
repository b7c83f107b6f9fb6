/*
 * Gives the aptitude tests a window test base that starts each test with gral.gModal at 1. It also
 * reads and counts PUNTOS_APTITUDES rows directly and builds answer sets with a chosen total.
 */
#pragma once
// The fresh database of every test, and helpers for the aptitude tests.

#include "db/Database.h"
#include "model/ModuleState.h"
#include "widgets/ui/MessageBox.h"

#include "support/Filas.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace lumven::test {

using test::contar;

class BaseAptitudes : public test::PruebaVentanas {
  protected:
    void SetUp() override {
        test::PruebaVentanas::SetUp();
        gral.gModal = 1;
    }

    int filasAptitudes(const QString &codigo) {
        return contar(QStringLiteral("SELECT COUNT(*) AS N FROM PUNTOS_APTITUDES WHERE CODIGO = ?"),
                      {codigo});
    }
    // Returns the PUNTOS of the first matching row, or -1 when no row has that code, aptitude and
    // order.
    int puntosGuardados(const QString &codigo, const QString &ap, int orden) {
        db::Selection s(
            gral.gBD,
            QStringLiteral(
                "SELECT PUNTOS FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND AP_CODIGO = ? AND PR_ORDEN = ?"),
            {codigo, ap, orden});
        return s.next() ? s.integer(QStringLiteral("PUNTOS")) : -1;
    }
};

// Five answers 1..5 that add up to `total` (5 to 25).
inline std::array<int, 6> respuestasConTotal(int total) {
    // Index 0 stays 0. Each answer takes as much as 5 allows while leaving 1 for every later
    // answer, so a total of 12 gives 5, 4, 1, 1, 1.
    std::array<int, 6> r{};
    int resto = total;
    for (int i = 1; i <= 5; ++i) {
        r[i] = std::min(5, resto - (5 - i));
        resto -= r[i];
    }
    return r;
}

} // namespace lumven::test
