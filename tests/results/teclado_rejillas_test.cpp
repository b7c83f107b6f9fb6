// Typing into every grid of the three steps as a person does, key by key, then Enter: an entry
// is taken whole or the cell is left empty, never cut to another valid value.
#include "support/ControlesPasos.h"
#include "support/VentanasRegistro.h"
#include "widgets/grid/Rejilla.h"

#include <QTableWidget>

namespace lumven::test {
namespace {

// Every case runs with one questionnaire: code T1, today's date, stage 'B' and mode 1, all set
// before any window is loaded.
class TecladoRejillas : public VentanaTest {
  protected:
    void SetUp() override {
        VentanaTest::SetUp();
        gral.gCodigo = gral.gAlumno.Codigo = QStringLiteral("T1");
        gral.gFecha = kHoyTexto;
        gral.gAlumno.Etapa = QStringLiteral("B");
        gral.gCursoCod = QStringLiteral("2B");
        gral.gModo = 1;
    }

    // Types `teclas` into the cell (col, row) through the grid's own editor and presses Enter.
    static QString teclear(grid::Rejilla &g, int col, int row, const QString &teclas) {
        QWidget *ventana = g.window();
        ventana->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana));
        g.setFocus();
        g.setCurrentCell(row - 1, col - 1);
        QTest::keyClicks(&g, teclas.left(1)); // the first key opens the editor
        // The first key must have opened a line edit on that very cell. If it did not, the case
        // fails and a marker text is returned in place of the cell.
        auto *editor = qobject_cast<QLineEdit *>(g.indexWidget(g.model()->index(row - 1, col - 1)));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return QStringLiteral("(no editor)");
        QTest::keyClicks(editor, teclas.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // Events are processed so the commit done on Enter reaches the cell before it is read.
        QCoreApplication::processEvents();
        return g.texto(col, row).trimmed();
    }
};

TEST_F(TecladoRejillas, AnEntryIsTakenWholeOrTheCellIsLeftEmpty) {
    struct Caso {
        const char *rejilla;
        int col, row;
        const char *teclas;
        const char *queda;
    };
    // Each entry is checked whole: "12" in an aptitude cell empties it instead of becoming "1",
    // and "10.5" or "100" empty a Bacharelato mark while "7.5" is kept.
    const Caso casos[] = {
        {"sprAptitudes", 2, 2, "4", "4"},     {"sprAptitudes", 2, 2, "12", ""},
        {"sprAptitudes", 2, 3, "55", ""},     {"sprDatosAc", 3, 9, "8", "8"},
        {"sprDatosAc", 3, 9, "11", ""},       {"sprDatosAc", 2, 24, "12", ""},
        {"sprDatosBach", 2, 3, "7.5", "7.5"}, {"sprDatosBach", 2, 3, "11", ""},
        {"sprDatosBach", 5, 4, "10.5", ""},   {"sprDatosBach", 5, 4, "100", ""},
        {"vaSpread1", 2, 13, "3", "3"},       {"vaSpread1", 2, 13, "33", ""},
        {"vaSpread1", 2, 14, "12", ""},
    };
    grid::Rejilla *rejillas[] = {controles(ui::Carga<frmAptitudes>::ensureLoaded()).sprAptitudes,
                                 controles(ui::Carga<frmDatosAcademicos>::ensureLoaded()).sprDatosAc,
                                 controles(ui::Carga<frmDatosAcademicos>::ensureLoaded()).sprDatosBach,
                                 controles(ui::Carga<frmInteresesProfesionales>::ensureLoaded()).vaSpread1};
    // Both academic grids are on tabs of one window: sprDatosAc on tab 0 and sprDatosBach on tab
    // 1.
    auto *pestanas = controles(*ui::Carga<frmDatosAcademicos>::instancia()).SSTab1;
    for (const Caso &c : casos) {
        grid::Rejilla *g = nullptr;
        for (grid::Rejilla *r : rejillas)
            if (r->objectName() == QLatin1String(c.rejilla))
                g = r;
        ASSERT_TRUE(g) << c.rejilla;
        // All windows are hidden first so that only the target grid's window is on screen to take
        // the keys.
        for (grid::Rejilla *r : rejillas)
            r->window()->hide();
        if (g->window() == pestanas->window())
            pestanas->setCurrentIndex(QLatin1String(c.rejilla) == QLatin1String("sprDatosAc") ? 0 : 1);
        EXPECT_EQ(teclear(*g, c.col, c.row, QString::fromLatin1(c.teclas)), QString::fromLatin1(c.queda))
            << c.rejilla << " " << c.teclas;
    }
}

} // namespace
} // namespace lumven::test
