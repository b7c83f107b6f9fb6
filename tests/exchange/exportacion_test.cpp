// The complete and the anonymous export: a copy of every table, written beside the target and
// renamed into place, the open database never closed.
#include "support/Intercambio.h"

#include "app/shell/Arranque.h"
#include "app/shell/ComprobacionBD.h"
#include "exchange/Exportacion.h"
#include "exchange/SubstitucionSegura.h"

#include <QDirIterator>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumven;
using namespace lumven::test;

namespace {

// The thirteen tables compared between the main file and every copy. SetUp snapshots each of them
// into orixinal, and only these tables are checked.
const QStringList kTablas = {"PASSWORD",
                             "ALUMNOS",
                             "ALUMNOS_FECHAS",
                             "CENTROS",
                             "PUNTOS_APTITUDES",
                             "PUNTOS_NOTAS_MEDIAS_ESO",
                             "PUNTOS_NOTAS_MEDIAS_BACHI",
                             "PUNTOS_PROFESIONES",
                             "PUNTOS_RESUMEN",
                             "RESUL_AREAS",
                             "RESUL_FAMILIAS",
                             "RESUL_GRUPOS",
                             "RESUL_ELEMENTOS"};

// Title of every box the complete export shows; the anonymous one has its own title below.
const QString kCompleta = QStringLiteral("Exporta-los datos dos cuestionarios LUMVEN");
const QString kAnonima = QStringLiteral("Exporta-los datos dos cuestionarios LUMVEN de forma anónima");

class Exportacion : public Intercambio {
  protected:
    void SetUp() override {
        Intercambio::SetUp();
        // A1 gets two questionnaires on different dates and B2 one, so ALUMNOS holds two students
        // and ALUMNOS_FECHAS three rows, as the anonymous test counts.
        sembrar(gral.gBD, QStringLiteral("A1"), QStringLiteral("2024-03-01"), QStringLiteral("Uxía"));
        sembrar(gral.gBD, QStringLiteral("A1"), QStringLiteral("2024-05-02"), QStringLiteral("Uxía"));
        sembrar(gral.gBD, QStringLiteral("B2"), QStringLiteral("2023-11-30"), QStringLiteral("Brais"));
        // The snapshot is taken after seeding, so principalIntacta compares against the seeded
        // rows.
        for (const QString &t : kTablas)
            orixinal[t] = filasTabla(gral.gBD, t);
    }
    // Every table of the main database as it was before the test.
    void principalIntacta() {
        ASSERT_TRUE(gral.gBD.isOpen());
        // The same path must still be open, so the export neither closes nor swaps the main
        // database.
        EXPECT_EQ(gral.gBD.path(), fresh->dbPath());
        for (const QString &t : kTablas)
            EXPECT_EQ(filasTabla(gral.gBD, t), orixinal[t]) << t.toStdString();
    }
    // The files of the scratch folder, hidden ones included.
    QStringList ficheirosPasta() const {
        // Hidden files are listed too, so a leftover dot-named temporary beside the target makes
        // the list differ from the single expected name.
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray ler(const QString &ruta) {
        QFile f(ruta);
        // A missing or unreadable file gives an empty array, which the byte scan guards against
        // with its ASSERT_FALSE.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::map<QString, QStringList> orixinal;
};

// Runs an export of the open database in a child process that is killed (SIGKILL) when the
// export tells step `en`; true when it died so.
bool exportacionMatada(const QString &destino, bool anonima, int en) {
    // Buffered stdio is flushed before forking, so output still pending in the parent is not
    // written a second time by the child.
    std::fflush(nullptr);
    const pid_t fillo = ::fork();
    if (fillo < 0)
        return false;
    // Only the child runs the export. Any exception is swallowed and _exit ends it without
    // returning into the test runner or running its exit handlers.
    if (fillo == 0) {
        struct Matar : exchange::Avance {
            int en = 0;
            void paso(int feito, int) override {
                // The kill comes from inside the progress call, so the export stops exactly at
                // step en and none of its own cleanup runs.
                if (feito == en)
                    ::kill(::getpid(), SIGKILL);
            }
        } matar;
        matar.en = en;
        try {
            exchange::exportarBaseDatos(gral.gBD, destino, anonima, &matar);
        } catch (...) {
        }
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(fillo, &estado, 0);
    // True only when SIGKILL ended the child. If the export finishes or throws before reaching
    // step en, the child exits with 0 and this returns false, as does a failed fork.
    return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

} // namespace

TEST_F(Exportacion, CompleteCopyOpensAndHoldsEveryTable) {
    // Mode 4 opens the complete export, as the title kCompleta in the box confirms; mode 3 is the
    // anonymous one.
    frmExportar &v = ventana(4);
    aceptar(v, QStringLiteral("copia"));
    ASSERT_EQ(cajas().size(), 1u);
    // The name is typed without extension; the box reports it with ".mdb" added, in the scratch
    // folder.
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("A nova base de datos %1 foi xerada correctamente.")
                                    .arg(en(QStringLiteral("copia.mdb"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(cajas()[0].titulo, kCompleta);
    // After success the window is no longer open. The failure tests expect it to stay open.
    EXPECT_FALSE(aberta());
    // Only the target is in the folder: no temporary file was left beside it.
    EXPECT_EQ(ficheirosPasta(), QStringList{"copia.mdb"});

    db::Database copia;
    copia.open(en(QStringLiteral("copia.mdb")));
    for (const QString &t : kTablas) {
        EXPECT_EQ(filasTabla(copia, t), orixinal[t]) << t.toStdString();
        // Primary keys are compared as well, so the copy keeps the table definitions and not only
        // the rows.
        EXPECT_EQ(copia.tableInfo(t).keys, gral.gBD.tableInfo(t).keys) << t.toStdString();
    }
    principalIntacta();
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Exportacion, AnonymousCopyIsBlankedAndTheMainFileUntouched) {
    frmExportar &v = ventana(3);
    aceptar(v, QStringLiteral("anonima"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("A nova base de datos %1 foi xerada correctamente.\n"
                             "Foron copiados tódolos datos da base de datos orixinal agás os DNI e "
                             "os nomes dos alumnos.")
                  .arg(en(QStringLiteral("anonima.mdb"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(cajas()[0].titulo, kAnonima);
    EXPECT_EQ(ficheirosPasta(), QStringList{"anonima.mdb"});
    principalIntacta();

    const QString ruta = en(QStringLiteral("anonima.mdb"));
    db::Database copia;
    copia.open(ruta);
    // DNI, both surnames and the name become a single space. Code, birth date, school, course and
    // group are kept.
    EXPECT_EQ(filasTabla(copia, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")),
              (QStringList{" |A1| | | |2002-03-05|15000001|4º ESO|B||",
                           " |B2| | | |2002-03-05|15000001|4º ESO|B||"}));
    // The accounts table is emptied in the copy.
    EXPECT_EQ(filas(copia, QStringLiteral("PASSWORD")), 0);
    db::Selection claves(copia,
                         QStringLiteral("SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS WHERE PASSWORD <> ''"));
    ASSERT_TRUE(claves.next());
    EXPECT_EQ(claves.integer(QStringLiteral("N")), 0);
    // Every questionnaire row stays (three); only its password is blanked, as the count above
    // shows.
    EXPECT_EQ(filas(copia, QStringLiteral("ALUMNOS_FECHAS")), 3);
    // Every other table must equal the original, observations included, so only the three
    // identifying tables differ.
    for (const QString &t : kTablas)
        if (t != QLatin1String("PASSWORD") && t != QLatin1String("ALUMNOS") &&
            t != QLatin1String("ALUMNOS_FECHAS"))
            EXPECT_EQ(filasTabla(copia, t), orixinal[t]) << t.toStdString(); // observations included
    // Closed before its bytes are read, so the scan sees the file with no connection holding it.
    copia.close();

    // Nothing that identifies a student or opens an account is left in the file's bytes.
    const QByteArray bytes = ler(ruta);
    ASSERT_FALSE(bytes.isEmpty());
    // The raw bytes are scanned, not the rows. A removed value still present anywhere in the file
    // would be found, even where no query reaches it.
    for (const QString &segredo : {"DNIA1", "DNIB2", "ApelA1", "ApelB2", "Segapel", "Uxía", "Brais",
                                   "hash-A1", "hash-B2", "$argon2id"})
        EXPECT_FALSE(bytes.contains(segredo.toUtf8())) << segredo.toStdString();
}

TEST_F(Exportacion, TheBlankingIsDoneInAPrivateCopyBesideTheDatabaseThatGoesOnEveryPath) {
    // Nothing goes to the temporary folder, which others may read.
    QTemporaryDir tmp;
    // TMPDIR is saved and pointed at an empty folder. Anything the export put in the system's
    // temporary location would then show up there, and TMPDIR is put back at the end.
    const bool habia = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray vello = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    const QString datos = fresh->dataDir();
    const QStringList antesDatos = QDir(datos).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    struct Mira : exchange::Avance {
        QString datos;
        QStringList vistas; // the copies beside the database while it is blanked, with their modes
        // Looks only at step 1, when the private copy exists beside the database, and records each
        // such file's permission bits.
        void paso(int feito, int) override {
            if (feito != 1)
                return;
            for (const QFileInfo &f :
                 QDir(datos).entryInfoList({QStringLiteral(".lumven-*")}, QDir::Files | QDir::Hidden))
                vistas << QString::number(int(f.permissions() & 0x7777), 16);
        }
    } mira;
    mira.datos = datos;
    exchange::exportarBaseDatos(gral.gBD, en(QStringLiteral("anonima.mdb")), true, &mira);
    // Exactly one private copy existed at step 1, in the data folder.
    EXPECT_EQ(mira.vistas, QStringList{"6600"}); // read and write for its owner only
    // The private copy is gone afterwards: the data folder holds what it held before.
    EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden, QDir::Name), antesDatos);

    // A failure after the blanking: the target's name is taken by a folder, so the rename fails.
    mira.vistas.clear();
    // A folder takes the target's name, so the final rename fails after the blanking has already
    // been done.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("carpeta.mdb")));
    EXPECT_THROW(exchange::exportarBaseDatos(gral.gBD, en(QStringLiteral("carpeta.mdb")), true, &mira),
                 db::DbError);
    // The blanking step was reached before the throw, so this checks the cleanup on the failure
    // path.
    EXPECT_EQ(mira.vistas.size(), 1);
    EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden, QDir::Name), antesDatos);
    // Only the file from the first run remains: no temporary was left beside the target.
    EXPECT_EQ(ficheirosPasta(), QStringList{"anonima.mdb"}); // no temporary file beside the target
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The environment is put back as it was: restored if TMPDIR had a value, unset if it had none.
    if (habia)
        qputenv("TMPDIR", vello);
    else
        qunsetenv("TMPDIR");
    principalIntacta();
}

TEST_F(Exportacion, WhatAKilledExportLeftIsRemovedByTheNextOneAndNothingElse) {
    const QString datos = fresh->dataDir();
    // Files people named, in both folders: each stays, whatever it holds.
    const QStringList daPersoa = {".lumven-abc123.tmp", ".lumven-Ab12Cd.tmp-journal", ".lumven-Ab12Cd.txt",
                                  ".lumven-AbCdEfGh01234567.tmp", "lumven-Ab12Cd.tmp"};
    for (const QString &carpeta : {pasta.path(), datos})
        for (const QString &n : daPersoa) {
            QFile f(carpeta + QLatin1Char('/') + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("as notas de alguén\n");
        }
    struct Caso {
        const char *que;
        bool anonima;
        int en; // the step the export has told when it is killed
    };
    // Step 0 kills the complete export before its copy. Steps 1 and 2 kill the anonymous export
    // once its private copy exists and once it has been blanked.
    const Caso casos[] = {
        {"a complete export killed before its copy", false, 0},
        {"an anonymous export killed with the names copied beside the database", true, 1},
        {"an anonymous export killed with its private copy blanked", true, 2},
    };
    const auto restos = [](const QString &carpeta) {
        QStringList r = QDir(carpeta).entryList({QStringLiteral(".lumven-*")}, QDir::Files | QDir::Hidden);
        r.sort();
        return r;
    };
    // The expected survivors among ".lumven-*" files. "lumven-Ab12Cd.tmp" lacks the dot, never
    // matches restos' pattern, and so is dropped here.
    QStringList quedan = daPersoa.filter(QStringLiteral(".lumven-"));
    quedan.sort();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // Each kill leaves one more file beside the target. Only the anonymous exports also leave
        // one in the data folder.
        ASSERT_TRUE(exportacionMatada(en(QStringLiteral("copia.mdb")), c.anonima, c.en));
        EXPECT_EQ(restos(pasta.path()).size(), quedan.size() + 1); // what the kill left beside the target
        EXPECT_EQ(restos(datos).size(), quedan.size() + (c.anonima ? 1 : 0));

        // An export under way in the same folder keeps its file.
        const files::FicheroTemporal enCurso(pasta.path());
        // The next complete export clears what the kill left in both folders, and nothing more.
        exchange::exportarBaseDatos(gral.gBD, en(QStringLiteral("copia.mdb")), false);
        QStringList naPasta = quedan + QStringList{QFileInfo(enCurso.ruta()).fileName()};
        naPasta.sort();
        EXPECT_EQ(restos(pasta.path()), naPasta);
        // The data folder is back to the person-named files alone.
        EXPECT_EQ(restos(datos), quedan);
    }
    // After all three rounds, every person-named file still holds its original text.
    for (const QString &carpeta : {pasta.path(), datos})
        for (const QString &n : daPersoa)
            EXPECT_EQ(ler(carpeta + QLatin1Char('/') + n), QByteArray("as notas de alguén\n"))
                << n.toStdString();
}

TEST_F(Exportacion, AnonymousExportOfADatabaseWithoutStudents) {
    // Every student and answer is deleted, so the anonymous export has nothing to blank and must
    // still succeed.
    for (const QString &t : {"PUNTOS_APTITUDES", "PUNTOS_NOTAS_MEDIAS_ESO", "PUNTOS_NOTAS_MEDIAS_BACHI",
                             "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN", "ALUMNOS_FECHAS", "ALUMNOS"})
        gral.gBD.exec(QStringLiteral("DELETE FROM ") + t);
    exchange::exportarBaseDatos(gral.gBD, en(QStringLiteral("vacia.mdb")), true);
    db::Database copia;
    copia.open(en(QStringLiteral("vacia.mdb")));
    EXPECT_EQ(filas(copia, QStringLiteral("ALUMNOS")), 0);
    EXPECT_EQ(filasTabla(copia, QStringLiteral("CENTROS")), orixinal["CENTROS"]);
    EXPECT_EQ(filasTabla(copia, QStringLiteral("RESUL_ELEMENTOS")), orixinal["RESUL_ELEMENTOS"]);
}

// After a clean close a byte editor puts one leaf page of the students over another: a well-formed
// page in the wrong place, which every read takes without an error and a start after a clean
// close does not look at.
TEST_F(Exportacion, ADamagedCopyIsNeverDoneAndTheCloseLeavesTheFileToBeCheckedWhole) {
    // 300 more students in one transaction give ALUMNOS enough leaf pages for follaSobreOutra to
    // copy one page over another.
    db::enTransaccion(gral.gBD, [] {
        for (int i = 0; i < 300; ++i)
            sembrar(gral.gBD, QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("2024-03-01"), QStringLiteral("Alumno"));
    });
    const QString ruta = fresh->dbPath();
    // Closed cleanly before the byte edit, so the damage lands in a file marked as cleanly closed,
    // which a normal start does not check in full.
    Cerrar_Base_Datos();
    ASSERT_NO_FATAL_FAILURE(follaSobreOutra(ruta, QStringLiteral("ALUMNOS"), 1, 3));
    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_NO_THROW(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"))); // read without an error
    // Plain reads take the misplaced page without error, so the connection has not yet seen any
    // damage.
    EXPECT_FALSE(gral.gBD.danoVisto());

    // An existing target, so a failed export can be shown to leave its old content.
    escribir(QStringLiteral("vella.mdb"), "contido vello");
    const QStringList antesDatos = QDir(fresh->dataDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (bool anonima : {false, true}) {
        SCOPED_TRACE(anonima);
        ui::MessageBox::clearRecord();
        frmExportar &v = ventana(anonima ? 3 : 4);
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the overwrite question
        aceptar(v, QStringLiteral("vella"));
        // The overwrite question, then the error box.
        ASSERT_EQ(cajas().size(), 2u);
        EXPECT_TRUE(cajas()[0].pregunta);
        EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
        EXPECT_EQ(cajas()[1].titulo, anonima ? kAnonima : kCompleta);
        const QString texto = cajas()[1].texto;
        // Error 3049 names the target and the damaged main file, with the engine's own words
        // between the two.
        const QString inicio = QStringLiteral("Error número: 3049, No se puede escribir el archivo '%1': la "
                                              "base de datos '%2' está dañada: ")
                                   .arg(en(QStringLiteral("vella.mdb")), ruta);
        EXPECT_TRUE(texto.startsWith(inicio)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral(" out of order")))
            << texto.toStdString(); // the engine's words
        EXPECT_TRUE(texto.endsWith(QStringLiteral(" lendo datos dos alumnos."))) << texto.toStdString();
        EXPECT_TRUE(aberta());
        // The old target is intact, no temporary is beside it, and the data folder is unchanged.
        EXPECT_EQ(ler(en(QStringLiteral("vella.mdb"))), QByteArray("contido vello"));
        EXPECT_EQ(ficheirosPasta(), QStringList{"vella.mdb"});
        EXPECT_EQ(QDir(fresh->dataDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), antesDatos);
        EXPECT_TRUE(sinAvance());
        // The window is unloaded so the next round opens a fresh one.
        ui::Carga<frmExportar>::unload();
    }
    // The refused copy has made the open connection record the damage.
    EXPECT_TRUE(gral.gBD.danoVisto());

    // The close does not stamp the file, and the next start checks it whole and refuses it.
    Cerrar_Base_Datos();
    {
        db::Database bd;
        bd.open(ruta);
        // Since damage was seen, the close did not mark the file as cleanly closed.
        EXPECT_FALSE(cerradaLimpia(bd));
    }
    ui::MessageBox::clearRecord();
    // The next start checks the file whole and refuses it.
    EXPECT_FALSE(Abrir_Base_Datos(ruta));
    olvidarFinPrograma();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Abrir base de datos"));
    EXPECT_TRUE(cajas()[0].texto.startsWith(
        QStringLiteral("Error Nº 3049 en la apertura de la base de datos\n\rEl archivo '%1' está dañado: ")
            .arg(ruta)))
        << cajas()[0].texto.toStdString();
}

TEST_F(Exportacion, OverwriteAskedFirstCancelLeavesAllAsItWas) {
    escribir(QStringLiteral("vella.mdb"), "contido vello");
    frmExportar &v = ventana(4);
    // The file list offers it; a click puts its name without the extension in the name box.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return v.Ficheros->nomes().contains(QStringLiteral("vella.mdb")); }, 5000));
    const QModelIndex i = v.Ficheros->modelo()->index(en(QStringLiteral("vella.mdb")));
    QTest::mouseClick(v.Ficheros->viewport(), Qt::LeftButton, {}, v.Ficheros->visualRect(i).center());
    EXPECT_EQ(v.txtBDCopia->text(), QStringLiteral("vella"));

    // Cancel to the overwrite question must leave the target, the folder and the main file
    // untouched.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(
        cajas()[0].texto,
        QStringLiteral("O ficherio %1.mdb xa existe. ¿Desexa grabalo de todas maneiras?").arg(en("vella")));
    EXPECT_TRUE(cajas()[0].pregunta);
    EXPECT_EQ(cajas()[0].titulo, kCompleta);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(ler(en(QStringLiteral("vella.mdb"))), QByteArray("contido vello"));
    EXPECT_EQ(ficheirosPasta(), QStringList{"vella.mdb"});
    principalIntacta();

    // OK replaces it.
    ui::MessageBox::clearRecord();
    // Same window, second click: OK now replaces the old file with a full copy.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Informacion);
    db::Database copia;
    copia.open(en(QStringLiteral("vella.mdb")));
    EXPECT_EQ(filasTabla(copia, QStringLiteral("ALUMNOS")), orixinal["ALUMNOS"]);
}

TEST_F(Exportacion, TheMainFileIsRefusedAsTarget) {
    for (int modo : {3, 4}) {
        SCOPED_TRACE(modo);
        ui::MessageBox::clearRecord();
        frmExportar &v = ventana(modo);
        v.Directorio->setPath(fresh->dataDir());
        // The main file's name in the data folder is refused whatever the case of its extension.
        aceptar(v, QStringLiteral("LUMVEN")); // LUMVEN.MDB: the extension in any case
        ASSERT_EQ(cajas().size(), 1u);
        // The refusal comes before any overwrite question is asked.
        EXPECT_FALSE(cajas()[0].pregunta);
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
        EXPECT_TRUE(cajas()[0].texto.contains(fresh->dbPath())) << cajas()[0].texto.toStdString();
        EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" lendo datos dos alumnos.")));
        EXPECT_TRUE(aberta());
        principalIntacta();
        ui::Carga<frmExportar>::unload();
    }
}

TEST_F(Exportacion, AMissingFolderGivesABoxAndLeavesNoFile) {
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("usb")));
    frmExportar &v = ventana(3);
    v.Directorio->setPath(en(QStringLiteral("usb")));
    // The chosen folder vanishes after being selected: the export must report it and create
    // nothing.
    ASSERT_TRUE(QDir(en(QStringLiteral("usb"))).removeRecursively()); // the stick is pulled out
    aceptar(v, QStringLiteral("copia"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_TRUE(cajas()[0].texto.contains(en(QStringLiteral("usb")))) << cajas()[0].texto.toStdString();
    EXPECT_TRUE(aberta());
    EXPECT_TRUE(ficheirosPasta().isEmpty());
    principalIntacta();
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Exportacion, AFullDiskLeavesTheOldTargetAndNoTemporaryFile) {
    // Files may grow no further than 8 KiB: the disk is full for any copy of the database.
    escribir(QStringLiteral("vella.mdb"), "contido vello");
    // SIGXFSZ is ignored, so passing the size limit makes the write fail with an error instead of
    // killing the test process.
    const auto vellaSinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit limite = antes;
    // Only the soft limit is lowered to 8192 bytes. It is applied just around aceptar and restored
    // straight after, so the test's own writes are not limited.
    limite.rlim_cur = 8192;
    for (bool anonima : {false, true}) {
        SCOPED_TRACE(anonima);
        ui::MessageBox::clearRecord();
        frmExportar &v = ventana(anonima ? 3 : 4);
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the overwrite question
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        aceptar(v, QStringLiteral("vella"));
        setrlimit(RLIMIT_FSIZE, &antes);
        ASSERT_EQ(cajas().size(), 2u);
        EXPECT_TRUE(cajas()[0].pregunta);
        EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
        EXPECT_TRUE(cajas()[1].texto.startsWith(QStringLiteral("Error número: ")));
        EXPECT_TRUE(cajas()[1].texto.contains(en(QStringLiteral("vella.mdb"))))
            << cajas()[1].texto.toStdString();
        EXPECT_TRUE(aberta());
        // The old target keeps its content: the failed copy never replaced it.
        EXPECT_EQ(ler(en(QStringLiteral("vella.mdb"))), QByteArray("contido vello"));
        EXPECT_EQ(ficheirosPasta(), QStringList{"vella.mdb"});
        principalIntacta();
        EXPECT_FALSE(ui::cursorEnEspera());
        EXPECT_TRUE(sinAvance());
        ui::Carga<frmExportar>::unload();
    }
    // The previous SIGXFSZ handler is restored.
    std::signal(SIGXFSZ, vellaSinal);
}
