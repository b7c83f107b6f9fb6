// Saving and leaving the interests step: all or nothing, the means computed again, the copy of
// the last questionnaire, and a failed read that blocks saving.
#include "app/shell/frmMain.h"
#include "model/tablas/PuntosProfesiones.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"

#include <QPlainTextEdit>

namespace lumven::test {
namespace {

using GardarIntereses = PruebaVentanas;

// Tests for the Grabar, Atras and Cancelar buttons of the interests window. A save runs in one
// transaction, so the 120 answer rows and the summary row are written together or not at all.
// Summary means are computed from the grid as it stands. gral.gUlt gets its own copy of the saved
// questionnaire. A failed earlier read of this step blocks saving. Each test fixes a
// questionnaire, opens the window, drives it with mouse clicks, and answers the message boxes
// ahead with setNextAnswer. kPreguntaGrabar is the confirmation shown on every Grabar click.
const QString kPreguntaGrabar =
    QStringLiteral("¿Desexa actualiza-los datos dos intereses profesionais do alumno?");

// Returns the summary column PUNTOS<k> for one student and ISO date, or -1 when no row exists.
// That keeps a missing row apart from a saved zero mean. Only the column number goes into the SQL
// text, because a column name cannot be a bound parameter.
double puntosGardados(const QString &codigo, const QString &fechaIso, int k) {
    db::Selection s(
        gral.gBD,
        QStringLiteral("SELECT PUNTOS%1 AS P FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?").arg(k),
        {codigo, fechaIso});
    return s.next() ? s.number("P") : -1;
}

TEST_F(GardarIntereses, GravarGardaAsRespostasEOResumoCasMediasNovas) {
    fijarCuestionario("G1", "03/04/2005");
    // Area 1 already has 6 aptitude points and 9 ESO points, so the saved mean also depends on
    // them.
    gral.gPuntosAptitudes.Puntos[1] = 6;
    gral.gPuntosESO.Puntos[1] = 9;
    auto &w = ventanaIntereses();
    for (int q : {1, 13, 25})
        ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, "3")); // area 1: 3 points -> 3.00
    controles(w).txtObserv->setPlainText(QStringLiteral("  Observación  "));

    // The first click is cancelled: no rows may be written and the window must stay modified.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    EXPECT_EQ(filasProfesiones("G1", "2005-04-03"), 0);
    EXPECT_TRUE(w.modificado());

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    // Both clicks asked the same question, so the cancelled box was recorded too.
    ASSERT_EQ(textosCajas(), (std::vector<QString>{kPreguntaGrabar, kPreguntaGrabar}));
    EXPECT_EQ(filasProfesiones("G1", "2005-04-03"), 120);
    // Area 1 mean: (6 + 9 + 3) / 3 = 6.
    EXPECT_DOUBLE_EQ(puntosGardados("G1", "2005-04-03", 1),
                     6.0); // (6 + 9 + 3) / 3, with the interests just typed
    // Area 2 has no aptitude, ESO or interest points, so its mean is 0.
    EXPECT_DOUBLE_EQ(puntosGardados("G1", "2005-04-03", 2), 0.0);
    // The exact match shows the spaces around the typed text were trimmed before storing.
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN WHERE OBSERV = 'Observación'"), 1);
    EXPECT_FALSE(w.modificado());

    // The copy of the last questionnaire holds the questionnaire as saved, and shares nothing.
    EXPECT_EQ(gral.gUlt.gAlumno.Codigo, "G1");
    EXPECT_EQ(gral.gUlt.gFecha, "03/04/2005");
    EXPECT_EQ(gral.gUlt.gRespuestasIntereses.Puntos[13], 3);
    EXPECT_EQ(gral.gUlt.gResumen.Puntos[1], 6.0);
    EXPECT_EQ(gral.gUlt.gPuntosIntereses.Puntos[1], 3.0);
    // Changing the live record after the save must leave gUlt as it was, which shows it is a
    // separate copy.
    gral.gAlumno.Nombre = "Outra";
    gral.gResumen.Observ = "cambiada";
    EXPECT_EQ(gral.gUlt.gAlumno.Nombre, " Uxía ");
    EXPECT_EQ(gral.gUlt.gResumen.Observ.trimmed(), "Observación");

    // A second save rewrites the same rows.
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 13, "0"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    EXPECT_EQ(filasProfesiones("G1", "2005-04-03"), 120);
    // Question 13 now holds 0, and there are still 120 rows and one summary row, so the second
    // save replaced the rows instead of adding to them.
    EXPECT_EQ(contar("SELECT PUNTOS AS N FROM PUNTOS_PROFESIONES WHERE CODIGO = 'G1' AND PR_CODIGO = 13"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 1);
}

TEST_F(GardarIntereses, ABarraDeEstadoMostraOAlumnoGardado) {
    // The main window is loaded first so its status bar panels can be read. It is unloaded at the
    // end so later tests start without it.
    frmMain &principal = ui::Carga<frmMain>::ensureLoaded();
    fijarCuestionario("G10", "03/04/2005");
    auto &w = ventanaIntereses();
    // The trigger makes every summary insert fail until it is dropped.
    gral.gBD.exec(
        "CREATE TRIGGER falla BEFORE INSERT ON PUNTOS_RESUMEN BEGIN SELECT RAISE(ABORT, 'disco cheo'); END");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    // Panel 1 must stay empty while no save has succeeded.
    EXPECT_EQ(principal.panel(1), QString()); // a failed save shows nobody
    gral.gBD.exec("DROP TRIGGER falla");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    // Only the successful save puts the student's name in panel 1 and the group in panel 2.
    EXPECT_EQ(principal.panel(1), QStringLiteral("Uxía Pereira  Souto"));
    EXPECT_EQ(principal.panel(2), QStringLiteral("4º ESO Opción A"));
    ui::Carga<frmMain>::unload();
}

TEST_F(GardarIntereses, UnhaFilaDoResumoQueFallaNonDeixaNadaGravado) {
    fijarCuestionario("G2", "03/04/2005");
    auto &w = ventanaIntereses();
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 7, "2"));
    // Only the summary insert fails, so the answer rows written in the same transaction must go
    // back too.
    gral.gBD.exec(
        "CREATE TRIGGER falla BEFORE INSERT ON PUNTOS_RESUMEN BEGIN SELECT RAISE(ABORT, 'disco cheo'); END");

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    const auto v = textosCajas();
    ASSERT_EQ(v.size(), 2u); // the question and one error box
    // Only the prefix and the suffix are checked, because the error number comes from the
    // database.
    EXPECT_TRUE(v[1].startsWith(QStringLiteral("Error número: "))) << v[1].toStdString();
    EXPECT_TRUE(v[1].endsWith(QStringLiteral(" actualizando datos do resumen."))) << v[1].toStdString();
    EXPECT_EQ(filasProfesiones("G2", "2005-04-03"), 0); // the 120 answers went back too
    EXPECT_TRUE(w.modificado());
    // The user's edit survives the failure, so they can try to save again.
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 7), "2");
    // gUlt is filled only after a successful save.
    EXPECT_TRUE(gral.gUlt.gAlumno.Codigo.isEmpty()); // no copy of a questionnaire not saved
    EXPECT_TRUE(ui::Carga<frmInteresesProfesionales>::cargado());
}

TEST_F(GardarIntereses, UnhaRespostaQueFallaNonDeixaNadaGravado) {
    fijarCuestionario("G3", "03/04/2005");
    auto &w = ventanaIntereses();
    // The failure happens partway through the answer rows, at question 60, after earlier rows were
    // inserted. The transaction must undo them all.
    gral.gBD.exec("CREATE TRIGGER falla BEFORE INSERT ON PUNTOS_PROFESIONES WHEN NEW.PR_CODIGO = 60 "
                  "BEGIN SELECT RAISE(ABORT, 'disco cheo'); END");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    const auto v = textosCajas();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[1].endsWith(QStringLiteral(" actualizando datos das profesions."))) << v[1].toStdString();
    EXPECT_EQ(filasProfesiones("G3", "2005-04-03"), 0);
    // No summary row exists, so the summary was never committed after the answers failed.
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
}

TEST_F(GardarIntereses, UnhaLecturaFallidaImpideGravarEnriba) {
    fijarCuestionario("G4", "03/04/2005");
    // A row with a text PR_CODIGO next to a good row makes reading this step fail when the window
    // opens.
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('G4', "
                  "'2005-04-03', 1, 3)");
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('G4', "
                  "'2005-04-03', 'x', 1)");
    auto &w = ventanaIntereses();
    EXPECT_TRUE(SesionCuestionario::instancia().lecturaFallida(Paso::Intereses));
    // The good row is not shown either: a failed read leaves the grid empty.
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 1), QString()); // nothing half-read is shown
    // Clearing the record drops the read error box, so only the question and the refusal are
    // counted.
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    const auto v = textosCajas();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[1].startsWith(QStringLiteral("Non se gravou nada"))) << v[1].toStdString();
    // Both stored rows stay as they were, so saving an empty grid cannot overwrite answers that
    // could not be read.
    EXPECT_EQ(filasProfesiones("G4", "2005-04-03"), 2); // the stored rows are as they were
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
}

TEST_F(GardarIntereses, UnhaLecturaFallidaDasObservacionsImpideGravar) {
    fijarCuestionario("G5", "03/04/2005");
    // Answer rows are written so reading them succeeds. Renaming the summary table then makes only
    // the observations read fail.
    db::enTransaccion(gral.gBD, [] { grabarRespuestasIntereses(gral.gBD, "G5", "03/04/2005", {}); });
    gral.gBD.exec("ALTER TABLE PUNTOS_RESUMEN RENAME TO OUTRA");
    auto &w = ventanaIntereses();
    ASSERT_EQ(textosCajas().size(), 1u);
    EXPECT_TRUE(textosCajas()[0].endsWith(QStringLiteral(" lendo datos do resumen.")));
    EXPECT_TRUE(SesionCuestionario::instancia().lecturaFallida(Paso::Intereses));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    // A failed summary read blocks saving just like a failed answers read.
    EXPECT_TRUE(textosCajas().back().startsWith(QStringLiteral("Non se gravou nada")));
}

TEST_F(GardarIntereses, AtrasGardaEMarcaOPaso) {
    fijarCuestionario("G6", "03/04/2005");
    auto &w = ventanaIntereses();
    // Atras saves without asking, marks step 3 done and closes the window.
    QTest::mouseClick(boton(w, "cmdAtras"), Qt::LeftButton);
    EXPECT_TRUE(textosCajas().empty()); // no question
    EXPECT_TRUE(gral.gPaso3Hecho);
    EXPECT_EQ(filasProfesiones("G6", "2005-04-03"), 120);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

TEST_F(GardarIntereses, AtrasQueFallaQuedaNaVentana) {
    fijarCuestionario("G7", "03/04/2005");
    auto &w = ventanaIntereses();
    // Without the summary table the save cannot finish.
    gral.gBD.exec("DROP TABLE PUNTOS_RESUMEN");
    QTest::mouseClick(boton(w, "cmdAtras"), Qt::LeftButton);
    EXPECT_FALSE(gral.gPaso3Hecho);
    EXPECT_TRUE(ui::Carga<frmInteresesProfesionales>::cargado());
    // No answer rows are kept, so the transaction was rolled back.
    EXPECT_EQ(filasProfesiones("G7", "2005-04-03"), 0);
}

TEST_F(GardarIntereses, SairSenEdicionsNonPregunta) {
    fijarCuestionario("G8", "03/04/2005");
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    auto &w = ventanaIntereses();
    // Typing observations does not count as an edit, so leaving asks nothing.
    controles(w).txtObserv->setPlainText("nada"); // observations are no edit
    gral.gPuntosIntereses.Puntos[3] = 4;
    QTest::mouseClick(boton(w, "cmdCancelar"), Qt::LeftButton);
    EXPECT_TRUE(textosCajas().empty());
    // Leaving without saving clears all three step flags and resets the interest points, as the 4
    // set above shows.
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[3], 0.0);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
}

TEST_F(GardarIntereses, SairTrasUnhaEdicionPregunta) {
    fijarCuestionario("G9", "03/04/2005");
    auto &w = ventanaIntereses();
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 1, "1"));
    // A grid edit makes Cancelar ask first. Answering Cancelar keeps the window and the typed
    // value.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    QTest::mouseClick(boton(w, "cmdCancelar"), Qt::LeftButton);
    ASSERT_EQ(textosCajas(), (std::vector<QString>{QStringLiteral(
                                 "¿Desexa realmente saír desta pantalla sen actualiza-los datos?")}));
    EXPECT_TRUE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 1), "1");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    // Answering Aceptar closes the window without writing any rows.
    QTest::mouseClick(boton(w, "cmdCancelar"), Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(filasProfesiones("G9", "2005-04-03"), 0);
}

} // namespace
} // namespace lumven::test
