// The aptitudes step window, offscreen, on a real database.
#include "sesion/SesionCuestionario.h"
#include "support/BaseAptitudes.h"

#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/TablaAptitudes.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "support/ControlesPasos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace lumven;
using lumven::test::controles;
using namespace lumven::test;

namespace {

using Ventana = ui::Carga<frmAptitudes>;

// Expected text colour of an area or bar scoring 7 or more.
const QColor kAzulOscuro(0, 0, 80);
// Expected colour below 7.
const QColor kGris(128, 128, 128);

class VentanaAptitudes : public BaseAptitudes {
  protected:
    void SetUp() override {
        BaseAptitudes::SetUp();
        gral.gCodigo = QStringLiteral("C0001");
        gral.gFecha = QStringLiteral("05/03/2002");
        // Mode 1 opens the window on a new questionnaire; the tests that set mode 2 get the stored
        // answers loaded on open.
        gral.gModo = 1;
    }
    void TearDown() override {
        // The step windows are unloaded before the base closes the database they use.
        Ventana::unload();
        ui::Carga<frmDatosAcademicos>::unload();
        ui::Carga<frmInteresesProfesionales>::unload();
        BaseAptitudes::TearDown();
    }
    frmAptitudes &abrir() {
        frmAptitudes &w = Ventana::ensureLoaded();
        // Shown through mostrarModal, the way the program shows it (the base sets gModal to 1).
        ui::mostrarModal(w);
        return w;
    }
    // Types a text into an answer cell as the user does, and ends the edit.
    static void teclear(frmAptitudes &w, int fila, const QString &texto) {
        // Column 2 is the answer column. texto, editable and editarComoUsuario take column then
        // row, both counted from 1.
        controles(w).sprAptitudes->editarComoUsuario(2, fila, texto);
    }
    // totales[0] is unused. Each aptitude k gets answers that add up to totales[k].
    static void responderTotales(frmAptitudes &w, const std::array<int, 9> &totales) {
        for (int k = 1; k <= kNumAptitudes; ++k) {
            const auto r = respuestasConTotal(totales[k]);
            for (int i = 1; i <= kItemsPorAptitud; ++i)
                teclear(w, filaRespuesta(k, i), QString::number(r[i]));
        }
    }
    static QColor colorTexto(QWidget *c) {
        // Colours are compared through the Disabled group of the widget's foreground role.
        return c->palette().color(QPalette::Disabled, c->foregroundRole());
    }
    static void pulsar(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Writes the answers straight to the table, bypassing the window and the session, so they are
    // stored before the window opens.
    static void guardarEstas(const std::array<std::array<int, 6>, 9> &puntos) {
        TRespuestasAptitudes r;
        for (int k = 1; k <= kNumAptitudes; ++k)
            for (int i = 1; i <= kItemsPorAptitud; ++i)
                r.Puntos[k][i] = Entero(puntos[k][i]);
        // Uses the fixture's code and date, so the window opened afterwards reads these rows.
        escribirRespuestasAptitudes(gral.gBD, gral.gCodigo, gral.gFecha, r);
    }
};

} // namespace

TEST_F(VentanaAptitudes, ANewQuestionnaireOpensEmptyWithItsTextsAndButtons) {
    frmAptitudes &w = abrir();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Autoavaliación de Aptitudes (Paso 1 de 3)"));
    EXPECT_EQ(w.size(), QSize(791, 592));
    EXPECT_EQ(controles(w).SSTab1->currentIndex(), 0);
    EXPECT_EQ(controles(w).SSTab1->tabText(2), QStringLiteral("Relación Aptitudes - Áreas"));
    const char *botones[][2] = {{"cmdSgte", ">>"},
                                {"Command1", "&Alumno"},
                                {"cmdImpP", "&Imprimir"},
                                {"cmdGrabar", "&Gravar"},
                                {"cmdCancelar", "&Saír"}};
    int x = -1;
    for (const auto &b : botones) {
        auto *p = w.findChild<QPushButton *>(QString::fromLatin1(b[0]));
        ASSERT_NE(p, nullptr) << b[0];
        EXPECT_EQ(p->text(), QString::fromUtf8(b[1]));
        // Each button must lie to the right of the one before it, in the listed order.
        EXPECT_GT(p->x(), x); // left to right
        x = p->x();
    }
    EXPECT_TRUE(controles(w).cmdImpP->isEnabled());

    auto &g = *controles(w).sprAptitudes;
    EXPECT_EQ(g.texto(1, 1), QStringLiteral("     1.- Habilidades manuais ou mecánicas."));
    EXPECT_EQ(g.texto(1, 2), QStringLiteral("           a. Amaño electrodomésticos ou xoguetes"));
    EXPECT_EQ(g.texto(1, 7), QStringLiteral("   Total   "));
    EXPECT_EQ(g.texto(1, 14), QStringLiteral("Total   "));
    EXPECT_EQ(g.texto(1, 57), QStringLiteral("     Puntuacións por aptitude"));
    EXPECT_EQ(g.texto(1, 65), QStringLiteral("       8. Habilidades sociais"));
    for (int fila = 1; fila <= kFilasRejilla; ++fila) {
        EXPECT_FALSE(g.editable(1, fila)) << fila;
        // Only the answer rows of column 2 take input; headers, totals and scores do not.
        EXPECT_EQ(g.editable(2, fila), esFilaRespuesta(fila)) << fila;
        if (esFilaRespuesta(fila))
            EXPECT_EQ(g.texto(2, fila), QString()) << fila;
    }
    for (int i = 1; i <= kNumAreas; ++i) {
        EXPECT_EQ(controles(w).MaskCP[i]->text(), QStringLiteral("0"));
        // With nothing answered, every area shows 0 in grey.
        EXPECT_EQ(colorTexto(controles(w).MaskCP[i]), kGris);
    }
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("p3V1"))->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_FALSE(w.modificado());
    EXPECT_TRUE(cajas().empty());
}

TEST_F(VentanaAptitudes, AnAnswerOutOfOneToFiveEmptiesItsCell) {
    frmAptitudes &w = abrir();
    auto &g = *controles(w).sprAptitudes;
    const int fila = filaRespuesta(3, 2);
    struct Caso {
        const char *tecleado, *queda;
    } casos[] = {
        {"5", "5"}, {"6", ""}, {"1", "1"}, {"0", ""}, {"4", "4"}, {"-1", ""}, {"3", "3"}, {"99", ""},
    };
    for (const auto &c : casos) {
        teclear(w, filaRespuesta(3, 1), QStringLiteral("2"));
        teclear(w, fila, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(g.texto(2, fila), QString::fromLatin1(c.queda)) << c.tecleado;
        const int valor = QString::fromLatin1(c.queda).toInt();
        EXPECT_EQ(g.texto(2, filaTotal(3)), QString::number(2 + valor)) << c.tecleado;
        // The score is the total over 5, times 2. For "6" the cell empties, the total is 2 and the
        // score 0.8.
        EXPECT_DOUBLE_EQ(gral.gPuntuacionAptitud[3], (2 + valor) / 5.0 * 2) << c.tecleado;
        EXPECT_GE(gral.gPuntosAptitudes.Puntos[9], 0);
    }
    EXPECT_TRUE(w.modificado());

    // Typed at the keyboard into the cell.
    QApplication::setActiveWindow(&w);
    g.setFocus();
    // The view's own index is 0-based, hence fila - 1 and column 1 for the answer column.
    g.setCurrentCell(fila - 1, 1);
    g.edit(g.model()->index(fila - 1, 1));
    auto *editor = g.findChild<QLineEdit *>(QStringLiteral("editorCelda"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit on its next turn
    EXPECT_EQ(g.texto(2, fila), QStringLiteral("4"));
    const int otra = filaRespuesta(3, 4);
    g.setCurrentCell(otra - 1, 1);
    g.edit(g.model()->index(otra - 1, 1));
    editor = g.findChild<QLineEdit *>(QStringLiteral("editorCelda"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit on its next turn
    // "6" typed at the keyboard is rejected as well.
    EXPECT_EQ(g.texto(2, otra), QString());
    // Aptitude 3 then holds 2 and 4, a total of 6, so 6 / 5 × 2 shows as 2.40.
    EXPECT_EQ(g.texto(2, filaPuntuacion(3)), QStringLiteral("2.40"));
}

TEST_F(VentanaAptitudes, TheModifiedFlagAgainstSair) {
    {
        frmAptitudes &w = abrir();
        // With nothing changed, Saír closes the window without a box.
        pulsar(controles(w).cmdCancelar); // nothing changed: nothing asked
        EXPECT_TRUE(cajas().empty());
        EXPECT_FALSE(Ventana::cargado());
    }
    // Destroys the closed window, so the next abrir builds a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmAptitudes &w = abrir();
    gral.gPaso2Hecho = true;
    teclear(w, filaRespuesta(1, 1), QStringLiteral("4"));
    // Cancel on the Saír question keeps the window, its edits and the step flags.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    pulsar(controles(w).cmdCancelar);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("¿Desexa realmente saír desta pantalla sen actualiza-los datos?"));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Pregunta);
    EXPECT_TRUE(Ventana::cargado());
    EXPECT_TRUE(gral.gPaso2Hecho);
    EXPECT_EQ(controles(w).sprAptitudes->texto(2, filaRespuesta(1, 1)), QStringLiteral("4"));

    // Cancel on "&Gravar"'s question writes nothing and keeps the flag.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    pulsar(controles(w).cmdGrabar);
    EXPECT_EQ(cajas().back().texto, QStringLiteral("¿Desexa actualiza-los datos das aptitudes do alumno?"));
    // Nothing is written and the window stays modified.
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 0);
    EXPECT_TRUE(w.modificado());

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    // Accept writes all forty rows and clears the modified flag.
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
    EXPECT_EQ(puntosGuardados(QStringLiteral("C0001"), QStringLiteral("HMM"), 1), 4);
    EXPECT_FALSE(w.modificado());
    EXPECT_TRUE(Ventana::cargado());
    const auto antes = cajas().size();
    pulsar(controles(w).cmdCancelar); // saved: nothing asked
    EXPECT_EQ(cajas().size(), antes);
    EXPECT_FALSE(Ventana::cargado());
    // Leaving through Saír clears all three step flags, even after a save.
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
}

TEST_F(VentanaAptitudes, ForwardThenBackShowsTheAnswersAsSaved) {
    {
        frmAptitudes &w = abrir();
        teclear(w, filaRespuesta(1, 1), QStringLiteral("5"));
        teclear(w, filaRespuesta(8, 5), QStringLiteral("2"));
        teclear(w, filaRespuesta(4, 3), QStringLiteral("3"));
        // ">>" saves without asking, unloads the window and sets the step 1 flag.
        pulsar(controles(w).cmdSgte);
        EXPECT_TRUE(cajas().empty()); // ">>" asks nothing
    }
    EXPECT_FALSE(Ventana::cargado());
    EXPECT_TRUE(gral.gPaso1Hecho);
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "<<" of step 2 shows the window again.
    frmAptitudes &w = abrir();
    auto &g = *controles(w).sprAptitudes;
    EXPECT_EQ(g.texto(2, filaRespuesta(1, 1)), QStringLiteral("5"));
    EXPECT_EQ(g.texto(2, filaRespuesta(8, 5)), QStringLiteral("2"));
    EXPECT_EQ(g.texto(2, filaRespuesta(4, 3)), QStringLiteral("3"));
    // Aptitude 1 totals 5 (2.00) and aptitude 8 totals 2 (0.8).
    EXPECT_EQ(g.texto(2, filaRespuesta(1, 2)), QStringLiteral("0")); // unanswered, stored as 0
    EXPECT_EQ(g.texto(2, filaTotal(1)), QStringLiteral("5"));
    EXPECT_EQ(g.texto(2, filaPuntuacion(1)), QStringLiteral("2.00"));
    EXPECT_DOUBLE_EQ(gral.gPuntuacionAptitud[8], 0.8);
    // The other aptitudes score 0 here, so area 10 is expected to weigh only aptitudes 1, 4 and 8,
    // with 5, 4 and 1 over 20.
    EXPECT_DOUBLE_EQ(gral.gPuntosAptitudes.Puntos[10], (5 * 2.0 + 4 * 1.2 + 1 * 0.8) / 20);
    for (int k = 1; k <= kNumAptitudes; ++k)
        EXPECT_FALSE(g.editable(2, filaCabecera(k)));
    EXPECT_FALSE(w.modificado());
}

TEST_F(VentanaAptitudes, AModifiedQuestionnaireShowsItsStoredAnswers) {
    std::array<std::array<int, 6>, 9> puntos{};
    for (int k = 1; k <= kNumAptitudes; ++k)
        puntos[k] = respuestasConTotal(5 + 2 * k);
    puntos[2][4] = 0; // left unanswered
    guardarEstas(puntos);
    // Mode 2 opens on the stored questionnaire and loads its answers into the grid.
    gral.gModo = 2;
    frmAptitudes &w = abrir();
    auto &g = *controles(w).sprAptitudes;
    for (int k = 1; k <= kNumAptitudes; ++k) {
        int total = 0;
        for (int i = 1; i <= kItemsPorAptitud; ++i) {
            EXPECT_EQ(g.texto(2, filaRespuesta(k, i)), QString::number(puntos[k][i]));
            total += puntos[k][i];
        }
        EXPECT_EQ(g.texto(2, filaTotal(k)), QString::number(total));
        EXPECT_DOUBLE_EQ(gral.gPuntuacionAptitud[k], total / 5.0 * 2);
    }
    // The area box shows the score with up to 15 significant digits.
    EXPECT_EQ(controles(w).MaskCP[1]->text(), QString::number(gral.gPuntosAptitudes.Puntos[1], 'g', 15));
    EXPECT_FALSE(w.modificado());
}

TEST_F(VentanaAptitudes, ADatabaseFailureKeepsTheWindowAndItsEdits) {
    frmAptitudes &w = abrir();
    teclear(w, filaRespuesta(5, 5), QStringLiteral("4"));
    // Every statement on the table fails until it is renamed back, while the window stays open.
    gral.gBD.exec(QStringLiteral("ALTER TABLE PUNTOS_APTITUDES RENAME TO OTRA"));

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    ASSERT_EQ(cajas().size(), 2u); // the question, then one box for the failure
    EXPECT_TRUE(cajas()[1].texto.startsWith(QStringLiteral("Error número: ")));
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" actualizando datos das aptitudes.")));
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
    EXPECT_TRUE(w.modificado());

    // ">>" fails with another box. The window stays, the step flag stays clear and the edit is
    // kept.
    pulsar(controles(w).cmdSgte);
    ASSERT_EQ(cajas().size(), 3u);
    EXPECT_TRUE(cajas()[2].texto.endsWith(QStringLiteral(" actualizando datos das aptitudes.")));
    EXPECT_TRUE(Ventana::cargado());
    EXPECT_FALSE(gral.gPaso1Hecho);
    EXPECT_EQ(controles(w).sprAptitudes->texto(2, filaRespuesta(5, 5)), QStringLiteral("4"));

    // Once the database answers again, the same edits are saved.
    gral.gBD.exec(QStringLiteral("ALTER TABLE OTRA RENAME TO PUNTOS_APTITUDES"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    EXPECT_EQ(puntosGuardados(QStringLiteral("C0001"), QStringLiteral("RAZ"), 5), 4);
    EXPECT_FALSE(w.modificado());
}

TEST_F(VentanaAptitudes, AFailedReadNeverLetsZerosOverwriteTheStoredAnswers) {
    std::array<std::array<int, 6>, 9> puntos{};
    for (int k = 1; k <= kNumAptitudes; ++k)
        puntos[k] = respuestasConTotal(20);
    guardarEstas(puntos);
    gral.gModo = 2;
    // In mode 2 the read on open fails, so the grid shows zeros instead of the stored answers.
    gral.gBD.exec(QStringLiteral("ALTER TABLE PUNTOS_APTITUDES RENAME TO OTRA"));
    frmAptitudes &w = abrir();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" lendo datos das aptitudes.")));
    EXPECT_EQ(controles(w).sprAptitudes->texto(2, filaRespuesta(1, 1)), QStringLiteral("0"));

    // Still unreadable: the save is refused with the reader's box.
    pulsar(controles(w).cmdSgte);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" lendo datos das aptitudes.")));
    EXPECT_TRUE(Ventana::cargado());

    // Readable again: the stored answers come into the grid instead of being overwritten.
    gral.gBD.exec(QStringLiteral("ALTER TABLE OTRA RENAME TO PUNTOS_APTITUDES"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    // Boxes: the failed read, the refused ">>", Gravar's question, then the notice that the stored
    // answers were read again in place of the save.
    ASSERT_EQ(cajas().size(), 4u);
    EXPECT_EQ(
        cajas()[3].texto,
        QStringLiteral("Volvéronse a ler as respostas gardadas das aptitudes. Revíseas antes de gravar."));
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            EXPECT_EQ(puntosGuardados(QStringLiteral("C0001"), aptitudes()[k].codigo, i), puntos[k][i]);
    EXPECT_EQ(controles(w).sprAptitudes->texto(2, filaRespuesta(1, 1)), QString::number(puntos[1][1]));
    EXPECT_EQ(controles(w).sprAptitudes->texto(2, filaTotal(8)), QStringLiteral("20"));

    // The next save stores what the grid shows.
    teclear(w, filaRespuesta(8, 1), QStringLiteral("1"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    EXPECT_EQ(puntosGuardados(QStringLiteral("C0001"), QStringLiteral("HSO"), 1), 1);
    // Only the edited cell changed; HMM item 2 keeps its stored value.
    EXPECT_EQ(puntosGuardados(QStringLiteral("C0001"), QStringLiteral("HMM"), 2), puntos[1][2]);
}

// The step's failed read stands in the session, whose one check refuses a save with its box; a
// read that succeeds again at the save (here with no rows stored) lifts it and the save goes on.
TEST_F(VentanaAptitudes, AFailedReadStandsInTheSessionUntilTheAnswersAreReadAgain) {
    gral.gBD.exec(QStringLiteral("ALTER TABLE PUNTOS_APTITUDES RENAME TO OTRA"));
    frmAptitudes &w = abrir();
    ASSERT_EQ(cajas().size(), 1u);
    SesionCuestionario &sesion = SesionCuestionario::instancia();
    EXPECT_TRUE(sesion.lecturaFallida(Paso::Aptitudes));
    // puedeGrabar itself shows the kAvisoLecturaFallida box while refusing.
    EXPECT_FALSE(sesion.puedeGrabar(Paso::Aptitudes));
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].texto, kAvisoLecturaFallida);

    gral.gBD.exec(QStringLiteral("ALTER TABLE OTRA RENAME TO PUNTOS_APTITUDES"));
    // The read at this save succeeds with no rows. That lifts the refusal, so forty rows are
    // written and no box appears.
    pulsar(controles(w).cmdSgte);
    EXPECT_EQ(cajas().size(), 2u);
    EXPECT_FALSE(sesion.lecturaFallida(Paso::Aptitudes));
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
    EXPECT_FALSE(Ventana::cargado());
}

TEST_F(VentanaAptitudes, AreaBoxesAreDarkBlueFromSevenAndGreyJustBelow) {
    frmAptitudes &w = abrir();
    // Area 4 is 7 in exact arithmetic (6.999999999999998 in doubles).
    responderTotales(w, {0, 14, 19, 22, 23, 17, 11, 19, 13});
    // The boxes follow only when their tab is chosen.
    EXPECT_EQ(controles(w).MaskCP[4]->text(), QStringLiteral("0"));
    controles(w).SSTab1->setCurrentIndex(2);
    // Choosing the tab updates the boxes; area 4 at 7 counts as 7 or more.
    EXPECT_EQ(controles(w).MaskCP[4]->text(), QStringLiteral("7"));
    EXPECT_EQ(colorTexto(controles(w).MaskCP[4]), kAzulOscuro);
    EXPECT_EQ(colorTexto(controles(w).p5CP[4]), kAzulOscuro);
    EXPECT_EQ(controles(w).p5CP[4]->text(), QStringLiteral("4 Científico - Experimental"));

    // Area 1 is 6.98.
    responderTotales(w, {0, 21, 11, 6, 21, 25, 19, 8, 23});
    controles(w).SSTab1->setCurrentIndex(0);
    EXPECT_EQ(controles(w).MaskCP[1]->text(), QStringLiteral("6.98"));
    EXPECT_EQ(colorTexto(controles(w).MaskCP[1]), kGris);
    EXPECT_EQ(colorTexto(controles(w).p5CP[1]), kGris);

    // The line chart: the scores through the number format, over "1" to "12".
    controles(w).SSTab1->setCurrentIndex(2);
    const auto &hoja = controles(w).OLE2->hoja();
    // hoja.texto takes row then column. Row 1 holds the labels "1" to "12" from column 3 on; row 2
    // holds the series name in column 1 and the area scores from column 3.
    EXPECT_EQ(hoja.texto(2, 1), QStringLiteral("Aptitudes"));
    for (int i = 1; i <= kNumAreas; ++i)
        EXPECT_EQ(hoja.texto(1, i + 2), QString::number(i));
    EXPECT_EQ(hoja.texto(2, 3), QStringLiteral("6.98"));
    EXPECT_EQ(controles(w).OLE2->nombreSerie(1), QStringLiteral("Aptitudes"));
    // A missing value would read as -1.
    EXPECT_EQ(controles(w).OLE2->valoresSerie(1)[0].value_or(-1), 6.98);
}

TEST_F(VentanaAptitudes, TheBarChartPutsAptitudeOneOnTopAndColoursFromSeven) {
    frmAptitudes &w = abrir();
    // Aptitude 1 scores 7.2 (total 18), aptitude 2 6.8 (17), aptitude 8 10.
    responderTotales(w, {0, 18, 17, 5, 5, 5, 5, 5, 25});
    controles(w).SSTab1->setCurrentIndex(1);
    auto &g = *controles(w).OLE1;
    const auto &hoja = g.hoja();
    // The sheet lists the aptitudes in reverse: aptitude 8 in column 3, aptitude 1 in column 10.
    // The values are in row 3 and row 2 stays empty.
    EXPECT_EQ(hoja.texto(1, 10), QStringLiteral("Habilidades Manuais e/ou Mecánicas"));
    EXPECT_EQ(hoja.texto(1, 3), QStringLiteral("Habilidades sociais"));
    EXPECT_EQ(hoja.texto(3, 10), QStringLiteral("7.2"));
    EXPECT_EQ(hoja.texto(3, 9), QStringLiteral("6.8"));
    EXPECT_EQ(hoja.texto(3, 3), QStringLiteral("10"));
    EXPECT_TRUE(hoja.vacia(2, 3));
    EXPECT_EQ(g.fuenteArea().bold(), true);
    EXPECT_EQ(g.fuenteArea().pointSizeF(), 8);

    // Point 8 (column 10) stands at the top: aptitude 1.
    EXPECT_EQ(g.categoria(8), QStringLiteral("Habilidades Manuais e/ou Mecánicas"));
    // A smaller top is higher on screen.
    EXPECT_LT(g.rectanguloBarra(8).top(), g.rectanguloBarra(1).top());
    EXPECT_EQ(g.colorPunto(8), kAzulOscuro);
    // Scoring 7 or more turns only the bar dark blue; its label keeps the normal colour. Below 7,
    // both turn grey.
    EXPECT_EQ(g.colorEtiqueta(8), chart::GraficoBarras::kColorEtiquetaNormal);
    EXPECT_EQ(g.colorPunto(7), kGris);
    EXPECT_EQ(g.colorEtiqueta(7), kGris);
    EXPECT_EQ(g.colorPunto(1), kAzulOscuro);

    // Redrawn after the top aptitude drops below 7: its bar and label turn grey.
    teclear(w, filaRespuesta(1, 1), QStringLiteral("1"));
    controles(w).SSTab1->setCurrentIndex(0);
    // Leaving the tab and choosing it again redraws the chart.
    controles(w).SSTab1->setCurrentIndex(1);
    EXPECT_EQ(g.colorPunto(8), kGris);
    EXPECT_EQ(g.colorEtiqueta(8), kGris);
}

TEST_F(VentanaAptitudes, SairAfterAnEditLeavesWithoutSaving) {
    frmAptitudes &w = abrir();
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    teclear(w, filaRespuesta(2, 2), QStringLiteral("3"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdCancelar);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_FALSE(Ventana::cargado());
    // Accept on Saír leaves without writing and clears all three flags.
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 0);
}

TEST_F(VentanaAptitudes, TheSummaryRowIsSavedWithTheAnswersOrNeither) {
    frmAptitudes &w = abrir();
    // Aptitude 8's total of 10 scores 4.
    responderTotales(w, {0, 25, 25, 25, 25, 25, 25, 25, 10}); // aptitude 8 scores 4
    const auto resumen = [this] {
        db::Selection s(gral.gBD,
                        QStringLiteral("SELECT PUNTOS8, PUNTOS9 FROM PUNTOS_RESUMEN WHERE CODIGO = ?"),
                        {QStringLiteral("C0001")});
        return s.next() ? std::pair{s.number(QStringLiteral("PUNTOS8")), s.number(QStringLiteral("PUNTOS9"))}
                        : std::pair{-1.0, -1.0};
    };

    // The summary row cannot be written: neither are the answers.
    gral.gBD.exec(QStringLiteral(
        "CREATE TRIGGER falla BEFORE INSERT ON PUNTOS_RESUMEN BEGIN SELECT RAISE(ABORT, 'x'); END"));
    pulsar(controles(w).cmdSgte);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" actualizando datos do resumen.")))
        << cajas()[0].texto.toStdString();
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 0);
    EXPECT_TRUE(Ventana::cargado());
    EXPECT_FALSE(gral.gPaso1Hecho);

    gral.gBD.exec(QStringLiteral("DROP TRIGGER falla"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(controles(w).cmdGrabar);
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
    // Area 8: (1*10 + 2*10 + 4*10 + 1*10 + 2*10 + 4*10 + 1*10 + 5*4) / 20 = 8.5; no academic or
    // interest scores yet, so the final mean is 8.5 / 3.
    EXPECT_EQ(resumen().first, 2.83);
    const auto trasGravar = resumen();

    pulsar(controles(w).cmdSgte);
    EXPECT_FALSE(Ventana::cargado());
    EXPECT_EQ(resumen(), trasGravar); // ">>" without further edits stores it unchanged
    // The repeated save rewrites the one summary row instead of adding another.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN")), 1);
}

TEST_F(VentanaAptitudes, ForwardHandsTheAreaScoresOnAndOpensTheAcademicStep) {
    frmAptitudes &w = abrir();
    // With these totals, area 4 scores 7.
    responderTotales(w, {0, 14, 19, 22, 23, 17, 11, 19, 13}); // area 4 is 7
    pulsar(controles(w).cmdSgte);
    ASSERT_TRUE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_TRUE(ui::Carga<frmDatosAcademicos>::instancia()->isVisible());
    // The interests window is not loaded for it: it paints its own grid when it loads.
    ASSERT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    auto &academica = *controles(*ui::Carga<frmDatosAcademicos>::instancia()).vaSpread1;
    auto &intereses = *controles(ui::Carga<frmInteresesProfesionales>::ensureLoaded()).vaSpread2;
    EXPECT_TRUE(cajas().empty());
    for (int i = 1; i <= kNumAreas; ++i) {
        // Both steps' grids show each area's score in row i + 1 of column 2, through
        // Formatear_Numero.
        const QString esperado = Formatear_Numero(gral.gPuntosAptitudes.Puntos[i]);
        EXPECT_EQ(academica.texto(2, i + 1), esperado) << i;
        EXPECT_EQ(intereses.texto(2, i + 1), esperado) << i;
    }
    EXPECT_EQ(academica.texto(2, 5), QStringLiteral("7.00"));

    // "&Saír" of the aptitudes step, back from step 2, unloads all three windows.
    ui::Carga<frmDatosAcademicos>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmAptitudes &otra = abrir(); // no edits: nothing asked
    // Saír from the aptitudes step unloads it and the two later step windows.
    pulsar(controles(otra).cmdCancelar);
    EXPECT_FALSE(Ventana::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}
