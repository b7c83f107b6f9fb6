#include "widgets/grid/Rejilla.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace lumven::grid;

namespace {

// A grid with one cell of each kind the step windows use, in column 1, rows 1 to 6.
enum Fila { Texto = 1, Respuesta, EnteroLibre, Nota, NotaBach, Media };

std::unique_ptr<Rejilla> rejillaDeTipos() {
    auto g = std::make_unique<Rejilla>(1, 6);
    g->setTipoEntero(Rango::celda(1, Respuesta), 0, 3);
    g->setTipoEntero(Rango::celda(1, EnteroLibre));
    g->setTipoEntero(Rango::celda(1, Nota), kMinimoDefecto, 10);
    g->setTipoDecimal(Rango::celda(1, NotaBach), 1, -99.9, 10);
    g->setTipoDecimal(Rango::celda(1, Media), 2);
    return g;
}

} // namespace

// What a typed text leaves in a cell of each kind: taken (and shown in the cell's format) or
// refused, and then the cell is empty: never what it had, never another value.
TEST(RejillaTipos, TypingIsHeldToTheCellKindAndBounds) {
    struct Caso {
        int fila;
        const char *tecleado;
        bool tomado;
        const char *mostrado;
    };
    const Caso casos[] = {
        {Texto, "abc 1", true, "abc 1"},    {Respuesta, "0", true, "0"},     {Respuesta, "3", true, "3"},
        {Respuesta, "4", false, ""},        {Respuesta, "-1", false, ""},    {Respuesta, "1.5", false, ""},
        {Respuesta, "x", false, ""},        {Respuesta, "", true, ""},       {EnteroLibre, "6", true, "6"},
        {EnteroLibre, "-3", true, "-3"},    {EnteroLibre, "007", true, "7"}, {EnteroLibre, "2.", false, ""},
        {Nota, "10", true, "10"},           {Nota, "11", false, ""},         {Nota, "0", true, "0"},
        {NotaBach, "7.5", true, "7.5"},     {NotaBach, "7", true, "7.0"},    {NotaBach, "0.5", true, "0.5"},
        {NotaBach, "10", true, "10.0"},     {NotaBach, "7.55", false, ""},   {NotaBach, "10.5", false, ""},
        {NotaBach, "-99.9", true, "-99.9"}, {NotaBach, "-100", false, ""},   {NotaBach, "7,5", false, ""},
        {NotaBach, "-", false, ""},         {Media, "6.666", false, ""},     {Media, "6.5", true, "6.50"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "row " << c.fila << " typed '" << c.tecleado << "'");
        auto g = rejillaDeTipos();
        g->setTexto(1, c.fila, "previo");
        QSignalSpy rechazos(g.get(), &Rejilla::entradaRechazada);
        EXPECT_EQ(g->editarComoUsuario(1, c.fila, QString::fromUtf8(c.tecleado)), c.tomado);
        EXPECT_EQ(g->texto(1, c.fila), QString::fromUtf8(c.mostrado));
        EXPECT_EQ(rechazos.count(), c.tomado ? 0 : 1);
    }
}

// The editor refuses the keystroke that would put a cell out of its kind, so the text typed
// on the keyboard never holds it; a number out of the bounds is typed whole and refused when
// entered, which leaves the cell empty.
TEST(RejillaTipos, KeystrokesOutsideTheKindAreRefusedInTheEditor) {
    Rejilla g(2, 3);
    g.setTipoEntero(Rango::columna(2), 0, 3);
    g.resize(300, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy cambios(&g, &Rejilla::cambio);

    g.setCurrentCell(1, 1); // column 2, row 2
    // The first key opens the editor; the others go to it, as they do for a person.
    for (char c : std::string("-2.x")) {
        auto *destino = g.findChild<QLineEdit *>("editorCelda");
        QTest::keyClicks(destino ? static_cast<QWidget *>(destino) : &g, QString(QChar(c)));
    }
    auto *editor = g.findChild<QLineEdit *>("editorCelda");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "2");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits from the event loop
    EXPECT_EQ(g.texto(2, 2), "2");
    ASSERT_EQ(cambios.count(), 1);
    EXPECT_EQ(cambios[0][0].toInt(), 2);
    EXPECT_EQ(cambios[0][1].toInt(), 2);

    // Typing over a cell that holds a value replaces it.
    g.setCurrentCell(1, 1);
    QTest::keyClicks(&g, "1");
    editor = qobject_cast<QLineEdit *>(g.indexWidget(g.model()->index(1, 1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "1");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.texto(2, 2), "1");
    EXPECT_EQ(cambios.count(), 2);

    // "4", then "42": beyond the bound, typed whole; entered, the cell is empty, not "4" or "1".
    for (const auto salida : {Qt::Key_Return, Qt::Key_Tab}) {
        g.setTexto(2, 2, "1");
        g.setCurrentCell(1, 1);
        QTest::keyClicks(&g, "4");
        editor = qobject_cast<QLineEdit *>(g.indexWidget(g.model()->index(1, 1)));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "2");
        EXPECT_EQ(editor->text(), "42");
        QTest::keyClick(editor, salida);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.texto(2, 2), "") << salida;
    }
}

TEST(RejillaContenido, NumbersAreWrittenInTheCellsFormat) {
    auto g = rejillaDeTipos();
    g->setNumero(1, Respuesta, 0);
    EXPECT_EQ(g->texto(1, Respuesta), "0");
    g->setNumero(1, EnteroLibre, 7.5);
    EXPECT_EQ(g->texto(1, EnteroLibre), "8");
    g->setNumero(1, Media, 7);
    EXPECT_EQ(g->texto(1, Media), "7.00");
    g->setNumero(1, Media, 20.0 / 3);
    EXPECT_EQ(g->texto(1, Media), "6.67");
    g->setNumero(1, Media, 5.925); // stored just below 5.925
    EXPECT_EQ(g->texto(1, Media), "5.93");
    g->setNumero(1, Texto, 2.5);
    EXPECT_EQ(g->texto(1, Texto), "2.5");
    // A text that is a number takes the format; any other text stays as given.
    g->setTexto(1, NotaBach, "7");
    EXPECT_EQ(g->texto(1, NotaBach), "7.0");
    g->setTexto(1, Nota, " ");
    EXPECT_EQ(g->texto(1, Nota), " ");
    double v = -1;
    EXPECT_FALSE(g->valor(1, Nota, v));
    g->setNumero(1, Media, 20.0 / 3);
    ASSERT_TRUE(g->valor(1, Media, v));
    EXPECT_DOUBLE_EQ(v, 20.0 / 3); // the exact number, not the shown text
}

// The change signal fires once for each edit by the user, after the new content and the
// formulas are in place, and never for the program's own writes, not even those made from
// inside a change handler.
TEST(RejillaCambio, FiresOnceForEachUserEditAndNeverForProgramWrites) {
    Rejilla g(2, 3);
    g.setTipoEntero(Rango::columna(1));
    g.setTipoEntero(Rango::columna(2));
    g.setFormulaSuma(2, 3, {{1, 1}, {1, 2}});
    std::vector<std::pair<int, int>> vistos;
    QString sumaVista;
    QObject::connect(&g, &Rejilla::cambio, [&](int col, int row) {
        vistos.emplace_back(col, row);
        sumaVista = g.texto(2, 3);
        if (g.texto(col, row) == "9") // the handler empties a value it rejects
            g.vaciar(col, row);
        g.setNumero(2, 1, 42);
    });

    g.setTexto(1, 1, "5");
    g.setNumero(1, 2, 3);
    g.vaciar(1, 2);
    EXPECT_TRUE(vistos.empty());

    ASSERT_TRUE(g.editarComoUsuario(1, 2, "4"));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], std::make_pair(1, 2));
    EXPECT_EQ(sumaVista, "9");

    ASSERT_TRUE(g.editarComoUsuario(1, 1, "9"));
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(g.texto(1, 1), "");
    EXPECT_EQ(g.texto(2, 3), "4");

    // The same text again is no change; a refused text empties the cell, which is one, once.
    ASSERT_TRUE(g.editarComoUsuario(1, 2, "4"));
    EXPECT_EQ(vistos.size(), 2u);
    EXPECT_FALSE(g.editarComoUsuario(1, 2, "a"));
    EXPECT_EQ(g.texto(1, 2), "");
    EXPECT_EQ(vistos.size(), 3u);
    EXPECT_FALSE(g.editarComoUsuario(1, 2, "a"));
    EXPECT_EQ(vistos.size(), 3u);
}

TEST(RejillaCambio, DeleteKeyEmptiesTheCellAsAUserEdit) {
    Rejilla g(1, 2);
    g.setTipoEntero(Rango::todo());
    g.setTexto(1, 2, "3");
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy cambios(&g, &Rejilla::cambio);
    g.setCurrentCell(1, 0);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.texto(1, 2), "");
    EXPECT_EQ(cambios.count(), 1);
}

TEST(RejillaBloqueos, LockedCellsTakeNoTypingButTakeProgramWrites) {
    Rejilla g(3, 3);
    g.setBloqueo(Rango::columna(1), true);
    g.setBloqueo(2, 2, true);
    g.setFormulaMedia(3, 3, {{3, 1}, {3, 2}});
    EXPECT_FALSE(g.editarComoUsuario(1, 3, "x"));
    EXPECT_FALSE(g.editarComoUsuario(2, 2, "x"));
    EXPECT_FALSE(g.editarComoUsuario(3, 3, "x")); // a formula cell
    EXPECT_TRUE(g.editarComoUsuario(2, 1, "x"));
    EXPECT_FALSE(g.item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(g.item(0, 1)->flags().testFlag(Qt::ItemIsEditable));

    g.setTexto(2, 2, "escrito");
    EXPECT_EQ(g.texto(2, 2), "escrito");

    g.setBloqueoTotal(true);
    EXPECT_FALSE(g.editarComoUsuario(2, 1, "y"));
    EXPECT_FALSE(g.item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
    g.setBloqueoTotal(false);
    EXPECT_TRUE(g.editarComoUsuario(2, 1, "y"));
    g.setBloqueo(2, 2, false);
    EXPECT_TRUE(g.editarComoUsuario(2, 2, "z"));
}

// The aptitudes grid's formulas: a Total that sums five answers and a score that is the
// Total / 5 × 2, chained, worked out at once after a user's edit and after a program write.
TEST(RejillaFormulas, SumAndScaledTotalFollowEveryWrite) {
    Rejilla g(2, 9);
    g.setTipoEntero(Rango::filas(2, 7));
    g.setTipoDecimal(Rango::celda(2, 9), 2);
    g.setFormulaSuma(2, 7, {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}});
    g.setFormulaEscala(2, 9, {2, 7}, 5, 2);
    EXPECT_EQ(g.texto(2, 7), "0");
    EXPECT_EQ(g.texto(2, 9), "0.00");

    g.editarComoUsuario(2, 2, "5");
    g.editarComoUsuario(2, 3, "4");
    EXPECT_EQ(g.texto(2, 7), "9");
    EXPECT_EQ(g.texto(2, 9), "3.60");
    g.setNumero(2, 4, 5);
    g.setTexto(2, 5, "3");
    g.setNumero(2, 6, 1);
    EXPECT_EQ(g.texto(2, 7), "18");
    EXPECT_EQ(g.texto(2, 9), "7.20");
    g.vaciar(2, 2);
    EXPECT_EQ(g.texto(2, 7), "13");
    EXPECT_EQ(g.texto(2, 9), "5.20");
    double v;
    ASSERT_TRUE(g.valor(2, 9, v));
    EXPECT_DOUBLE_EQ(v, 13.0 / 5 * 2);
}

// The integration grids' mean: of the row's cells that hold a number, worked out from the
// exact numbers written, shown with two decimals; empty while none is written.
TEST(RejillaFormulas, RowMeanCountsTheWrittenCellsOnly) {
    Rejilla g(5, 2);
    g.setTipoDecimal(Rango::columnas(2, 5), 2);
    g.setFormulaMedia(5, 2, {{2, 2}, {3, 2}, {4, 2}});
    EXPECT_EQ(g.texto(5, 2), "");
    g.setNumero(2, 2, 8);
    EXPECT_EQ(g.texto(5, 2), "8.00");
    g.setNumero(3, 2, 4);
    EXPECT_EQ(g.texto(5, 2), "6.00");
    g.setNumero(4, 2, 9);
    EXPECT_EQ(g.texto(5, 2), "7.00");
    g.setNumero(2, 2, 6);
    g.setNumero(3, 2, 9);
    g.setNumero(4, 2, 3);
    EXPECT_EQ(g.texto(5, 2), "6.00");
    // 20/3 shown as 6.67 in its cell, yet the mean uses the exact number.
    g.setNumero(2, 2, 20.0 / 3);
    g.setNumero(3, 2, 7);
    g.setNumero(4, 2, 7.333333333333333);
    EXPECT_EQ(g.texto(5, 2), "7.00");
}

TEST(RejillaAspecto, ColoursFontsBordersAndSizes) {
    Rejilla g(3, 4);
    EXPECT_FALSE(g.horizontalHeader()->isVisible());
    EXPECT_FALSE(g.verticalHeader()->isVisible());

    g.setColorTexto(2, 3, QColor(0, 0, 80));
    EXPECT_EQ(g.colorTexto(2, 3), QColor(0, 0, 80));
    EXPECT_EQ(g.colorTexto(1, 3), QColor(Qt::black));
    g.setColorFondo(Rango::fila(1), QColor(0, 64, 128));
    EXPECT_EQ(g.colorFondo(3, 1), QColor(0, 64, 128));
    EXPECT_EQ(g.colorFondo(3, 2), QColor(Qt::white));
    QFont f("DejaVu Sans");
    f.setBold(true);
    g.setFuente(Rango::columna(2), f);
    EXPECT_TRUE(g.fuente(2, 4).bold());
    EXPECT_FALSE(g.fuente(1, 4).bold());

    g.setBordes(Rango::celda(1, 1), Qt::blue);
    for (auto lado : {Rejilla::Izquierda, Rejilla::Arriba, Rejilla::Derecha, Rejilla::Abajo})
        EXPECT_EQ(g.borde(1, 1, lado), QColor(Qt::blue));
    g.setMarco({3, 1, 3, 4}, Qt::black);
    EXPECT_EQ(g.borde(3, 1, Rejilla::Arriba), QColor(Qt::black));
    EXPECT_FALSE(g.borde(3, 2, Rejilla::Arriba).isValid());
    EXPECT_EQ(g.borde(3, 4, Rejilla::Abajo), QColor(Qt::black));
    EXPECT_EQ(g.borde(3, 3, Rejilla::Izquierda), QColor(Qt::black));

    g.setAnchoColumna(2, 0);
    g.setAltoFila(4, 0);
    g.setAnchoColumna(1, 120);
    g.setAltoFila(1, 3);
    EXPECT_EQ(g.anchoColumna(2), 0);
    EXPECT_EQ(g.altoFila(4), 0);
    EXPECT_EQ(g.anchoColumna(1), 120);
    EXPECT_EQ(g.altoFila(1), 3);
    g.setAnchoColumna(2, 40);
    EXPECT_EQ(g.anchoColumna(2), 40);
}

TEST(RejillaClick, ReportsTheClickedColumnAndRow) {
    Rejilla g(3, 4);
    g.setBloqueoTotal(true);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy clicks(&g, &Rejilla::click);
    const QRect r = g.visualRect(g.model()->index(2, 0)); // column 1, row 3
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[0][1].toInt(), 3);
}

TEST(RejillaContenido, ACellOutsideTheGridIsAnError) {
    Rejilla g(2, 3);
    EXPECT_THROW(g.texto(3, 1), std::out_of_range);
    EXPECT_THROW(g.setTexto(1, 0, "x"), std::out_of_range);
    EXPECT_THROW(g.setNumero(1, 4, 1), std::out_of_range);
    EXPECT_THROW(g.setColorTexto(Rango{1, 1, 3, 1}, Qt::red), std::out_of_range);
    EXPECT_THROW(g.editarComoUsuario(0, 1, "x"), std::out_of_range);
    EXPECT_NO_THROW(g.setColorTexto(Rango::todo(), Qt::red));
}

TEST(RejillaTabulador, TabGoesOnlyThroughTheCellsThatTakeAnEntry) {
    // Three columns of entries around an empty locked one, a hidden column and a hidden row.
    Rejilla g(5, 4);
    g.setBloqueo(Rango::columna(3), true);
    g.setBloqueo(Rango::fila(1), true);     // a heading row
    g.setBloqueo(Rango::celda(4, 3), true); // one locked cell among entries
    g.setAnchoColumna(5, 0);
    g.setAltoFila(4, 0);
    g.show();
    g.setFocus();
    g.setCurrentCell(1, 0); // (1, 2)
    const auto posicion = [&g] { return std::pair(g.currentColumn() + 1, g.currentRow() + 1); };
    using P = std::pair<int, int>;
    std::vector<P> adiante;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&g, Qt::Key_Tab);
        adiante.push_back(posicion());
    }
    // Past the last entry, the first one again.
    EXPECT_EQ(adiante, (std::vector<P>{{2, 2}, {4, 2}, {1, 3}, {2, 3}, {1, 2}, {2, 2}}));
    std::vector<P> atras;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&g, Qt::Key_Backtab, Qt::ShiftModifier);
        atras.push_back(posicion());
    }
    EXPECT_EQ(atras, (std::vector<P>{{1, 2}, {2, 3}, {1, 3}}));
}

TEST(RejillaTabulador, AGridWithNoEntriesGoesCellByCell) {
    Rejilla g(3, 2);
    g.setBloqueoTotal(true);
    g.show();
    g.setFocus();
    g.setCurrentCell(0, 0);
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(1, 0));
}
