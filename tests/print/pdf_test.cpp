// Real PDF output through the Qt printer, read back with poppler's tools.
#include "print/Impresion.h"
#include "print/QtPrinter.h"

#include "support/Pdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::print;

namespace {

using namespace lumven::test;

// Tests are skipped when pdftotext is not on the PATH. TearDown clears the global printer, so no
// test leaves it pointing at a QtPrinter that has gone out of scope.
class PdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
    }
    void TearDown() override { setImpresora(nullptr); }
    QString ruta(const QString &nombre) const { return dir.filePath(nombre); }
    // The page header of `centro` and `fecha` on the printer reports draw on.
    void cabecera() { Imprimir_Cabecera(impresora(), centro, fecha); }

    QTemporaryDir dir;
    QString centro, fecha;
};

} // namespace

// The printer lives in its own block, so it is destroyed before the file is read back.
TEST_F(PdfTest, HeaderAndTextsStandWhereTheyArePlacedOnA4) {
    const QString pdf = ruta("cabecera.pdf");
    {
        QtPrinter qp(pdf);
        setImpresora(&qp);
        // Trimmed and cut to 39 characters, this leaves "IES Otero Pedrayo de Ourense, centro de",
        // which is why "ensino" must not appear.
        centro = QString::fromUtf8("  IES Otero Pedrayo de Ourense, centro de ensino secundario ");
        fecha = "05/03/2002";
        Iniciar_Impresora(qp);
        cabecera();
        qp.setFontSize(14);
        qp.setBold(true);
        qp.setUnderline(true);
        int y = 10;
        // Printing at y 10 with a step of 10 moves y to 20, where "Lingua" is expected below.
        Imprimir_En(qp, 60, y, 10, QString::fromUtf8("HISTORIAL ACADÉMICO"));
        qp.setFontSize(10);
        qp.setUnderline(false);
        Imprimir_En(qp, 14, y, 5, QString::fromUtf8("Lingua Galega e Literatura ......... ñ"));
        qp.line(14, 176, 190, 176);
        QImage grafico(400, 300, QImage::Format_RGB32); // 96 dpi: 105.8 x 79.4 mm
        grafico.setDotsPerMeterX(3780);
        grafico.setDotsPerMeterY(3780);
        grafico.fill(QColor(0, 0, 80));
        qp.picture(grafico, 1, 141);
        qp.newPage();
        cabecera();
        y = 10;
        Imprimir_En(qp, 12, y, 7, "Segunda folla");
        qp.endDoc();
        setImpresora(nullptr);
    }
    ASSERT_TRUE(QFile::exists(pdf));

    // A4 in points is 595.28 by 841.89, that is 210 by 297 mm at 72 points to the inch.
    const auto tamanos = tamanosPagina(pdf);
    ASSERT_EQ(tamanos.size(), 2u);
    EXPECT_NEAR(tamanos[0].width(), 595.28, 0.5); // A4 portrait
    EXPECT_NEAR(tamanos[0].height(), 841.89, 0.5);

    const QString texto = ejecutar("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(texto.contains(QString::fromUtf8("IES Otero Pedrayo de Ourense, centro de")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("ensino"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Departamento de Orientación")));
    EXPECT_TRUE(texto.contains("Confidencial 05/03/02"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("HISTORIAL ACADÉMICO")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Literatura ......... ñ")));
    EXPECT_TRUE(texto.contains("Segunda folla"));

    // Positions: x in mm from the sheet's left edge; a text's top near its y.
    const auto p1 = palabras(pdf, 1);
    const struct {
        const char *palabra;
        double x, y;
    } esperado[] = {{"IES", 2, 2},
                    {"Departamento", 79, 2},
                    {"Confidencial", 164, 2},
                    {"HISTORIAL", 60, 10},
                    {"Lingua", 14, 20}};
    for (const auto &e : esperado) {
        const auto w = palabra(p1, QString::fromUtf8(e.palabra));
        ASSERT_TRUE(w.has_value()) << e.palabra;
        EXPECT_NEAR(w->xMin / PT_POR_MM, e.x, 0.3) << e.palabra;
        EXPECT_NEAR(w->yMin / PT_POR_MM, e.y, 0.8) << e.palabra;
    }
    // 9 points in the header, 14 in the title: the boxes' heights tell.
    const double altoCabecera = palabra(p1, "Departamento")->yMax - palabra(p1, "Departamento")->yMin;
    const double altoTitulo = palabra(p1, "HISTORIAL")->yMax - palabra(p1, "HISTORIAL")->yMin;
    EXPECT_NEAR(altoTitulo / altoCabecera, 14.0 / 9.0, 0.05);
    const auto p2 = palabras(pdf, 2);
    ASSERT_TRUE(palabra(p2, "Segunda").has_value());
    EXPECT_NEAR(palabra(p2, "Segunda")->xMin / PT_POR_MM, 12, 0.3);
    EXPECT_TRUE(palabra(p2, "Departamento").has_value());
}

// One QtPrinter writes two files. The first is landscape, 297 mm wide, so the date at x 274 mm
// fits. After endDoc and a new output file, the second job, with no orientation set again, must
// come out portrait.
TEST_F(PdfTest, LandscapeJobThenPortraitJob) {
    const QString apaisado = ruta("apaisado.pdf");
    const QString vertical = ruta("vertical.pdf");
    {
        QtPrinter qp(apaisado);
        qp.setFontName("Arial");
        qp.setFontSize(10);
        qp.setOrientation(Orientacion::Horizontal);
        qp.setCurrentX(274);
        qp.setCurrentY(5);
        qp.printText("05/03/02");
        qp.endDoc();
        qp.qprinter().setOutputFileName(vertical);
        qp.setCurrentX(12);
        qp.setCurrentY(10);
        qp.printText("vertical");
        qp.newPage(); // a last new page adds no sheet
        qp.endDoc();
    }
    const auto a = tamanosPagina(apaisado);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0].width(), 841.89, 0.5);
    EXPECT_NEAR(a[0].height(), 595.28, 0.5);
    const auto w = palabra(palabras(apaisado, 1), "05/03/02");
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(w->xMin / PT_POR_MM, 274, 0.3);

    const auto v = tamanosPagina(vertical);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].width(), 595.28, 0.5);
}

// The heading has 28 blanks on each side. At y 30 it is underlined and at y 60 it is not, so only
// the first line may show dark pixels under its blanks.
TEST_F(PdfTest, UnderlineRunsUnderLeadingAndTrailingBlanks) {
    const QString pdf = ruta("subliñado.pdf");
    QtPrinter qp(pdf);
    qp.setFontName("Arial");
    qp.setFontSize(12);
    qp.setBold(true);
    qp.setUnderline(true);
    const QString cabeza = QString(28, u' ') + "1º Bacharelato" + QString(28, u' ');
    qp.setCurrentX(12);
    qp.setCurrentY(30);
    qp.printText(cabeza);
    qp.setUnderline(false);
    qp.setCurrentX(12);
    qp.setCurrentY(60);
    qp.printText(cabeza);
    const double anchoBlancos = qp.textWidth(QString(28, u' '));
    const double anchoTotal = qp.textWidth(cabeza);
    qp.endDoc();

    const QString base = ruta("subliñado");
    ejecutar("pdftoppm", {"-r", "150", "-gray", "-png", "-singlefile", pdf, base});
    QImage img(base + ".png");
    ASSERT_FALSE(img.isNull());
    // Pixels per millimetre at 150 dpi: 150 / 25.4 ≈ 5.91.
    const double px = 150 / 25.4;
    // Dark pixels in a band under the blanks before and after the words.
    const auto oscuros = [&](double x1, double x2, double y1, double y2) {
        int n = 0;
        for (int y = int(y1 * px); y <= int(y2 * px); ++y)
            for (int x = int(x1 * px); x <= int(x2 * px); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ++n;
        return n;
    };
    // Each band stays 1 mm inside a run of blanks, so the glyphs next to it are not counted.
    const double antes1 = 12 + 1, antes2 = 12 + anchoBlancos - 1;
    const double despois1 = 12 + anchoTotal - anchoBlancos + 1, despois2 = 12 + anchoTotal - 1;
    EXPECT_GT(oscuros(antes1, antes2, 30, 37), 20);
    EXPECT_GT(oscuros(despois1, despois2, 30, 37), 20);
    EXPECT_EQ(oscuros(antes1, antes2, 60, 67), 0);
    EXPECT_EQ(oscuros(despois1, despois2, 60, 67), 0);
    // Nothing runs past the text's width.
    EXPECT_EQ(oscuros(12 + anchoTotal + 1, 12 + anchoTotal + 10, 30, 37), 0);
}

// With a folder that does not exist, the first printText throws PrintError with ERROR_IMPRESORA.
// After killDoc the printer holds no job.
TEST_F(PdfTest, AFolderThatCannotBeWrittenIsAPrinterError) {
    QtPrinter qp(ruta("non/existe/informe.pdf"));
    try {
        qp.printText(" ");
        FAIL() << "no error";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.number, ERROR_IMPRESORA);
    }
    qp.killDoc();
    EXPECT_FALSE(qp.enTrabajo());
}

// Killing the job after some text has been printed must leave no file at all.
TEST_F(PdfTest, KilledJobLeavesNoFile) {
    const QString pdf = ruta("cancelado.pdf");
    QtPrinter qp(pdf);
    qp.printText("medio traballo");
    qp.killDoc();
    EXPECT_FALSE(QFile::exists(pdf));
}

// With no answer installed, configurarImpresora returns false. An installed callback gets the
// QPrinter, and its return becomes the result. Resetting it to nullptr keeps later tests on the
// default.
TEST_F(PdfTest, PrintSetupDialogAnswersThroughItsSeam) {
    EXPECT_FALSE(configurarImpresora(nullptr)); // offscreen: nobody to answer
    bool visto = false;
    setRespuestaConfiguracion([&](QPrinter &) {
        visto = true;
        return true;
    });
    EXPECT_TRUE(configurarImpresora(nullptr));
    EXPECT_TRUE(visto);
    setRespuestaConfiguracion(nullptr);
}
