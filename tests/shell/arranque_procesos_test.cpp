// The program started as a process on a data folder in every state it may be found in: one box
// (written to standard error with LUMVEN_CAJAS=stderr) and status 1, or the splash and no box.
// Tests may run as root, whom no permission stops: the cases about permissions then run the
// program as the user nobody, on a folder given to nobody.
#include "support/Diarios.h"
#include "support/FreshDatabase.h"

#include "db/Database.h"
#include "exchange/SubstitucionSegura.h"
#include "model/ModuleState.h"
#include "model/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumven;
using namespace lumven::test;

namespace {

constexpr uid_t kNinguen = 65534;
// A start watched until its splash reads its first picture (the checks are all done by then),
// or until it ends.
constexpr int kAberto = -1;
// Only bounds a start gone wrong: a start on a very busy machine is waited for as long as it takes.
constexpr int kLimite = 120000;

struct Arranque {
    bool seguiaAberto = false; // still running when looked at: it got past the checks
    int estado = -1;
    QString erros;
    qint64 ms = 0; // from the start until it ended, or was ended
};

// Tells when a picture of the folder has been opened (inotify), as the splash does once the
// start's checks are over. Nothing is watched for an empty folder name.
class VixiaImaxes {
  public:
    explicit VixiaImaxes(const QString &carpeta) {
        if (carpeta.isEmpty())
            return;
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(carpeta).constData(), IN_OPEN), 0)
            << carpeta.toStdString();
    }
    ~VixiaImaxes() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    VixiaImaxes(const VixiaImaxes &) = delete;
    VixiaImaxes &operator=(const VixiaImaxes &) = delete;
    bool abertas() const {
        alignas(inotify_event) char buf[4096];
        const ssize_t n = fd_ >= 0 ? ::read(fd_, buf, sizeof buf) : -1;
        for (ssize_t i = 0; i < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buf + i);
            if (e->len > 0 && QByteArray(e->name).endsWith(".jpg")) // not the folder itself
                return true;
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
        return false;
    }

  private:
    int fd_ = -1;
};

class ArranqueProceso : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        usar(*fresh);
    }

    // A fresh copy of the installed folder, the database closed (the program opens it).
    void novaCarpeta() {
        fresh.reset();
        fresh = std::make_unique<FreshDatabase>();
        usar(*fresh);
    }

    void usar(const FreshDatabase &f) {
        gral.gBD.close();
        carpeta = f.dataDir();
        bd = f.dbPath();
    }

    // Starts lumven on the data folder; a program still running after `espera` ms is ended, and
    // with kAberto once its splash has opened a picture. A start that fails ends by itself: the
    // default only bounds a test gone wrong. `deNinguen`: the folder has been given to nobody
    // already, as the test wants it.
    Arranque arrancar(bool comoNinguen = false, int espera = kLimite, bool deNinguen = false) {
        if (comoNinguen && !deNinguen && ::geteuid() == 0)
            darANinguen(carpeta);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMVEN_HOME", carpeta);
        env.insert("LUMVEN_CAJAS", "stderr");
        p.setProcessEnvironment(env);
        const VixiaImaxes imaxes(espera == kAberto ? carpeta + "/imagenes" : QString());
        QElapsedTimer reloxo;
        reloxo.start();
        if (comoNinguen && ::geteuid() == 0)
            p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--", LUMVEN_BIN});
        else
            p.start(LUMVEN_BIN, QStringList{});
        Arranque a;
        bool rematou = false;
        if (espera == kAberto) {
            while (!(rematou = p.waitForFinished(20)) && !imaxes.abertas() && reloxo.elapsed() < kLimite) {
            }
        } else {
            rematou = p.waitForFinished(espera);
        }
        if (!rematou) {
            a.seguiaAberto = true;
            p.kill();
            p.waitForFinished(5000);
        } else if (p.exitStatus() == QProcess::NormalExit) {
            a.estado = p.exitCode();
        }
        a.ms = reloxo.elapsed();
        a.erros = QString::fromLocal8Bit(p.readAllStandardError());
        return a;
    }

    static void darANinguen(const QString &ruta) {
        for (const QString &r : {ruta, ruta + "/LUMVEN.MDB", ruta + "/lumven.ini", ruta + "/imagenes"})
            ASSERT_EQ(::chown(QFile::encodeName(r).constData(), kNinguen, kNinguen), 0) << r.toStdString();
        // nobody must reach the folder through the temporary folder above it.
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(ruta).absolutePath()).constData(), 0711), 0);
    }

    static void modo(const QString &ruta, mode_t m) {
        ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), m), 0) << ruta.toStdString();
    }

    static mode_t modoDe(const QString &ruta) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0) << ruta.toStdString();
        return st.st_mode & 07777;
    }

    // The box line of the warning about a file that others may reach.
    static QString caixaAvisoFicheiro(const QString &ruta, int permisos) {
        return QString("LUMVEN: Aviso: outros usuarios poden acceder ao ficheiro \"%1\" (permisos %2); "
                       "déixeo só para o seu propietario con \"chmod 600\".")
            .arg(ruta)
            .arg(permisos);
    }

    // The box line of the "Abrir base de datos" box for an error number.
    static QString caixaApertura(int numero) {
        return QString("Abrir base de datos: Error Nº %1 en la apertura de la base de datos").arg(numero);
    }

    QString carpeta, bd;
};

void sql(const QString &bd, const QString &script) {
    db::Database b;
    b.open(bd);
    b.execScript(script);
}

// Overwrites the middle of the file's last page, where the rows just added are.
void estragarUltimaPaxina(const QString &ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 tamano = f.size();
    ASSERT_TRUE(f.seek(tamano - 4096 + 8));
    f.write(QByteArray(2000, '\xA5'));
}

} // namespace

TEST_F(ArranqueProceso, ASoundFolderStartsWithoutABox) {
    const Arranque a = arrancar(false, kAberto);
    EXPECT_TRUE(a.seguiaAberto) << a.estado << " " << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains(": Error Nº")) << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
}

TEST_F(ArranqueProceso, DamagedOrForeignFilesEndWithOneBoxAndStatusOne) {
    struct Caso {
        const char *que;
        std::function<void(const QString &bd)> preparar;
        int numero;
        const char *texto;
    };
    const Caso casos[] = {
        {"no database file", [](const QString &bd) { QFile::remove(bd); }, 3024,
         "No se encuentra el archivo"},
        {"a corrupted data page",
         [](const QString &bd) {
             QString filas;
             for (int i = 0; i < 400; ++i)
                 filas += QString("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES ('C%1', '%2');")
                              .arg(i)
                              .arg(QString(150, 'x'));
             sql(bd, filas);
             estragarUltimaPaxina(bd);
         },
         3049, "está dañado"},
        {"another program's file with a PASSWORD table",
         [](const QString &bd) {
             QFile::remove(bd);
             db::Database b;
             b.createNew(bd);
             b.execScript("CREATE TABLE PASSWORD (USUARIO TEXT, PASSWORD TEXT);");
         },
         3343, "falta la tabla ALUMNOS"},
        {"a table without a column the program uses",
         [](const QString &bd) { sql(bd, "ALTER TABLE PUNTOS_RESUMEN DROP COLUMN OBSERV;"); }, 3343,
         "falta la columna OBSERV de la tabla PUNTOS_RESUMEN"},
        {"a table without its key index",
         [](const QString &bd) { sql(bd, "DROP INDEX PrimaryKey_ALUMNOS_FECHAS;"); }, 3343,
         "la tabla ALUMNOS_FECHAS no tiene su índice PrimaryKey (CODIGO, FECHA)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        novaCarpeta();
        c.preparar(bd);
        const Arranque a = arrancar();
        EXPECT_FALSE(a.seguiaAberto);
        EXPECT_EQ(a.estado, 1);
        EXPECT_EQ(a.erros.count(caixaApertura(c.numero)), 1) << qPrintable(a.erros);
        EXPECT_TRUE(a.erros.contains(QString::fromUtf8(c.texto))) << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count("Abrir base de datos:"), 1) << qPrintable(a.erros);
    }
}

TEST_F(ArranqueProceso, ADatabaseThatCannotBeWrittenEndsAtStart) {
    struct Caso {
        const char *que;
        mode_t modoCarpeta, modoFicheiro;
        const char *texto;
    };
    // Open to others or not, what the owner may not write stays so, and nothing is changed.
    const Caso casos[] = {
        {"a read-only file", 0700, 0400, "es de sólo lectura"},
        {"a read-only file others may read", 0755, 0444, "es de sólo lectura"},
        {"a folder where no journal can be made", 0500, 0600, "no se pueden crear los archivos"},
        {"such a folder others may enter", 0555, 0644, "no se pueden crear los archivos"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        novaCarpeta();
        modo(bd, c.modoFicheiro);
        modo(carpeta, c.modoCarpeta);
        const Arranque a = arrancar(true);
        const mode_t modoCarpeta = modoDe(carpeta), modoFicheiro = modoDe(bd);
        modo(carpeta, 0700);
        EXPECT_EQ(a.estado, 1) << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count(caixaApertura(3027)), 1) << qPrintable(a.erros);
        EXPECT_TRUE(a.erros.contains(QString::fromUtf8(c.texto))) << qPrintable(a.erros);
        EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
        EXPECT_EQ(modoCarpeta, c.modoCarpeta);
        EXPECT_EQ(modoFicheiro, c.modoFicheiro);
    }
}

TEST_F(ArranqueProceso, OnlyTheRightsOfOthersAreTakenAtStart) {
    struct Caso {
        mode_t carpeta, bd, ini;             // as found
        mode_t carpetaTras, bdTras, iniTras; // after the start
    };
    const Caso casos[] = {
        {0755, 0644, 0640, 0700, 0600, 0600},
        {0777, 0666, 0444, 0700, 0600, 0400}, // a settings file its owner made read-only stays so
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::number(c.bd, 8).toStdString());
        novaCarpeta();
        const QString ini = settings::rutaIni(carpeta);
        modo(carpeta, c.carpeta);
        modo(bd, c.bd);
        modo(ini, c.ini);
        const Arranque a = arrancar(true, kAberto);
        EXPECT_TRUE(a.seguiaAberto) << a.estado << " " << qPrintable(a.erros);
        EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
        EXPECT_EQ(modoDe(carpeta), c.carpetaTras);
        EXPECT_EQ(modoDe(bd), c.bdTras);
        EXPECT_EQ(modoDe(ini), c.iniTras);
    }
}

TEST_F(ArranqueProceso, AFileReachedThroughALinkIsWarnedAboutNotChanged) {
    struct Caso {
        const char *nome;
        bool simbolica; // else a second hard link
    };
    const Caso casos[] = {
        {"LUMVEN.MDB", true},
        {"LUMVEN.MDB", false},
        {"lumven.ini", true},
        {"LUMVEN.MDB-shm", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nome) + (c.simbolica ? " symbolic" : " hard"));
        novaCarpeta();
        const QString ruta = carpeta + "/" + c.nome;
        const QString fora = QFileInfo(carpeta).absolutePath() + "/fora";
        const QString outro = fora + "/" + c.nome;
        ASSERT_TRUE(QDir().mkpath(fora));
        if (QFileInfo::exists(ruta))
            ASSERT_TRUE(QFile::rename(ruta, outro));
        else
            ASSERT_TRUE(QFile(outro).open(QIODevice::WriteOnly));
        modo(outro, 0644);
        if (c.simbolica)
            ASSERT_TRUE(QFile::link(outro, ruta));
        else
            ASSERT_EQ(::link(QFile::encodeName(outro).constData(), QFile::encodeName(ruta).constData()), 0);
        modo(carpeta, 0755);
        const Arranque a = arrancar(false, kAberto);
        EXPECT_TRUE(a.seguiaAberto) << a.estado << " " << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count("Aviso"), 1) << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count(caixaAvisoFicheiro(ruta, 644)), 1) << qPrintable(a.erros);
        EXPECT_EQ(modoDe(outro), mode_t(0644));
        EXPECT_EQ(modoDe(carpeta), mode_t(0700)); // the rest is still closed
    }
}

TEST_F(ArranqueProceso, AJournalThatIsALinkOrNotAFileEndsTheStartWithOneBoxAndChangesNothing) {
    for (const DiarioAlleo &d : diariosAlleos()) {
        SCOPED_TRACE(d.que);
        novaCarpeta();
        const QString fora = QFileInfo(carpeta).absolutePath() + "/fora";
        ASSERT_NO_FATAL_FAILURE(d.facer(bd, fora));
        const QStringList rutas = {carpeta, bd, bd + d.sufixo, d.alcanzado(fora)};
        const QString antes = estadoFicheiros(carpeta, rutas);
        const Arranque a = arrancar();
        EXPECT_FALSE(a.seguiaAberto);
        EXPECT_EQ(a.estado, 1) << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count(caixaApertura(3027) + " No se puede actualizar: en la carpeta '" + carpeta +
                                "' no se pueden crear los archivos de la base de datos ('LUMVEN.MDB" +
                                d.sufixo + "' es un enlace o no es un archivo ordinario).\n"),
                  1)
            << qPrintable(a.erros);
        EXPECT_EQ(a.erros.count("Abrir base de datos:"), 1) << qPrintable(a.erros);
        EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
        EXPECT_EQ(estadoFicheiros(carpeta, rutas), antes);
    }

    SCOPED_TRACE("an ordinary journal left by a crash");
    novaCarpeta();
    ASSERT_NO_FATAL_FAILURE(deixarDiarioQuente(bd, QFileInfo(carpeta).absolutePath() + "/fora"));
    const Arranque a = arrancar(false, kAberto);
    EXPECT_TRUE(a.seguiaAberto) << a.estado << " " << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains("Abrir base de datos:")) << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
    EXPECT_FALSE(QFileInfo::exists(bd + "-journal")); // rolled back by the open
}

TEST_F(ArranqueProceso, AFolderThatCannotBeEnteredIsSaidToBeUnreadable) {
    modo(carpeta, 0600);
    const Arranque a = arrancar(true);
    modo(carpeta, 0700);
    EXPECT_EQ(a.estado, 1) << qPrintable(a.erros);
    // Written once: the box, nothing besides it.
    EXPECT_EQ(a.erros.count(QString("Non se pode ler o cartafol de datos \"%1\".").arg(carpeta)), 1)
        << qPrintable(a.erros);
    EXPECT_TRUE(a.erros.contains(QString("LUMVEN: Non se pode ler o cartafol de datos \"%1\".").arg(carpeta)))
        << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains("Non se atopa")) << qPrintable(a.erros);
}

// The start waits for the file before it gives up: its whole run takes the wait at least, however
// fast the machine. How long the wait is (one second, not five) is the connection's own setting,
// checked where the start opens it (tests/shell/arranque_test.cpp, tests/db), not by a clock that
// a busy machine can slow.
TEST_F(ArranqueProceso, ADatabaseInUseByAnotherProgramIsWaitedForThenGivenUp) {
    db::Database outro;
    outro.open(bd);
    outro.exec("BEGIN EXCLUSIVE");
    outro.exec("INSERT INTO ALUMNOS (CODIGO) VALUES ('OUTRO')");
    const Arranque a = arrancar();
    outro.exec("ROLLBACK");
    EXPECT_FALSE(a.seguiaAberto);
    EXPECT_EQ(a.estado, 1) << qPrintable(a.erros);
    EXPECT_EQ(a.erros.count(caixaApertura(3045)), 1) << qPrintable(a.erros);
    EXPECT_EQ(a.erros.count("Abrir base de datos:"), 1) << qPrintable(a.erros);
    EXPECT_TRUE(a.erros.contains("el archivo ya está en uso por otro programa")) << qPrintable(a.erros);
    EXPECT_GE(a.ms, 1000) << "given up without waiting for the file";
}

TEST_F(ArranqueProceso, AFolderOpenToOthersIsClosedAtStartAndWhatAKillLeftIsRemoved) {
    const QString ini = settings::rutaIni(carpeta);
    modo(carpeta, 0755);
    modo(bd, 0644);
    modo(ini, 0664);
    // A journal left open to others, and files a person named as the program names its own.
    for (const QString &f :
         {bd + "-journal", carpeta + "/.lumven-Ab12Cd.tmp", carpeta + "/.lumven-Ab12Cd.txt"}) {
        QFile fi(f);
        ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
        if (!f.endsWith("-journal"))
            fi.write("as notas de alguén\n");
        modo(f, 0644);
    }
    // A temporary file left by a process killed while it held it, and one held by a process now.
    const pid_t fillo = ::fork();
    if (fillo == 0) {
        const files::FicheroTemporal t(carpeta);
        ::_exit(0); // no destructor runs, as after a kill
    }
    ASSERT_GT(fillo, 0);
    ASSERT_EQ(::waitpid(fillo, nullptr, 0), fillo);
    const QStringList restos = QDir(carpeta).entryList({".lumven-*"}, QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(restos.size(), 3);
    const files::FicheroTemporal enUso(carpeta);
    // The private copies that earlier versions blanked in the temporary folder: removed only when
    // they are copies of a database of this program.
    QTemporaryDir tmp;
    for (const char *f :
         {"LUMVEN-Ab12Cd/copia.mdb", "LUMVEN-Ab12Cd/copia.mdb-journal", "LUMVEN-Xy34Zw/copia.mdb",
          "LUMVEN-Xy34Zw/outro.txt", "LUMVEN-Ab12Cde/copia.mdb", "LUMVEN-Pq56Rs/copia.mdb"}) {
        const QString r = tmp.filePath(QLatin1String(f));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(r).absolutePath()));
        if (QByteArray(f).endsWith("copia.mdb") && !QByteArray(f).startsWith("LUMVEN-Pq56Rs")) {
            ASSERT_TRUE(QFile::copy(bd, r));
            continue;
        }
        QFile fi(r);
        ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
        if (QByteArray(f).startsWith("LUMVEN-Pq56Rs"))
            fi.write("unha copia doutra cousa\n");
    }
    const QByteArray tmpVello = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const Arranque a = arrancar(false, kAberto);
    qputenv("TMPDIR", tmpVello);
    EXPECT_TRUE(a.seguiaAberto) << qPrintable(a.erros);
    EXPECT_FALSE(a.erros.contains("Aviso")) << qPrintable(a.erros);
    EXPECT_EQ(QDir(tmp.path()).entryList({"LUMVEN-*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"LUMVEN-Ab12Cde", "LUMVEN-Pq56Rs", "LUMVEN-Xy34Zw"}));
    EXPECT_EQ(QFileInfo(carpeta).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    for (const QString &f : {bd, bd + "-journal", ini})
        EXPECT_EQ(QFileInfo(f).permissions() & 0x0777, QFileDevice::Permissions(0x0600)) << f.toStdString();
    // The killed process's file goes; the one in use and the person's files stay.
    QStringList quedan = QDir(carpeta).entryList({".lumven-*"}, QDir::Files | QDir::Hidden);
    quedan.sort();
    QStringList esperados = {".lumven-Ab12Cd.tmp", ".lumven-Ab12Cd.txt", QFileInfo(enUso.ruta()).fileName()};
    esperados.sort();
    EXPECT_EQ(quedan, esperados);
}

TEST_F(ArranqueProceso, AFileOfAnotherUserOpenToOthersIsWarnedAboutOnce) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user";
    const QString ini = settings::rutaIni(carpeta);
    darANinguen(carpeta);
    ASSERT_EQ(::chown(QFile::encodeName(ini).constData(), 0, 0), 0);
    modo(ini, 0644);
    modo(bd, 0640);
    const Arranque a = arrancar(true, kAberto, true);
    EXPECT_TRUE(a.seguiaAberto) << qPrintable(a.erros);
    EXPECT_EQ(a.erros.count("Aviso"), 1) << qPrintable(a.erros);
    EXPECT_EQ(a.erros.count(caixaAvisoFicheiro(ini, 644)), 1) << qPrintable(a.erros);
    EXPECT_EQ(QFileInfo(bd).permissions() & 0x0777, QFileDevice::Permissions(0x0600)); // the user's own
}
