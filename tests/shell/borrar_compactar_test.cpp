// After the deletion of every questionnaire nothing deleted can be read in the file's bytes,
// whatever happens to the compaction after it: failed, killed, or short of disk.
#include "support/EntornoShell.h"

#include "db/Database.h"
#include "exchange/Comprobacion.h"
#include "model/tablas/Cuestionarios.h"
#include "sesion/BorrarCuestionarios.h"
#include "support/DiscoPequeno.h"
#include "support/Filas.h"
#include "support/Matar.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

using namespace lumven;
using namespace lumven::test;

namespace {

// Texts that only the deleted rows hold.
const QString kObservacion = QStringLiteral("Quere ser Xoán Castiñeiras Muíños, mariñeiro");
const QString kHash = QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$Z3VhcmRhZG8$SOMENTEESTECUESTIONARIO");

const QString kCompactando =
    QStringLiteral(" compactando o ficheiro da base de datos. Os cuestionarios xa están borrados.");

// Whether a text is in the bytes of a database file or of a journal beside it.
bool enFicheiro(const QString &ruta, const QString &texto) {
    const QByteArray buscado = texto.toUtf8();
    for (const QString &sufixo : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        QFile f(ruta + sufixo);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(buscado))
            return true;
    }
    return false;
}

class BorradoCompacto : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO, NOMBRE, APEL1) VALUES ('A1', 'Uxía', 'Queiruga')");
        // Enough questionnaires to fill many pages of every table.
        db::enTransaccion(gral.gBD, [] {
            for (int n = 0; n < 60; ++n) {
                const QString fecha = QDate(2010, 1, 1).addDays(n).toString(Qt::ISODate);
                gral.gBD.exec("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, PASSWORD) VALUES ('A1', ?, ?)",
                              {fecha, kHash});
                gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES ('A1', ?, ?)",
                              {fecha, kObservacion});
                for (int q = 1; q <= 120; ++q)
                    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) "
                                  "VALUES ('A1', ?, ?, 2)",
                                  {fecha, q});
            }
        });
        ASSERT_TRUE(enFicheiro(kObservacion));
        // This system's engine may overwrite freed pages by default: the deletion must ask for it.
        gral.gBD.exec("PRAGMA secure_delete = OFF");
        ASSERT_FALSE(borradoSeguro());
    }

    bool enFicheiro(const QString &texto) const { return ::enFicheiro(gral.gBD.path(), texto); }

    // What the program runs for "&Borrar cuestionarios...", answered "Aceptar".
    static void borrar() {
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        ui::Carga<frmMain>::ensureLoaded().item(QStringLiteral("mnuBorrar"))->trigger();
    }

    // Twenty thousand students more: pages the compaction writes back, many more than the
    // questionnaires'.
    static void moitosAlumnos() {
        gral.gBD.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                      "INSERT INTO ALUMNOS (CODIGO, NOMBRE, APEL1, APEL2) SELECT printf('B%05d', i), "
                      "'Nome ' || i, 'Primeiro apelido ' || i, 'Segundo apelido ' || i FROM n");
    }

    static bool borradoSeguro() {
        db::Selection s(gral.gBD, "PRAGMA secure_delete");
        return s.next() && s.integer("secure_delete") != 0;
    }
};

TEST_F(BorradoCompacto, NingunDatoBorradoQuedaNosBytesDoFicheiro) {
    const qint64 antes = QFileInfo(gral.gBD.path()).size();
    borrar();
    EXPECT_EQ(cajas().size(), 1u); // the question alone
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
    EXPECT_TRUE(enFicheiro(QStringLiteral("Queiruga"))) << "the students stay";
    EXPECT_LT(QFileInfo(gral.gBD.path()).size(), antes) << "the freed pages left the file";
    EXPECT_FALSE(borradoSeguro()) << "the connection's setting as it was";
}

TEST_F(BorradoCompacto, UnhaCompactacionQueFallaDeixaOBorradoEDio) {
    // A walk still open on the connection keeps the file from being rewritten.
    db::Selection aberta(gral.gBD, "SELECT CENCOD FROM CENTROS");
    ASSERT_TRUE(aberta.next());
    borrar();
    ASSERT_EQ(cajas().size(), 2u);
    const ui::CajaMostrada &c = cajas()[1];
    EXPECT_TRUE(c.texto.startsWith(QStringLiteral("Error número: "))) << c.texto.toStdString();
    EXPECT_TRUE(c.texto.endsWith(kCompactando)) << c.texto.toStdString();
    EXPECT_EQ(c.icono, ui::Icono::Exclamacion);
    EXPECT_EQ(c.titulo, ui::Carga<frmMain>::instancia()->windowTitle());
    EXPECT_EQ(filas("ALUMNOS_FECHAS"), 0);
    EXPECT_EQ(filas("PUNTOS_PROFESIONES"), 0);
    EXPECT_EQ(filas("ALUMNOS"), 1);
    // Not compacted, and still nothing deleted can be read.
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
}

TEST_F(BorradoCompacto, DentroDunhaTransaccionAsPaxinasSobrescribense) {
    // As the merge deletes first, inside its own transaction.
    db::enTransaccion(gral.gBD, [] {
        const Borrado b = borrarCuestionarios();
        EXPECT_TRUE(b.feito);
        EXPECT_FALSE(b.erro.has_value());
        EXPECT_TRUE(gral.gBD.enTransaccion());
    });
    EXPECT_EQ(cajas().size(), 0u);
    EXPECT_EQ(filas("PUNTOS_RESUMEN"), 0);
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
    EXPECT_FALSE(borradoSeguro());
}

// The deletion killed (SIGKILL) at steps it tells all through, the compaction's included: the
// file opens again with every questionnaire, or with none and nothing of them in its bytes.
TEST_F(BorradoCompacto, MortoEnCalquerPasoNadaBorradoQuedaLexible) {
    const QString antes = QFileInfo(gral.gBD.path()).absolutePath() + QStringLiteral("/antes.mdb");
    gral.gBD.exec("VACUUM INTO ?", {antes});
    const QString ruta = QFileInfo(gral.gBD.path()).absolutePath() + QStringLiteral("/borrando.mdb");
    // The deletion on its own connection, with the engine's default to overwrite taken away.
    const auto borrarEn = [](const QString &r, const std::function<void(int, int)> &paso) {
        db::Database bd;
        bd.open(r);
        bd.exec("PRAGMA secure_delete = OFF");
        return borrarTodosCuestionarios(bd, paso);
    };
    // Questionnaires left in a file, read through the engine alone (a journal left is rolled back).
    const auto cuestionarios = [](const QString &r) {
        sqlite3 *c = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(r).constData(), &c), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(c, "SELECT COUNT(*) FROM PUNTOS_RESUMEN", -1, &st, nullptr), SQLITE_OK);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(c);
        return n;
    };
    // How many steps a whole run tells.
    ASSERT_TRUE(QFile::copy(antes, ruta));
    int pasos = 0;
    ASSERT_FALSE(borrarEn(ruta, [&](int, int) { ++pasos; }).has_value());
    ASSERT_EQ(cuestionarios(ruta), 0);
    ASSERT_GT(pasos, 6);

    const QList<int> onde = pasosParaMatar(pasos);
    int borrados = 0;
    for (const int en : onde) {
        SCOPED_TRACE(en);
        ASSERT_TRUE(comoEra(antes, ruta));
        ASSERT_TRUE(mortoNoPaso(en, [&](const std::function<void()> &paso) {
            borrarEn(ruta, [&](int, int) { paso(); });
        })) << "a run of the same file tells as many steps";
        const int quedan = cuestionarios(ruta); // the next start: a journal left is rolled back
        EXPECT_TRUE(quedan == 60 || quedan == 0) << quedan;
        if (quedan == 0) {
            ++borrados;
            EXPECT_FALSE(::enFicheiro(ruta, kObservacion));
            EXPECT_FALSE(::enFicheiro(ruta, kHash));
        }
        EXPECT_TRUE(exchange::comprobarFicheiro(ruta, nullptr, exchange::Alcance::Completa).sa());
    }
    EXPECT_GE(borrados, 6); // the compaction's steps, at least, come after the commit
}

// A full disk where the data folder is, met by the compaction alone: many students to write
// back, few questionnaires deleted. The box says so in the program's words, naming the folder;
// the deletion stands, and nothing deleted can be read.
TEST_F(BorradoCompacto, UnDiscoCheoNaCompactacionDiseCoasPalabrasDoPrograma) {
    moitosAlumnos();
    const QString base = QFileInfo(gral.gBD.path()).absolutePath();
    const QString copia = base + QStringLiteral("/copia.mdb");
    gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {copia});
    const QString carpeta = base + QStringLiteral("/disco");
    // Room for the deletion's journal (the questionnaires' pages), not for the compaction's (the
    // students' pages, far more).
    qint64 enUso = 0, cuestionarios = 0;
    {
        // The pages of each table and index, by its name.
        db::Selection s(gral.gBD, "SELECT COUNT(*) AS N, SUM(name LIKE '%PUNTOS_PROFESIONES%' OR name LIKE "
                                  "'%ALUMNOS_FECHAS%' OR name LIKE '%PUNTOS_RESUMEN%') AS C FROM dbstat");
        ASSERT_TRUE(s.next());
        enUso = s.integer("N");
        cuestionarios = s.integer("C");
    }
    ASSERT_GT(enUso - cuestionarios, 4 * cuestionarios);
    const DatosEnDiscoPequeno disco(carpeta, copia, 2 * 4096 * (cuestionarios + 16));
    if (!disco.montado())
        GTEST_SKIP() << "a small disk needs the right to mount one";
    ASSERT_EQ(gral.gBD.path(), disco.ruta());
    gral.gBD.exec("PRAGMA secure_delete = OFF");
    borrar();
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].texto,
              QStringLiteral("Error número: 13, No queda espacio en el disco de la carpeta de datos '%1'")
                      .arg(carpeta) +
                  kCompactando);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(filas("PUNTOS_RESUMEN"), 0);
    EXPECT_EQ(filas("ALUMNOS"), 20001);
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
}

// The compaction needs no disk but the data folder's: its copy of what stays is kept in memory,
// so a full disk where the engine keeps its temporary files stops nothing, and no box names the
// data folder for it.
TEST_F(BorradoCompacto, ACompactacionNonPrecisaOutroDiscoQueODaCarpetaDeDatos) {
    moitosAlumnos();
    const QString temporais = QFileInfo(gral.gBD.path()).absolutePath() + QStringLiteral("/temporais");
    if (!montarDisco(temporais, 64 * 1024))
        GTEST_SKIP() << "a small disk needs the right to mount one";
    const auto desmontar = qScopeGuard([&] {
        gral.gBD.exec("PRAGMA temp_store_directory = ''");
        desmontarDisco(temporais);
    });
    gral.gBD.exec(QStringLiteral("PRAGMA temp_store_directory = '%1'").arg(temporais));
    // The compaction's copy takes the connection's page cache: a small one, so that a copy kept in
    // files would spill to them.
    gral.gBD.exec("PRAGMA cache_size = -256");
    const qint64 antes = QFileInfo(gral.gBD.path()).size();
    borrar();
    EXPECT_EQ(cajas().size(), 1u) << cajas().back().texto.toStdString(); // the question alone
    EXPECT_EQ(filas("ALUMNOS"), 20001);
    EXPECT_LT(QFileInfo(gral.gBD.path()).size(), antes) << "compacted";
    EXPECT_FALSE(enFicheiro(kObservacion));
}

} // namespace
