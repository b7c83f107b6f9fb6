// The interests step's print buttons through the real window, and the last questionnaire's
// interests and global results pages, on the recording printer.
#include "model/Numeros.h"
#include "print/Impresion.h"
#include "print/RecordingPrinter.h"
#include "reports/InformeIntereses.h"
#include "reports/TextosIntereses.h"
#include "reports/Trabajo.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"
#include "widgets/chart/Grafico.h"

#include <QPlainTextEdit>

namespace lumven::test {
namespace {

using print::Operacion;

// Fixture that routes every print job to the recording printer while the test runs, so each test
// can inspect the pages, texts and images that a button produced.
class InformeIntereses : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        // TearDown resets the printer to null before the base teardown, so the global printer
        // never points at this fixture's recorder once the test ends.
        print::setImpresora(&rec);
    }
    void TearDown() override {
        print::setImpresora(nullptr);
        PruebaVentanas::TearDown();
    }
    // Clicks the named button of the interests window with a real mouse event, so the handler runs
    // as it would for a user.
    void pulsar(const char *nombre) { QTest::mouseClick(boton(ventanaIntereses(), nombre), Qt::LeftButton); }
    // The answers printed at x 190, in order.
    std::vector<QString> respuestasImpresas() const {
        std::vector<QString> r;
        // Answers are the texts at x 190 on the statement pages. The first test's exact 120 zeros
        // checks that nothing else lands in that column.
        for (const Operacion &o : rec.textos())
            if (o.x == 190)
                r.push_back(o.texto);
        return r;
    }

    print::RecordingPrinter rec;
};

// With the grid untouched, the four statement pages, the results page and the global page make six
// pages. Each unanswered question prints as 0, and printing writes nothing to the database.
TEST_F(InformeIntereses, EmptyGridPrintsSixPagesOfZeros) {
    fijarCuestionario("X1", "10/10/2010");
    gral.gCentro = QStringLiteral("IES Sar");
    auto &w = ventanaIntereses();
    pulsar("cmdImpP");
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.paginas(), 6);
    EXPECT_EQ(rec.de(Operacion::FinDocumento).size(), 1u);
    EXPECT_EQ(respuestasImpresas(), std::vector<QString>(120, QStringLiteral("0")));
    // Blanks print as zero, but those zeros must not be written back into column 2 of the grid.
    for (int q = 1; q <= 120; ++q)
        ASSERT_EQ(controles(w).vaSpread1->texto(2, q), QString()) << q;
    // Pages 5 and 6: the results and the global results, each with its header.
    EXPECT_EQ(rec.buscar(QStringLiteral("Resultados cuestionario Intereses Profesionais"))->pagina, 5);
    EXPECT_EQ(rec.buscar(QStringLiteral("RESULTADOS GLOBAIS DO LUMVEN"))->pagina, 6);
    EXPECT_EQ(rec.buscarTodos(QStringLiteral("IES Sar")).size(), 6u);
    // The header's date is printed with a two-digit year, so 10/10/2010 becomes 10/10/10, once on
    // each of the six pages.
    EXPECT_EQ(rec.buscarTodos(QStringLiteral("Confidencial 10/10/10")).size(), 6u);
    // There is one chart image on the results page and one on the global page.
    EXPECT_EQ(rec.de(Operacion::Imagen).size(), 2u);
    // Nothing is written to the database; no box.
    EXPECT_EQ(filasProfesiones("X1", "2010-10-10"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
    EXPECT_TRUE(textosCajas().empty());
    // The wait cursor set while printing must be removed again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Answers are read from the grid when the button is clicked. Row 1 set to 3 prints "3" first, row
// 120 set to 1 prints "1" last, and the rows between print 0. The same values reach
// gral.gRespuestasIntereses along with the code.
TEST_F(InformeIntereses, AnswersComeFromTheGridAtTheClick) {
    fijarCuestionario("X1", "10/10/2010");
    auto &w = ventanaIntereses();
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 1, "3"));
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 120, "1"));
    pulsar("cmdImpP");
    const auto r = respuestasImpresas();
    ASSERT_EQ(r.size(), 120u);
    EXPECT_EQ(r[0], QStringLiteral("3"));
    EXPECT_EQ(r[1], QStringLiteral("0"));
    EXPECT_EQ(r[119], QStringLiteral("1"));
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[1], 3);
    EXPECT_EQ(gral.gRespuestasIntereses.Codigo, QStringLiteral("X1"));
    // A second click reads the grid again.
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 1, "0"));
    // Clears the first job's operations so that the second click's answers are checked alone.
    rec.reiniciar();
    pulsar("cmdImpP");
    EXPECT_EQ(respuestasImpresas()[0], QStringLiteral("0"));
}

// cmdImpR prints only the global results page. The observations come from the text box as typed,
// without the leading blanks, and land at y 220. Nothing is saved to PUNTOS_RESUMEN.
TEST_F(InformeIntereses, ResultButtonPrintsTheGlobalPageAlone) {
    fijarCuestionario("X1", "10/10/2010");
    auto &w = ventanaIntereses();
    controles(w).txtObserv->setPlainText(QStringLiteral("  Typed, not saved"));
    pulsar("cmdImpR");
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.paginas(), 1);
    EXPECT_EQ(rec.buscar(QStringLiteral("Typed, not saved"))->y, 220);
    EXPECT_EQ(rec.buscar(QStringLiteral("ALUMNO :"))->pagina, 1);
    EXPECT_EQ(rec.buscar(QStringLiteral("Pereira Souto ,  Uxía "))->x, 50);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
}

// Aptitude 6 and ESO 3 go both into gral and into vaSpread2. After cmdImpR, each area's mean (6 +
// 3 + interests) / 3 must agree in grid column 5, the chart's cell and the total printed at page
// 1, x 180, y 31 + 7·(k − 1). For example, area 12 prints at y 108.
TEST_F(InformeIntereses, EditedAnswersReachTheChartsMediaLineTheGridAndTheTable) {
    fijarCuestionario("X1", "10/10/2010");
    auto &w = ventanaIntereses();
    for (int k = 1; k <= 12; ++k) {
        gral.gPuntosAptitudes.Puntos[k] = 6;
        gral.gPuntosESO.Puntos[k] = 3;
        // Area k sits in grid row k + 1 and in chart row k + 2.
        controles(w).vaSpread2->setNumero(2, k + 1, 6);
        controles(w).vaSpread2->setNumero(3, k + 1, 3);
    }
    // Answers edited on the first tab; the integration tab is never visited.
    for (int q = 1; q <= 120; q += 2)
        ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, "3"));
    // The interest scores are worked out on this click from the odd-numbered answers set to 3.
    pulsar("cmdImpR");
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const QString media = Formatear_Numero((6 + 3 + gral.gPuntosIntereses.Puntos[k]) / 3);
        EXPECT_EQ(controles(w).vaSpread2->texto(4, k + 1), Formatear_Numero(gral.gPuntosIntereses.Puntos[k]));
        EXPECT_EQ(controles(w).vaSpread2->texto(5, k + 1), media);
        EXPECT_EQ(controles(w).OLE2->celda(2, k + 2), media);
        EXPECT_EQ(controles(w).OLE2->celda(3, k + 2), Formatear_Numero(gral.gPuntosIntereses.Puntos[k]));
        EXPECT_EQ(rec.en(1, 180, 31 + 7 * (k - 1))->texto, media);
    }
    // This guards against a pass that proves nothing: if every interest score stayed 0, the means
    // would agree anyway.
    EXPECT_GT(gral.gPuntosIntereses.Puntos[1] + gral.gPuntosIntereses.Puntos[12], 0);
}

// Failing after 0, 100 and 250 recorder operations hits the job at different points. Each time the
// job must be cancelled, exactly one box must show error 482, and the cursor must be restored.
TEST_F(InformeIntereses, PrinterFailureAbortsTheJobWithOneBox) {
    fijarCuestionario("X1", "10/10/2010");
    ventanaIntereses();
    for (int n : {0, 100, 250}) {
        SCOPED_TRACE(n);
        // Resetting the recorder and the box record each round keeps counts from earlier rounds
        // out of the checks.
        rec.reiniciar();
        ui::MessageBox::clearRecord();
        rec.fallarDespuesDe(n);
        pulsar("cmdImpP");
        EXPECT_EQ(rec.trabajosTerminados(), 0);
        EXPECT_EQ(rec.trabajosCancelados(), 1);
        ASSERT_EQ(textosCajas().size(), 1u);
        EXPECT_EQ(textosCajas()[0],
                  QStringLiteral("Error número: 482, Error de impresora imprimindo o informe."));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// ---- The last questionnaire's pages, from the copy

TCuestionario copiaUltima() {
    // The questionnaire exists only as data. It has stage B with the ESO flag and ESO scores left
    // at 0, answers cycling 1, 2, 3, 0, interests of k × 0.5, and observations padded with blanks.
    TCuestionario c;
    c.gCentro = QStringLiteral("IES Rosalía");
    c.gFecha = QStringLiteral("01/02/2003");
    c.gAlumno.Apel1 = QStringLiteral("Vilas");
    c.gAlumno.Apel2 = QStringLiteral("Rey");
    c.gAlumno.Nombre = QStringLiteral("Brais");
    c.gAlumno.Etapa = QStringLiteral("B");
    c.gConNotasESO = true;
    for (int q = 1; q <= 120; ++q)
        c.gRespuestasIntereses.Puntos[q] = Entero(q % 4);
    for (int k = 1; k <= 12; ++k) {
        c.gPuntosIntereses.Puntos[k] = k * 0.5;
        c.gPuntosAptitudes.Puntos[k] = 6;
        c.gPuntosBachi.Puntos[k] = 8;
    }
    // The 200 trailing blanks must be trimmed, so the page prints only the words.
    c.gResumen.Observ = QStringLiteral("  Gardadas coa copia") + QString(200, ' ');
    return c;
}

TEST_F(InformeIntereses, LastQuestionnairePagesComeFromTheCopy) {
    const TCuestionario c = copiaUltima();
    // The section is printed after the job's first page, so it starts on page 2 and the
    // integration page comes seventh.
    ASSERT_TRUE(informes::imprimirTrabajo(rec, [&](print::Printer &p) {
        informes::Imprimir_Ult_Intereses(p, c);
        p.newPage();
        Imprimir_Cabecera(p, c.gCentro, c.gFecha);
        informes::Imprimir_Ult_Integracion(p, c);
    }));
    // The job's first page, then five pages of the section and the global results page.
    EXPECT_EQ(rec.paginas(), 7);
    const auto titulo = rec.buscar(QStringLiteral("Cuestionario dos teus intereses profesionais"));
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->pagina, 2);
    EXPECT_EQ(titulo->x, 50);
    EXPECT_EQ(titulo->y, 10);
    EXPECT_TRUE(titulo->subrayado);
    std::vector<QString> esperadas;
    for (int q = 1; q <= 120; ++q)
        esperadas.push_back(QString::number(q % 4));
    EXPECT_EQ(respuestasImpresas(), esperadas);
    EXPECT_TRUE(
        rec.buscar(QStringLiteral("24.- Aumenta-los coñecementos de informática e telecomunicacións")));
    EXPECT_EQ(rec.buscar(QStringLiteral("Resultados cuestionario Intereses Profesionais"))->pagina, 6);
    // Area 12's interest score, 12 × 0.5 = 6, prints as 6.00 at x 110, y 101 of the results page.
    EXPECT_EQ(rec.en(6, 110, 101)->texto, QStringLiteral("6.00"));
    EXPECT_EQ(rec.buscar(QStringLiteral("NOME :"))->pagina, 7);
    EXPECT_EQ(rec.en(7, 60, 10)->texto, QStringLiteral("Vilas Rey, Brais"));
    EXPECT_EQ(rec.en(7, 120, 31)->texto, QStringLiteral("8.00")); // B with the flag, ESO 0
    EXPECT_EQ(rec.en(7, 12, 218)->texto, QStringLiteral("Gardadas coa copia"));
    // The header text appears on six of the seven pages.
    EXPECT_EQ(rec.buscarTodos(QStringLiteral("IES Rosalía")).size(), 6u);
    EXPECT_EQ(rec.buscarTodos(QStringLiteral("Confidencial 01/02/03")).size(), 6u);
    const auto imagenes = rec.de(Operacion::Imagen);
    ASSERT_EQ(imagenes.size(), 2u);
    EXPECT_EQ(imagenes[0].pagina, 6);
    EXPECT_EQ(imagenes[1].pagina, 7);
    EXPECT_EQ(imagenes[1].y, 139);
    // No window is loaded for it.
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

// Both charts are drawn from the copy without loading the window. Natural sizes in points convert
// to mm by 25.4 / 72; for example, 537 pt ≈ 189.4 mm and 163.5 pt ≈ 57.7 mm.
TEST_F(InformeIntereses, ChartsFromTheCopyAtTheirNaturalSize) {
    const TCuestionario c = copiaUltima();
    const QImage barras = informes::imagenGraficoIntereses(c);
    const QImage lineas = informes::imagenGraficoIntegracion(c);
    EXPECT_NEAR(print::tamanoNatural(barras).width(), 537 * 25.4 / 72, 0.2);
    EXPECT_NEAR(print::tamanoNatural(lineas).width(), 551.25 * 25.4 / 72, 0.2);
    EXPECT_NEAR(print::tamanoNatural(lineas).height(), 163.5 * 25.4 / 72, 0.2);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

} // namespace
} // namespace lumven::test
