// Control characters pasted into the observations are not stored; line breaks are.
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"

#include <QPlainTextEdit>

namespace lumven::test {
namespace {

using ObservacionsControles = PruebaVentanas;

// Pasted observation text loses its tab, NUL, ESC and DEL characters, and its CR LF becomes a
// single line feed. gResumen.Observ is already cleaned as soon as the text is inserted, before any
// save. The summary row then stores exactly that cleaned text, with the line breaks kept.
TEST_F(ObservacionsControles, OnlyTheLineBreaksReachTheSummaryRow) {
    fijarCuestionario("G1", "03/04/2005");
    auto &w = ventanaIntereses();
    controles(w).txtObserv->clear();
    controles(w).txtObserv->insertPlainText(QString("Bo") + QChar(9) + "alumno" + QChar(0) + "\r\nQuere" +
                                            QChar(27) + " ser" + QChar(0x7f) + "\nveterinaria");
    EXPECT_EQ(gral.gResumen.Observ.trimmed(), QStringLiteral("Boalumno\nQuere ser\nveterinaria"));

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    db::Selection s(gral.gBD, "SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = 'G1'");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("OBSERV"), QStringLiteral("Boalumno\nQuere ser\nveterinaria"));
}

} // namespace
} // namespace lumven::test
