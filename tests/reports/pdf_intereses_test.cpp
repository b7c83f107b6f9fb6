// The interests reports and the blank questionnaire as real PDF files, printed through the
// real buttons on the system printer set up (through the setup seam) to write a file.
#include "app/results/Integracion.h"
#include "app/shell/frmImprimir.h"
#include "app/steps/academic/ProcedimientosAcademicos.h"
#include "app/steps/interests/ProcedimientosIntereses.h"
#include "print/QtPrinter.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"
#include "support/Pdf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardPaths>

namespace lumven::test {
namespace {

// Fixture that prints to real PDF files in a temporary directory. Tests are skipped when pdftotext
// is not installed.
class PdfIntereses : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // Clearing the setup answer and the output file name keeps later tests from printing to
        // this test's file.
        print::setRespuestaConfiguracion(nullptr);
        print::impresoraSistema().setOutputFileName(QString());
        ui::Carga<frmImprimir>::unload();
        PruebaVentanas::TearDown();
    }
    // The print setup answered with a PDF file; reports then go there.
    QString elegirPdf(const QString &nombre) {
        const QString ruta = dir.filePath(nombre);
        // The setup answer switches the system printer to PDF output at this path and accepts the
        // setup.
        print::setRespuestaConfiguracion([ruta](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(ruta);
            return true;
        });
        // The setup must succeed, or the reports would not reach the file.
        EXPECT_TRUE(print::configurarImpresora(nullptr));
        return ruta;
    }
    // Keeps a copy for a person to look at when LUMVEN_PDF_DIR is set.
    void guardar(const QString &ruta) {
        const QString destino = qEnvironmentVariable("LUMVEN_PDF_DIR");
        if (destino.isEmpty())
            return;
        QDir().mkpath(destino);
        const QString copia = QDir(destino).filePath(QFileInfo(ruta).fileName());
        QFile::remove(copia);
        QFile::copy(ruta, copia);
    }
    // 595.28 × 841.89 pt is A4 portrait; the 0.5 pt tolerance allows for rounding in the file.
    static void a4Vertical(const QString &ruta, size_t paginas) {
        const auto tamanos = tamanosPagina(ruta);
        ASSERT_EQ(tamanos.size(), paginas);
        for (const QSizeF &t : tamanos) {
            EXPECT_NEAR(t.width(), 595.28, 0.5);
            EXPECT_NEAR(t.height(), 841.89, 0.5);
        }
    }
    // A word's top-left corner stands at (x, y) mm.
    static void en(const QString &ruta, int pagina, const char *texto, double x, double y) {
        const auto w = palabra(palabras(ruta, pagina), QString::fromUtf8(texto));
        ASSERT_TRUE(w.has_value()) << texto << " on page " << pagina;
        // Word boxes are measured in points, so dividing by PT_POR_MM compares them with the
        // layout's millimetres. The tolerance is 0.4 mm across and 1 mm down.
        EXPECT_NEAR(w->xMin / PT_POR_MM, x, 0.4) << texto;
        EXPECT_NEAR(w->yMin / PT_POR_MM, y, 1.0) << texto;
    }
    void questionnaire() {
        fijarCuestionario("X1", "10/10/2010", "B");
        gral.gCentro = QStringLiteral("IES Rosalía de Castro");
        gral.gConNotasESO = true;
        for (int k = 1; k <= 12; ++k) {
            gral.gPuntosAptitudes.Puntos[k] = 3 + k % 6;
            gral.gPuntosBachi.Puntos[k] = 5 + k % 5;
            // Every third area has ESO 0, so both B-with-flag cases occur. Area 3 gets Bachi 8
            // alone, and area 1 gets the mean of ESO 6 and Bachi 6.
            gral.gPuntosESO.Puntos[k] = k % 3 ? 6 : 0;
        }
        // The integration as the academic step's ">>" leaves it: the final means recomputed,
        // then the window loaded, which paints its grid and chart from the scores.
        Calcular_Media_Areas();
        auto &w = ventanaIntereses();
        for (int q = 1; q <= 120; ++q)
            ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, q, QString::number((q * 7) % 4)));
        controles(w).txtObserv->setPlainText(
            QStringLiteral("Interésalle a rama sanitaria; falar coa familia sobre "
                           "os ciclos de grao superior e as probas de acceso á universidade. "
                           "Revisar as notas de matemáticas no segundo trimestre."));
    }

    QTemporaryDir dir;
};

TEST_F(PdfIntereses, InterestsReportThroughItsButton) {
    questionnaire();
    const QString ruta = elegirPdf("intereses.pdf");
    QTest::mouseClick(boton(ventanaIntereses(), "cmdImpP"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(ruta));
    guardar(ruta);
    a4Vertical(ruta, 6);
    en(ruta, 1, "Cuestionario", 50, 10);
    en(ruta, 1, "Departamento", 79, 2);
    en(ruta, 1, "criterios", 15, 60);
    en(ruta, 4, "120.-", 12, 192);
    en(ruta, 5, "Resultados", 12, 10);
    en(ruta, 5, "Gráfico", 62, 150); // the caption begins with two blanks
    en(ruta, 6, "ALUMNO", 12, 10);
    en(ruta, 6, "Observacións", 80, 209);
    en(ruta, 6, "Interésalle", 12, 220);
    EXPECT_TRUE(textosCajas().empty());
}

TEST_F(PdfIntereses, GlobalResultsThroughItsButton) {
    questionnaire();
    const QString ruta = elegirPdf("resultado.pdf");
    QTest::mouseClick(boton(ventanaIntereses(), "cmdImpR"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(ruta));
    guardar(ruta);
    a4Vertical(ruta, 1);
    en(ruta, 1, "RESULTADOS", 12, 17);
    en(ruta, 1, "Med.", 175, 24);
    en(ruta, 1, "Gráfico", 85, 137);
    en(ruta, 1, "Observacións", 80, 209);
}

TEST_F(PdfIntereses, BlankCopiesMakeOneFile) {
    const QString ruta = elegirPdf("baleiro.pdf");
    // Two copies of the blank questionnaire go into one file, 13 pages each and 26 in all. Each
    // check is therefore offset by 13 per copy.
    auto &w = ui::Carga<frmImprimir>::ensureLoaded();
    w.txtNumero->setText(QStringLiteral("2"));
    QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(ruta));
    guardar(ruta);
    a4Vertical(ruta, 26);
    for (int copia = 0; copia < 2; ++copia) {
        en(ruta, 1 + 13 * copia, "DATOS", 60, 10);
        en(ruta, 2 + 13 * copia, "ESCALA", 55, 10);
        en(ruta, 6 + 13 * copia, "CUALIFICACIÓNS", 75, 20);
        en(ruta, 9 + 13 * copia, "24.-", 12, 10);
        // The blank questionnaire's statement 24 has its own wording, which contains "meus".
        EXPECT_TRUE(palabra(palabras(ruta, 9 + 13 * copia), QStringLiteral("meus")).has_value());
        en(ruta, 13 + 13 * copia, "Observacións", 80, 172);
    }
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

} // namespace
} // namespace lumven::test
