// The student list import through the exchange window: checked whole, stored in one go.
#include "support/Intercambio.h"

#include "exchange/ImportacionAlumnos.h"
#include "support/AvanceVisto.h"
#include "support/DiscoPequeno.h"
#include "support/SenMemoria.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace lumven;
using namespace lumven::test;

namespace {

const QString kTitulo = QStringLiteral("Importa-los datos de alumnos do KAVI");

class Importacion : public Intercambio {
  protected:
    void SetUp() override {
        Intercambio::SetUp();
        // A student the register already gave a course, and one the list does not name.
        gral.gBD.exec(
            QStringLiteral("INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, "
                           "CURSO, GRUPO, MODALIDAD, OPCION) VALUES ('1X', '100', 'Vello', 'Apelido', "
                           "'Xan', '2001-01-01', '27000001', '1º Bacharelato', 'C', 'Artes', 'Opción A')"));
        gral.gBD.exec(
            QStringLiteral("INSERT INTO ALUMNOS (CODIGO, NOMBRE, CURSO) VALUES ('900', 'Outro', '3º ESO')"));
        antes = filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO"));
    }
    QStringList alumno(const QString &codigo) {
        db::Selection s(gral.gBD, QStringLiteral("SELECT * FROM ALUMNOS WHERE CODIGO = ?"), {codigo});
        if (!s.next())
            return {};
        QStringList r;
        for (const char *c :
             {"DNI", "APEL1", "APEL2", "NOMBRE", "CENCOD", "CURSO", "GRUPO", "MODALIDAD", "OPCION"})
            r << s.text(QLatin1String(c));
        r.insert(4, s.date(QStringLiteral("FECHA_NAC")));
        return r;
    }
    void importar(const QString &nome) {
        frmExportar &v = ventana(5);
        aceptar(v, nome);
    }
    // The import ended in one box with the exclamation icon, reading `texto`; the window is still
    // open and ALUMNOS as it was.
    void nadaGardado(const QString &texto) {
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, texto) << cajas()[0].texto.toStdString();
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
        EXPECT_EQ(cajas()[0].titulo, kTitulo);
        EXPECT_TRUE(aberta());
        EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS")), antes.size());
        EXPECT_TRUE(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")) == antes);
        EXPECT_FALSE(gral.gBD.enTransaccion());
    }
    QStringList antes;
};

// A list of n good students, each line about 60 bytes: K0 ... K(n-1).
QByteArray listaLonga(int n) {
    QByteArray r;
    for (int i = 0; i < n; ++i)
        r += QStringLiteral("K%1,Castiñeiras,Núñez,Uxía %1,05/03/2006,%2X,15000001\r\n")
                 .arg(i)
                 .arg(30000000 + i)
                 .toLatin1();
    return r;
}

// How far the file at `ruta` has been read where this process holds it open (Linux), or -1.
qint64 posicionLectura(const QString &ruta) {
    const QString canonica = QFileInfo(ruta).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() != canonica)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &lina : info.readAll().split('\n'))
            if (lina.startsWith("pos:"))
                return lina.mid(4).trimmed().toLongLong();
    }
    return -1;
}

// A good line of exactly `bytes` bytes: blanks around the birth date, which are trimmed.
QByteArray linaDe(qsizetype bytes, const QByteArray &codigo) {
    const QByteArray marco = codigo + ",A,B,C,,D,15";
    QByteArray r = marco;
    return r.insert(codigo.size() + 7, QByteArray(bytes - marco.size(), ' '));
}

// Writes `bytes` over the file from its start, in place: the file is the same one, its size kept
// when they are as many as it holds.
void sobrescribir(const QString &ruta, const QByteArray &bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Sets the time the file was last written.
void ponerHora(const QString &ruta, const QDateTime &hora) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
}

// While it lives, `cambio` runs once, as the bar of the progress dialog first reaches `porcento`
// of its length: between two steps of the work, as the first of them is shown.
class CambioAoAvance : public QObject {
  public:
    CambioAoAvance(int porcento, std::function<void()> cambio)
        : porcento_(porcento), cambio_(std::move(cambio)) {
        qApp->installEventFilter(this);
    }
    ~CambioAoAvance() override { qApp->removeEventFilter(this); }
    bool feito() const { return feito_; }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Show || o->objectName() != QLatin1String("dlgAvance"))
            return false;
        auto *barra = o->findChild<QProgressBar *>();
        if (barra && !seguidas_.contains(barra)) {
            seguidas_.insert(barra);
            connect(barra, &QProgressBar::valueChanged, this, [this, barra](int v) {
                if (!feito_ && barra->maximum() > 0 &&
                    qint64(v) * 100 >= qint64(porcento_) * barra->maximum()) {
                    feito_ = true;
                    cambio_();
                }
            });
        }
        return false;
    }

  private:
    int porcento_;
    std::function<void()> cambio_;
    bool feito_ = false;
    QSet<QProgressBar *> seguidas_;
};

// The bytes of a file.
QByteArray contido(const QString &ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What reading the list throws, "" when it returns; "still reading" when it has not ended in ten
// seconds, so that a read that blocks fails instead of holding the tests.
std::string erroLectura(const QString &ruta) {
    auto erro = std::make_shared<std::promise<std::string>>();
    std::future<std::string> visto = erro->get_future();
    std::thread([ruta, erro] {
        try {
            exchange::lerListaKavi(ruta);
            erro->set_value("");
        } catch (const db::DbError &e) {
            erro->set_value(QStringLiteral("%1: %2").arg(e.number).arg(e.description).toStdString());
        }
    }).detach();
    if (visto.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return "still reading";
    return visto.get();
}

} // namespace

TEST_F(Importacion, AGoodFileAddsAndOverwritesAndClearsTheCourse) {
    // CRLF ends, Windows-1252 bytes, a repeated code (counted twice, the second wins), quotes.
    escribir(QStringLiteral("alumnos.txt"), "\"100\",\"Mu\xF1oz\",\"\xC1lvarez\",\"Mar\xED"
                                            "a\",\"05/03/2002\",\"22222222J\",\"15000001\"\r\n"
                                            "200,Pena,Gil,Iago,,33333333P,36000002\r\n"
                                            "300,Primeiro,Nome,Vello,1/2/2003,4,15\r\n"
                                            "300,Segundo,Nome,Novo,01/02/2003,4,15\r\n");
    importar(QStringLiteral("alumnos"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 4 alumnos de forma correcta."));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_FALSE(aberta());

    EXPECT_EQ(alumno("100"), (QStringList{"22222222J", "Muñoz", "Álvarez", "María", "05/03/2002", "15000001",
                                          "", "", "", ""}));
    EXPECT_EQ(alumno("200"),
              (QStringList{"33333333P", "Pena", "Gil", "Iago", "", "36000002", "", "", "", ""}));
    EXPECT_EQ(alumno("300"),
              (QStringList{"4", "Segundo", "Nome", "Novo", "01/02/2003", "15", "", "", "", ""}));
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS")), 4); // 100, 200, 300 and 900
    EXPECT_EQ(alumno("900")[6], QStringLiteral("3º ESO"));    // not in the list: untouched
    // The birth date is stored as a date: 5 March, not 3 May.
    db::Selection s(gral.gBD, QStringLiteral("SELECT FECHA_NAC FROM ALUMNOS WHERE CODIGO = '100'"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text(QStringLiteral("FECHA_NAC")), QStringLiteral("2002-03-05"));
}

TEST_F(Importacion, BadLinesAreNamedAndNothingIsStored) {
    escribir(QStringLiteral("mal.txt"), "1,A,B,C,,D,E\n"
                                        "2,A,B,C,,D,E\n"
                                        "3,A,B,C,,D\n"
                                        "4,A,B,C,,D,E\n"
                                        "\n"
                                        "6,A,B,C,,D,E\n"
                                        "7,A,B,C,30/02/2001,D,E\n"
                                        "8,A,B,C,,D,E\n");
    importar(QStringLiteral("mal"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n"
                             "Liña 3: ten menos de seis comas.\n"
                             "Liña 7: a data de nacemento \"30/02/2001\" non é unha data dd/mm/aaaa.")
                  .arg(en(QStringLiteral("mal.txt"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
    EXPECT_FALSE(ui::cursorEnEspera());
}

// A list that starts with UTF-8's byte-order mark is UTF-8 throughout: a line with bytes that are
// not (a letter in Windows-1252, a character written long, one cut by the end) is faulty.
TEST_F(Importacion, ALineThatIsNotUtf8InAUtf8ListIsNamedAndNothingIsStored) {
    escribir(QStringLiteral("utf8.txt"), "\xEF\xBB\xBF"
                                         "500,Mu\xC3\xB1oz,A,B,,D,15\r\n"
                                         "501,Mu\xF1oz,A,B,,D,15\r\n"
                                         "502,A,B,C,,D,15\r\n"
                                         "503,A,\xC0\xAF,C,,D,15\r\n"
                                         "504,A,B,C,,D,1\xE2\x82");
    importar(QStringLiteral("utf8"));
    nadaGardado(QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n"
                               "Liña 2: non é texto UTF-8 válido.\n"
                               "Liña 4: non é texto UTF-8 válido.\n"
                               "Liña 5: non é texto UTF-8 válido.")
                    .arg(en(QStringLiteral("utf8.txt"))));

    // Its good lines alone are stored as they read.
    ui::MessageBox::clearRecord();
    escribir(QStringLiteral("utf8.txt"), "\xEF\xBB\xBF"
                                         "500,Mu\xC3\xB1oz,A,B,,D,15\r\n"
                                         "502,A,B,C,,D,15\r\n");
    importar(QStringLiteral("utf8"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 2 alumnos de forma correcta."));
    EXPECT_EQ(alumno("500"), (QStringList{"D", "Muñoz", "A", "B", "", "15", "", "", "", ""}));
}

TEST_F(Importacion, ValuesBeyondTheRegistersLimitsAreNamedByLineAndControlCharactersRemoved) {
    // Windows-1252 leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined: they read as C1 controls.
    const QByteArray boa = "500,\x81Pe\x8Dna\x1b,G\x8Fil\x90,Ia\x9Dgo\x07,,1\t2,15000001\r\n";
    escribir(QStringLiteral("limites.txt"), boa + "600," + QByteArray(31, 'x') + ",B,C,,D,15\r\n");
    importar(QStringLiteral("limites"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n"
                             "Liña 2: o primeiro apelido ten 31 caracteres; caben 30.")
                  .arg(en(QStringLiteral("limites.txt"))));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);

    ui::MessageBox::clearRecord();
    escribir(QStringLiteral("limites.txt"), boa);
    aceptar(*ui::Carga<frmExportar>::instancia(), QStringLiteral("limites"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 1 alumnos de forma correcta."));
    EXPECT_EQ(alumno("500"), (QStringList{"12", "Pena", "Gil", "Iago", "", "15000001", "", "", "", ""}));
}

// The box names the first twelve faulty lines and counts the rest; the reader keeps no more than
// that, whatever the file (a log or another program's export of many short lines).
TEST_F(Importacion, ManyBadLinesAreNamedTwelveAndCounted) {
    struct Caso {
        const char *que;
        int malas;
        QByteArray final; // after the faulty lines
        qint64 mais;      // in "... e N liñas máis."
    };
    const Caso casos[] = {
        {"twenty", 20, "", 8},
        {"a million", 1000000, "", 999988},
        {"a million and a good line", 1000000, "502,A,B,C,,D,E\n", 999988},
        {"a million and a line too long", 1000000, QByteArray(70000, 'x') + "\n", 999989},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        ui::MessageBox::clearRecord();
        QByteArray texto = "500,A,B,C,,D,E\n"; // a good line first, never stored
        texto.reserve(texto.size() + 2 * c.malas + c.final.size());
        for (int i = 0; i < c.malas; ++i)
            texto += "x\n";
        texto += c.final;
        escribir(QStringLiteral("lixo.txt"), texto);

        const exchange::ListaKavi l = exchange::lerListaKavi(en(QStringLiteral("lixo.txt")));
        QStringList nomeadas;
        for (int i = 2; i <= 13; ++i)
            nomeadas << QStringLiteral("Liña %1: ten menos de seis comas.").arg(i);
        EXPECT_EQ(l.faltas, nomeadas);
        EXPECT_EQ(l.maisFaltas, c.mais);

        importar(QStringLiteral("lixo"));
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto,
                  QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n%2\n"
                                 "... e %3 liñas máis.")
                      .arg(en(QStringLiteral("lixo.txt")), nomeadas.join(QLatin1Char('\n')))
                      .arg(c.mais));
        EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
        ui::Carga<frmExportar>::unload();
    }
}

TEST_F(Importacion, BlankLinesAreSkippedAnywhere) {
    escribir(QStringLiteral("ocos.txt"), "\r\n500,A,B,C,,D,E\r\n   \r\n\r\n501,A,B,C,,D,E\r\n\r\n");
    importar(QStringLiteral("ocos"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 2 alumnos de forma correcta."));
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS")), 4);
}

TEST_F(Importacion, ReimportingClearsWhatTheRegisterGaveSinceAndKeepsNothingElse) {
    escribir(QStringLiteral("lista.txt"), "100,Vello,Apelido,Xan,01/01/2001,1X,27000001\n");
    importar(QStringLiteral("lista"));
    EXPECT_EQ(alumno("100"),
              (QStringList{"1X", "Vello", "Apelido", "Xan", "01/01/2001", "27000001", "", "", "", ""}));
    // The register sets a course again; the same list clears it again.
    gral.gBD.exec(QStringLiteral("UPDATE ALUMNOS SET CURSO = '4º ESO', GRUPO = 'A' WHERE CODIGO = '100'"));
    ui::MessageBox::clearRecord();
    importar(QStringLiteral("lista"));
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_EQ(alumno("100")[6], QString());
    EXPECT_EQ(alumno("100")[7], QString());
}

TEST_F(Importacion, MissingAndEmptyFiles) {
    frmExportar &v = ventana(5);
    aceptar(v, QStringLiteral("non_hai"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("O ficherio %1 non existe.").arg(en(QStringLiteral("non_hai.txt"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(gral.gRutaCopia, en(QStringLiteral("non_hai")));

    escribir(QStringLiteral("baleiro.txt"), "");
    ui::MessageBox::clearRecord();
    aceptar(v, QStringLiteral("baleiro"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 0 alumnos de forma correcta."));
    EXPECT_FALSE(aberta());
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
}

TEST_F(Importacion, TheExtensionMatchesInAnyCase) {
    escribir(QStringLiteral("ALUMNOS.TXT"), "700,A,B,C,,D,E\n");
    importar(QStringLiteral("ALUMNOS"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 1 alumnos de forma correcta."));
    EXPECT_EQ(alumno("700").size(), 10);
}

// A store that fails undoes every line. The box names a student only where the table refused
// that student's values, never for a failure of the data file (another program writing it).
TEST_F(Importacion, AFailedStoreRollsBackEveryLineAndNamesAStudentOnlyForItsValues) {
    struct Caso {
        const char *que;
        std::function<std::function<void()>()> obstaculo; // sets it; gives what takes it away
        QString texto;
    };
    const Caso casos[] = {
        {"a trigger refuses the third student",
         [] {
             gral.gBD.exec(QStringLiteral("CREATE TRIGGER FALLA BEFORE INSERT ON ALUMNOS WHEN NEW.CODIGO = "
                                          "'3' BEGIN SELECT RAISE(ABORT, 'rexeitado'); END"));
             return [] { gral.gBD.exec(QStringLiteral("DROP TRIGGER FALLA")); };
         },
         QStringLiteral("Error número: 1811, rexeitado lendo datos dos alumnos.\n\nALUMNO REPETIDO:  Tres "
                        "Tris, Cris.\n\nForon cargados 0 alumnos de forma correcta.")},
        {"another program is writing the data file",
         [] {
             sqlite3 *outro = nullptr;
             EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(gral.gBD.path()).constData(), &outro,
                                       SQLITE_OPEN_READWRITE, nullptr),
                       SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
             return [outro] { sqlite3_close_v2(outro); };
         },
         QStringLiteral("Error número: 5, La base de datos de la carpeta de datos '%1' está en uso por otro "
                        "programa lendo datos dos alumnos.\n\nForon cargados 0 alumnos de forma correcta.")
             .arg(QFileInfo(gral.gBD.path()).absolutePath())},
    };
    escribir(QStringLiteral("lista.txt"), "1,Un,Uno,Ana,,D,E\n2,Dous,Dos,Bea,,D,E\n3,Tres,Tris,Cris,,D,E\n");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        ui::MessageBox::clearRecord();
        const auto quitar = qScopeGuard(c.obstaculo());
        importar(QStringLiteral("lista"));
        nadaGardado(c.texto);
        EXPECT_FALSE(ui::cursorEnEspera());
        EXPECT_TRUE(sinAvance());
        ui::Carga<frmExportar>::unload();
    }
}

// A full disk where the data folder is: nothing is stored, the file is as it was and nothing is
// left beside it, and the box says so in the program's words, naming the folder and no student.
TEST_F(Importacion, AFullDiskIsSaidInTheProgramsWordsNamingTheDataFolder) {
    const QString base = QFileInfo(gral.gBD.path()).absolutePath();
    const QString copia = base + QStringLiteral("/copia.mdb");
    gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {copia});
    const QString carpeta = base + QStringLiteral("/disco");
    escribir(QStringLiteral("lista.txt"), "1,Un,Uno,Ana,,D,E\n2,Dous,Dos,Bea,,D,E\n3,Tres,Tris,Cris,,D,E\n");
    // The file and one page more: not its journal's header and first page.
    const DatosEnDiscoPequeno disco(carpeta, copia, 4096);
    if (!disco.montado())
        GTEST_SKIP() << "a small disk needs the right to mount one";
    ASSERT_EQ(gral.gBD.path(), disco.ruta());
    const QByteArray antesBytes = contido(disco.ruta());
    importar(QStringLiteral("lista"));
    nadaGardado(QStringLiteral("Error número: 13, No queda espacio en el disco de la carpeta de datos '%1' "
                               "lendo datos dos alumnos.\n\nForon cargados 0 alumnos de forma correcta.")
                    .arg(carpeta));
    gral.gBD.close();
    EXPECT_EQ(contido(disco.ruta()), antesBytes);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LUMVEN.MDB")});
}

// The list is checked whole, then read again and stored as it is read: one bar, each reading half
// of it. A list that grows a faulty line before its first reading has ended is refused by that
// reading, and stores nothing.
TEST_F(Importacion, FourThousandLinesCheckedThenStoredInOneGo) {
    const QString ruta = en(QStringLiteral("catro.txt"));
    escribir(QStringLiteral("catro.txt"), listaLonga(4000)); // four pieces of reading
    struct Conta : exchange::Avance {
        QList<std::pair<int, int>> pasos;
        std::function<void()> aMetade;
        void paso(int f, int t) override {
            if (f * 2 == t && aMetade && !pasos.contains(std::pair(f, t)))
                aMetade();
            pasos << std::pair(f, t);
        }
    } conta;
    exchange::ListaKavi l = exchange::importarListaKavi(gral.gBD, ruta, &conta);
    EXPECT_EQ(l.alumnos, 4000);
    EXPECT_TRUE(l.correcta());
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS")), 4002);
    EXPECT_EQ(conta.pasos, (QList<std::pair<int, int>>{{0, 2000},
                                                       {250, 2000},
                                                       {500, 2000},
                                                       {750, 2000},
                                                       {1000, 2000},
                                                       {1000, 2000},
                                                       {1250, 2000},
                                                       {1500, 2000},
                                                       {1750, 2000},
                                                       {2000, 2000}}));
    EXPECT_FALSE(gral.gBD.enTransaccion());

    // A faulty line written at the end of the list as the first reading takes its last piece.
    gral.gBD.exec(QStringLiteral("DELETE FROM ALUMNOS WHERE CODIGO LIKE 'K%'"));
    conta.pasos.clear();
    conta.aMetade = [&] { escribir(QStringLiteral("catro.txt"), listaLonga(4000) + "sen comas\r\n"); };
    l = exchange::importarListaKavi(gral.gBD, ruta, &conta);
    EXPECT_EQ(l.faltas, QStringList{QStringLiteral("Liña 4001: ten menos de seis comas.")});
    EXPECT_EQ(l.alumnos, 0);
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
    EXPECT_FALSE(gral.gBD.enTransaccion());
}

// A list that another program changes once the first reading has checked it stores nothing:
// replaced by another file between the two readings, or cut or rewritten in place while the
// second runs (its identity, its size or its time of change are not those the first reading
// saw). A rewrite that keeps all three (a clock too coarse to tell) is checked by the second
// reading, which meets its faulty line. The changes are made as the bar of the progress dialog
// first reaches a point: half its length when the first reading has read its last piece, three
// quarters with the second reading halfway through the file.
TEST_F(Importacion, AListChangedAfterItsCheckStoresNothing) {
    const QByteArray lista = listaLonga(20000);
    QByteArray mala = lista; // line 15000 without its first comma
    mala[lista.indexOf("\nK14999,") + 7] = ';';
    QByteArray outra = lista; // the same students under other names, the same size
    outra.replace("Ux\xED"
                  "a",
                  "Iria");
    ASSERT_EQ(outra.size(), lista.size());
    // A line cut within its school code, about three quarters in: "15" would read as a school.
    const qsizetype corte = lista.indexOf(",15000001", lista.size() * 3 / 4) + 3;
    const QString ruta = en(QStringLiteral("cambia.txt"));
    const QDateTime hora(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    const QString cambiou =
        QStringLiteral("Error número: 3045, El archivo '%1' cambió mientras se leía: otro programa lo está "
                       "escribiendo. Inténtelo de nuevo cuando termine lendo datos dos alumnos.")
            .arg(ruta);
    struct Caso {
        const char *que;
        int porcento; // of the bar, when the change is made
        std::function<void()> cambio;
        QString texto;
    };
    const Caso casos[] = {
        {"rewritten between the readings, its size and time of change kept", 50,
         [&] {
             sobrescribir(ruta, mala);
             ponerHora(ruta, hora);
         },
         QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n"
                        "Liña 15000: ten menos de seis comas.")
             .arg(ruta)},
        {"replaced by another file between the readings, its size and time of change kept", 50,
         [&] {
             const QString nova = ruta + QStringLiteral(".nova");
             escribir(QStringLiteral("cambia.txt.nova"), outra);
             ponerHora(nova, hora);
             ASSERT_EQ(::rename(QFile::encodeName(nova).constData(), QFile::encodeName(ruta).constData()), 0);
         },
         cambiou},
        {"cut while the second reading runs", 75, [&] { ASSERT_TRUE(QFile::resize(ruta, corte)); }, cambiou},
        {"rewritten in place while the second reading runs", 75, [&] { sobrescribir(ruta, outra); }, cambiou},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        ui::MessageBox::clearRecord();
        escribir(QStringLiteral("cambia.txt"), lista);
        ponerHora(ruta, hora);
        const AvanceVisto visto; // the dialog shows from the start
        const CambioAoAvance cambio(c.porcento, c.cambio);
        importar(QStringLiteral("cambia"));
        EXPECT_TRUE(cambio.feito());
        nadaGardado(c.texto);
        gral.gBD.exec(QStringLiteral("DELETE FROM ALUMNOS WHERE CODIGO LIKE 'K%'"));
        ui::Carga<frmExportar>::unload();
    }
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kCuarentena = true; // the address sanitizer keeps what is freed aside: no bound holds
#else
constexpr bool kCuarentena = false;
#endif

// A wrong list takes no more memory however many good lines it mixes with its faulty ones, and
// stores none of them. The reading runs where the memory it can have is held to what it has and
// 16 MiB more (not under the address sanitizer); the list is 12 MB.
TEST_F(Importacion, AWrongListIsReadInFlatMemoryWhateverItsMix) {
    constexpr int kBoas = 200000;
    struct Caso {
        const char *que;
        int malaCada; // a faulty line every so many lines (kBoas + 1: only the last)
        qint64 faltas;
    };
    const Caso casos[] = {
        {"a faulty first line", 0, 1},
        {"good and faulty lines in turn", 2, kBoas / 2},
        {"a faulty last line", kBoas + 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        QByteArray bytes;
        bytes.reserve(64 * kBoas);
        if (c.malaCada == 0)
            bytes += "sen comas\r\n";
        int malas = c.malaCada == 0 ? 1 : 0;
        for (int i = 1; i <= kBoas; ++i) {
            if (c.malaCada > 1 && i % c.malaCada == 0) {
                bytes += "sen comas\r\n";
                ++malas;
                continue;
            }
            bytes += QStringLiteral("K%1,Castiñeiras,Núñez,Uxía %1,05/03/2006,%2X,15000001\r\n")
                         .arg(i)
                         .arg(30000000 + i)
                         .toLatin1();
        }
        if (c.malaCada > kBoas) {
            bytes += "sen comas\r\n";
            ++malas;
        }
        ASSERT_EQ(malas, c.faltas);
        escribir(QStringLiteral("mestura.txt"), bytes);
        const QString ruta = en(QStringLiteral("mestura.txt"));
        if (!kCuarentena)
            EXPECT_EQ(enFilloSenMemoria([&] {
                          const exchange::ListaKavi l = exchange::lerListaKavi(ruta);
                          if (l.faltas.size() + l.maisFaltas != c.faltas || l.alumnos != 0)
                              return QStringLiteral("%1 faults, %2 students")
                                  .arg(l.faltas.size() + l.maisFaltas)
                                  .arg(l.alumnos);
                          return QString();
                      }),
                      QString());
        const exchange::ListaKavi l = exchange::importarListaKavi(gral.gBD, ruta);
        EXPECT_EQ(l.faltas.size() + l.maisFaltas, c.faltas);
        EXPECT_EQ(l.alumnos, 0);
        EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
        EXPECT_FALSE(gral.gBD.enTransaccion());
    }
}

TEST_F(Importacion, TheListIsReadPieceByPieceTellingHowFar) {
    const QByteArray bytes = listaLonga(4000); // four pieces of reading, lines cut across them
    ASSERT_GT(bytes.size(), 3 * 65536);
    ASSERT_LT(bytes.size(), 4 * 65536);
    escribir(QStringLiteral("longa.txt"), bytes);
    struct Conta : exchange::Avance {
        QList<std::pair<int, int>> pasos;
        void paso(int f, int t) override { pasos << std::pair(f, t); }
    } conta;
    QList<TDatosAlumno> alumnos;
    const exchange::ListaKavi l = exchange::lerListaKavi(en(QStringLiteral("longa.txt")), &conta,
                                                         [&](const TDatosAlumno &a) { alumnos << a; });
    EXPECT_EQ(conta.pasos, (QList<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_TRUE(l.faltas.isEmpty()) << l.faltas.join('\n').toStdString();
    EXPECT_EQ(l.alumnos, 4000);
    ASSERT_EQ(alumnos.size(), 4000);
    for (int i = 0; i < alumnos.size(); ++i) {
        const TDatosAlumno &a = alumnos[i];
        ASSERT_EQ(a.Codigo, QStringLiteral("K%1").arg(i));
        ASSERT_EQ(a.Nombre, QStringLiteral("Uxía %1").arg(i));
        ASSERT_EQ(a.Dni, QStringLiteral("%1X").arg(30000000 + i));
        ASSERT_EQ(a.CenCod, QStringLiteral("15000001"));
    }
}

TEST_F(Importacion, TheProgressIsOnTheScreenWhileALongListIsStillBeingRead) {
    const QByteArray bytes = listaLonga(20000);
    escribir(QStringLiteral("longa.txt"), bytes);
    const QString ruta = en(QStringLiteral("longa.txt"));
    AvanceVisto visto;
    // Each time the windows are let paint with the progress dialog up: how far the list is read.
    std::vector<qint64> lido;
    QTimer espia;
    espia.setInterval(0);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("dlgAvance") && w->isVisible())
                lido.push_back(posicionLectura(ruta));
    });
    espia.start();
    importar(QStringLiteral("longa"));
    espia.stop();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Foron cargados 20000 alumnos de forma correcta."));
    // Seen with part of the file read and the rest still to come.
    EXPECT_TRUE(std::any_of(lido.begin(), lido.end(), [&](qint64 p) { return p > 0 && p < bytes.size(); }))
        << lido.size() << " looks";
    ASSERT_EQ(visto.vistos.size(), 1u);
    EXPECT_TRUE(visto.ningunhaCaixaSobreOAvance());
}

TEST_F(Importacion, LongLinesCarriageReturnsAloneAndACutLastCharacter) {
    struct Caso {
        const char *nome;
        QByteArray bytes;
        QStringList faltas;
        int alumnos;
    };
    const QByteArray boa = "1,A,B,C,,D,15\r\n";
    const QByteArray longa = "3,A,B,C,,D," + QByteArray(100000, '5');
    QByteArray soRetornos; // a good list with carriage returns alone for line ends
    for (int i = 0; i < 2000; ++i)
        soRetornos += QByteArray::number(i) + ",Castineiras,Nunez,Uxia,05/03/2006,1X,15000001\r";
    const Caso casos[] = {
        {"a long line among others",
         boa + "sen comas\n" + longa + "\nnin unha coma\n" + linaDe(70000, "9") + "\n" + boa,
         {"Liña 2: ten menos de seis comas.", "Liña 3: ten máis de 65536 bytes."},
         0},
        {"a long line that ends the file", boa + boa + longa, {"Liña 3: ten máis de 65536 bytes."}, 0},
        {"at the limit, a line end not counted",
         linaDe(65536, "7") + "\r\n" + linaDe(65536, "8") + "\n" + linaDe(65536, "9"),
         {},
         3},
        {"one byte past the limit",
         linaDe(65536, "7") + "\r\n" + linaDe(65537, "8") + "\r\n" + boa,
         {"Liña 2: ten máis de 65536 bytes."},
         0},
        {"carriage returns alone, long", soRetornos, {"Liña 1: ten máis de 65536 bytes."}, 0},
        {"carriage returns alone, short",
         "1,A,B,C,,D,15\r2,A,B,C,,D,15\r",
         {"Liña 1: o código do centro ten 15 caracteres; caben 8."},
         0},
        {"UTF-8 with a character cut by the end",
         "\xEF\xBB\xBF" + boa + "2,A,B,C,,D,1500000\xE2\x82",
         {"Liña 2: non é texto UTF-8 válido."},
         0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        escribir(QStringLiteral("lista.txt"), c.bytes);
        const exchange::ListaKavi l = exchange::lerListaKavi(en(QStringLiteral("lista.txt")));
        EXPECT_EQ(l.faltas, c.faltas) << l.faltas.join('\n').toStdString();
        EXPECT_EQ(l.alumnos, c.alumnos);
    }
}

TEST_F(Importacion, TheReadingStopsOnceALineIsTooLong) {
    // Sixteen pieces of reading, all one line: the second piece makes it too long.
    escribir(QStringLiteral("longa.txt"), QByteArray(16 * 65536, 'x'));
    struct Conta : exchange::Avance {
        QList<std::pair<int, int>> pasos;
        void paso(int f, int t) override { pasos << std::pair(f, t); }
    } conta;
    const exchange::ListaKavi l = exchange::lerListaKavi(en(QStringLiteral("longa.txt")), &conta);
    EXPECT_EQ(l.faltas, QStringList{QStringLiteral("Liña 1: ten máis de 65536 bytes.")})
        << l.faltas.join('\n').toStdString();
    EXPECT_EQ(conta.pasos, (QList<std::pair<int, int>>{{0, 16}, {1, 16}}));
}

TEST_F(Importacion, OnlyAnOrdinaryFileIsRead) {
    const QString tubo = en(QStringLiteral("tubo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("carpeta.txt")));
    for (const QString &ruta : {tubo, QStringLiteral("/dev/zero"), en(QStringLiteral("carpeta.txt"))}) {
        SCOPED_TRACE(ruta.toStdString());
        EXPECT_EQ(erroLectura(ruta),
                  QStringLiteral("3044: No se puede abrir el archivo '%1': no es un archivo ordinario.")
                      .arg(ruta)
                      .toStdString());
    }
    // A reader still waiting on the pipe is let go.
    const int escritor = ::open(QFile::encodeName(tubo).constData(), O_WRONLY | O_NONBLOCK);
    if (escritor >= 0)
        ::close(escritor);
}

// A list that is there but cannot be opened (no right to read it), or that went between its choice
// and its reading: said in the program's words, never in the system's English.
TEST_F(Importacion, AListThatCannotBeOpenedIsSaidInTheProgramsWords) {
    EXPECT_EQ(erroLectura(en(QStringLiteral("foise.txt"))),
              QStringLiteral("3024: No se encuentra el archivo '%1'.")
                  .arg(en(QStringLiteral("foise.txt")))
                  .toStdString());

    escribir(QStringLiteral("pechada.txt"), "500,A,B,C,,D,E\r\n");
    const QString ruta = en(QStringLiteral("pechada.txt"));
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(pasta.path()).constData(), 0711), 0); // it can be seen
    // Root reads anything: the list is read as nobody.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::seteuid(65534), 0);
    const auto volver = qScopeGuard([root] {
        if (root)
            EXPECT_EQ(::seteuid(0), 0);
    });
    const QString texto =
        QStringLiteral("No se puede abrir el archivo '%1': no tiene permiso para leerlo.").arg(ruta);
    EXPECT_EQ(erroLectura(ruta), "3044: " + texto.toStdString());
    importar(QStringLiteral("pechada"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Error número: 3044, ") + texto.chopped(1) +
                                    QStringLiteral(" lendo datos dos alumnos."));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
}

TEST_F(Importacion, ALineTooLongShowsOneBoxNamingItAndStoresNothing) {
    escribir(QStringLiteral("longa.txt"),
             "500,A,B,C,,D,E\r\n" + QByteArray(5 * 65536, 'x') + "\r\n501,A,B,C,,D,E\r\n");
    importar(QStringLiteral("longa"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("Non se cargou ningún alumno: o ficherio %1 ten liñas con erros.\n\n"
                             "Liña 2: ten máis de 65536 bytes.")
                  .arg(en(QStringLiteral("longa.txt"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")), antes);
    EXPECT_TRUE(sinAvance());
}
