// The start-up: settings, the database file, the splash; a failure ends before any window.
#include "support/EntornoShell.h"

#include "support/Diarios.h"
#include "widgets/ui/AvisoErrorBD.h"

#include <QApplication>
#include <QFile>

using namespace lumven;
using namespace lumven::test;

namespace {

// Each test starts from the shell environment with the database closed and the modal counter and
// database path cleared, so that Main() alone sets them again.
class Arranque : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        gral.gBD.close(); // the start-up opens it
        gral.gModal = 0;
        gral.gRutaBD.clear();
    }
    // Each visible top-level widget adds 1, since isVisible() converts to 0 or 1; 0 means the
    // start ended before any window showed.
    static int ventanasVisibles() {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->isVisible();
        return n;
    }
    QString rutaBD() const { return settings::rutaBaseDatos(carpeta); }
    // Outside the data folder, in the same temporary folder.
    QString fora() const { return QFileInfo(carpeta).absolutePath() + "/fora"; }
    // A fresh data folder, as at the test's start.
    void novaCarpeta() {
        // The loaded windows go before the folder does, so no window from the previous case is
        // counted by ventanasVisibles() in the next one.
        descargarVentanas();
        fresh.reset(); // before the new one, which takes LUMVEN_HOME
        SetUp();
    }
};

} // namespace

// A start that works: the modal counter goes from 0 to 1, the path and both account names come
// from the settings, and the splash is the only visible window, with no box and no exit code.
TEST_F(Arranque, OpensTheDatabaseAndShowsTheSplash) {
    ASSERT_TRUE(Main());
    EXPECT_EQ(gral.gModal, 1);
    EXPECT_EQ(gral.gRutaBD, rutaBD());
    EXPECT_TRUE(gral.gBD.isOpen());
    EXPECT_EQ(gral.gCuentaOrientador, QStringLiteral("ORIENTA"));
    EXPECT_EQ(gral.gCuentaInvitado, QStringLiteral("INVITA"));
    ASSERT_TRUE(ui::Carga<frmInicio>::cargado());
    EXPECT_TRUE(ui::Carga<frmInicio>::instancia()->isVisible());
    EXPECT_EQ(ventanasVisibles(), 1);
    EXPECT_TRUE(cajas().empty());
    EXPECT_FALSE(programaTerminado().has_value());
}

// The connection the start opens, and keeps, waits one second for a file another program holds:
// the engine's own answer for its wait, which no clock on a busy machine can change.
TEST_F(Arranque, TheStartsConnectionWaitsOneSecondForAFileInUse) {
    ASSERT_TRUE(Main());
    db::Selection s(gral.gBD, "SELECT * FROM pragma_busy_timeout");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integer("timeout"), 1000);
}

TEST_F(Arranque, MissingDatabaseShowsTheBoxAndEndsWithoutAWindow) {
    // Main() must fail rather than make an empty database in its place, which the last check
    // confirms.
    ASSERT_TRUE(QFile::remove(rutaBD()));
    EXPECT_FALSE(Main());
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(
        cajas()[0].texto.startsWith(QStringLiteral("Error Nº 3024 en la apertura de la base de datos\n\r")))
        << cajas()[0].texto.toStdString();
    // A longer text shows that the engine's description follows the "\n\r".
    EXPECT_GT(cajas()[0].texto.size(),
              QStringLiteral("Error Nº 3024 en la apertura de la base de datos\n\r").size());
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Abrir base de datos"));
    EXPECT_FALSE(cajas()[0].pregunta);
    EXPECT_EQ(programaTerminado(), std::optional<int>(1));
    EXPECT_FALSE(gral.gBD.isOpen());
    EXPECT_FALSE(ui::Carga<frmInicio>::cargado());
    EXPECT_EQ(ventanasVisibles(), 0);
    EXPECT_FALSE(QFile::exists(rutaBD())); // nothing is created in its place
}

TEST_F(Arranque, DamagedDatabaseShowsTheBoxAndEndsWithoutAWindow) {
    // 4096 bytes of 'x' are not a database header, so opening fails; only the fixed parts of the
    // text are checked, because the error number may vary.
    QFile f(rutaBD());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(Main());
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.startsWith(QStringLiteral("Error Nº ")));
    EXPECT_TRUE(cajas()[0].texto.contains(QStringLiteral(" en la apertura de la base de datos\n\r")));
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Abrir base de datos"));
    EXPECT_EQ(programaTerminado(), std::optional<int>(1));
    EXPECT_EQ(ventanasVisibles(), 0);
}

TEST_F(Arranque, MissingOrEmptySettingStopsBeforeAnyWindow) {
    const QString ini = settings::rutaIni(carpeta);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    struct Caso {
        const char *que;
        QByteArray contido; // empty = no file
    };
    // Renaming the key removes the guest setting and leaves every other line as it was.
    QByteArray sinInvitado = original;
    sinInvitado.replace("CuentaInvitado=", "Otra=");
    QByteArray invitadoBaleiro;
    // The text is rebuilt line by line, with the guest key kept and its value emptied. Split adds
    // one empty last piece, so "a\nb\n" becomes "a\nb\n\n".
    for (const QByteArray &linea : original.split('\n'))
        invitadoBaleiro +=
            (linea.startsWith("CuentaInvitado=") ? QByteArray("CuentaInvitado=") : linea) + '\n';
    const Caso casos[] = {{"no settings file", {}},
                          {"guest setting missing", sinInvitado},
                          {"guest setting empty", invitadoBaleiro}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // The file is removed in every case and written back only for a non-empty content, so the
        // first case runs with no settings file.
        QFile::remove(ini);
        if (!c.contido.isEmpty()) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contido);
            f.close();
        }
        // The record is cleared so that each case counts its own box from zero.
        ui::MessageBox::clearRecord();
        EXPECT_FALSE(Main());
        ASSERT_EQ(cajas().size(), 1u);
        // The box names the settings file's full path.
        EXPECT_TRUE(cajas()[0].texto.contains(ini)) << cajas()[0].texto.toStdString();
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
        EXPECT_EQ(cajas()[0].titulo, QStringLiteral("LUMVEN"));
        EXPECT_FALSE(gral.gBD.isOpen());
        EXPECT_EQ(ventanasVisibles(), 0);
    }
}

TEST_F(Arranque, PathWithBlanksAroundIsOpenedTrimmed) {
    // The path has two blanks before it and one after; it opens with no box only if it is trimmed
    // first.
    EXPECT_TRUE(Abrir_Base_Datos(QStringLiteral("  ") + rutaBD() + QStringLiteral(" ")));
    EXPECT_TRUE(gral.gBD.isOpen());
    EXPECT_TRUE(cajas().empty());
    Cerrar_Base_Datos();
    EXPECT_FALSE(gral.gBD.isOpen());
}

TEST_F(Arranque, TextsOfDatabaseFailures) {
    // Opening errors read "Error Nº <number> en la apertura de la base de datos\n\r" followed by
    // the engine's description.
    EXPECT_EQ(textoErrorApertura(db::DbError(3044, QStringLiteral("Non se pode abrir"))),
              QStringLiteral("Error Nº 3044 en la apertura de la base de datos\n\rNon se pode abrir"));
    // The description's full stop goes where the sentence goes on; nothing else of it changes.
    struct Caso {
        const char *descricion, *frase, *texto;
    };
    // The text is "Error número: <number>, " followed by the description and the phrase. A final
    // full stop goes only when a phrase follows, "..." stays whole, and with an empty phrase
    // "Rematou." keeps its stop.
    const Caso casos[] = {
        {"no such table: X", " borrando datos dos cuestionario.",
         "Error número: 3078, no such table: X borrando datos dos cuestionario."},
        {"No se puede abrir el archivo '/a/b.txt': no tiene permiso para leerlo.",
         " lendo datos dos alumnos.",
         "Error número: 3078, No se puede abrir el archivo '/a/b.txt': no tiene permiso para leerlo lendo "
         "datos dos alumnos."},
        {"Espere...", " lendo datos dos alumnos.", "Error número: 3078, Espere... lendo datos dos alumnos."},
        {"Rematou.", "", "Error número: 3078, Rematou."},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            textoErrorBD(db::DbError(3078, QString::fromUtf8(c.descricion)), QString::fromUtf8(c.frase)),
            QString::fromUtf8(c.texto));
}

// A journal or log the engine would reach through a link, or that is not a file, is refused
// before the open; an ordinary journal left by a crash is rolled back as ever.
TEST_F(Arranque, AJournalThatIsALinkOrNotAFileEndsTheStartWithOneBoxAndChangesNothing) {
    // Each case builds, in a fresh folder, a journal or log beside the database that is a link or
    // not a regular file.
    for (const DiarioAlleo &d : diariosAlleos()) {
        SCOPED_TRACE(d.que);
        novaCarpeta();
        ASSERT_NO_FATAL_FAILURE(d.facer(rutaBD(), fora()));
        // The snapshot covers the folder, the database, the journal and whatever the link reaches
        // outside, so a write to any of them fails the last check.
        const QStringList rutas = {carpeta, rutaBD(), rutaBD() + d.sufixo, d.alcanzado(fora())};
        const QString antes = estadoFicheiros(carpeta, rutas);
        EXPECT_FALSE(Main());
        QStringList vistas;
        for (const ui::CajaMostrada &c : cajas()) {
            vistas << c.titulo + ": " + c.texto;
            EXPECT_EQ(c.icono, ui::Icono::Stop);
        }
        // Only one box is shown, error 3027, naming the folder and the file with the case's
        // suffix.
        EXPECT_EQ(vistas,
                  QStringList{"Abrir base de datos: Error Nº 3027 en la apertura de la base de datos\n\r"
                              "No se puede actualizar: en la carpeta '" +
                              carpeta + "' no se pueden crear los archivos de la base de datos ('LUMVEN.MDB" +
                              d.sufixo + "' es un enlace o no es un archivo ordinario)."})
            << qPrintable(vistas.join('|'));
        EXPECT_EQ(programaTerminado(), std::optional<int>(1));
        EXPECT_FALSE(gral.gBD.isOpen());
        EXPECT_EQ(ventanasVisibles(), 0);
        EXPECT_EQ(estadoFicheiros(carpeta, rutas), antes);
    }

    SCOPED_TRACE("an ordinary journal left by a crash");
    // A hot journal left in a fresh folder: Main() rolls it back, so the table keeps kFilasDiario
    // rows, none set to 'despois', and the journal is gone.
    novaCarpeta();
    ASSERT_NO_FATAL_FAILURE(deixarDiarioQuente(rutaBD(), fora()));
    ASSERT_TRUE(Main());
    EXPECT_TRUE(cajas().empty());
    db::Selection s(gral.gBD, "SELECT COUNT(*) AS N, SUM(APEL1 = 'despois') AS D FROM ALUMNOS");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integer("N"), kFilasDiario);
    EXPECT_EQ(s.integer("D"), 0);
    EXPECT_FALSE(QFileInfo::exists(rutaBD() + "-journal"));
}
