// The print primitives on the recording printer: the printer's start, Imprimir_En and the
// page header.
#include "print/Impresion.h"
#include "print/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::print;

namespace {

class PrimitivasTest : public ::testing::Test {
  protected:
    void SetUp() override { setImpresora(&rp); }
    void TearDown() override { setImpresora(nullptr); }

    // The three header texts of the page, expected exactly where and how they stand.
    void esperarCabecera(int pagina, const QString &centro, const QString &confidencial) {
        const struct {
            double x;
            QString texto;
        } esperado[] = {
            {2, centro}, {79, QString::fromUtf8("Departamento de Orientación")}, {164, confidencial}};
        for (const auto &e : esperado) {
            const auto op = rp.en(pagina, e.x, 2);
            ASSERT_TRUE(op.has_value()) << "nothing at x " << e.x;
            EXPECT_EQ(op->texto, e.texto);
            EXPECT_EQ(op->fuente, "Arial");
            EXPECT_EQ(op->puntos, 9);
            EXPECT_FALSE(op->negrita);
            EXPECT_FALSE(op->cursiva);
            EXPECT_FALSE(op->subrayado);
        }
    }

    // The page header of `centro` and `fecha` on the printer reports draw on.
    void cabecera() { Imprimir_Cabecera(impresora(), centro, fecha); }

    RecordingPrinter rp;
    QString centro, fecha;
};

} // namespace

TEST_F(PrimitivasTest, IniciarImpresoraSetsArial10AndOpensThePageWithABlank) {
    rp.setFontName("Courier");
    rp.setFontSize(14);
    rp.setBold(true);
    rp.setItalic(true);
    rp.setUnderline(true);
    Iniciar_Impresora(rp);

    ASSERT_EQ(rp.textos().size(), 1u);
    const Operacion blanco = rp.textos()[0];
    EXPECT_EQ(blanco.texto, " ");
    EXPECT_EQ(blanco.pagina, 1);
    EXPECT_EQ(blanco.x, 0);
    EXPECT_EQ(blanco.y, 0);
    EXPECT_EQ(blanco.fuente, "Arial");
    EXPECT_EQ(blanco.puntos, 10);
    EXPECT_FALSE(blanco.negrita);
    // Italic and underline stay as they were.
    EXPECT_TRUE(blanco.cursiva);
    EXPECT_TRUE(blanco.subrayado);
    EXPECT_TRUE(rp.enTrabajo());
}

TEST_F(PrimitivasTest, ImprimirEnPlacesTheTextAndAdvancesTheCallersY) {
    Iniciar_Impresora(rp);
    int y = 10;
    Imprimir_En(rp, 12, y, 5, "primeira");
    EXPECT_EQ(y, 15);
    Imprimir_En(rp, 12, y, 0, "segunda");
    EXPECT_EQ(y, 15);
    Imprimir_En(rp, 40, y, 7, "terceira");
    EXPECT_EQ(y, 22);
    int y16 = 264;
    Imprimir_En(rp, 150, y16, 14, "Total  : ");
    EXPECT_EQ(y16, 278);

    ASSERT_TRUE(rp.en(1, 12, 10).has_value());
    EXPECT_EQ(rp.en(1, 12, 10)->texto, "primeira");
    EXPECT_EQ(rp.en(1, 12, 15)->texto, "segunda");
    EXPECT_EQ(rp.en(1, 40, 15)->texto, "terceira");
    EXPECT_EQ(rp.en(1, 150, 264)->texto, "Total  : ");
    // No font setting changes.
    EXPECT_EQ(rp.en(1, 40, 15)->puntos, 10);
    // The printer stands at the start of the next line, which nobody relies on.
    EXPECT_EQ(rp.currentX(), 0);
    EXPECT_GT(rp.currentY(), 264);
}

TEST_F(PrimitivasTest, HeaderTextsPositionsAndFont) {
    centro = "  IES Porta da Auga  ";
    fecha = "05/03/2002";
    Iniciar_Impresora(rp);
    cabecera();
    esperarCabecera(1, "IES Porta da Auga", "Confidencial 05/03/02");
    EXPECT_EQ(rp.textos().size(), 4u); // the blank and the three texts
}

TEST_F(PrimitivasTest, HeaderCutsTheSchoolTo39Characters) {
    const QString nome = QString::fromUtf8("Instituto de Educación Secundaria Número Un de Ourense");
    centro = "   " + nome + " ";
    fecha = "05/03/2002";
    Iniciar_Impresora(rp);
    cabecera();
    esperarCabecera(1, nome.left(39), "Confidencial 05/03/02");
    EXPECT_EQ(rp.en(1, 2, 2)->texto, QString::fromUtf8("Instituto de Educación Secundaria Númer"));

    // Exactly 39 stays whole.
    const QString trinta9(39, u'x');
    centro = trinta9;
    cabecera();
    EXPECT_EQ(rp.buscarTodos(trinta9).size(), 1u);
}

TEST_F(PrimitivasTest, HeaderWithEmptySchoolAndDate) {
    Iniciar_Impresora(rp);
    cabecera();
    esperarCabecera(1, "", "Confidencial ");
    EXPECT_TRUE(rp.en(1, 2, 2)->texto.isEmpty());
}

TEST_F(PrimitivasTest, HeaderDateForms) {
    const struct {
        const char *fecha;
        const char *impresa;
    } casos[] = {
        {"05/03/2002", "05/03/02"}, // 5 March, day first
        {"05/03/02", "05/03/02"},   // the query lists put today's date so
        {"5/3/2002", "05/03/02"},
        {"31/12/1999", "31/12/99"},
        {"29/02/2000", "29/02/00"},
        {" 12/11/2026 ", "12/11/26"},
        {"", ""},
    };
    Iniciar_Impresora(rp);
    for (const auto &c : casos) {
        fecha = QString::fromLatin1(c.fecha);
        cabecera();
        EXPECT_EQ(rp.textos().back().texto, "Confidencial " + QString::fromLatin1(c.impresa)) << c.fecha;
    }
    EXPECT_EQ(fechaCabecera("31/02/2002"), "31/02/2002"); // not a date: left as it is
}

TEST_F(PrimitivasTest, HeaderLeavesNinePointsPlainWhateverCameBefore) {
    centro = "IES Santa Irene";
    fecha = "05/03/2002";
    Iniciar_Impresora(rp);
    rp.setFontSize(12);
    rp.setBold(true);
    rp.setItalic(true);
    rp.setUnderline(true);
    rp.newPage();
    cabecera();
    esperarCabecera(2, "IES Santa Irene", "Confidencial 05/03/02");
    EXPECT_EQ(rp.fontSize(), 9);
    EXPECT_FALSE(rp.bold());
    EXPECT_FALSE(rp.italic());
    EXPECT_FALSE(rp.underline());
    EXPECT_EQ(rp.fontName(), "Arial");
    // The caller's line is untouched, and the next text takes 9 points plain.
    int y = 40;
    Imprimir_En(rp, 12, y, 7, "despois");
    EXPECT_EQ(rp.en(2, 12, 40)->puntos, 9);
    EXPECT_FALSE(rp.en(2, 12, 40)->negrita);
}
