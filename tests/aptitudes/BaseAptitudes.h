/*
 * Builds a fresh SQLite database for each test in a temporary folder, from the schema script. It
 * then resets the shared state `gral`, opens that file as its connection and turns on scripted
 * message boxes with an empty record. TearDown flushes deferred deletions before closing the
 * connection. The helpers query the same connection: `contar` reads a column named N,
 * `filasAptitudes` and `puntosGuardados` read PUNTOS_APTITUDES, and `cajas` returns the boxes
 * recorded so far. `respuestasConTotal` builds answer sets with a chosen total for the window
 * tests.
 */
#pragma once
// A fresh database in a temporary folder, opened as the program's, with scripted boxes, and
// helpers for the aptitude tests.

#include "model/ModuleState.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace lumven::pruebas {

class BaseAptitudes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ruta_ = dir_.filePath(QStringLiteral("LUMVEN.MDB"));
        QFile esquema(QStringLiteral(LUMVEN_DATA_DIR "/schema.sql"));
        ASSERT_TRUE(esquema.open(QIODevice::ReadOnly));
        sqlite3 *s = nullptr;
        ASSERT_EQ(sqlite3_open(ruta_.toUtf8().constData(), &s), SQLITE_OK);
        char *error = nullptr;
        // The whole script runs in one sqlite3_exec call, which executes its statements in turn.
        // The handle is closed before rc is checked, so a failed assertion does not leave it open.
        const int rc = sqlite3_exec(s, esquema.readAll().constData(), nullptr, nullptr, &error);
        sqlite3_close(s);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
        gral.reiniciar();
        gral.gBD.open(ruta_);
        gral.gModal = 1;
        // With scripted boxes, each box shown is recorded for cajas() and takes the answer queued
        // by setNextAnswer.
        ui::MessageBox::setScripted(true);
        ui::MessageBox::clearRecord();
    }
    void TearDown() override
    {
        // Widgets released with deleteLater are destroyed here, while the connection is still
        // open, so none of them runs after it closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gral.gBD.close();
        ui::MessageBox::clearRecord();
    }

    int contar(const QString &sql, const QVariantList &params = {})
    {
        db::Selection s(gral.gBD, sql, params);
        // Yields -1 when the query returns no row.
        return s.next() ? s.integer(QStringLiteral("N")) : -1;
    }
    int filasAptitudes(const QString &codigo)
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS N FROM PUNTOS_APTITUDES WHERE CODIGO = ?"), {codigo});
    }
    int puntosGuardados(const QString &codigo, const QString &ap, int orden)
    {
        db::Selection s(gral.gBD,
                        QStringLiteral("SELECT PUNTOS FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND AP_CODIGO = ? AND PR_ORDEN = ?"),
                        {codigo, ap, orden});
        // Yields -1 when no row matches the code, the aptitude and the item.
        return s.next() ? s.integer(QStringLiteral("PUNTOS")) : -1;
    }
    std::vector<ui::CajaMostrada> cajas() const { return ui::MessageBox::mostradas(); }

    QTemporaryDir dir_;
    QString ruta_;
};

// Five answers 1..5 that add up to `total` (5 to 25).
inline std::array<int, 6> respuestasConTotal(int total)
{
    // Index 0 is unused, so items are 1 to 5.
    std::array<int, 6> r{};
    int resto = total;
    for (int i = 1; i <= 5; ++i) {
        // Each item takes at most 5 while leaving 1 for every later item. For total 13: 5 (rest
        // 8), 5 (rest 3), 1, 1, 1.
        r[i] = std::min(5, resto - (5 - i));
        resto -= r[i];
    }
    return r;
}

} // namespace lumven::pruebas
