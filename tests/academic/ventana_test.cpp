// The academic record step window on a real database: grids, tables, results and moves.
#include "app/register/frmAlumno.h"
#include "app/steps/academic/ProcedimientosAcademicos.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/FraseProfesiones.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "db/Database.h"
#include "model/Etapa.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/tablas/PuntosNotas.h"
#include "model/tablas/PuntosProfesiones.h"
#include "print/RecordingPrinter.h"
#include "sesion/SesionCuestionario.h"
#include "support/ControlesPasos.h"
#include "support/Filas.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumven;
using lumven::test::controles;
using lumven::test::filasClave;
using lumven::ui::MessageBox;
using Ventana = ui::Carga<frmDatosAcademicos>;
using Intereses = ui::Carga<frmInteresesProfesionales>;
using Aptitudes = ui::Carga<frmAptitudes>;

namespace {

// Student code used for every row these tests write or count; filas and notaBachi key their
// lookups on it together with kFecha.
const QString kCodigo = QStringLiteral("ALU001");
// Questionnaire date as day/month/year text; it goes through db::fechaParametro before it reaches
// a query, and the ESO history test sets earlier and later dates against it, for example
// 10/10/2025, which comes after it and is ignored.
const QString kFecha = QStringLiteral("15/03/2024");

// Window tests on a real database. Before any click that asks a question, a test queues its answer
// with MessageBox::setNextAnswer, because a scripted question with nothing queued is taken as
// Cancelar.
class Academico : public test::PruebaVentanas {
  protected:
    // The window as the steps open it for a questionnaire of the given stage and course.
    frmDatosAcademicos &abrir(const QString &etapa, const QString &curso, int modo = 1) {
        // Every global the load reads is set before ensureLoaded, so the window sees this stage,
        // course and mode while it loads.
        gral.gCodigo = kCodigo;
        gral.gFecha = kFecha;
        gral.gAlumno.Codigo = kCodigo;
        gral.gAlumno.Etapa = etapa;
        gral.gCursoCod = curso;
        // Tests pass 2 when the questionnaire's rows are already stored and must be read back into
        // the grids, and keep the default 1 otherwise.
        gral.gModo = static_cast<Entero>(modo);
        return Ventana::ensureLoaded();
    }

    // Unloading alone leaves the object alive until its deferred delete runs, so the posted
    // DeferredDelete events are flushed first; the next ensureLoaded then builds a new window from
    // the current globals.
    void cerrarYReabrir() {
        Ventana::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ventana::ensureLoaded();
    }

    // Counts a table's rows for kCodigo on a date. A full save writes 23 ESO rows, one per
    // subject, and 60 Bacharelato rows: 24 first-year plus 36 second-year codes.
    static int filas(const char *tabla, const QString &fecha = kFecha) {
        return filasClave(QString::fromLatin1(tabla), kCodigo, db::fechaParametro(fecha));
    }

    // Returns -1 when no row exists, so a missing row can be told apart from a stored 0.
    static int notaBachi(const QString &codigo) {
        db::Selection s(gral.gBD,
                        QStringLiteral("SELECT PUNTOS FROM PUNTOS_NOTAS_MEDIAS_BACHI WHERE CODIGO = ? "
                                       "AND FECHA = ? AND AS_CODIGO = ?"),
                        {kCodigo, db::fechaParametro(kFecha), codigo});
        return s.next() ? s.integer(QStringLiteral("PUNTOS")) : -1;
    }

    // Writes one stored ESO row for a subject letter with its three marks, without going through
    // the window.
    static void guardarESO(const QString &fecha, const QString &letra, int a, int b, int c) {
        Grabar_Nota_ESO(gral.gBD, kCodigo, fecha, letra, Entero(a), Entero(b), Entero(c));
    }

    // Goes through editarComoUsuario so the edit handling runs, unlike program writes, which leave
    // the window unmodified. The result is dropped here; tests that check a refusal call
    // editarComoUsuario themselves.
    static void teclear(grid::Rejilla &g, int col, int row, const QString &texto) {
        g.editarComoUsuario(col, row, texto);
    }

    // Text of the last recorded box, or an empty string when none was recorded; used in failure
    // messages.
    static QString ultimaCaja() {
        return MessageBox::mostradas().empty() ? QString() : MessageBox::mostradas().back().texto;
    }
};

// ---- The grids

// The integration tab shows the model's aptitude scores when it is opened and after every save
// of the step while it is shown.
TEST_F(Academico, LaPestanaDeIntegracionMuestraLasAptitudesDelModelo) {
    frmDatosAcademicos &w = abrir(QStringLiteral("E"), QStringLiteral("4E"));
    // Column 2 holds the aptitude score with two decimals, and area 1 is on row 2.
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 2), "0.00"); // painted by the load
    // Area k gets k/2, so after the repaint row k+1 shows, for example, 0.50 for area 1 and 6.00
    // for area 12.
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosAptitudes.Puntos[k] = k / 2.0;
    // Opening the integration tab (index 3) repaints it from the model.
    controles(w).SSTab1->setCurrentIndex(3);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(controles(w).vaSpread1->texto(2, k + 1), Formatear_Numero(k / 2.0)) << k;

    // Changing the model alone does not repaint: the cell keeps 0.50 until the step is saved.
    gral.gPuntosAptitudes.Puntos[1] = 7.25;
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 2), "0.50");
    // The save asks a question first, so Aceptar is queued; after the save the tab shows 7.25.
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdGrabar->click();
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 2), "7.25");
}

// A window unloaded and not yet destroyed neither reads nor paints when a step is saved.
TEST_F(Academico, UnaVentanaDescargadaNoAtiendeALaSesion) {
    gral.gPaso3Hecho = true; // the load reads no interests
    frmDatosAcademicos &w = abrir(QStringLiteral("E"), QStringLiteral("4E"));
    controles(w).SSTab1->setCurrentIndex(3);
    // The window is unloaded but not flushed, so w still exists and must ignore the session signal
    // below.
    Ventana::unload();
    // The forgotten interests read and the new profession row give a window that still listened
    // something to read and a box to show; the test expects neither.
    SesionCuestionario::instancia().olvidarLectura(Paso::Intereses);
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {kCodigo, db::fechaParametro(kFecha), QStringLiteral("x"), 1});
    gral.gPuntosAptitudes.Puntos[1] = 9;
    // Emits the signal that a step's save sends, without any window saving.
    emit SesionCuestionario::instancia().pasoGrabado(Paso::Aptitudes);
    EXPECT_TRUE(MessageBox::mostradas().empty()) << ultimaCaja().toStdString();
    // Still the load's 0.00, although aptitude 1 is now 9.
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 2), "0.00");
}

TEST_F(Academico, NotaESO_EnteraDe1a10) {
    frmDatosAcademicos &w = abrir("E", "3E");
    grid::Rejilla &g = *controles(w).sprDatosAc;
    struct Caso {
        const char *tecleado;
        const char *queda;
    };
    // Each pair is what is typed and what the cell keeps; 0 and -1 leave the blank " ".
    const Caso casos[] = {{"7", "7"}, {"10", "10"}, {"1", "1"}, {"0", " "}, {"-1", " "}};
    for (const Caso &c : casos) {
        teclear(g, 3, 9, c.tecleado);
        EXPECT_EQ(g.texto(3, 9), QString::fromUtf8(c.queda)) << c.tecleado;
    }
    // Above 10 the cell takes nothing in the 22 subjects; "Relixión" takes it and it is blanked.
    teclear(g, 3, 9, "8");
    // editarComoUsuario returns false for 11, and the cell does not keep the 8 it held before.
    EXPECT_FALSE(g.editarComoUsuario(3, 9, "11"));
    EXPECT_EQ(g.texto(3, 9), " "); // refused whole: the cell is left empty
    // Row 24 accepts the typing, since the result is not checked, but the cell still ends blank.
    teclear(g, 2, 24, "12");
    EXPECT_EQ(g.texto(2, 24), " ");
    // Any user edit, even a refused or blanked one, leaves the window modified.
    EXPECT_TRUE(w.modificado());
}

TEST_F(Academico, NotaMediaDeLaFilaYPuntosAlMomento) {
    frmDatosAcademicos &w = abrir("E", "4E");
    grid::Rejilla &g = *controles(w).sprDatosAc;
    teclear(g, 2, 5, "6"); // D: Educación Plástica e Visual
    teclear(g, 3, 5, "8");
    // Column 5 is the row's mean with two decimals: (6 + 8) / 2 = 7.00.
    EXPECT_EQ(g.texto(5, 5), "7.00");
    teclear(g, 2, 12, "5"); // K: Música
    // The area 2 score is updated as soon as a mark is typed: 6 matches the D row's mean 7 and the
    // K row's 5, (7 + 5) / 2.
    EXPECT_DOUBLE_EQ(gral.gPuntosESO.Puntos[2], 6);
    EXPECT_EQ(gral.gPuntosESO.Codigo, kCodigo);
    EXPECT_EQ(g.texto(2, 28), "6.00"); // the hidden area rows keep a copy

    // Typing 0 blanks the mark and the row's mean; with K empty, area 2 is left with D's 7.
    teclear(g, 2, 12, "0");
    EXPECT_EQ(g.texto(5, 12), " ");
    EXPECT_DOUBLE_EQ(gral.gPuntosESO.Puntos[2], 7);
    // An ESO student's flag never changes.
    EXPECT_FALSE(gral.gConNotasESO);
}

TEST_F(Academico, LaPrimeraNotaESODeUnAlumnoDeBacharelatoActivaElIndicador) {
    frmDatosAcademicos &w = abrir("B", "1B");
    // Column 4, row 2 of the ESO grid; one mark there sets the flag, and emptying it clears the
    // flag.
    teclear(*controles(w).sprDatosAc, 4, 2, "9");
    EXPECT_TRUE(gral.gConNotasESO);
    teclear(*controles(w).sprDatosAc, 4, 2, "");
    EXPECT_FALSE(gral.gConNotasESO);
}

TEST_F(Academico, NotaBacharelatoConUnDecimalComoSeTeclea) {
    frmDatosAcademicos &w = abrir("B", "2B");
    grid::Rejilla &g = *controles(w).sprDatosBach;
    // Row 3 holds the first code of each year; column 2 is the first year and column 5 the second
    // year.
    teclear(g, 2, 3, "7.5");
    teclear(g, 2, 4, "6.5");
    teclear(g, 5, 3, "10");
    teclear(g, 5, 4, "0.5");
    EXPECT_EQ(g.texto(2, 3), "7.5");
    // A whole number is shown with one decimal.
    EXPECT_EQ(g.texto(5, 3), "10.0");
    // 0.5 leaves the second-year cell empty, and the record below reads it as 0.
    EXPECT_EQ(g.texto(5, 4), "");
    // 11 is refused in the Bacharelato grid as well.
    EXPECT_FALSE(g.editarComoUsuario(5, 5, "11"));
    // The scores and the record both take the mark as typed.
    EXPECT_DOUBLE_EQ(gral.gPuntosBachi.Puntos[11], 7.5); // B11 and nothing else in area 11
    // Copies the grid into gNotasBachi: row 3 becomes index 1 and row 4 index 2, column 2 goes to
    // Primero and column 5 to Segundo.
    w.Leer_Rejillas_Notas();
    EXPECT_EQ(gral.gNotasBachi.Primero[1], 7.5);
    EXPECT_EQ(gral.gNotasBachi.Primero[2], 6.5);
    EXPECT_EQ(gral.gNotasBachi.Segundo[1], 10);
    EXPECT_EQ(gral.gNotasBachi.Segundo[2], 0);
    // Editing the Bacharelato grid leaves the ESO grid and its flag alone.
    EXPECT_FALSE(gral.gConNotasESO);
}

// The step's print takes each Bacharelato mark as the grid shows it, decimal and all.
TEST_F(Academico, ImprimirLasNotasDeBacharelatoComoSeVen) {
    frmDatosAcademicos &w = abrir("B", "2B");
    grid::Rejilla &g = *controles(w).sprDatosBach;
    teclear(g, 2, 3, "6.9");
    teclear(g, 2, 4, "7");
    teclear(g, 5, 3, "9.6");
    teclear(g, 5, 26, "7.5"); // B225, printed on row 24
    // The recording printer is installed only for the click and removed straight after, so later
    // tests print nowhere.
    print::RecordingPrinter rec;
    print::setImpresora(&rec);
    QTest::mouseClick(controles(w).cmdImpP, Qt::LeftButton);
    print::setImpresora(nullptr);
    // A single finished job; page 1 holds every text checked below.
    ASSERT_EQ(rec.trabajosTerminados(), 1);
    const std::tuple<double, double, const char *> esperadas[] = {
        {90, 35, "6.9"}, {90, 40, "7"}, {168, 35, "9.6"}, {168, 150, "7.5"}, {168, 40, "0"}};
    for (const auto &[x, y, texto] : esperadas) {
        QString impreso;
        // When several texts share a position, the last one found is kept.
        for (const print::Operacion &o : rec.textosEnPagina(1))
            if (o.x == x && o.y == y)
                impreso = o.texto;
        EXPECT_EQ(impreso, texto) << x << ", " << y;
    }
}

// A questionnaire reopened and saved without an edit stores exactly what it stored before.
TEST_F(Academico, ReabiertoYGravadoSinCambiosGuardaLoMismo) {
    // Reads PUNTOS1 to PUNTOS12 of the single summary row into indexes 1 to 12; index 0 stays 0,
    // so arrays from two saves compare whole.
    const auto medias = [] {
        db::Selection s(gral.gBD,
                        QStringLiteral("SELECT * FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?"),
                        {kCodigo, db::fechaParametro(kFecha)});
        std::array<double, 13> m{};
        EXPECT_TRUE(s.next());
        for (int k = 1; k <= 12; ++k)
            m[k] = s.number(QStringLiteral("PUNTOS%1").arg(k));
        return m;
    };
    // Returns -1.0 when the code has no stored row.
    const auto notaGuardada = [](const char *codigo) {
        db::Selection s(gral.gBD,
                        QStringLiteral("SELECT PUNTOS FROM PUNTOS_NOTAS_MEDIAS_BACHI WHERE CODIGO = ? "
                                       "AND FECHA = ? AND AS_CODIGO = ?"),
                        {kCodigo, db::fechaParametro(kFecha), QString::fromLatin1(codigo)});
        return s.next() ? s.number(QStringLiteral("PUNTOS")) : -1.0;
    };
    frmDatosAcademicos &w = abrir("B", "2B");
    teclear(*controles(w).sprDatosBach, 2, 3, "6.5"); // B11
    teclear(*controles(w).sprDatosBach, 2, 4, "7.5"); // B12
    teclear(*controles(w).sprDatosBach, 5, 3, "8.4"); // B21
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdGrabar->click();
    const auto antes = medias();
    // The stored mean is 6.5 / 3 = 2.1666… kept with two decimals.
    EXPECT_DOUBLE_EQ(antes[11], 2.17); // 6.5 / 3
    EXPECT_EQ(notaGuardada("B11"), 6.5);
    EXPECT_EQ(notaGuardada("B12"), 7.5);
    EXPECT_EQ(notaGuardada("B21"), 8.4);

    // The old window is destroyed before abrir, so mode 2 builds a new one that reads the stored
    // rows back.
    Ventana::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmDatosAcademicos &otra = abrir("B", "2B", 2);
    EXPECT_EQ(controles(otra).sprDatosBach->texto(2, 3), "6.5");
    EXPECT_EQ(controles(otra).sprDatosBach->texto(5, 3), "8.4");
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(otra).cmdGrabar->click();
    // Exact equality of all 13 means: a second save of the same marks must not drift by any
    // rounding.
    EXPECT_EQ(medias(), antes);
    EXPECT_EQ(notaGuardada("B11"), 6.5);
    EXPECT_EQ(notaGuardada("B12"), 7.5);
    EXPECT_EQ(notaGuardada("B21"), 8.4);
}

TEST_F(Academico, SegundoCursoBloqueadoParaPrimeroDeBacharelato) {
    for (const char *curso : {"1B", "2B"}) {
        frmDatosAcademicos &w = abrir("B", curso);
        int editables = 0;
        // Rows 3 to 37 of column 5 are the 35 second-year marks, none of them editable for 1B.
        for (int r = 3; r <= 37; ++r)
            editables += controles(w).sprDatosBach->editable(5, r);
        EXPECT_EQ(editables, QString(curso) == "1B" ? 0 : 35) << curso;
        // Row 26 of the first-year column stays editable in both courses.
        EXPECT_TRUE(controles(w).sprDatosBach->editable(2, 26));
        EXPECT_EQ(controles(w).SSTab1->currentIndex(), 1);
        // Unload and flush on each pass, so the second course loads a new window.
        Ventana::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Academico, ElTabuladorDeBacharelatoSoloPasaPorLasNotas) {
    for (const char *curso : {"2B", "1B"}) {
        SCOPED_TRACE(curso);
        frmDatosAcademicos &w = abrir("B", curso);
        // The window is shown so the grid can take focus and key presses.
        w.show();
        grid::Rejilla &g = *controles(w).sprDatosBach;
        g.setFocus();
        // setCurrentCell takes 0-based row and column; pasos adds 1 to compare in the grid's
        // 1-based numbers.
        g.setCurrentCell(2, 1); // row 3, first year
        std::vector<std::pair<int, int>> pasos;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&g, Qt::Key_Tab);
            pasos.emplace_back(g.currentColumn() + 1, g.currentRow() + 1);
        }
        // Second year's mark beside it, never the empty column between; with the second year
        // locked (1B), down the first year only.
        if (QString(curso) == "2B")
            EXPECT_EQ(pasos, (std::vector<std::pair<int, int>>{{5, 3}, {2, 4}, {5, 4}}));
        else
            EXPECT_EQ(pasos, (std::vector<std::pair<int, int>>{{2, 4}, {2, 5}, {2, 6}}));
        // From the last first-year mark of a 2B, the second year's rows below it.
        g.setCurrentCell(25, 1); // (2, 26)
        // Row 26 is the last first-year mark (rows 3 to 26 hold 24 codes), so for 1B Tab wraps to
        // row 3.
        QTest::keyClick(&g, Qt::Key_Tab);
        if (QString(curso) == "2B")
            EXPECT_EQ(std::pair(g.currentColumn() + 1, g.currentRow() + 1), std::pair(5, 26));
        else // wraps to the first mark
            EXPECT_EQ(std::pair(g.currentColumn() + 1, g.currentRow() + 1), std::pair(2, 3));
        Ventana::unload();
        // The flush removes the unloaded window before the next course loads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Academico, UnAlumnoDeESOAbreEnSuPestanaConCerosYSinBacharelato) {
    frmDatosAcademicos &w = abrir("E", "3E");
    // An ESO student opens on tab 0 with the Bacharelato grid disabled.
    EXPECT_EQ(controles(w).SSTab1->currentIndex(), 0);
    EXPECT_FALSE(controles(w).sprDatosBach->isEnabled());
    // Rows 2 to 24 of the ESO grid start at 0 in all three mark columns, with a blank mean.
    for (int r = 2; r <= 24; ++r) {
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(controles(w).sprDatosAc->texto(c, r), "0") << c << "," << r;
        EXPECT_EQ(controles(w).sprDatosAc->texto(5, r), " ");
    }
    EXPECT_FALSE(w.modificado());
    // The print button only has to be visible when the window itself is shown.
    EXPECT_TRUE(controles(w).cmdImpP->isVisible() || !w.isVisible());
    EXPECT_TRUE(controles(w).cmdImpP->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Historial Académico  (Paso 2 de 3)");
}

// The Bacharelato grid of an ESO student takes no typing and looks it: its mark cells are not
// white, as they are for a Bacharelato student.
TEST_F(Academico, LaRejillaDeBacharelatoDeshabilitadaSeVeGris) {
    // Opens tab 1 and samples the rendered viewport 3 pixels inside the B11 cell, clear of the
    // grid lines.
    const auto fondoDeNota = [](frmDatosAcademicos &w) {
        controles(w).SSTab1->setCurrentIndex(1);
        grid::Rejilla &g = *controles(w).sprDatosBach;
        const QRect celda = g.visualItemRect(g.item(2, 1)); // B11
        return g.viewport()->grab().toImage().pixelColor(celda.left() + 3, celda.top() + 3);
    };
    // A Bacharelato student's mark cell paints white.
    EXPECT_EQ(fondoDeNota(abrir("B", "2B")), QColor(Qt::white));
    cerrarYReabrir();
    gral.gAlumno.Etapa = "E";
    gral.gCursoCod = "4E";
    // This reopen uses the ESO stage and course set just above.
    cerrarYReabrir();
    frmDatosAcademicos &eso = *Ventana::instancia();
    ASSERT_FALSE(controles(eso).sprDatosBach->isEnabled());
    EXPECT_NE(fondoDeNota(eso), QColor(Qt::white));
    // The disabled grid paints the palette's Disabled Window colour.
    EXPECT_EQ(fondoDeNota(eso),
              controles(eso).sprDatosBach->palette().color(QPalette::Disabled, QPalette::Window));
}

// ---- Filling the grids from the records

TEST_F(Academico, RellenoDeLasRejillasDesdeLosRegistros) {
    gral.gAlumno.Etapa = "B";
    gral.gPaso2Hecho = true; // the records are kept
    // Index 0 is unused and indexes 1 to 3 fill columns 2 to 4. The mean takes only positive
    // marks: 7 and 8 give 7.50, and row 4's -2 and 5 give 5.00.
    gral.gNotasESO.Puntos[1] = {0, 7, 0, 8};
    gral.gNotasESO.Puntos[2] = {0, 6, 0, 0};
    gral.gNotasESO.Puntos[3] = {0, -2, 5, 0};
    // Primero[24] lands on row 26 and Segundo[23] on row 25.
    gral.gNotasBachi.Primero[24] = 9;
    gral.gNotasBachi.Segundo[23] = 4;
    gral.gNotasBachi.Segundo[24] = 7;
    gral.gNotasBachi.Segundo[25] = 5;
    frmDatosAcademicos &w = abrir("B", "2B");
    grid::Rejilla &e = *controles(w).sprDatosAc, &b = *controles(w).sprDatosBach;
    EXPECT_EQ(e.texto(2, 2), "7");
    EXPECT_EQ(e.texto(3, 2), "0");
    EXPECT_EQ(e.texto(5, 2), "7.50");
    EXPECT_EQ(e.texto(5, 3), "6.00");
    EXPECT_EQ(e.texto(2, 4), "-2");
    EXPECT_EQ(e.texto(5, 4), "5.00");
    EXPECT_EQ(e.texto(5, 5), " ");
    EXPECT_EQ(b.texto(2, 26), "9.0");
    EXPECT_EQ(b.texto(5, 25), "4.0");
    EXPECT_EQ(b.texto(5, 26), "5.0"); // B225 closes up over the missing B224
    EXPECT_EQ(b.texto(5, 3), "0.0");
    // Filling the grid does not touch the record: B224 keeps its 7.
    EXPECT_EQ(gral.gNotasBachi.Segundo[24], 7);
    // Program writes run no edit handling.
    EXPECT_FALSE(w.modificado());
    EXPECT_FALSE(gral.gConNotasESO);
    // The fill computes no area scores.
    EXPECT_EQ(gral.gPuntosESO.Puntos[1], 0);
}

// Any stage but "E" takes the Bacharelato rules, the fill of its grid included.
TEST_F(Academico, UnaEtapaQueNoEsESeRellenaComoBacharelato) {
    // Only an exact upper-case "E" is ESO; an empty stage, "X" and a lower-case "b" all fill as
    // Bacharelato.
    for (const char *e : {"E", "B", "", "X", "b"}) {
        SCOPED_TRACE(e);
        gral.gAlumno.Etapa = e;
        gral.gNotasBachi.Primero[1] = 6.5;
        gral.gNotasESO.Puntos[1][1] = 6;
        // Free-standing grids of the same size as the window's, filled directly with no window
        // loaded.
        grid::Rejilla eso(5, 39), bachi(7, 52);
        Cargar_Rejillas_Notas(eso, bachi);
        EXPECT_EQ(eso.texto(2, 2), "6");
        // For "E" the Bacharelato cell is left empty.
        EXPECT_EQ(bachi.texto(2, 3), e == std::string("E") ? "" : "6.5");
    }
}

// ---- Tables and the moves between steps

TEST_F(Academico, AdelanteGuardaLasFilasDeCadaEtapa) {
    struct Caso {
        const char *etapa;
        bool conESO;
        int eso, bachi;
    };
    // Bacharelato rows are written for every Bacharelato save; ESO rows for a Bacharelato student
    // only once an ESO mark has set the flag.
    const Caso casos[] = {{"E", false, 23, 0}, {"B", false, 0, 60}, {"B", true, 23, 60}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.etapa) + (c.conESO ? " con ESO" : ""));
        // Tables and flags are reset on each pass, so each case counts only its own save.
        gral.gBD.exec(QStringLiteral("DELETE FROM PUNTOS_NOTAS_MEDIAS_ESO"));
        gral.gBD.exec(QStringLiteral("DELETE FROM PUNTOS_NOTAS_MEDIAS_BACHI"));
        gral.gPaso2Hecho = false;
        gral.gConNotasESO = false;
        frmDatosAcademicos &w = abrir(c.etapa, c.etapa == std::string("E") ? "4E" : "2B");
        if (c.conESO)
            teclear(*controles(w).sprDatosAc, 2, 2, "6");
        // Moving forward saves without a question; the check after the loop expects no box at all.
        controles(w).cmdSgte->click();
        EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), c.eso);
        EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_BACHI"), c.bachi);
        EXPECT_TRUE(gral.gPaso2Hecho);
        EXPECT_FALSE(Ventana::cargado());
        ASSERT_TRUE(Intereses::cargado());
        EXPECT_TRUE(Intereses::instancia()->isVisible());
        // The academic column of the interests step's integration grid.
        double r = -1;
        // Column 3, row 2 is area 1's academic score. With the ESO mark 6 and every Bacharelato
        // score 0, only the 6 counts.
        ASSERT_TRUE(controles(*Intereses::instancia()).vaSpread2->valor(3, 2, r));
        EXPECT_DOUBLE_EQ(r, c.conESO ? 6 : 0);
        Intereses::unload();
        // The flush destroys the interests window before the next pass loads a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(MessageBox::mostradas().empty()) << ultimaCaja().toStdString();
}

TEST_F(Academico, AdelanteYAtrasMuestraLasNotasComoSeGuardaron) {
    frmDatosAcademicos &w = abrir("E", "3E");
    teclear(*controles(w).sprDatosAc, 2, 9, "9");
    teclear(*controles(w).sprDatosAc, 4, 9, "7");
    // A 0 typed between 9 and 7 is kept as 0 but stays out of the mean: (9 + 7) / 2 = 8.00.
    teclear(*controles(w).sprDatosAc, 3, 9, "0");
    controles(w).cmdSgte->click();
    ASSERT_FALSE(Ventana::cargado());
    // The unloaded window must be destroyed before ensureLoaded builds the one step 3 would show
    // on the way back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Back from step 3: the window loads again with the records kept.
    frmDatosAcademicos &v = Ventana::ensureLoaded();
    EXPECT_EQ(controles(v).sprDatosAc->texto(2, 9), "9");
    EXPECT_EQ(controles(v).sprDatosAc->texto(3, 9), "0");
    EXPECT_EQ(controles(v).sprDatosAc->texto(4, 9), "7");
    EXPECT_EQ(controles(v).sprDatosAc->texto(5, 9), "8.00");
    EXPECT_DOUBLE_EQ(gral.gPuntosESO.Puntos[4], 8); // the scores of the last edit stay
    // The same twice: still 23 rows, the second save edits the first.
    controles(v).cmdAtras->click();
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
    EXPECT_FALSE(Ventana::cargado());
    // Moving back unloads this window and shows step 1's.
    ASSERT_TRUE(Aptitudes::cargado());
    EXPECT_TRUE(Aptitudes::instancia()->isVisible());
}

TEST_F(Academico, DelPaso1AlPaso2YVueltaGuardando) {
    // The same globals abrir sets, but the path starts at step 1's window.
    gral.gCodigo = kCodigo;
    gral.gFecha = kFecha;
    gral.gAlumno.Codigo = kCodigo;
    gral.gAlumno.Etapa = "E";
    gral.gCursoCod = "3E";
    gral.gModo = 1;
    frmAptitudes &paso1 = Aptitudes::ensureLoaded();
    // Forward from step 1 loads this window and unloads step 1's.
    controles(paso1).cmdSgte->click();
    ASSERT_TRUE(Ventana::cargado());
    frmDatosAcademicos &w = *Ventana::instancia();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Aptitudes::cargado());
    teclear(*controles(w).sprDatosAc, 2, 9, "9");
    // Moving back saves this step without a box: 23 ESO rows and one summary row, and both step
    // flags set.
    controles(w).cmdAtras->click();
    EXPECT_FALSE(Ventana::cargado());
    ASSERT_TRUE(Aptitudes::cargado());
    EXPECT_TRUE(Aptitudes::instancia()->isVisible());
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
    EXPECT_EQ(filas("PUNTOS_RESUMEN"), 1);
    EXPECT_TRUE(gral.gPaso1Hecho && gral.gPaso2Hecho);
    // Forward again: the marks come back as "<<" saved them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    controles(*Aptitudes::instancia()).cmdSgte->click();
    ASSERT_TRUE(Ventana::cargado());
    EXPECT_EQ(controles(*Ventana::instancia()).sprDatosAc->texto(2, 9), "9");
    EXPECT_TRUE(MessageBox::mostradas().empty()) << ultimaCaja().toStdString();
}

TEST_F(Academico, GravarPreguntaYCancelarNoEscribeNada) {
    frmDatosAcademicos &w = abrir("E", "3E");
    teclear(*controles(w).sprDatosAc, 2, 2, "5");
    // With Cancel nothing is written and the edit stays pending.
    MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    controles(w).cmdGrabar->click();
    EXPECT_EQ(ultimaCaja(), "¿Desexa actualiza-los datos académicos do alumno?");
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 0);
    EXPECT_TRUE(w.modificado());
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdGrabar->click();
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
    EXPECT_FALSE(w.modificado());
    EXPECT_TRUE(Ventana::cargado());
    // Saving stores the rows but neither closes the window nor marks the step done.
    EXPECT_FALSE(gral.gPaso2Hecho);
}

TEST_F(Academico, SairPreguntaSoloTrasUnCambio) {
    // Both flags are set, so the test can see that leaving clears them.
    gral.gPaso1Hecho = gral.gPaso3Hecho = true;
    frmDatosAcademicos &w = abrir("E", "3E");
    teclear(*controles(w).sprDatosAc, 2, 2, "5");
    MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    // An edit is pending, so leaving asks first; Cancel keeps the window, its flags and the typed
    // 5.
    controles(w).cmdCancelar->click();
    EXPECT_EQ(ultimaCaja(), "¿Desexa realmente saír desta pantalla sen actualiza-los datos?");
    EXPECT_TRUE(Ventana::cargado());
    EXPECT_TRUE(gral.gPaso1Hecho);
    EXPECT_EQ(controles(w).sprDatosAc->texto(2, 2), "5");
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdCancelar->click();
    EXPECT_FALSE(Ventana::cargado());
    // Leaving with Aceptar discards the edit, clears all three step flags and writes no row.
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 0);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the record cleared, the next check sees only boxes from the unedited window.
    MessageBox::clearRecord();
    frmDatosAcademicos &v = Ventana::ensureLoaded();
    // With no edit, leaving asks nothing and closes at once.
    controles(v).cmdCancelar->click();
    EXPECT_TRUE(MessageBox::mostradas().empty());
    EXPECT_FALSE(Ventana::cargado());
}

TEST_F(Academico, AlumnoMuestraLosDatosDelAlumno) {
    frmDatosAcademicos &w = abrir("E", "3E");
    controles(w).Command1->click();
    ASSERT_TRUE(ui::Carga<frmAlumno>::cargado());
    EXPECT_TRUE(ui::Carga<frmAlumno>::instancia()->isVisible());
    // Unloaded here so the student window does not carry into later tests.
    ui::Carga<frmAlumno>::unload();
}

TEST_F(Academico, B224YLosDemasCodigosIdaYVueltaEnSegundo) {
    // Seeds every first- and second-year code with marks 1 + i % 10, always between 1 and 10.
    for (int i = 1; i <= 24; ++i)
        Grabar_Nota_Bachi(gral.gBD, kCodigo, kFecha, QStringLiteral("B1%1").arg(i), Entero(1 + i % 10));
    for (int i = 1; i <= 36; ++i)
        Grabar_Nota_Bachi(gral.gBD, kCodigo, kFecha, QStringLiteral("B2%1").arg(i), Entero(1 + (i + 3) % 10));
    frmDatosAcademicos &w = abrir("B", "2B");
    // B224 is i = 24 in the second loop: 1 + 27 % 10 = 8.
    EXPECT_EQ(gral.gNotasBachi.Segundo[24], 1 + 27 % 10);
    // B110 is i = 10: 1 + 10 % 10 = 1, shown as 1.0 on row 12.
    EXPECT_EQ(controles(w).sprDatosBach->texto(2, 12), QString::number(1 + 10 % 10) + ".0"); // B110
    // B236 is i = 36: 1 + 39 % 10 = 10, shown as 10.0 on the last row, 37.
    EXPECT_EQ(controles(w).sprDatosBach->texto(5, 37), QString::number(1 + 39 % 10) + ".0"); // B236
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdGrabar->click();
    // All 60 codes are saved, each one read back unchanged below, B224 included although the grid
    // shows no row for it.
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_BACHI"), 60);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(notaBachi(QStringLiteral("B1%1").arg(i)), 1 + i % 10) << i;
    for (int i = 1; i <= 36; ++i)
        EXPECT_EQ(notaBachi(QStringLiteral("B2%1").arg(i)), 1 + (i + 3) % 10) << i;

    // A first-year questionnaire does not take the stored second-year marks.
    Ventana::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    abrir("B", "1B", 2);
    EXPECT_EQ(gral.gNotasBachi.Segundo[1], 0);
    // Primero[1] is B11: 1 + 1 % 10 = 2.
    EXPECT_EQ(gral.gNotasBachi.Primero[1], 2);
}

TEST_F(Academico, UnCodigoESOQueNoEsAsignaturaAvisaYSigue) {
    guardarESO(kFecha, "A", 5, 6, 7);
    // A lower-case 'a' subject code that matches no subject row.
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, FECHA, AS_CODIGO, PUNTOS_1, "
                                 "PUNTOS_2, PUNTOS_3) VALUES (?, ?, 'a', 9, 9, 9)"),
                  {kCodigo, db::fechaParametro(kFecha)});
    frmDatosAcademicos &w = abrir("E", "3E", 2);
    // Reading reports one warning box with the error number and carries on: row A still gets its
    // third mark 7 in column 4.
    ASSERT_EQ(MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ultimaCaja(), "Error número: 0,  lendo datos das asignaturas.");
    EXPECT_EQ(MessageBox::mostradas().back().icono, ui::Icono::Exclamacion);
    EXPECT_EQ(controles(w).sprDatosAc->texto(4, 2), "7");
    // This warning does not mark the read as failed, so later saves are not refused.
    EXPECT_FALSE(SesionCuestionario::instancia().lecturaFallida(Paso::Academico));
}

// ---- Mended faults

// The ESO marks of a Bacharelato questionnaire: its own, else the newest earlier questionnaire's.
TEST_F(Academico, NotasESODeUnBacharelatoPropiasOLaMasRecienteAnterior) {
    // Among the earlier questionnaires only the newest one with a positive mark is taken, and only
    // its own rows.
    guardarESO("10/06/2021", "A", 4, 4, 4);
    guardarESO("10/06/2021", "B", 4, 4, 4);
    guardarESO("20/05/2022", "A", 8, 0, 0); // the newest earlier with marks
    guardarESO("01/02/2023", "A", 0, 0, 0); // rows without a mark do not count
    guardarESO("10/10/2025", "A", 2, 2, 2); // later than the questionnaire
    frmDatosAcademicos &w = abrir("B", "1B");
    // Subject A of 2022 gives 8 in row 2; the all-zero 2023 row and the 2025 row later than kFecha
    // are skipped.
    EXPECT_EQ(controles(w).sprDatosAc->texto(2, 2), "8");
    EXPECT_EQ(controles(w).sprDatosAc->texto(2, 3), "0"); // not mixed with the 2021 rows
    // Marks carried over from an earlier questionnaire do not set the flag.
    EXPECT_FALSE(gral.gConNotasESO);

    Ventana::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    guardarESO(kFecha, "C", 6, 0, 0); // the questionnaire's own marks win
    frmDatosAcademicos &v = abrir("B", "1B");
    // Subject C of the questionnaire's own date lands on row 4, and the 2022 A mark is no longer
    // used.
    EXPECT_EQ(controles(v).sprDatosAc->texto(2, 4), "6");
    EXPECT_EQ(controles(v).sprDatosAc->texto(2, 2), "0");
}

// Reopened for modification, a Bacharelato questionnaire with ESO marks counts them again, and
// saving it without edits keeps them.
TEST_F(Academico, ModificarRestauraElIndicadorDeNotasESO) {
    // H is subject 8, read back below as Puntos[8] with the mark in index 2.
    guardarESO(kFecha, "H", 8, 8, 8); // Matemáticas
    for (int i = 1; i <= 24; ++i)
        Grabar_Nota_Bachi(gral.gBD, kCodigo, kFecha, QStringLiteral("B1%1").arg(i),
                          i == 8 ? 6 : 0); // Matemáticas I
    frmDatosAcademicos &w = abrir("B", "1B", 2);
    EXPECT_TRUE(gral.gConNotasESO);
    // Area 4 takes ESO 8 and Bacharelato 6, and both the shown and the mean score are (8 + 6) / 2
    // = 7.
    EXPECT_DOUBLE_EQ(gral.gPuntosESO.Puntos[4], 8);
    EXPECT_DOUBLE_EQ(gral.gPuntosBachi.Puntos[4], 6);
    EXPECT_DOUBLE_EQ(academico::rendementoMostrado(gral)[4], 7);
    EXPECT_DOUBLE_EQ(academico::rendementoMedia(gral)[4], 7);
    EXPECT_DOUBLE_EQ(academico::rendementoMedia(gral)[2], 0);
    controles(w).cmdSgte->click();
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
    TNotasESO leidas;
    Leer_Notas_ESO(gral.gBD, kCodigo, kFecha, leidas);
    EXPECT_EQ(leidas.Puntos[8][2], 8);
    // The stored final mean takes the plain half-sum: (0 + (8 + 6) / 2 + 0) / 3.
    db::Selection resumen(gral.gBD, QStringLiteral("SELECT PUNTOS4 FROM PUNTOS_RESUMEN WHERE CODIGO = ?"),
                          {kCodigo});
    ASSERT_TRUE(resumen.next());
    // 7 / 3 kept with two decimals.
    EXPECT_DOUBLE_EQ(resumen.number("PUNTOS4"), 2.33);

    // Without ESO rows of its own the flag stays clear.
    gral.gBD.exec(QStringLiteral("DELETE FROM PUNTOS_NOTAS_MEDIAS_ESO"));
    // Step 2 is marked not done again, and the flush destroys the windows from the move forward,
    // so the reopen reads the emptied ESO table.
    gral.gPaso2Hecho = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    abrir("B", "1B", 2);
    EXPECT_FALSE(gral.gConNotasESO);
}

// ESO marks emptied in a questionnaire that had stored them are stored empty.
TEST_F(Academico, NotasESOVaciadasSeGuardanVacias) {
    guardarESO(kFecha, "H", 8, 8, 8);
    frmDatosAcademicos &w = abrir("B", "2B", 2);
    ASSERT_TRUE(gral.gConNotasESO);
    for (int c = 2; c <= 4; ++c)
        teclear(*controles(w).sprDatosAc, c, 9, "");
    EXPECT_FALSE(gral.gConNotasESO);
    MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    controles(w).cmdGrabar->click();
    TNotasESO leidas;
    // The save still writes 23 ESO rows, but all of them empty, so reading them back finds no
    // mark.
    EXPECT_FALSE(Leer_Notas_ESO(gral.gBD, kCodigo, kFecha, leidas));
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
}

TEST_F(Academico, GuardarEsTodoONada) {
    frmDatosAcademicos &w = abrir("B", "2B");
    teclear(*controles(w).sprDatosBach, 2, 3, "7");
    teclear(*controles(w).sprDatosAc, 2, 2, "6");
    // The ESO table fails after the 60 Bacharelato rows went in.
    gral.gBD.exec(QStringLiteral("ALTER TABLE PUNTOS_NOTAS_MEDIAS_ESO RENAME TO OUTRA"));
    controles(w).cmdSgte->click();
    ASSERT_EQ(MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(ultimaCaja().startsWith("Error número: "));
    EXPECT_TRUE(ultimaCaja().endsWith(" actualizando datos das asignaturas.")) << ultimaCaja().toStdString();
    // The Bacharelato rows written before the failure are gone too: nothing of the save is kept.
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_BACHI"), 0);
    EXPECT_TRUE(Ventana::cargado());
    EXPECT_FALSE(gral.gPaso2Hecho);
    // The window stays loaded with the typed marks, so the save can be tried again.
    EXPECT_EQ(controles(w).sprDatosBach->texto(2, 3), "7.0");
    gral.gBD.exec(QStringLiteral("ALTER TABLE OUTRA RENAME TO PUNTOS_NOTAS_MEDIAS_ESO"));
    // With the table back, the same click writes both tables.
    controles(w).cmdSgte->click();
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_BACHI"), 60);
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 23);
}

TEST_F(Academico, UnaLecturaFallidaImpideGuardarEncima) {
    guardarESO(kFecha, "A", 5, 6, 7);
    // A NULL mark in the stored row A makes reading the step fail.
    gral.gBD.exec(QStringLiteral("UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET PUNTOS_2 = NULL WHERE AS_CODIGO = 'A'"));
    guardarESO(kFecha, "B", 9, 9, 9);
    frmDatosAcademicos &w = abrir("E", "3E", 2);
    ASSERT_EQ(MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(ultimaCaja().endsWith(" lendo datos das asignaturas.")) << ultimaCaja().toStdString();
    // The failed read is recorded in the session for this step.
    EXPECT_TRUE(SesionCuestionario::instancia().lecturaFallida(Paso::Academico));
    MessageBox::clearRecord();
    // Save, forward and back each give the same refusal box, with no question before it.
    for (QPushButton *b : {controles(w).cmdGrabar, controles(w).cmdSgte, controles(w).cmdAtras})
        b->click();
    ASSERT_EQ(MessageBox::mostradas().size(), 3u); // no question before the refusal
    EXPECT_EQ(ultimaCaja(), "Non se gravou nada: os datos gardados deste cuestionario non se puideron ler. "
                            "Saia e volva abri-lo cuestionario.");
    EXPECT_TRUE(Ventana::cargado());
    // Both stored rows remain, and row B keeps its 9.
    EXPECT_EQ(filas("PUNTOS_NOTAS_MEDIAS_ESO"), 2); // nothing written over the stored rows
    db::Selection s(gral.gBD,
                    QStringLiteral("SELECT PUNTOS_1 FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE AS_CODIGO = 'B'"));
    s.next();
    EXPECT_EQ(s.integer("PUNTOS_1"), 9);
    EXPECT_FALSE(gral.gPaso2Hecho);
}

// ---- Results tab, integration column and charts

TEST_F(Academico, ResultadosConDosDecimalesYColorPorLoMostrado) {
    frmDatosAcademicos &w = abrir("B", "2B");
    gral.gConNotasESO = true;
    // With the flag set, each shown score is the mean of the positive ESO and Bacharelato scores:
    // area 1 is (8 + 6) / 2 = 7.
    gral.gPuntosESO.Puntos = {0, 8, 0, 0, 6.996, 6.99, 10, 0, 0, 0, 0, 0, 0};
    gral.gPuntosBachi.Puntos = {0, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    w.Mostrar_Resultados_Rendemento();
    const QColor azul(0, 0, 80), gris(128, 128, 128);
    const std::pair<const char *, QColor> esperado[] = {{"7.00", azul}, {"6.00", gris}, {"0.00", gris},
                                                        {"7.00", azul}, {"6.99", gris}, {"10.00", azul}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(controles(w).MaskCP[k]->text(), esperado[k - 1].first) << k;
        EXPECT_EQ(controles(w).MaskCP[k]->palette().color(QPalette::Disabled, QPalette::Text),
                  esperado[k - 1].second)
            << k;
        EXPECT_EQ(controles(w).p5CP[k]->palette().color(QPalette::Disabled, QPalette::WindowText),
                  esperado[k - 1].second);
    }
    gral.gConNotasESO = false; // the Bacharelato scores alone
    // With the flag clear, a Bacharelato student shows the Bacharelato 6.
    w.Mostrar_Resultados_Rendemento();
    EXPECT_EQ(controles(w).MaskCP[1]->text(), "6.00");
    gral.gAlumno.Etapa = "E";
    // Stage "E" shows the ESO 8 and ignores the Bacharelato scores.
    w.Mostrar_Resultados_Rendemento();
    EXPECT_EQ(controles(w).MaskCP[1]->text(), "8.00");
}

TEST_F(Academico, ColumnaRendementoPorEtapa) {
    struct Caso {
        const char *etapa;
        bool conESO;
        double esperado; // area 1: ESO 6, Bacharelato 8; area 2: ESO 6.5, Bacharelato 0
        double area2;
    };
    // Each case gives area 1 and area 2 with the model below: the empty stage and "X" follow the
    // Bacharelato rules, and with ESO marks area 1 is (6 + 8) / 2 = 7.
    const Caso casos[] = {{"E", false, 6, 6.5},
                          {"B", false, 8, 0},
                          {"B", true, 7, 6.5},
                          {"", false, 8, 0},
                          {"X", true, 7, 6.5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.etapa);
        frmDatosAcademicos &w = abrir(c.etapa, c.etapa == std::string("E") ? "4E" : "2B");
        gral.gConNotasESO = c.conESO;
        gral.gPuntosESO.Puntos = {0, 6, 6.5, 20.0 / 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        gral.gPuntosBachi.Puntos = {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        controles(w).SSTab1->setCurrentIndex(3);
        EXPECT_EQ(gral.gAlumno.Etapa, c.etapa);
        double v = -1;
        ASSERT_TRUE(controles(w).vaSpread1->valor(3, 2, v));
        EXPECT_DOUBLE_EQ(v, c.esperado);
        ASSERT_TRUE(controles(w).vaSpread1->valor(3, 3, v));
        EXPECT_DOUBLE_EQ(v, c.area2);
        if (c.etapa == std::string("E"))
            EXPECT_EQ(controles(w).vaSpread1->texto(3, 4), "6.67");
        // Row 13 is area 12, with no score in either list.
        EXPECT_EQ(controles(w).vaSpread1->texto(3, 13), "0.00");
        // The first-approximation chart takes the same academic score.
        EXPECT_EQ(controles(w).OLE2->celda(3, 3), QString::number(c.esperado, 'f', 2));
        // The interests step's grid, painted by its own window, gets the same column.
        ASSERT_FALSE(Intereses::cargado());
        // The interests window is loaded only here and paints its own column from the same model.
        ASSERT_TRUE(controles(Intereses::ensureLoaded()).vaSpread2->valor(3, 2, v));
        EXPECT_DOUBLE_EQ(v, c.esperado);
        Intereses::unload();
        Ventana::unload();
        // Both windows are destroyed before the next case opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A Bacharelato student with ESO marks back from step 3: the integration tab reads the interests
// step as its window's load would, with the student's own stage, so its final means take the
// half-sum; that window is not loaded for it.
TEST_F(Academico, ElPaso3CargaConLaEtapaDelAlumno) {
    TRespuestasIntereses respuestas;
    // 120 answers of 1 stored as the interests step's record.
    for (int i = 1; i <= 120; ++i)
        respuestas.Puntos[i] = 1;
    grabarRespuestasIntereses(gral.gBD, kCodigo, kFecha, respuestas);
    gral.gPaso3Hecho = true; // the load leaves the interests window alone
    frmDatosAcademicos &w = abrir("B", "2B");
    ASSERT_FALSE(Intereses::cargado());
    gral.gConNotasESO = true;
    gral.gPuntosESO.Puntos = {0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    gral.gPuntosBachi.Puntos = {0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    controles(w).SSTab1->setCurrentIndex(3);
    EXPECT_FALSE(Intereses::cargado());
    EXPECT_EQ(gral.gAlumno.Etapa, "B");
    // The summary score is (aptitudes + academic + interests) / 3, where the academic part is (6 +
    // 8) / 2 = 7.
    const double a = gral.gPuntosAptitudes.Puntos[1], i = gral.gPuntosIntereses.Puntos[1];
    EXPECT_DOUBLE_EQ(gral.gResumen.Puntos[1], (a + 7 + i) / 3);
}

TEST_F(Academico, GraficoRendementoHojaDeDatosYColores) {
    frmDatosAcademicos &w = abrir("E", "3E");
    // Values for areas 1 to 12; area 2's 6.996 is shown as 7.00 below.
    gral.gPuntosESO.Puntos = {0, 7, 6.996, 8, 5, 0, 0, 0, 0, 0, 0, 0, 9.5};
    controles(w).SSTab1->setCurrentIndex(2);
    chart::GraficoBarras &g = *controles(w).OLE1;
    // Row 1 holds the area names and row 3 the values, in reverse: area 1 in column 14, area 12 in
    // column 3.
    EXPECT_EQ(g.celda(1, 14), "Medio Ambiente e agropecuario"); // area 1 at the top
    EXPECT_EQ(g.celda(1, 3), "Informática e novas tecnoloxías");
    EXPECT_EQ(g.celda(1, 4), "Militar e seguridade");
    EXPECT_EQ(g.celda(3, 14), "7.00");
    EXPECT_EQ(g.celda(3, 13), "7.00");
    EXPECT_EQ(g.celda(3, 3), "9.50");
    for (auto [fila, col] : {std::pair{2, 3}, {1, 1}, {3, 2}, {1, 15}, {4, 3}})
        EXPECT_TRUE(g.hoja().vacia(fila, col)) << fila << "," << col;
    // 12 names plus 12 values; the cells listed above stay empty.
    EXPECT_EQ(g.hoja().celdas().size(), 24u);
    const QColor azul(0, 0, 80), gris(128, 128, 128);
    // Point 12 is area 1 and point 1 is area 12.
    EXPECT_EQ(g.colorPunto(12), azul); // area 1: 7
    EXPECT_EQ(g.colorEtiqueta(12), chart::GraficoBarras::kColorEtiquetaNormal);
    // The bar for 6.996 is grey and its label grey, although its text reads 7.00.
    EXPECT_EQ(g.colorPunto(11), gris); // area 2: 6.996
    EXPECT_EQ(g.colorEtiqueta(11), gris);
    EXPECT_EQ(g.colorPunto(1), azul); // area 12: 9.5
    EXPECT_EQ(g.categoria(12), "Medio Ambiente e agropecuario");
    EXPECT_EQ(g.fuenteArea().bold(), true);

    // A score that drops below 7 and comes back: grey label while the bar is grey, never a grey
    // label beside a dark-blue bar.
    for (double v : {8.0, 5.0, 9.0}) {
        gral.gPuntosESO.Puntos[1] = v;
        // Each redraw sets the label colour again from the new value.
        Dibujar_Grafico_Rendemento(g);
        EXPECT_EQ(g.colorEtiqueta(12), v < 7 ? gris : chart::GraficoBarras::kColorEtiquetaNormal) << v;
    }

    // A Bacharelato student with ESO marks: the mean of the positive ones.
    gral.gAlumno.Etapa = "B";
    gral.gConNotasESO = true;
    // Area 1 has ESO 6 and Bacharelato 0, so 6.00 grey; area 2 has only the Bacharelato 8; area 3
    // is (6 + 8) / 2 = 7.00.
    gral.gPuntosESO.Puntos = {0, 6, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    gral.gPuntosBachi.Puntos = {0, 0, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Dibujar_Grafico_Rendemento(g);
    EXPECT_EQ(g.celda(3, 14), "6.00");
    EXPECT_EQ(g.colorPunto(12), gris);
    EXPECT_EQ(g.celda(3, 13), "8.00");
    EXPECT_EQ(g.colorPunto(11), azul);
    EXPECT_EQ(g.celda(3, 12), "7.00");
    EXPECT_EQ(g.celda(3, 11), "0.00");
}

TEST_F(Academico, GraficoAproximacionHojaDeDatos) {
    frmDatosAcademicos &w = abrir("B", "2B");
    gral.gConNotasESO = true;
    // Area 1's Rendemento is ESO 6 alone; the Media is (6 + 8) / 2 with aptitudes 8, so 7.00.
    gral.gPuntosAptitudes.Puntos = {0, 8, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    gral.gPuntosESO.Puntos = {0, 6, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    gral.gPuntosBachi.Puntos = {0, 0, 8, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    chart::GraficoLineas &g = *controles(w).OLE2;
    // A stale cell outside the chart's range, which the redraw clears.
    g.setCelda(7, 20, "resto");
    Dibujar_Grafico_Aproximacion(g);
    EXPECT_EQ(g.celda(2, 1), "Media");
    EXPECT_EQ(g.celda(3, 1), "Rendemento");
    EXPECT_EQ(g.celda(4, 1), "Aptitudes");
    EXPECT_EQ(g.celda(3, 3), "6.00");
    EXPECT_EQ(g.celda(2, 3), "7.00");
    EXPECT_EQ(g.celda(4, 3), "8.00");
    EXPECT_EQ(g.celda(3, 4), "7.00");
    // Area 2's Rendemento is (6 + 8) / 2 = 7, and with aptitudes 8 the Media is 7.50; area 3's (7
    // + 7) / 2 = 7 with 5 gives 6.00.
    EXPECT_EQ(g.celda(2, 4), "7.50");
    EXPECT_EQ(g.celda(2, 5), "6.00");
    EXPECT_EQ(g.celda(2, 6), "0.00");
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(g.celda(1, k + 2), QString::number(k));
    EXPECT_TRUE(g.hoja().vacia(7, 20));
    EXPECT_TRUE(g.hoja().vacia(2, 2));
    // Three row names plus four rows across twelve areas: the area numbers on row 1 and the three
    // series.
    EXPECT_EQ(g.hoja().celdas().size(), 3u + 4 * 12);
    EXPECT_EQ(g.categorias().size(), 12);
    EXPECT_EQ(g.nombreSerie(2), "Rendemento");
}

} // namespace
