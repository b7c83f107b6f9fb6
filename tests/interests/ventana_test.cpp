// The interests step window: its fixed contents, its load, the edit rules, the results tab.
#include "app/register/frmAlumno.h"
#include "model/tablas/PuntosProfesiones.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"
#include "widgets/chart/Grafico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lumven::test {
namespace {

using VentanaIntereses = PruebaVentanas;

// Stores one questionnaire's answers for codigo and fecha as (question, points) pairs, written by
// grabarRespuestasIntereses inside a transaction; questions left out of the list keep what a
// default TRespuestasIntereses holds.
void gravarRespostas(const QString &codigo, const QString &fecha,
                     std::initializer_list<std::pair<int, int>> v) {
    TRespuestasIntereses r;
    for (auto [q, p] : v)
        r.Puntos[q] = Entero(p);
    db::enTransaccion(gral.gBD, [&] { grabarRespuestasIntereses(gral.gBD, codigo, fecha, r); });
}

// Spread1 is read as (column, row): column 1 holds the numbered statements, trailing blanks
// included. In spread2, row 1 holds the five headers and area k sits on row k + 1, so area 11 is
// on row 12.
TEST_F(VentanaIntereses, ContidoFixo) {
    fijarCuestionario("X1", "10/10/2010");
    auto &w = ventanaIntereses();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cuestionario de Intereses Profesionais (paso 3 de 3)"));
    EXPECT_EQ(controles(w).vaSpread1->texto(1, 3),
              QStringLiteral("3.- Traballar nun laboratorio de análises clínicas "));
    EXPECT_EQ(controles(w).vaSpread1->texto(1, 120),
              QStringLiteral("120.- Traballar nunha empresa de telecomunicacións  "));
    const char *cabeceras[] = {"Áreas ou Campos Profesionais", "Aptitudes", "Rendemento", "Intereses",
                               "Media Total"};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(controles(w).vaSpread2->texto(c, 1), QString::fromUtf8(cabeceras[c - 1]));
    EXPECT_EQ(controles(w).vaSpread2->texto(1, 12), QStringLiteral("11 Militar e de Seguridade"));
    EXPECT_EQ(controles(w).SSTab1->tabText(2), QStringLiteral("Relación Aptitude - Rendemento - Intereses"));
    EXPECT_TRUE(boton(w, "cmdImpP")->isEnabled());
    EXPECT_TRUE(boton(w, "cmdImpR")->isEnabled());
    // The print button's caption breaks over two lines, so the newline is turned into a blank
    // before comparing.
    EXPECT_EQ(boton(w, "cmdImpR")->text().replace('\n', ' '), QStringLiteral("Imprimir &Resultado"));
    EXPECT_EQ(boton(w, "cmdGrabar")->text(), QStringLiteral("&Gravar"));
    EXPECT_EQ(boton(w, "cmdCancelar")->text(), QStringLiteral("&Saír"));
}

TEST_F(VentanaIntereses, RegrasDeEdicion) {
    fijarCuestionario("X1", "10/10/2010");
    auto &w = ventanaIntereses();
    EXPECT_FALSE(controles(w).vaSpread1->editarComoUsuario(1, 5, "2")); // the statements are locked
    // A refused edit does not mark the step modified.
    EXPECT_FALSE(w.modificado());

    // A cell takes only 0 to 3.
    for (const char *malo : {"4", "-1", "1.5", "a"}) {
        // Each refused entry leaves the answer cell of row 13 as empty as before.
        EXPECT_FALSE(controles(w).vaSpread1->editarComoUsuario(2, 13, malo)) << malo;
        EXPECT_EQ(controles(w).vaSpread1->texto(2, 13), QString()) << malo;
    }
    EXPECT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 13, "3"));
    // Question 13 counts for area 1, because areas repeat every 12 questions (13 = 12 + 1). An
    // area's value is its points divided by 3, so one answer of 3 gives 1.0.
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[1], 1.0);
    EXPECT_TRUE(w.modificado());

    // Emptying a cell counts 0.
    EXPECT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 13, ""));
    // The empty cell is accepted rather than refused, and area 1 drops back from 1.0 to 0.0.
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[1], 0.0);
}

TEST_F(VentanaIntereses, CargaSenRespostasGardadas) {
    // What an earlier questionnaire left in the module state.
    gral.gPuntosIntereses.Puntos[4] = 8;
    gral.gResumen.Observ = QStringLiteral("doutro alumno");
    gral.gRespuestasIntereses.Puntos[30] = 3;
    // X2 has no saved answers, so its load must wipe each of the leftovers above rather than carry
    // them over to the new student.
    fijarCuestionario("X2", "11/11/2011");
    auto &w = ventanaIntereses();
    for (int q = 1; q <= 120; ++q)
        ASSERT_EQ(controles(w).vaSpread1->texto(2, q), QString()) << q;
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(gral.gPuntosIntereses.Puntos[k], 0.0);
    // The empty observation is kept as 255 blanks, the field's fixed width, not as an empty
    // string.
    EXPECT_EQ(gral.gResumen.Observ, QString(255, QLatin1Char(' ')));
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[30], 0);
    // The answers record is re-keyed to the loaded questionnaire's code.
    EXPECT_EQ(gral.gRespuestasIntereses.Codigo, "X2");
    EXPECT_EQ(controles(w).txtObserv->toPlainText(), QString());
    EXPECT_EQ(controles(w).SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w.modificado());
    // Finding no saved answers is not recorded as a failed read of the interests step.
    EXPECT_FALSE(SesionCuestionario::instancia().lecturaFallida(Paso::Intereses));
}

TEST_F(VentanaIntereses, CargaConRespostasEObservacions) {
    fijarCuestionario("X3", "12/12/2012");
    // Question 1 gets 3 and question 13 gets 2 (both in area 1); question 120 gets 1 (area 12).
    gravarRespostas("X3", "12/12/2012", {{1, 3}, {13, 2}, {120, 1}});
    // The date is written year first, while fijarCuestionario got it day first. The observation
    // has blanks on both sides, which the load trims.
    gral.gBD.exec(
        "INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES ('X3', '2012-12-12', '  Bo alumno  ')");
    auto &w = ventanaIntereses();
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 1), "3");
    // With saved answers, an unanswered question shows 0 rather than the empty cell seen when
    // nothing was saved.
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 2), "0");
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 13), "2");
    // Area 1 is (3 + 2) / 3 = 5/3, and area 12 is 1 / 3.
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[1], 5.0 / 3.0);
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[12], 1.0 / 3.0);
    EXPECT_EQ(controles(w).txtObserv->toPlainText(), QStringLiteral("Bo alumno"));
    EXPECT_EQ(gral.gResumen.Observ.trimmed(), QStringLiteral("Bo alumno"));
    // Column 4 (Intereses), row 2 (area 1) of spread2 and the integration chart both show 5/3
    // rounded to two decimals.
    EXPECT_EQ(controles(w).vaSpread2->texto(4, 2), QStringLiteral("1.67"));
    EXPECT_EQ(controles(w).OLE2->celda(3, 3), QStringLiteral("1.67"));
    EXPECT_FALSE(w.modificado());
}

// Area k holds questions k, k + 12, k + 24 and so on, ten in all.
TEST_F(VentanaIntereses, PestanaDeResultadosDestacaDesde7) {
    fijarCuestionario("X4", "01/01/2014");
    auto &w = ventanaIntereses();
    // Area 2: 21 points (7.00); area 3: 20 points (6.67).
    for (int q : {2, 14, 26, 38, 50, 62, 74})
        ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, "3"));
    for (int q : {3, 15, 27, 39, 51, 63})
        ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, "3"));
    // Question 75 is area 3's seventh, so area 3 totals 6 × 3 + 2 = 20 and stays under 7.
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 75, "2"));
    auto caja = [&](int k) {
        return w.findChild<QLineEdit *>(QStringLiteral("MaskCP") + QString::number(k));
    };
    EXPECT_EQ(caja(2)->text(), QString()); // the boxes wait for the tab
    // Showing tab 1 fills the MaskCP boxes: 21 / 3 = 7.00, 20 / 3 = 6.67, and an untouched area
    // shows 0.00.
    controles(w).SSTab1->setCurrentIndex(1);
    EXPECT_EQ(caja(2)->text(), QStringLiteral("7.00"));
    EXPECT_EQ(caja(3)->text(), QStringLiteral("6.67"));
    EXPECT_EQ(caja(1)->text(), QStringLiteral("0.00"));
    auto color = [&](QWidget *x) { return x->palette().color(QPalette::WindowText); };
    // From 7 upward, the box and its p5CP label are drawn in (0, 0, 80); below 7 they are drawn in
    // grey.
    EXPECT_EQ(color(caja(2)), QColor(0, 0, 80));
    EXPECT_EQ(color(w.findChild<QLabel *>("p5CP2")), QColor(0, 0, 80));
    EXPECT_EQ(color(caja(3)), QColor(128, 128, 128));
    EXPECT_EQ(color(w.findChild<QLabel *>("p5CP3")), QColor(128, 128, 128));
    // The bar chart: area 1 at the top (column 14), area 12 at the foot (column 3).
    EXPECT_EQ(controles(w).OLE1->celda(1, 3), QStringLiteral("Informática e novas tecnoloxías"));
    EXPECT_EQ(controles(w).OLE1->celda(1, 14), QStringLiteral("Medio Ambiente e agropecuario"));
    // In OLE1, area k sits at index 15 − k, so area 2's 7.00 is at 13. Point and label colours are
    // indexed 13 − k instead: 11 for area 2 and 10 for area 3.
    EXPECT_EQ(controles(w).OLE1->celda(3, 13), QStringLiteral("7.00"));
    EXPECT_EQ(controles(w).OLE1->colorPunto(11), QColor(0, 0, 80));      // area 2
    EXPECT_EQ(controles(w).OLE1->colorPunto(10), QColor(128, 128, 128)); // area 3
    EXPECT_EQ(controles(w).OLE1->colorEtiqueta(10), QColor(128, 128, 128));
}

TEST_F(VentanaIntereses, PestanaDeIntegracionLevaOsInteresesEAMedia) {
    fijarCuestionario("X5", "01/01/2015");
    auto &w = ventanaIntereses();
    // Area 1's Aptitudes (column 2) and Rendemento (column 3) are set directly to 6 and 9.
    controles(w).vaSpread2->setNumero(2, 2, 6);
    controles(w).vaSpread2->setNumero(3, 2, 9);
    // Three answers of 3 in area 1 give interests of 9 / 3 = 3.00.
    for (int q : {1, 13, 25})
        ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, "3"));
    controles(w).SSTab1->setCurrentIndex(2);
    EXPECT_EQ(controles(w).vaSpread2->texto(4, 2), QStringLiteral("3.00"));
    // Media Total is the mean of the three columns: (6 + 9 + 3) / 3 = 6.00.
    EXPECT_EQ(controles(w).vaSpread2->texto(5, 2), QStringLiteral("6.00"));
    // The integration chart carries the same interests and mean for area 1.
    EXPECT_EQ(controles(w).OLE2->celda(3, 3), QStringLiteral("3.00"));
    EXPECT_EQ(controles(w).OLE2->celda(2, 3), QStringLiteral("6.00"));
}

TEST_F(VentanaIntereses, AlumnoAbreAVistaDoAlumno) {
    fijarCuestionario("X7", "01/01/2017");
    auto &w = ventanaIntereses();
    // Command1 opens the student window filled with the current questionnaire's code.
    QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(ui::Carga<frmAlumno>::cargado());
    EXPECT_TRUE(ui::Carga<frmAlumno>::instancia()->isVisible());
    EXPECT_EQ(ui::Carga<frmAlumno>::instancia()->txtCodigo->text(), "X7");
    // The student window is unloaded so it does not outlive this test.
    ui::Carga<frmAlumno>::unload();
}

TEST_F(VentanaIntereses, ObservacionsSenEspazosAtaOs255) {
    fijarCuestionario("X6", "01/01/2016");
    auto &w = ventanaIntereses();
    // The stored observation is trimmed, then padded with blanks to 255.
    controles(w).txtObserv->setPlainText(QStringLiteral("  Quere ser veterinaria  "));
    EXPECT_EQ(gral.gResumen.Observ, QStringLiteral("Quere ser veterinaria").leftJustified(255, ' '));
    // Longer text is cut to 255 characters in the box itself, and the stored value matches the
    // box.
    controles(w).txtObserv->setPlainText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(controles(w).txtObserv->toPlainText().size(), 255);
    EXPECT_EQ(gral.gResumen.Observ, QString(255, QLatin1Char('x')));
    // Clearing the box stores 255 blanks, as a fresh load does.
    controles(w).txtObserv->setPlainText(QString());
    EXPECT_EQ(gral.gResumen.Observ, QString(255, QLatin1Char(' ')));
    EXPECT_FALSE(w.modificado()); // observations do not mark the step edited
}

} // namespace
} // namespace lumven::test
