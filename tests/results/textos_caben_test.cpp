// The captions of the windows at their designed sizes, in the face that stands for
// "MS Sans Serif": each fits its box on the lines it was designed for.
#include "app/shell/frmAcercaDe.h"
#include "app/shell/frmMain.h"
#include "support/ControlesPasos.h"
#include "support/VentanasRegistro.h"
#include "widgets/grid/Rejilla.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace lumven::test {
namespace {

class TextosCaben : public VentanaTest {
  protected:
    static int ancho(const QWidget *w, const QString &texto) {
        return QFontMetrics(w->font()).horizontalAdvance(texto);
    }
};

TEST_F(TextosCaben, MsSansSerifIsDrawnWithLiberationSans) {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().family(), "MS Sans Serif");
    EXPECT_EQ(QApplication::font().pointSizeF(), 8.25);
}

TEST_F(TextosCaben, CaptionsFitOnTheirDesignedLines) {
    // The questionnaire-password box and the about box: one line each.
    frmBloqueo &bloqueo = ui::Carga<frmBloqueo>::ensureLoaded();
    EXPECT_LE(ancho(bloqueo.lblContra, bloqueo.lblContra->text()), bloqueo.lblContra->width());
    frmAcercaDe &acerca = ui::Carga<frmAcercaDe>::ensureLoaded();
    EXPECT_LE(ancho(acerca.Label1, acerca.Label1->text()), acerca.Label1->width());

    // The aptitudes instruction breaks at the blanks stored after "máximo", never inside.
    frmAptitudes &apt = ui::Carga<frmAptitudes>::ensureLoaded();
    auto *instruccion = apt.findChild<QLabel *>("p3Titulo2(0)");
    ASSERT_TRUE(instruccion);
    const QString texto = instruccion->text();
    const QString primera = texto.section("    ", 0, 0);
    EXPECT_TRUE(primera.endsWith("máximo"));
    EXPECT_LE(ancho(instruccion, primera), instruccion->width());
    EXPECT_GT(ancho(instruccion, primera + "    de"), instruccion->width());
    EXPECT_LE(ancho(instruccion, texto.section("    ", 1)), instruccion->width());

    // The homonym list shows a whole identity-card number in its designed column.
    frmDatosPersona *r = abrirRegistro();
    ASSERT_TRUE(r);
    EXPECT_LE(ancho(r->lstPersonas, "12345678A") + 6, r->lstPersonas->columnWidth(0));
}

// The interests integration grid: its headings in one size, each within its column, and the
// accent of "Áreas" inside the heading row.
TEST_F(TextosCaben, IntegrationGridHeadingsInOneSizeAndWhole) {
    gral.gAlumno.Etapa = "E";
    frmInteresesProfesionales &ip = ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    grid::Rejilla &g = *controles(ip).vaSpread2;
    const QFont primera = g.fuente(1, 1);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(g.fuente(c, 1), primera) << c;
        EXPECT_LE(QFontMetrics(primera).horizontalAdvance(g.texto(c, 1)), g.anchoColumna(c)) << c;
    }
    EXPECT_EQ(g.texto(1, 1), "Áreas ou Campos Profesionais");
    EXPECT_LE(QFontMetrics(primera).height(), g.rowHeight(0));
}

} // namespace
} // namespace lumven::test
