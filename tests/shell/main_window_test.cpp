// The main window: its menus, the exit question, the last-questionnaire guard, the status bar
// and the about box.
#include "support/EntornoShell.h"

#include "print/QtPrinter.h"
#include "support/AvanceVisto.h"
#include "support/Filas.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

using namespace lumven;
using namespace lumven::test;

namespace {

class VentanaPrincipal : public EntornoShell {
  protected:
    // Loads the one main window through ui::Carga and shows it, so visibility checks, menu bar
    // geometry and grab() all act on a shown window; each test calls this first.
    frmMain &principal() {
        frmMain &m = ui::Carga<frmMain>::ensureLoaded();
        m.show();
        return m;
    }
    // The captions of a menu's entries, "-" for a separator, each with its name.
    static QStringList entradas(const QList<QAction *> &acciones) {
        QStringList r;
        // Keeps the list in the order given, so a comparison with an expected QStringList checks
        // order as well as content; for example a separator named mnuLinea2 gives "mnuLinea2=-",
        // and captions keep their & mnemonic markers.
        for (QAction *a : acciones)
            r << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    }
};

} // namespace

// Compares the menu bar and every submenu with entries written as name=caption, position by
// position, so a moved, renamed or recaptioned entry fails here.
TEST_F(VentanaPrincipal, MenusInTheirOrderWithTheirCaptions) {
    frmMain &m = principal();
    EXPECT_EQ(
        entradas(m.menuBar()->actions()),
        (QStringList{"mnuArquivo=&Arquivo", "mnuFerramentas=&Ferramentas", "mnuAcerca=&Acerca de ..."}));
    // Looks a submenu up among the window's children by its object name; the expected lists show
    // that a submenu's entry in its parent menu carries that same name.
    auto menu = [&](const char *nome) { return m.findChild<QMenu *>(QLatin1String(nome))->actions(); };
    EXPECT_EQ(entradas(menu("mnuArquivo")),
              (QStringList{"mnuImportar=&Importar", "mnuExportar=&Exportar", "mnuLinea(0)=-",
                           "mnuImprimir=&Imprimir", "mnuLinea2=-", "mnuSalir=&Saír"}));
    EXPECT_EQ(entradas(menu("mnuImportar")),
              (QStringList{"mnuImpCuestionarios=Importar datos dos cuestionarios LUMVEN",
                           "mnuImpAlumnos=Importar datos dos a&lumnos (KAVI)"}));
    EXPECT_EQ(entradas(menu("mnuExportar")),
              (QStringList{"mnuExpTodosCompleto=Exportar da&tos LUMVEN (completo)",
                           "mnuExpTodoAnonimo=Exportar &datos LUMVEN (anónimo)"}));
    EXPECT_EQ(entradas(menu("mnuImprimir")), (QStringList{"mnuSelecImpresora=&Seleccionar impresora",
                                                          "mnuImprimirCuestionario=Cuestionario &Baleiro",
                                                          "mnuImprimirUltCuest=&Último Cuestionario"}));
    EXPECT_EQ(entradas(menu("mnuFerramentas")),
              (QStringList{"mnuCuestionarios=Busca/&Modificación/Novo", "mnuLinea3=-",
                           "mnuConsultas=&Consultas", "mnuLinea4=-", "mnuBorrar=&Borrar cuestionarios...",
                           "mnuLinea1=-", "mnuMantPasswd=&Administración de usuarios"}));
    EXPECT_EQ(entradas(menu("mnuConsultas")),
              (QStringList{"mnuNumAlumnos=Consultas do &número de alumnos ",
                           "mnuConResultados=Consultas dos &resultados obtidos"}));
}

// Equal minimum and maximum sizes mean the border cannot be dragged, and the title bar offers
// minimize but not maximize.
TEST_F(VentanaPrincipal, WindowAsDesigned) {
    frmMain &m = principal();
    EXPECT_EQ(m.windowTitle(),
              QStringLiteral("LUMVEN - Sistema de asesoramento para a Orientación Profesional"));
    EXPECT_EQ(m.size(), QSize(792, 573));
    EXPECT_EQ(m.minimumSize(), m.maximumSize()); // fixed border
    EXPECT_TRUE(m.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(m.windowIcon().isNull());
    EXPECT_EQ(m.palette().color(QPalette::Window), QColor(239, 239, 239));
    // An ASSERT, because the next lines read staEstado: it must be the very object
    // QMainWindow::statusBar() returns.
    ASSERT_EQ(m.staEstado, m.statusBar());
    EXPECT_EQ(m.staEstado->objectName(), QStringLiteral("staEstado"));
    EXPECT_EQ(m.staEstado->height(), 25);
    // The background picture is drawn from the top left corner of the client area.
    const QImage vista = m.centralWidget()->grab().toImage();
    // The pixel at (100, 100) must differ from the plain background colour, which holds only if
    // the picture is painted there.
    EXPECT_NE(vista.pixelColor(100, 100), QColor(239, 239, 239));
}

// panel(1) and panel(2) read the two status bar panels; ponerEstado fills both, and the doubled
// blanks in the first text must come back unchanged.
TEST_F(VentanaPrincipal, StatusBarPanelsStartEmptyAndShowWhatIsPut) {
    frmMain &m = principal();
    EXPECT_EQ(m.panel(1), QString());
    EXPECT_EQ(m.panel(2), QString());
    m.ponerEstado(QStringLiteral("Ana  Pérez  Núñez"), QStringLiteral("4º ESO Opción A"));
    EXPECT_EQ(m.panel(1), QStringLiteral("Ana  Pérez  Núñez"));
    EXPECT_EQ(m.panel(2), QStringLiteral("4º ESO Opción A"));
    // The first panel is a QLabel named Panel1 inside the status bar, and panel(1) reports its
    // text.
    EXPECT_EQ(m.staEstado->findChild<QLabel *>(QStringLiteral("Panel1"))->text(), m.panel(1));
}

// Both ways out, the menu item and closing the window, ask the same question; each is answered
// Cancelar in turn, so exactly two boxes are recorded and nothing is torn down.
TEST_F(VentanaPrincipal, SairAndCloseWithCancelLeaveEverythingAsItWas) {
    frmMain &m = principal();
    // A mode set beforehand must still be there at the end, showing that a cancelled exit leaves
    // gral.gModo alone.
    gral.gModo = 5;
    // Each answer is scripted just before the action whose question it answers, one answer per
    // question.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    m.item(QStringLiteral("mnuSalir"))->trigger();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    m.close();
    ASSERT_EQ(cajas().size(), 2u);
    for (const ui::CajaMostrada &c : cajas()) {
        EXPECT_EQ(c.texto, QStringLiteral("¿Desexa realmente saír da aplicación?"));
        EXPECT_EQ(c.icono, ui::Icono::Pregunta);
        EXPECT_TRUE(c.pregunta);
        EXPECT_EQ(c.titulo, m.windowTitle());
    }
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(gral.gBD.isOpen());
    EXPECT_EQ(gral.gModo, 5);
    // programaTerminado() holds an exit status only once the program has been told to end; after
    // two cancels it stays empty.
    EXPECT_FALSE(programaTerminado().has_value());
}

// A single Aceptar closes the database, records exit status 0 and hides the window.
TEST_F(VentanaPrincipal, SairWithOkClosesTheDatabaseAndEndsWithOneQuestion) {
    frmMain &m = principal();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    m.item(QStringLiteral("mnuSalir"))->trigger();
    // One box only: the window closing as part of the exit does not raise the question a second
    // time.
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_FALSE(gral.gBD.isOpen());
    EXPECT_EQ(programaTerminado(), std::optional<int>(0));
    EXPECT_FALSE(m.isVisible());
}

TEST_F(VentanaPrincipal, CloseButtonWithOkEndsWithOneQuestion) {
    frmMain &m = principal();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    // close() returns true once the question is accepted, and the ending matches the menu's: one
    // question, database closed, status 0.
    EXPECT_TRUE(m.close());
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_FALSE(gral.gBD.isOpen());
    EXPECT_EQ(programaTerminado(), std::optional<int>(0));
}

TEST_F(VentanaPrincipal, PrintSetupCancelledChangesNothing) {
    frmMain &m = principal();
    // The system printer's name and orientation are saved first, to be compared after the
    // cancelled set-up.
    QPrinter &sistema = print::impresoraSistema();
    const QString antes = sistema.printerName();
    const auto orientacion = sistema.pageLayout().orientation();
    int veces = 0;
    // The callback answers the set-up dialog in place of a person; returning false cancels it, and
    // each call is counted.
    print::setRespuestaConfiguracion([&](QPrinter &p) {
        ++veces;
        EXPECT_EQ(&p, &sistema); // the dialog sets up the printer the reports print on
        return false;
    });
    m.item(QStringLiteral("mnuSelecImpresora"))->trigger();
    // Cleared right after the trigger, since the callback holds veces and sistema by reference and
    // they end with this test.
    print::setRespuestaConfiguracion(nullptr);
    // The set-up dialog is shown exactly once per trigger, and cancelling it raises no box.
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(sistema.printerName(), antes);
    EXPECT_EQ(sistema.pageLayout().orientation(), orientacion);
    EXPECT_TRUE(cajas().empty());
    EXPECT_TRUE(m.isVisible());
}

// The "Último Cuestionario" item needs gral.gUlt to hold a student; with none it warns with an
// exclamation box titled with the bare program name, not the window title.
TEST_F(VentanaPrincipal, LastQuestionnaireNeedsOneFinishedInThisRun) {
    frmMain &m = principal();
    m.mnuImprimirUltCuest_Click();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Non hai ningún cuestionario seleccionado"));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
    EXPECT_FALSE(cajas()[0].pregunta);

    // Giving the student a name is enough to pass the guard: the count stays at the one box from
    // before, so no second warning was added.
    gral.gUlt.gAlumno.Nombre = QStringLiteral("Ana");
    m.mnuImprimirUltCuest_Click();
    EXPECT_EQ(cajas().size(), 1u);
}

// Each handler sets gral.gModo to its own value before opening its window.
TEST_F(VentanaPrincipal, MenuItemsSetTheModeOfTheWindowTheyOpen) {
    frmMain &m = principal();
    // Pairs of a handler and the mode it must leave behind.
    const std::pair<void (frmMain::*)(), int> casos[] = {
        {&frmMain::mnuImpCuestionarios_Click, 7}, {&frmMain::mnuImpAlumnos_Click, 5},
        {&frmMain::mnuExpTodosCompleto_Click, 4}, {&frmMain::mnuExpTodoAnonimo_Click, 3},
        {&frmMain::mnuCuestionarios_Click, 1},
    };
    for (auto [manejador, modo] : casos) {
        // Every case starts from 8, a value none of the handlers sets, so a match shows the
        // handler wrote the mode itself.
        gral.gModo = 8;
        (m.*manejador)();
        EXPECT_EQ(gral.gModo, modo);
    }
}

// Borrar asks first; on Cancelar the mode set beforehand stays, and the single question carries
// the window title.
TEST_F(VentanaPrincipal, BorrarLeavesTheModeAlone) {
    frmMain &m = principal();
    gral.gModo = 2;
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    m.item(QStringLiteral("mnuBorrar"))->trigger();
    EXPECT_EQ(gral.gModo, 2);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].titulo, m.windowTitle());
}

TEST_F(VentanaPrincipal, DeleteAllRunsUnderTheWaitCursorAndPutsThePointerBack) {
    frmMain &m = principal();
    // A trigger reports the pointer while the questionnaires go.
    static std::vector<bool> esperas;
    esperas.clear();
    // Registers an SQL function espia on the connection's native handle; each call appends whether
    // the wait cursor is on. esperas is static because the captureless lambda becomes a plain C
    // function pointer and cannot capture locals.
    ASSERT_EQ(sqlite3_create_function(
                  gral.gBD.nativo(), "espia", 0, SQLITE_UTF8, nullptr,
                  [](sqlite3_context *c, int, sqlite3_value **) {
                      esperas.push_back(ui::cursorEnEspera());
                      sqlite3_result_null(c);
                  },
                  nullptr, nullptr),
              SQLITE_OK);
    // One student with one date gives the deletion exactly one row, so the trigger fires once.
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS (CODIGO, NOMBRE) VALUES ('A1', 'Ana')"));
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES ('A1', '2024-03-01')"));
    // The temporary trigger calls espia before each row deleted from ALUMNOS_FECHAS, so esperas
    // gets one entry per deleted row, taken while the deletion runs.
    gral.gBD.exec(QStringLiteral("CREATE TEMP TRIGGER espiar BEFORE DELETE ON ALUMNOS_FECHAS BEGIN "
                                 "SELECT espia(); END"));
    // Cancelar first, then Aceptar: the cancelled pass must leave the row in place for the second
    // pass to delete.
    for (auto resposta : {ui::Respuesta::Cancelar, ui::Respuesta::Aceptar}) {
        const bool borra = resposta == ui::Respuesta::Aceptar;
        SCOPED_TRACE(borra);
        // The box record is cleared each pass so every count below belongs to that answer alone.
        ui::MessageBox::clearRecord();
        // visto collects the progress dialogs shown while it lives, each with its text, title and
        // the number of boxes recorded before it.
        AvanceVisto visto;
        ui::MessageBox::setNextAnswer(resposta);
        m.item(QStringLiteral("mnuBorrar"))->trigger();
        // With Aceptar exactly one true: the single row went with the wait cursor on; with
        // Cancelar the trigger never fired.
        EXPECT_EQ(esperas, borra ? std::vector<bool>{true} : std::vector<bool>{});
        // The progress only once the question is answered "Aceptar", after it.
        ASSERT_EQ(visto.vistos.size(), borra ? 1u : 0u);
        if (borra) {
            EXPECT_EQ(visto.vistos[0].texto, QStringLiteral("Borrando os cuestionarios..."));
            EXPECT_EQ(visto.vistos[0].titulo, m.windowTitle());
            // One box before the progress means the question had been answered by the time the
            // progress appeared.
            EXPECT_EQ(visto.vistos[0].cajasAntes, 1u);
        }
        EXPECT_EQ(cajas().size(), 1u); // the question alone
        // Afterwards the normal pointer is back and no progress dialog is left among the window's
        // children.
        EXPECT_FALSE(ui::cursorEnEspera());
        EXPECT_TRUE(m.findChildren<QProgressDialog *>().isEmpty());
        // The row goes only when the answer was Aceptar.
        EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), borra ? 0 : 1);
    }
    // The compaction changes where temporary tables live, and the trigger goes with them.
    gral.gBD.exec(QStringLiteral("DROP TRIGGER IF EXISTS espiar"));
}

TEST_F(VentanaPrincipal, AClosedMainWindowDuringTheDeletionStaysOpenWithoutTheExitQuestion) {
    frmMain &m = principal();
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES ('A1', '2024-03-01')"));
    AvanceVisto visto;
    // Delivered by the progress dialog's first paint, with the work under way.
    std::optional<bool> pechada;
    int enCurso = 0;
    // A zero-delay timer fires only when an event loop runs, which here happens inside the
    // deletion's progress, so enCurso catches how many works are running at that moment.
    QTimer::singleShot(0, &m, [&] {
        enCurso = DialogoAvance::enCurso();
        // The close is tried in the middle of the work; its result is kept to check it was
        // refused.
        pechada = m.close();
    });
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    m.item(QStringLiteral("mnuBorrar"))->trigger();
    // Exactly one work was under way when the close came.
    EXPECT_EQ(enCurso, 1);
    // Refused without the exit question: the only box is the deletion's, the database stays open
    // and no exit status is recorded.
    EXPECT_EQ(pechada, std::optional<bool>(false));
    EXPECT_EQ(cajas().size(), 1u); // the deletion question alone
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(gral.gBD.isOpen());
    EXPECT_FALSE(programaTerminado().has_value());
    // The deletion still completes despite the attempted close.
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), 0);
    // Once the trigger returns, no work is counted as running.
    EXPECT_EQ(DialogoAvance::enCurso(), 0);
}

TEST_F(VentanaPrincipal, WhatAPersonTypesOrClicksDuringTheDeletionIsDroppedThenNotLeftForAfter) {
    frmMain &m = principal();
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES ('A1', '2024-03-01')"));
    QMenuBar *barra = m.menuBar();
    // The centre of the "Ferramentas" entry on the bar, where a click would open that menu.
    const QPoint ferramentas =
        barra->actionGeometry(m.findChild<QMenu *>(QStringLiteral("mnuFerramentas"))->menuAction()).center();
    // What reaches the program of Alt+A (the "&Arquivo" menu) and of a click on "&Ferramentas",
    // both from inside the work, and whether the work was still under way.
    struct Espia : QObject {
        std::vector<std::pair<QEvent::Type, bool>> vistos;
        // Only records; returning false lets every event go on to its normal handling.
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
                vistos.emplace_back(e->type(), DialogoAvance::enCurso() > 0);
            return false;
        }
    } espia;
    AvanceVisto visto;
    QTimer::singleShot(0, &m, [&] {
        // Qt calls the most recently installed application filter first, so installing it here,
        // inside the work, puts it before the work's own filter.
        qApp->installEventFilter(&espia); // ahead of the work's own
        // A key press and a mouse click sent during the work, with the progress still showing.
        QTest::keyClick(&m, Qt::Key_A, Qt::AltModifier);
        QTest::mouseClick(barra, Qt::LeftButton, {}, ferramentas);
    });
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    m.item(QStringLiteral("mnuBorrar"))->trigger();
    // Delivers anything queued during the work, so an event held back until the end would be
    // recorded here as seen with no work running.
    QCoreApplication::processEvents(); // whatever was left for after the work
    qApp->removeEventFilter(&espia);
    // Handled while the work ran, and dropped: no menu opens, then or after.
    auto vistos = [&](QEvent::Type t, bool enCurso) {
        // Counts the recorded events of one type seen with the given running state.
        return std::count(espia.vistos.begin(), espia.vistos.end(), std::pair(t, enCurso));
    };
    EXPECT_GT(vistos(QEvent::KeyPress, true), 0);
    EXPECT_GT(vistos(QEvent::MouseButtonPress, true), 0);
    // Nothing reached the program after the work ended, so nothing was kept and replayed.
    EXPECT_EQ(vistos(QEvent::KeyPress, false) + vistos(QEvent::MouseButtonPress, false), 0);
    // No menu popup was opened by the dropped key or click.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(cajas().size(), 1u); // the deletion question alone
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), 0);
    // After the work the same click opens the menu.
    QTest::mouseClick(barra, Qt::LeftButton, {}, ferramentas);
    // The same click now opens the menu, so the earlier drop came from the running work and not
    // from a wrong position.
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    // Closes the popup so it is not left open after the test.
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->close();
}

// The about box is a modal child of the main window with fixed texts and size and no close button;
// "Volver" and Escape both unload it.
TEST_F(VentanaPrincipal, AboutBox) {
    frmMain &m = principal();
    m.item(QStringLiteral("mnuAcerca"))->trigger();
    // cargado() reports whether the form is loaded; an ASSERT, because instancia() is dereferenced
    // next.
    ASSERT_TRUE(ui::Carga<frmAcercaDe>::cargado());
    frmAcercaDe &a = *ui::Carga<frmAcercaDe>::instancia();
    EXPECT_EQ(a.parentWidget(), &m);
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(a.isModal());
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Acerca de LUMVEN ..."));
    EXPECT_EQ(a.size(), QSize(618, 164));
    EXPECT_EQ(a.lblTitulo->text(), QStringLiteral("LUMVEN"));
    EXPECT_EQ(a.Label1->text(), QStringLiteral("Sistema de asesoramento para a Orientación Profesional"));
    EXPECT_EQ(a.lblVersion->text(), QStringLiteral("LUMVEN versión 1.1.0"));
    EXPECT_EQ(a.Botones_cmd0->text(), QStringLiteral("&Volver"));
    EXPECT_EQ(a.Image1->size(), QSize(57, 55));
    EXPECT_FALSE(a.windowFlags() & Qt::WindowCloseButtonHint);

    // Clicking "Volver" unloads the form, not just hides it.
    QTest::mouseClick(a.Botones_cmd0, Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmAcercaDe>::cargado());

    // Opened again through the handler, then Escape on the form unloads it too.
    m.mnuAcerca_Click();
    QTest::keyClick(ui::Carga<frmAcercaDe>::instancia(), Qt::Key_Escape);
    EXPECT_FALSE(ui::Carga<frmAcercaDe>::cargado());
    // Neither way of leaving raised a message box.
    EXPECT_TRUE(cajas().empty());
}
