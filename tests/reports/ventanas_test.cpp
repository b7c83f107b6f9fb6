// The step reports through the real windows: "&Seleccionar impresora" set to a PDF file in
// landscape, the "&Imprimir" buttons clicked, the PDF read back with poppler's tools.
#include "support/Informes.h"

#include "app/shell/frmImpUltCuestionario.h"
#include "app/shell/frmMain.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "print/QtPrinter.h"
#include "support/ControlesPasos.h"
#include "support/Filas.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include "support/Pdf.h"
#include "support/PruebaVentanas.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture for printing the step reports through their windows into PDFs in its own temporary
// folder. SetUp saves the shared system printer's output format and file name and fills the
// session fields that the windows read. TearDown puts back the saved format and file, sets the
// printer to portrait and drops the configuration callback, so a later test does not print into
// this test's folder.
class InformesVentanas : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        // The ink checks render pages with pdftoppm, so without it the whole fixture is skipped,
        // after the base setup has already run.
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        // Saved before elegirPdf changes the printer; TearDown restores both values.
        QPrinter &q = print::impresoraSistema();
        formato_ = q.outputFormat();
        fichero_ = q.outputFileName();
        gral.gModal = 1;
        gral.gUsuario = QString::fromLatin1(FreshDatabase::kGuest); // the guest prints too
        gral.gModo = 1;
        gral.gCodigo = gral.gAlumno.Codigo = QStringLiteral("C0007");
        gral.gFecha = QStringLiteral("05/03/2026");
        gral.gCentro = QString::fromUtf8("IES Rosalía de Castro");
        gral.gAlumno.Nombre = QString::fromUtf8("Uxía");
        gral.gAlumno.Etapa = QStringLiteral("B");
        gral.gCursoCod = QStringLiteral("2B");
    }
    void TearDown() override {
        PruebaVentanas::TearDown();
        QPrinter &q = print::impresoraSistema();
        q.setOutputFileName(fichero_);
        q.setOutputFormat(formato_);
        q.setPageOrientation(QPageLayout::Portrait);
        // The callback holds a path inside dir, which is removed along with the fixture, so it
        // must not outlive the test.
        print::setRespuestaConfiguracion(nullptr);
    }

    // "&Seleccionar impresora" of the main window: print to this PDF file, in landscape.
    void elegirPdf(const QString &ruta) {
        // Loading the main window first provides the menu action to trigger. When the printer
        // configuration is asked for, the callback receives the printer and sets PDF output, the
        // file and landscape. The reports still come out as A4 portrait pages, as
        // paginasA4Vertical checks.
        frmMain &m = ui::Carga<frmMain>::ensureLoaded();
        // The path is captured by value because the callback is kept after this method returns.
        print::setRespuestaConfiguracion([ruta](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(ruta);
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        m.item(QStringLiteral("mnuSelecImpresora"))->trigger();
    }

    // Every page A4 portrait; the number of pages.
    static int paginasA4Vertical(const QString &pdf) {
        // 595.28 by 841.89 points is A4 (210 by 297 mm at 72 points to the inch), checked to
        // within half a point. The page count is returned even when a size is wrong, because
        // EXPECT reports the mismatch without stopping.
        const auto tamanos = tamanosPagina(pdf);
        for (const QSizeF &t : tamanos) {
            EXPECT_NEAR(t.width(), 595.28, 0.5);
            EXPECT_NEAR(t.height(), 841.89, 0.5);
        }
        return static_cast<int>(tamanos.size());
    }

    // A word's top-left corner on a page, in mm (of its occurrences, the one nearest there).
    static void enMm(const QString &pdf, int pagina, const QString &texto, double x, double y) {
        // Of all occurrences of the word, the one whose top-left corner lies nearest the expected
        // point is kept, so a word printed twice on a page is judged by the right copy. The
        // tolerance is 0.5 mm across and 1 mm down. ASSERT_TRUE here returns only from this
        // helper, and the test goes on.
        std::optional<Palabra> w;
        const auto distancia = [&](const Palabra &p) {
            return std::hypot(p.xMin / PT_POR_MM - x, p.yMin / PT_POR_MM - y);
        };
        for (const Palabra &p : palabras(pdf, pagina))
            if (p.texto == texto && (!w || distancia(p) < distancia(*w)))
                w = p;
        ASSERT_TRUE(w.has_value()) << texto.toStdString() << " on page " << pagina;
        EXPECT_NEAR(w->xMin / PT_POR_MM, x, 0.5) << texto.toStdString();
        EXPECT_NEAR(w->yMin / PT_POR_MM, y, 1.0) << texto.toStdString();
    }

    // The share of non-white dots in a rectangle of a page (mm), rendered at 50 dpi.
    double tinta(const QString &pdf, int pagina, QRectF mm) {
        // pdftoppm renders only the requested page (-f and -l) at 50 dpi. -singlefile writes
        // base.png without a page suffix, so a second call for the same page overwrites the file.
        const QString base = dir.filePath(QStringLiteral("p%1").arg(pagina));
        ejecutar("pdftoppm", {"-png", "-r", "50", "-f", QString::number(pagina), "-l",
                              QString::number(pagina), "-singlefile", pdf, base});
        const QImage img(base + QStringLiteral(".png"));
        // Without a rendered image the result is -1.
        if (img.isNull())
            return -1;
        // This gives about 1.97 pixels per mm. For QRectF(8, 110, 176, 81), the int truncation
        // scans columns 15 to 361 and rows 216 to 374, clipped to the image. A pixel with
        // lightness under 240 counts as ink, so near-white antialiasing is left out.
        const double px = 50 / 25.4;
        int tinta = 0, total = 0;
        for (int y = int(mm.top() * px); y < int(mm.bottom() * px) && y < img.height(); ++y)
            for (int x = int(mm.left() * px); x < int(mm.right() * px) && x < img.width(); ++x, ++total)
                if (img.pixelColor(x, y).lightness() < 240)
                    ++tinta;
        // An empty or off-image rectangle gives 0 instead of dividing by zero.
        return total ? double(tinta) / total : 0;
    }

    // To look at the pages: LUMVEN_VER_PDF=<folder> keeps a copy of each PDF there.
    static void gardarCopia(const QString &pdf, const QString &nome) {
        const QString destino = qEnvironmentVariable("LUMVEN_VER_PDF");
        if (!destino.isEmpty()) {
            // QFile::copy does not overwrite an existing file, hence the remove first.
            QFile::remove(destino + QLatin1Char('/') + nome);
            QFile::copy(pdf, destino + QLatin1Char('/') + nome);
        }
    }

    // Holds the PDFs and the page renders, and is removed together with the fixture.
    QTemporaryDir dir;

  private:
    QPrinter::OutputFormat formato_ = QPrinter::NativeFormat;
    QString fichero_;
};

// Every aptitude answer is set to 1 + (k + i) % 5, for example 3 for item 1 of aptitude 1. Item 5
// of aptitude 8 is then cleared. The print must use these unsaved edits.
TEST_F(InformesVentanas, AptitudesPrintsWhatIsOnScreenToTheChosenPdf) {
    const QString pdf = dir.filePath("aptitudes.pdf");
    elegirPdf(pdf);
    frmAptitudes &w = ui::Carga<frmAptitudes>::ensureLoaded();
    ui::mostrarModal(w);
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            controles(w).sprAptitudes->editarComoUsuario(2, filaRespuesta(k, i),
                                                         QString::number(1 + (k + i) % 5));
    controles(w).sprAptitudes->editarComoUsuario(2, filaRespuesta(8, 5), QString()); // left empty
    // The window must be modified before printing, so the checks at the end show that printing
    // neither saved nor cleared the edits.
    ASSERT_TRUE(w.modificado());

    // A successful print shows no message box and leaves no busy cursor behind.
    QTest::mouseClick(controles(w).cmdImpP, Qt::LeftButton);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_FALSE(ui::cursorEnEspera());
    gardarCopia(pdf, "aptitudes.pdf");

    EXPECT_EQ(paginasA4Vertical(pdf), 4);
    enMm(pdf, 1, "ESCALA", 60, 10);
    enMm(pdf, 1, QString::fromUtf8("1.-"), 12, 54);
    enMm(pdf, 1, "Total", 135, 96);
    enMm(pdf, 2, QString::fromUtf8("8.-"), 12, 178);
    enMm(pdf, 3, QString::fromUtf8("Puntuacións"), 12, 14);
    enMm(pdf, 4, QString::fromUtf8("Integración"), 12, 10);
    enMm(pdf, 4, QString::fromUtf8("Gráfico"), 60 + 2.35, 128); // two 12-point blanks after x 60
    // The two charts are drawn, not blank; the margin beside them is.
    EXPECT_GT(tinta(pdf, 3, QRectF(8, 110, 176, 81)), 0.02);
    EXPECT_GT(tinta(pdf, 4, QRectF(40, 133, 161, 59)), 0.02);
    // More than 2% ink counts as drawn, and less than 0.1% counts as a blank margin.
    EXPECT_LT(tinta(pdf, 4, QRectF(2, 140, 30, 50)), 0.001);

    // Printing wrote nothing and left the edits as edits.
    EXPECT_EQ(filas("PUNTOS_APTITUDES"), 0);
    EXPECT_EQ(filas("PUNTOS_RESUMEN"), 0);
    EXPECT_TRUE(w.modificado());
    // The cleared cell reads back as 0 and cell (1,1) as 3, so the session's scores follow the
    // grid even though no row was written.
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos[8][5], 0);
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos[1][1], 3);
}

// In the ESO grid, rows 2 to 24 of columns 2 to 4 get 5 + (fila + col) % 6, which ranges from 5 to
// 10. In the Bacharelato grid, column 2 gets rows 3 to 26 and column 5 gets rows 3 to 37.
TEST_F(InformesVentanas, AcademicPrintsFourPagesForBacharelatoWithEsoMarks) {
    const QString pdf = dir.filePath("academico.pdf");
    elegirPdf(pdf);
    frmDatosAcademicos &w = ui::Carga<frmDatosAcademicos>::ensureLoaded();
    ui::mostrarModal(w);
    for (int fila = 2; fila <= 24; ++fila)
        for (int col = 2; col <= 4; ++col)
            controles(w).sprDatosAc->editarComoUsuario(col, fila, QString::number(5 + (fila + col) % 6));
    for (int fila = 3; fila <= 26; ++fila)
        controles(w).sprDatosBach->editarComoUsuario(2, fila, QString::number(4 + fila % 7));
    for (int fila = 3; fila <= 37; ++fila)
        controles(w).sprDatosBach->editarComoUsuario(5, fila, QString::number(3 + fila % 8));
    // The four-page layout asserted below is the one with ESO marks, so the flag must already be
    // set here.
    ASSERT_TRUE(gral.gConNotasESO);

    QTest::mouseClick(controles(w).cmdImpP, Qt::LeftButton);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_FALSE(ui::cursorEnEspera());
    gardarCopia(pdf, "academico.pdf");

    EXPECT_EQ(paginasA4Vertical(pdf), 4);
    enMm(pdf, 1, "HISTORIAL", 60, 10);
    enMm(pdf, 1, "Ciencias", 14, 37);
    enMm(pdf, 2, "HISTORIAL", 75, 10);
    enMm(pdf, 2, QString::fromUtf8("CUALIFICACIÓNS"), 69, 20);
    enMm(pdf, 2, "Historia", 110, 35);
    enMm(pdf, 4, QString::fromUtf8("Integración"), 12, 10);
    enMm(pdf, 4, "Media", 170, 17);
    EXPECT_GT(tinta(pdf, 3, QRectF(1, 25, 190, 74)), 0.02);
    EXPECT_GT(tinta(pdf, 4, QRectF(1, 127, 190, 57)), 0.02);

    // The stage stayed "B"; both integration grids hold the mean of the positive ones of the
    // ESO and Bacharelato scores (the interests window, not loaded by the print, paints its own
    // when it loads).
    EXPECT_EQ(gral.gAlumno.Etapa, "B");
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    frmInteresesProfesionales *intereses = &ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    // Area k sits on row k + 1, column 3, in both the academic grid and the interests grid.
    for (int k = 1; k <= 12; ++k) {
        const double media = Calcular_Media_Positivos(gral.gPuntosESO.Puntos[k], gral.gPuntosBachi.Puntos[k]);
        double academica = -1, integracion = -1;
        ASSERT_TRUE(controles(w).vaSpread1->valor(3, k + 1, academica));
        ASSERT_TRUE(controles(*intereses).vaSpread2->valor(3, k + 1, integracion));
        EXPECT_DOUBLE_EQ(academica, media) << "area " << k;
        EXPECT_DOUBLE_EQ(integracion, media) << "area " << k;
    }
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 0);
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_BACHI"), 0);
    EXPECT_TRUE(w.modificado());
    // The first ESO cell, row 2 column 2, holds 5 + 4 % 6 = 9 and still holds it after printing.
    EXPECT_EQ(gral.gNotasESO.Puntos[1][1], 5 + (2 + 2) % 6);
}

TEST_F(InformesVentanas, APdfThatCannotBeWrittenGivesOneBoxAndKeepsTheWindow) {
    // A plain file used as if it were a folder makes the PDF path under it impossible to open.
    const QString bloqueo = dir.filePath("non_e_carpeta");
    {
        QFile f(bloqueo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    elegirPdf(bloqueo + "/aptitudes.pdf");
    frmAptitudes &w = ui::Carga<frmAptitudes>::ensureLoaded();
    ui::mostrarModal(w);
    QTest::mouseClick(controles(w).cmdImpP, Qt::LeftButton);
    // The failure is reported by a single box carrying error 482, the printer's file name and an
    // exclamation icon.
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    const ui::CajaMostrada &caja = ui::MessageBox::mostradas()[0];
    EXPECT_EQ(caja.texto,
              "Error número: 482, Error de impresora: " + bloqueo + "/aptitudes.pdf imprimindo o informe.");
    EXPECT_EQ(caja.icono, ui::Icono::Exclamacion);
    // Hidden files are listed too, so no partial PDF or other leftover escapes the check; only the
    // blocking file may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"non_e_carpeta"});
    EXPECT_FALSE(ui::cursorEnEspera());
    // The window stays loaded after the failed print.
    EXPECT_TRUE(ui::Carga<frmAptitudes>::cargado());
}

TEST_F(InformesVentanas, TheLastQuestionnaireFromItsDialogToThePdf) {
    const QString pdf = dir.filePath("ultimo.pdf");
    elegirPdf(pdf);
    // gUlt gets a sample questionnaire for stage B. Accepting the dialog prints it into one
    // 15-page PDF, and each part is then checked by a heading word on its page.
    gral.gUlt = test::cuestionarioEjemplo(QStringLiteral("B"), true);
    frmImpUltCuestionario &d = ui::Carga<frmImpUltCuestionario>::ensureLoaded();
    ui::mostrarModal(d);
    QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    gardarCopia(pdf, "ultimo.pdf");
    EXPECT_EQ(paginasA4Vertical(pdf), 15);
    enMm(pdf, 1, "DATOS", 70, 10);
    enMm(pdf, 1, "Pereira", 52, 65);
    enMm(pdf, 1, "IES", 2, 2);
    enMm(pdf, 2, "ESCALA", 60, 10);
    enMm(pdf, 4, QString::fromUtf8("Puntuacións"), 12, 8);
    enMm(pdf, 6, "HISTORIAL", 60, 10);
    enMm(pdf, 7, "HISTORIAL", 75, 10);
    enMm(pdf, 9, QString::fromUtf8("Integración"), 12, 10);
    enMm(pdf, 10, "Cuestionario", 50, 10);
    enMm(pdf, 11, "24.-", 12, 10);
    enMm(pdf, 14, "Resultados", 12, 10);
    enMm(pdf, 15, "NOME", 12, 10);
    enMm(pdf, 15, QString::fromUtf8("Observacións"), 80, 207);
    // Each pair is a page and a rectangle in mm that must carry more than 2% ink.
    for (const auto &[pagina, zona] :
         {std::pair{4, QRectF(10, 104, 176, 81)}, std::pair{5, QRectF(40, 133, 161, 59)},
          std::pair{8, QRectF(1, 25, 190, 74)}, std::pair{9, QRectF(1, 127, 190, 57)},
          std::pair{14, QRectF(5, 155, 189, 72)}, std::pair{15, QRectF(1, 139, 194, 57)}})
        EXPECT_GT(tinta(pdf, pagina, zona), 0.02) << "page " << pagina;
    // Accepting the dialog unloads it.
    EXPECT_FALSE(ui::Carga<frmImpUltCuestionario>::cargado());
}

} // namespace
