// What the printers share: jobs, pages, orientation, failures, and numbers as printed.
#include "print/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace lumven::print;

// Exercises RecordingPrinter, which keeps each drawing call as an Operacion tagged with its job,
// page and orientation and with the font settings in force at that moment. Tests query these
// records with buscar (find a text), en (a text at a page and position), de (all operations of one
// kind) and textosEnPagina (the texts of a page). Font settings stay in force until changed. Page
// counters restart at endDoc. fallarDespuesDe makes a later text throw PrintError.
TEST(RecordingPrinter, RecordsTextsWithPageAndFont) {
    RecordingPrinter rp;
    rp.setFontName("Arial");
    rp.setFontSize(14);
    rp.setBold(true);
    rp.setUnderline(true);
    rp.setCurrentX(50);
    rp.setCurrentY(10);
    rp.printText("Cuestionario de Intereses Profesionais");
    rp.setFontSize(9);
    rp.setUnderline(false);
    rp.setCurrentX(15);
    rp.setCurrentY(20);
    rp.printText("instrucción");
    rp.line(12, 99, 195, 99);
    rp.newPage();
    rp.box(10, 20, 30, 40);
    QImage img(200, 100, QImage::Format_RGB32); // 96 dpi: 52.9 x 26.5 mm
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    rp.picture(img, 5, 155);
    rp.endDoc();

    const auto t = rp.buscar("Cuestionario de Intereses Profesionais");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->pagina, 1);
    EXPECT_EQ(t->x, 50);
    EXPECT_EQ(t->y, 10);
    EXPECT_EQ(t->puntos, 14);
    EXPECT_TRUE(t->negrita);
    EXPECT_TRUE(t->subrayado);
    const auto i = rp.en(1, 15, 20);
    ASSERT_TRUE(i.has_value());
    EXPECT_EQ(i->texto, QString::fromUtf8("instrucción"));
    EXPECT_TRUE(i->negrita); // carried over
    EXPECT_FALSE(i->subrayado);

    const auto linea = rp.de(Operacion::Linea).at(0);
    EXPECT_EQ(linea.pagina, 1);
    // Comparing as a rectangle checks both ends at once: the line from (12, 99) to (195, 99) gives
    // width 183 and height 0.
    EXPECT_EQ(QRectF(QPointF(linea.x, linea.y), QPointF(linea.x2, linea.y2)), QRectF(12, 99, 183, 0));
    const auto caja = rp.de(Operacion::Caja).at(0);
    EXPECT_EQ(caja.pagina, 2);
    const auto imagen = rp.de(Operacion::Imagen).at(0);
    EXPECT_EQ(imagen.pagina, 2);
    EXPECT_EQ(imagen.x, 5);
    EXPECT_EQ(imagen.y, 155);
    // The picture's size in mm is its pixels × 1000 / dots per metre: 200 px gives about 52.91 mm
    // wide and 100 px about 26.46 mm high, added to x and y.
    EXPECT_NEAR(imagen.x2 - imagen.x, 200 * 1000.0 / 3780, 1e-9);
    EXPECT_NEAR(imagen.y2 - imagen.y, 100 * 1000.0 / 3780, 1e-9);
    EXPECT_EQ(imagen.imagenPx, QSize(200, 100));
    EXPECT_EQ(rp.paginas(), 2);
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    // Only texts count here: page 2 holds a box and a picture but no text.
    EXPECT_EQ(rp.textosEnPagina(1).size(), 2u);
    EXPECT_TRUE(rp.textosEnPagina(2).empty());
}

TEST(RecordingPrinter, PagesAndJobs) {
    RecordingPrinter rp;
    EXPECT_EQ(rp.page(), 1);
    rp.printText("a");
    rp.newPage();
    EXPECT_EQ(rp.page(), 2);
    rp.newPage(); // a page with nothing on it still counts
    rp.printText("c");
    rp.newPage(); // and a last new page adds no sheet
    rp.endDoc();
    EXPECT_EQ(rp.buscar("c")->pagina, 3);
    // newPage is called three times but only two calls are recorded, since the one just before
    // endDoc is dropped; the empty page 2 still makes three pages.
    EXPECT_EQ(rp.de(Operacion::NuevaPagina).size(), 2u);
    EXPECT_EQ(rp.paginas(), 3);
    EXPECT_EQ(rp.page(), 1); // the next job starts again

    rp.printText("segundo traballo");
    rp.endDoc();
    EXPECT_EQ(rp.buscar("segundo traballo")->trabajo, 2);
    EXPECT_EQ(rp.buscar("segundo traballo")->pagina, 1);
    EXPECT_EQ(rp.trabajosTerminados(), 2);
    EXPECT_EQ(rp.paginas(), 1);

    rp.endDoc(); // nothing printed: no job
    EXPECT_EQ(rp.trabajosTerminados(), 2);
}

TEST(RecordingPrinter, OrientationPerPageAndPerJob) {
    RecordingPrinter rp;
    rp.setOrientation(Orientacion::Horizontal);
    rp.printText("apaisada");
    rp.newPage();
    rp.setOrientation(Orientacion::Vertical); // right after a new page: that page turns
    rp.printText("vertical");
    rp.setOrientation(Orientacion::Horizontal); // after drawing: the next page
    rp.printText("aínda vertical");
    rp.endDoc();
    EXPECT_EQ(rp.buscar("apaisada")->orientacion, Orientacion::Horizontal);
    EXPECT_EQ(rp.buscar("vertical")->orientacion, Orientacion::Vertical);
    EXPECT_EQ(rp.buscar(QString::fromUtf8("aínda vertical"))->orientacion, Orientacion::Vertical);

    // A job left landscape does not turn the next one.
    EXPECT_EQ(rp.orientation(), Orientacion::Vertical);
    rp.printText("seguinte");
    rp.endDoc();
    EXPECT_EQ(rp.buscar("seguinte")->orientacion, Orientacion::Vertical);
}

TEST(RecordingPrinter, FailureReachesTheCallerAndKillEndsTheJob) {
    RecordingPrinter rp;
    // With 2, the first two texts are recorded and the third throws before it is stored, as the
    // check below shows.
    rp.fallarDespuesDe(2);
    rp.printText("un");
    rp.printText("dous");
    try {
        rp.printText("tres");
        FAIL() << "no error";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.number, ERROR_IMPRESORA);
        EXPECT_FALSE(e.description.isEmpty());
    }
    EXPECT_FALSE(rp.buscar("tres").has_value());
    // After the failure, killDoc counts the job as cancelled, not finished, and leaves no job
    // open, so the next printText starts a fresh job.
    rp.killDoc();
    EXPECT_EQ(rp.trabajosCancelados(), 1);
    EXPECT_EQ(rp.trabajosTerminados(), 0);
    EXPECT_FALSE(rp.enTrabajo());
    rp.printText("despois");
    rp.endDoc();
    EXPECT_EQ(rp.trabajosTerminados(), 1);
}

TEST(RecordingPrinter, TextMovesToTheNextLine) {
    RecordingPrinter rp;
    rp.setFontSize(10);
    rp.setCurrentX(30);
    rp.setCurrentY(40);
    const double alto = rp.textHeight("X");
    EXPECT_GT(alto, 3.0); // 10 points is 3.5 mm; a line a little more
    EXPECT_LT(alto, 6.0);
    rp.printText("liña");
    // After a text, x goes back to 0 and y moves down by one text height.
    EXPECT_EQ(rp.currentX(), 0);
    EXPECT_NEAR(rp.currentY(), 40 + alto, 1e-9);
    // Blanks at the ends count in a text's width.
    EXPECT_GT(rp.textWidth("  ab  "), rp.textWidth("ab"));
}

// Each number gets a leading blank for its sign (or a minus) and a trailing blank. -0.0 prints as
// 0. At most 15 significant digits are kept, so 20/3 gives 6.66666666666667 and 6.999999999999998
// rounds to 7.
TEST(FormaNumero, AsAPrinterWritesNumbers) {
    const struct {
        double valor;
        const char *texto;
    } casos[] = {{7, " 7 "},
                 {6.4, " 6.4 "},
                 {6.36, " 6.36 "},
                 {0, " 0 "},
                 {-0.0, " 0 "},
                 {-2.5, "-2.5 "},
                 {10, " 10 "},
                 {20.0 / 3, " 6.66666666666667 "},
                 {6.999999999999998, " 7 "}};
    for (const auto &c : casos)
        EXPECT_EQ(formaNumero(c.valor), QString::fromLatin1(c.texto)) << c.valor;
    RecordingPrinter rp;
    rp.printNumber(3);
    EXPECT_EQ(rp.textos().at(0).texto, " 3 ");
}
