// The exchange window: its look per mode, the file lists, the name box, and its menu items.
#include "support/Intercambio.h"

#include "app/shell/frmMain.h"
#include "app/shell/frmPassword.h"
#include "support/AvanceVisto.h"

#include <QAction>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <optional>

using namespace lumven;
using namespace lumven::test;

namespace {

// Gives the window tests their own suite name; all their setup and helpers come from Intercambio.
class Ventana : public Intercambio {};

} // namespace

// Only the two import modes, 5 and 7, show the "delete everything first" box. The two export
// modes, 3 and 4, hide it. In every mode the box starts unchecked.
TEST_F(Ventana, EachModeItsCaptionExtensionAndCheckBox) {
    struct Caso {
        int modo;
        QString titulo, tipo;
        bool borrar;
    };
    const Caso casos[] = {
        {3, "Exporta-los datos dos cuestionarios LUMVEN de forma anónima", ".mdb", false},
        {4, "Exporta-los datos dos cuestionarios LUMVEN", ".mdb", false},
        {5, "Importa-los datos de alumnos do KAVI", ".txt", true},
        {7, "Importa-los datos dos cuestionarios LUMVEN", ".mdb", true},
    };
    // Each case unloads the window at its end, as the later per-mode loops also do, before the
    // next mode opens it.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        frmExportar &v = ventana(c.modo);
        EXPECT_EQ(v.windowTitle(), c.titulo);
        EXPECT_EQ(v.lbltipo->text(), c.tipo);
        EXPECT_EQ(v.chkBorrar->isVisible(), c.borrar);
        EXPECT_FALSE(v.chkBorrar->isChecked());
        EXPECT_EQ(v.chkBorrar->text(), QStringLiteral("Borrar tódolos datos antes da importación"));
        EXPECT_EQ(v.lblBD->text(), QStringLiteral("Indique o nome da base de datos da copia"));
        EXPECT_EQ(v.txtBDCopia->text(), QString());
        EXPECT_EQ(v.cmdAceptar->text(), QStringLiteral("&Aceptar"));
        EXPECT_EQ(v.cmdCancelar->text(), QStringLiteral("&Cancelar"));
        // The size and the three geometries are pinned to exact pixels. Moving or resizing any of
        // these widgets breaks this test.
        EXPECT_EQ(v.size(), QSize(501, 282));
        EXPECT_EQ(v.Directorio->geometry(), QRect(24, 48, 249, 126));
        EXPECT_EQ(v.Ficheros->geometry(), QRect(280, 16, 201, 162));
        EXPECT_EQ(v.txtBDCopia->geometry(), QRect(280, 184, 161, 25));
        // Either form of modality passes: a modal window or one with application modality.
        EXPECT_TRUE(v.isModal() || v.windowModality() == Qt::ApplicationModal);
        ui::Carga<frmExportar>::unload();
    }
}

// Sets the mode straight on gral and loads the window with ensureLoaded rather than through
// ventana().
TEST_F(Ventana, OpensOnTheHomeFolderWithItsVolume) {
    gral.gModo = 4;
    frmExportar &v = ui::Carga<frmExportar>::ensureLoaded();
    EXPECT_EQ(v.Directorio->path(), QDir::homePath());
    EXPECT_EQ(v.Ficheros->path(), QDir::homePath());
    EXPECT_GT(v.Unidad->count(), 0);
    // The volume the combo selects must be a prefix of the home path, so it has to be the one that
    // holds the home folder.
    EXPECT_TRUE(QDir::homePath().startsWith(v.Unidad->unidad())) << v.Unidad->unidad().toStdString();
}

TEST_F(Ventana, ChoosingAVolumeShowsItsRootFolder) {
    frmExportar &v = ventana(7);
    // The root "/" must be one of the listed volumes, or the test stops here.
    const int raiz = v.Unidad->findData(QStringLiteral("/"));
    ASSERT_GE(raiz, 0);
    v.Unidad->setCurrentIndex(raiz);
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt sends only for user
    // choices. The signal is emitted by hand so the window reacts as if the user had picked it.
    emit v.Unidad->activated(raiz);
    EXPECT_EQ(v.Directorio->path(), QStringLiteral("/"));
    EXPECT_EQ(v.Ficheros->path(), QStringLiteral("/"));
}

// Builds sub/interior and an empty sub/Lista.KAVI.txt inside the fixture's folder. Setting the
// tree's path must carry the file list to the same folder.
TEST_F(Ventana, FoldersDriveTheFileListAndAClickFillsTheName) {
    ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("sub/interior")));
    QFile f(en(QStringLiteral("sub/Lista.KAVI.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    frmExportar &v = ventana(5);
    v.Directorio->setPath(en(QStringLiteral("sub")));
    EXPECT_EQ(v.Ficheros->path(), en(QStringLiteral("sub")));
    // The file list fills in asynchronously, so the test waits up to five seconds for exactly the
    // one file before clicking it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Ficheros->nomes() == QStringList{"Lista.KAVI.txt"}; }, 5000))
        << v.Ficheros->nomes().join(',').toStdString();
    const QModelIndex i = v.Ficheros->modelo()->index(en(QStringLiteral("sub/Lista.KAVI.txt")));
    QTest::mouseClick(v.Ficheros->viewport(), Qt::LeftButton, {}, v.Ficheros->visualRect(i).center());
    // "Lista.KAVI.txt" gives "Lista": everything from the first dot on is dropped, not just the
    // extension.
    EXPECT_EQ(v.txtBDCopia->text(), QStringLiteral("Lista")); // cut at the first dot

    // Clicking a folder in the tree makes it the current one.
    const QModelIndex d = v.Directorio->modelo()->index(en(QStringLiteral("sub/interior")));
    // The tree's rows also load asynchronously. The test waits for the row to get a valid
    // rectangle, then scrolls to it. It checks the row's centre lies inside the viewport so the
    // click lands on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Directorio->visualRect(d).isValid(); }, 5000));
    v.Directorio->scrollTo(d);
    ASSERT_TRUE(v.Directorio->viewport()->rect().contains(v.Directorio->visualRect(d).center()));
    QTest::mouseClick(v.Directorio->viewport(), Qt::LeftButton, {}, v.Directorio->visualRect(d).center());
    EXPECT_EQ(v.Directorio->path(), en(QStringLiteral("sub/interior")));
    EXPECT_EQ(v.Ficheros->path(), en(QStringLiteral("sub/interior")));
}

TEST_F(Ventana, ADotCutsTheNameThere) {
    frmExportar &v = ventana(4);
    // Typing "copia." leaves "copia". The same cut applies to setText: "informe.final.mdb" becomes
    // "informe", and a leading dot leaves nothing.
    QTest::keyClicks(v.txtBDCopia, QStringLiteral("copia."));
    EXPECT_EQ(v.txtBDCopia->text(), QStringLiteral("copia")); // the typed dot vanishes at once
    v.txtBDCopia->setText(QStringLiteral("informe.final.mdb"));
    EXPECT_EQ(v.txtBDCopia->text(), QStringLiteral("informe"));
    v.txtBDCopia->setText(QStringLiteral(".oculto"));
    EXPECT_EQ(v.txtBDCopia->text(), QString());
}

// Tries three bad names in each of the four modes, 12 runs in all. A name of only blanks is
// refused like an empty one.
TEST_F(Ventana, AnEmptyNameOrOneWithASlashGetsABoxAndNothingElse) {
    for (const QString &nome : {QString(), QStringLiteral("   "), QStringLiteral("a/b")}) {
        SCOPED_TRACE(nome.toStdString());
        for (int modo : {3, 4, 5, 7}) {
            // The box record is cleared each run, so the count of exactly one box belongs to that
            // run alone.
            ui::MessageBox::clearRecord();
            frmExportar &v = ventana(modo);
            aceptar(v, nome);
            ASSERT_EQ(cajas().size(), 1u);
            EXPECT_EQ(cajas()[0].texto, QStringLiteral("Indique o nome do ficherio, sen \"/\"."));
            EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
            EXPECT_EQ(cajas()[0].titulo, v.windowTitle());
            EXPECT_TRUE(aberta());
            // No file, hidden or not, may appear in the fixture's folder after a refused name.
            EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
            ui::Carga<frmExportar>::unload();
        }
    }
}

// Cancel after typing a name closes the window with no box and writes no file.
TEST_F(Ventana, CancelClosesAndDoesNothing) {
    frmExportar &v = ventana(4);
    QTest::keyClicks(v.txtBDCopia, QStringLiteral("copia"));
    QTest::mouseClick(v.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(cajas().empty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Each of the four menu items must be enabled, be listed in frmPassword::menusInvitado(), and open
// the window as a child of the main form. It must also set gral.gModo to the item's mode.
TEST_F(Ventana, TheMenuItemsOpenItInTheirModeAndTheGuestKeepsThemDisabled) {
    frmMain &m = ui::Carga<frmMain>::ensureLoaded();
    m.show();
    const std::pair<const char *, int> items[] = {{"mnuExpTodoAnonimo", 3},
                                                  {"mnuExpTodosCompleto", 4},
                                                  {"mnuImpAlumnos", 5},
                                                  {"mnuImpCuestionarios", 7}};
    for (auto [item, modo] : items) {
        SCOPED_TRACE(item);
        QAction *a = m.item(QLatin1String(item));
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(frmPassword::menusInvitado().contains(QLatin1String(item)));
        a->trigger();
        ASSERT_TRUE(aberta());
        frmExportar &v = *ui::Carga<frmExportar>::instancia();
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.parentWidget(), &m);
        EXPECT_EQ(gral.gModo, modo);
        EXPECT_EQ(v.lbltipo->text(), QLatin1String(modo == 5 ? ".txt" : ".mdb"));
        // Cancelling before the next item keeps only one exchange window open at a time.
        QTest::mouseClick(v.cmdCancelar, Qt::LeftButton);
        EXPECT_FALSE(aberta());
    }
}

// In every mode the name box holds the focus as soon as the window opens.
TEST_F(Ventana, OpensWithTheFocusInTheNameBox) {
    for (int modo : {3, 4, 5, 7}) {
        SCOPED_TRACE(modo);
        frmExportar &v = ventana(modo);
        EXPECT_EQ(v.focusWidget(), v.txtBDCopia);
        ui::Carga<frmExportar>::unload();
    }
}

TEST_F(Ventana, EveryOperationShowsItsProgressFromAceptarUnderTheWaitCursor) {
    // Each dialog shows before any check of the file, and is gone with the wait cursor before
    // the box that ends the operation.
    escribir(QStringLiteral("boa.txt"), "1,Un,Uno,Ana,,D,E\n2,Dous,Dos,Bea,,D,E\n");
    escribir(QStringLiteral("mala.txt"), "1,Un,Uno,Ana,,D,E\nsen comas\n");
    escribir(QStringLiteral("texto.mdb"), QByteArray("non son unha base de datos\n").repeated(100));
    struct Caso {
        int modo;
        const char *nome;
        const char *texto;
        const char *comezoCaixa;
    };
    const Caso casos[] = {
        {4, "copia", "Copiando a base de datos...", "A nova base de datos "},
        {3, "anonima", "Copiando a base de datos...", "A nova base de datos "},
        {5, "boa", "Cargando os alumnos...", "Foron cargados 2 alumnos"},
        {5, "mala", "Cargando os alumnos...", "Non se cargou ningún alumno"},
        {7, "texto", "Cargando os cuestionarios...", "Error Nº "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ui::MessageBox::clearRecord();
        AvanceVisto visto;
        frmExportar &v = ventana(c.modo);
        const QString titulo = v.windowTitle();
        aceptar(v, QLatin1String(c.nome));
        // Each run shows exactly one progress dialog. It carries the window's title, the wait
        // cursor and modality, and no box came before it.
        ASSERT_EQ(visto.vistos.size(), 1u);
        EXPECT_EQ(visto.vistos[0].texto, QLatin1String(c.texto));
        EXPECT_EQ(visto.vistos[0].titulo, titulo);
        EXPECT_TRUE(visto.vistos[0].espera);
        EXPECT_TRUE(visto.vistos[0].modal);
        EXPECT_EQ(visto.vistos[0].cajasAntes, 0u);
        // After the work no box may have appeared over the progress dialog. The single closing box
        // comes once the cursor is restored and no progress is left.
        EXPECT_TRUE(visto.ningunhaCaixaSobreOAvance());
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_TRUE(cajas()[0].texto.startsWith(QString::fromUtf8(c.comezoCaixa)))
            << cajas()[0].texto.toStdString();
        EXPECT_FALSE(ui::cursorEnEspera());
        EXPECT_TRUE(sinAvance());
        ui::Carga<frmExportar>::unload();
    }
}

TEST_F(Ventana, AWindowManagersCloseDuringTheWorkIsRefusedAndTheWorkEndsAsUsual) {
    // Sent as the window manager's close button sends it, at the work's first look at the
    // windows, before its dialog shows: the window is not unloaded under its own work.
    escribir(QStringLiteral("boa.txt"), "1,Un,Uno,Ana,,D,E\n2,Dous,Dos,Bea,,D,E\n");
    // The single-shot timer fires at the work's first pass through the event loop. By then one
    // progress operation is counted, and a close marked spontaneous is sent to the window handle.
    frmExportar &v = ventana(5);
    int enCurso = 0;
    // The optional tells apart "the timer never ran" (empty) from "the close was accepted" (true).
    std::optional<bool> aceptado;
    QTimer::singleShot(0, &v, [&] {
        enCurso = DialogoAvance::enCurso();
        QCloseEvent pechar;
        QSpontaneKeyEvent::setSpontaneous(&pechar);
        QApplication::sendEvent(v.windowHandle(), &pechar);
        aceptado = pechar.isAccepted();
    });
    aceptar(v, QStringLiteral("boa"));
    EXPECT_EQ(enCurso, 1);
    // The close must be refused. The import still finishes: one box for two students, no operation
    // left in progress, the window closed by the import itself and two rows in ALUMNOS.
    EXPECT_EQ(aceptado, std::optional<bool>(false));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.startsWith(QStringLiteral("Foron cargados 2 alumnos")));
    EXPECT_EQ(DialogoAvance::enCurso(), 0);
    EXPECT_FALSE(aberta()); // closed by the import's own end
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS")), 2);
}
