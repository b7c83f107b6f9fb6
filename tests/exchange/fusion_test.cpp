// The merge of another installation's file: checked first, then one transaction by key.
#include "support/Intercambio.h"

#include "exchange/Comprobacion.h"
#include "exchange/Exportacion.h"
#include "exchange/FusionCuestionarios.h"
#include "exchange/SubstitucionSegura.h"
#include "model/tablas/Cuestionarios.h"
#include "support/AvanceVisto.h"
#include "support/DiscoPequeno.h"
#include "support/Matar.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace lumven;
using namespace lumven::test;

namespace {

const QString kTitulo = QStringLiteral("Importa-los datos dos cuestionarios LUMVEN");
const QString kPreguntaBorrar =
    QStringLiteral("¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?");
const QStringList kTablas = {"ALUMNOS",
                             "ALUMNOS_FECHAS",
                             "PUNTOS_APTITUDES",
                             "PUNTOS_NOTAS_MEDIAS_ESO",
                             "PUNTOS_NOTAS_MEDIAS_BACHI",
                             "PUNTOS_PROFESIONES",
                             "PUNTOS_RESUMEN",
                             "PASSWORD",
                             "CENTROS"};

// What a merge tells of its progress, in thousandths.
struct Milesimas : exchange::Avance {
    QList<int> pasos;
    void paso(int f, int t) override {
        EXPECT_EQ(t, 1000);
        pasos << f;
    }
    // From 0 to 1000, only forward, each value once.
    void enOrde() const {
        ASSERT_GE(pasos.size(), 2);
        EXPECT_EQ(pasos.front(), 0);
        EXPECT_EQ(pasos.back(), 1000);
        EXPECT_TRUE(std::is_sorted(pasos.begin(), pasos.end()));
        EXPECT_EQ(QSet<int>(pasos.begin(), pasos.end()).size(), pasos.size());
    }
};

class Fusion : public Intercambio {
  protected:
    void SetUp() override {
        Intercambio::SetUp();
        // The other installation: the same questionnaire of A1 with other values, and C3.
        outra = outraBase(QStringLiteral("outra.mdb"));
        {
            db::Database o;
            o.open(outra);
            sembrar(o, QStringLiteral("A1"), QStringLiteral("2024-03-01"), QStringLiteral("Uxía Outra"), 8.0);
            sembrar(o, QStringLiteral("C3"), QStringLiteral("2002-03-05"), QStringLiteral("Carme"), 3.0);
            o.exec(QStringLiteral("UPDATE ALUMNOS SET CURSO = '2º Bacharelato' WHERE CODIGO = 'A1'"));
            o.exec(QStringLiteral("UPDATE ALUMNOS_FECHAS SET PASSWORD = 'clave-outra'"));
            o.exec(QStringLiteral("UPDATE PUNTOS_RESUMEN SET OBSERV = 'observación outra'"));
            o.exec(QStringLiteral("DELETE FROM PUNTOS_NOTAS_MEDIAS_BACHI")); // a table without rows
        }
        sembrar(gral.gBD, QStringLiteral("A1"), QStringLiteral("2024-03-01"), QStringLiteral("Uxía"));
        sembrar(gral.gBD, QStringLiteral("B2"), QStringLiteral("2023-11-30"), QStringLiteral("Brais"));
        antes = foto();
        hashOutra = hash(outra);
    }
    std::map<QString, QStringList> foto() {
        std::map<QString, QStringList> r;
        for (const QString &t : kTablas)
            r[t] = filasTabla(gral.gBD, t);
        return r;
    }
    static QByteArray hash(const QString &ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QString valor(const QString &sql) {
        db::Selection s(gral.gBD, sql);
        return s.next() ? s.text(QStringLiteral("V")) : QStringLiteral("<none>");
    }
    void fusionar(const QString &nome, bool borrar = false) {
        frmExportar &v = ventana(7);
        v.chkBorrar->setChecked(borrar);
        aceptar(v, nome);
    }
    // Nothing of the main database changed, the window open, the other file as it was.
    void nadaCambiou() {
        const auto agora = foto();
        for (const QString &t : kTablas)
            EXPECT_EQ(agora.at(t), antes.at(t)) << t.toStdString();
        EXPECT_TRUE(aberta());
        EXPECT_FALSE(gral.gBD.enTransaccion());
        EXPECT_FALSE(ui::cursorEnEspera());
        EXPECT_TRUE(sinAvance());
        db::Selection bases(gral.gBD, QStringLiteral("SELECT COUNT(*) AS N FROM pragma_database_list"));
        ASSERT_TRUE(bases.next());
        EXPECT_EQ(bases.integer(QStringLiteral("N")), 1); // detached
        EXPECT_TRUE(sinTemporais(fresh->dataDir()));
    }
    static bool sinTemporais(const QString &carpeta) {
        return QDir(carpeta).entryList({QStringLiteral(".lumven-*")}, QDir::Files | QDir::Hidden).isEmpty();
    }
    void esperarErroCarga(const QString &detalle) {
        ASSERT_FALSE(cajas().empty());
        const ui::CajaMostrada &c = cajas().back();
        EXPECT_TRUE(c.texto.startsWith(QStringLiteral("Error Nº "))) << c.texto.toStdString();
        EXPECT_TRUE(c.texto.contains(QStringLiteral(" en la apertura /carga de la base de datos\n\r")))
            << c.texto.toStdString();
        EXPECT_TRUE(c.texto.contains(detalle)) << c.texto.toStdString();
        EXPECT_EQ(c.icono, ui::Icono::Stop);
        EXPECT_EQ(c.titulo, QStringLiteral("Abrir base de datos"));
    }

    QString outra;
    QByteArray hashOutra;
    std::map<QString, QStringList> antes;
};

} // namespace

TEST_F(Fusion, RowsByKeyOverwrittenOrAddedPasswordsAndObservationsKept) {
    fusionar(QStringLiteral("outra"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("Foron cargados correctamente tódolos datos da base de datos indicada."));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_FALSE(aberta());

    // A1 overwritten from the other file, B2 (only here) kept, C3 added.
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")),
              (QStringList{"DNIA1|A1|ApelA1|Segapel|Uxía Outra|2002-03-05|15000001|2º Bacharelato|B||",
                           "DNIB2|B2|ApelB2|Segapel|Brais|2002-03-05|15000001|4º ESO|B||",
                           "DNIC3|C3|ApelC3|Segapel|Carme|2002-03-05|15000001|4º ESO|B||"}));
    // The questionnaire's password and observations are this installation's own; added ones have none.
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")),
              (QStringList{"A1|2024-03-01|4º ESO|B|||hash-A1", "B2|2023-11-30|4º ESO|B|||hash-B2",
                           "C3|2002-03-05|4º ESO|B|||"}));
    EXPECT_EQ(valor("SELECT OBSERV AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'A1'"),
              QStringLiteral("Observacións de A1"));
    EXPECT_EQ(valor("SELECT OBSERV AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'C3'"), QString());
    EXPECT_EQ(valor("SELECT PUNTOS1 AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'A1'"), QStringLiteral("8.01"));
    EXPECT_EQ(valor("SELECT PUNTOS12 AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'C3'"), QStringLiteral("3.12"));
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("PUNTOS_APTITUDES")), 6);
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("PUNTOS_NOTAS_MEDIAS_BACHI")),
              2); // the empty table added nothing
    // 05/03/2002 is 5 March.
    db::Selection s(gral.gBD, QStringLiteral("SELECT FECHA FROM ALUMNOS_FECHAS WHERE CODIGO = 'C3'"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.date(QStringLiteral("FECHA")), QStringLiteral("05/03/2002"));
    // Accounts and schools untouched; the other file unchanged.
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("PASSWORD")), antes["PASSWORD"]);
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("CENTROS")), antes["CENTROS"]);
    EXPECT_EQ(hash(outra), hashOutra);
    EXPECT_TRUE(sinTemporais(fresh->dataDir()));
}

TEST_F(Fusion, AFileInAFolderWithAwkwardCharacters) {
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Copia ñ #1 ?50%")));
    const QString ruta = en(QStringLiteral("Copia ñ #1 ?50%/outra.mdb"));
    ASSERT_TRUE(QFile::copy(outra, ruta));
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, ruta));
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")), 3);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).contains(QStringLiteral("outra.mdb")));
    EXPECT_EQ(QDir(en(QStringLiteral("Copia ñ #1 ?50%"))).entryList(QDir::Files), QStringList{"outra.mdb"});
}

// What this program itself stores comes in as it is: a Bacharelato mark with its decimal, a
// whole one, an empty one, and the 0 and negative aptitude answers that the grid lets through.
TEST_F(Fusion, ValuesThisProgramStoresAreMergedAsTheyAre) {
    {
        db::Database o;
        o.open(outra);
        o.exec(
            QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI VALUES ('C3', '2002-03-05', 'B11', 6.9), "
                           "('C3', '2002-03-05', 'B236', 10), ('C3', '2002-03-05', 'B12', NULL)"));
        o.exec(
            QStringLiteral("UPDATE PUNTOS_APTITUDES SET PUNTOS = -3 WHERE CODIGO = 'C3' AND PR_ORDEN = 1"));
        o.exec(QStringLiteral("UPDATE PUNTOS_APTITUDES SET PUNTOS = 0 WHERE CODIGO = 'C3' AND PR_ORDEN = 2"));
    }
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra));
    EXPECT_EQ(
        filasTabla(gral.gBD, QStringLiteral("PUNTOS_NOTAS_MEDIAS_BACHI"), QStringLiteral("CODIGO, AS_CODIGO"))
            .filter(QStringLiteral("C3|")),
        (QStringList{"C3|2002-03-05|B11|6.9", "C3|2002-03-05|B12|<null>", "C3|2002-03-05|B236|10"}));
    EXPECT_EQ(valor("SELECT group_concat(PUNTOS, ' ') AS V FROM (SELECT PUNTOS FROM PUNTOS_APTITUDES "
                    "WHERE CODIGO = 'C3' ORDER BY PR_ORDEN)"),
              QStringLiteral("-3 0"));
}

TEST_F(Fusion, TwiceEqualsOnce) {
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra));
    const auto unha = foto();
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra));
    EXPECT_EQ(foto(), unha);
}

TEST_F(Fusion, DeletingFirstLeavesTheOtherFilesQuestionnairesAndBothFilesStudents) {
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
    fusionar(QStringLiteral("outra"), true);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[0].texto, kPreguntaBorrar);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Informacion);
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")),
              (QStringList{"A1|2024-03-01|4º ESO|B|||", "C3|2002-03-05|4º ESO|B|||"}));
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS")), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'B2'"), QStringLiteral("0"));
}

TEST_F(Fusion, CancelToTheDeletionMergesWithoutDeleting) {
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    fusionar(QStringLiteral("outra"), true);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Informacion);
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")), 3);
}

TEST_F(Fusion, TheDeletionQuestionHidesTheProgressAndItComesBackAfter) {
    AvanceVisto visto;
    // What a person sees when the question comes: taken unanswered (Cancelar), so the merge goes on.
    std::vector<std::pair<bool, bool>> aPregunta; // a progress dialog visible, the wait cursor
    auto anterior = ui::MessageBox::setSinGuion([&](const ui::CajaMostrada &c) {
        EXPECT_EQ(c.texto, kPreguntaBorrar);
        bool dialogo = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            dialogo = dialogo || (w->objectName() == QLatin1String("dlgAvance") && w->isVisible());
        aPregunta.emplace_back(dialogo, ui::cursorEnEspera());
    });
    const auto restaurar = qScopeGuard([&] { ui::MessageBox::setSinGuion(anterior); });
    fusionar(QStringLiteral("outra"), true);
    EXPECT_EQ(aPregunta, (std::vector<std::pair<bool, bool>>{{false, false}}));
    // Shown from the start, and again after the question.
    ASSERT_EQ(visto.vistos.size(), 2u);
    EXPECT_EQ(visto.vistos[0].cajasAntes, 0u);
    EXPECT_EQ(visto.vistos[1].cajasAntes, 1u);
    EXPECT_TRUE(visto.vistos[1].espera);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Informacion);
    EXPECT_FALSE(ui::cursorEnEspera());
}

// The deletion's own error, whether the engine undid only the failed statement or, as on a full
// disk, the whole transaction.
TEST_F(Fusion, AFailedDeletionStopsTheMergeAndSaysSoOnceTheProgressHasGone) {
    for (const char *como : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(como);
        gral.gBD.exec(QStringLiteral("CREATE TRIGGER FALLA BEFORE DELETE ON PUNTOS_RESUMEN "
                                     "BEGIN SELECT RAISE(%1, 'bloqueada'); END")
                          .arg(QLatin1String(como)));
        ui::MessageBox::clearRecord();
        AvanceVisto visto;
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
        fusionar(QStringLiteral("outra"), true);
        gral.gBD.exec(QStringLiteral("DROP TRIGGER FALLA"));
        ASSERT_EQ(cajas().size(), 2u);
        EXPECT_EQ(cajas()[1].texto,
                  QStringLiteral("Error número: 1811, bloqueada borrando datos dos cuestionario."));
        EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
        EXPECT_EQ(cajas()[1].titulo, kTitulo);
        // Hidden for the question, shown again for the deletion, gone before the error's box.
        ASSERT_EQ(visto.vistos.size(), 2u);
        EXPECT_TRUE(visto.ningunhaCaixaSobreOAvance());
        EXPECT_FALSE(ui::cursorEnEspera());
        nadaCambiou();
        ui::Carga<frmExportar>::unload();
    }
}

TEST_F(Fusion, BadFilesChangeNothingAndAskNothing) {
    struct Caso {
        const char *nome;
        std::function<void(const QString &)> facer; // makes the file at the path
        QString detalle;
    };
    auto escribir = [](const QByteArray &bytes) {
        return [bytes](const QString &r) {
            QFile f(r);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
    };
    auto cambiar = [this](const QString &sql) {
        return [this, sql](const QString &r) {
            QFile::remove(r);
            ASSERT_TRUE(QFile::copy(outra, r));
            db::Database o;
            o.open(r);
            o.execScript(sql);
        };
    };
    const Caso casos[] = {
        {"text", escribir(QByteArray("1,A,B,C,,D,E\n").repeated(200)), "no es una base de datos de LUMVEN"},
        {"empty", escribir(QByteArray()), "no es una base de datos de LUMVEN"},
        {"table missing", cambiar("DROP TABLE PUNTOS_PROFESIONES"), "no tiene la tabla 'PUNTOS_PROFESIONES'"},
        {"column missing",
         cambiar(
             "CREATE TABLE R AS SELECT CODIGO, FECHA, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, PUNTOS1, "
             "PUNTOS2, PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS8, PUNTOS9, PUNTOS10, PUNTOS11, PUNTOS12, "
             "OBSERV FROM PUNTOS_RESUMEN; DROP TABLE PUNTOS_RESUMEN; ALTER TABLE R RENAME TO PUNTOS_RESUMEN"),
         "no tiene la columna 'PUNTOS7' de la tabla 'PUNTOS_RESUMEN'"},
        {"date that is no date",
         cambiar("UPDATE PUNTOS_APTITUDES SET FECHA = '05/03/2002' WHERE CODIGO = 'C3'"),
         "PUNTOS_APTITUDES.FECHA del alumno 'C3' el valor '05/03/2002', que no es una fecha"},
        {"birth date that is no date", cambiar("UPDATE ALUMNOS SET FECHA_NAC = '2002-02-30'"),
         "ALUMNOS.FECHA_NAC del alumno 'A1' el valor '2002-02-30'"},
        // The file's own SQL never runs: a view, a virtual table or a computed column is no table.
        {"a view that writes its own names",
         cambiar("ALTER TABLE ALUMNOS RENAME TO A; CREATE VIEW ALUMNOS AS SELECT DNI, CODIGO, APEL1, APEL2, "
                 "NOMBRE || hex(randomblob(8)) AS NOMBRE, FECHA_NAC, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION "
                 "FROM A"),
         "no tiene la tabla 'ALUMNOS': tiene con ese nombre una consulta o una tabla que no guarda datos"},
        {"a view without end",
         cambiar("DROP TABLE PUNTOS_RESUMEN; CREATE VIEW puntos_resumen AS WITH RECURSIVE r(n) AS (SELECT 1 "
                 "UNION ALL SELECT n + 1 FROM r) SELECT 'X' || n AS CODIGO, '2024-01-01' AS FECHA, '' AS "
                 "CENCOD, '' AS CURSO, '' AS GRUPO, '' AS MODALIDAD, '' AS OPCION, 1 AS PUNTOS1, 1 AS "
                 "PUNTOS2, 1 AS PUNTOS3, 1 AS PUNTOS4, 1 AS PUNTOS5, 1 AS PUNTOS6, 1 AS PUNTOS7, 1 AS "
                 "PUNTOS8, 1 AS PUNTOS9, 1 AS PUNTOS10, 1 AS PUNTOS11, 1 AS PUNTOS12 FROM r"),
         "no tiene la tabla 'PUNTOS_RESUMEN': tiene con ese nombre una consulta"},
        {"a virtual table",
         cambiar("DROP TABLE PUNTOS_PROFESIONES; CREATE VIRTUAL TABLE PUNTOS_PROFESIONES USING fts5(CODIGO, "
                 "FECHA, PR_CODIGO, PUNTOS)"),
         "no tiene la tabla 'PUNTOS_PROFESIONES': tiene con ese nombre una consulta o una tabla que no "
         "guarda"},
        {"a computed column",
         cambiar(
             "DROP TABLE PUNTOS_NOTAS_MEDIAS_BACHI; CREATE TABLE PUNTOS_NOTAS_MEDIAS_BACHI (CODIGO, FECHA, "
             "AS_CODIGO, P, PUNTOS AS (P + 1))"),
         "no tiene la tabla 'PUNTOS_NOTAS_MEDIAS_BACHI': tiene columnas calculadas"},
        // A schema that does not read fails the copy's upgrade before the full check: still damage.
        {"a schema that does not read",
         cambiar("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                 "PUNTOS_PROFESIONES (' WHERE name = 'PUNTOS_PROFESIONES'"),
         "El archivo '%1' está dañado: malformed database schema"},
        // Every value within the register's limits.
        {"a 5,000,000-character name",
         cambiar("UPDATE ALUMNOS SET NOMBRE = printf('%.5000000c', 'n') WHERE "
                 "CODIGO = 'C3'"),
         "El campo es demasiado pequeño: ALUMNOS.NOMBRE del alumno 'C3' en el archivo '%1' tiene 5000000 "
         "caracteres; caben 30."},
        {"a code of 16", cambiar("UPDATE ALUMNOS_FECHAS SET CODIGO = '1234567890ABCDEF' WHERE CODIGO = 'C3'"),
         "ALUMNOS_FECHAS.CODIGO del alumno '1234567890ABCDE...' en el archivo '%1' tiene 16 caracteres; "
         "caben 15."},
        {"a code of blanks", cambiar("UPDATE PUNTOS_PROFESIONES SET CODIGO = '  ' WHERE CODIGO = 'C3'"),
         "El campo no puede estar vacío: PUNTOS_PROFESIONES.CODIGO del alumno '  ' en el archivo '%1'."},
        {"a DNI of 12", cambiar("UPDATE ALUMNOS SET DNI = '123456789012' WHERE CODIGO = 'A1'"),
         "ALUMNOS.DNI del alumno 'A1' en el archivo '%1' tiene 12 caracteres; caben 11."},
        {"a school code of 9", cambiar("UPDATE PUNTOS_RESUMEN SET CENCOD = '150000011' WHERE CODIGO = 'A1'"),
         "PUNTOS_RESUMEN.CENCOD del alumno 'A1' en el archivo '%1' tiene 9 caracteres; caben 8."},
        {"a course of 32", cambiar("UPDATE ALUMNOS SET CURSO = printf('%.32c', 'c')"),
         "ALUMNOS.CURSO del alumno 'A1' en el archivo '%1' tiene 32 caracteres; caben 31."},
        // Texts that other clients of the file cannot read.
        {"a surname cut inside a character",
         cambiar("UPDATE ALUMNOS SET APEL1 = CAST(x'4E75C3' AS TEXT) WHERE CODIGO = 'C3'"),
         "El texto no es UTF-8 válido: ALUMNOS.APEL1 del alumno 'C3' en el archivo '%1'."},
        {"a course in Windows-1252",
         cambiar("UPDATE PUNTOS_RESUMEN SET CURSO = CAST(x'34BA2045534F' AS TEXT) WHERE CODIGO = 'A1'"),
         "El texto no es UTF-8 válido: PUNTOS_RESUMEN.CURSO del alumno 'A1' en el archivo '%1'."},
        {"a school code with a digit written long",
         cambiar("UPDATE ALUMNOS SET CENCOD = CAST(x'3135C0B1' AS TEXT) WHERE CODIGO = 'A1'"),
         "El texto no es UTF-8 válido: ALUMNOS.CENCOD del alumno 'A1' en el archivo '%1'."},
        {"a group holding a surrogate",
         cambiar("UPDATE ALUMNOS_FECHAS SET GRUPO = CAST(x'42EDA080' AS TEXT) WHERE CODIGO = 'C3'"),
         "El texto no es UTF-8 válido: ALUMNOS_FECHAS.GRUPO del alumno 'C3' en el archivo '%1'."},
        {"a blob in a surname", cambiar("UPDATE ALUMNOS SET APEL2 = x'414243' WHERE CODIGO = 'C3'"),
         "No coinciden los tipos: ALUMNOS.APEL2 del alumno 'C3' en el archivo '%1'."},
        {"text in an aptitude answer",
         cambiar("UPDATE PUNTOS_APTITUDES SET PUNTOS = 'abc' WHERE CODIGO = 'C3'"),
         "No coinciden los tipos: PUNTOS_APTITUDES.PUNTOS del alumno 'C3' en el archivo '%1'."},
        {"a blob in an interest answer",
         cambiar("UPDATE PUNTOS_PROFESIONES SET PUNTOS = x'00' WHERE CODIGO = 'C3'"),
         "No coinciden los tipos: PUNTOS_PROFESIONES.PUNTOS del alumno 'C3' en el archivo '%1'."},
        {"an aptitude answer of 6", cambiar("UPDATE PUNTOS_APTITUDES SET PUNTOS = 6 WHERE CODIGO = 'A1'"),
         "El valor 6 está fuera de -32768 a 5: PUNTOS_APTITUDES.PUNTOS del alumno 'A1' en el archivo '%1'."},
        {"a null aptitude statement",
         cambiar("UPDATE PUNTOS_APTITUDES SET PR_ORDEN = NULL WHERE CODIGO = 'C3' AND PR_ORDEN = 2"),
         "Uso no válido de Null: PUNTOS_APTITUDES.PR_ORDEN del alumno 'C3'"},
        {"a null interest statement",
         cambiar("UPDATE PUNTOS_PROFESIONES SET PR_CODIGO = NULL WHERE CODIGO = 'C3'"),
         "Uso no válido de Null: PUNTOS_PROFESIONES.PR_CODIGO del alumno 'C3'"},
        {"a subject code that only the file's collation matches",
         cambiar(
             "ALTER TABLE PUNTOS_NOTAS_MEDIAS_ESO RENAME TO E; CREATE TABLE PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, "
             "FECHA, AS_CODIGO TEXT COLLATE NOCASE, PUNTOS_1, PUNTOS_2, PUNTOS_3); INSERT INTO "
             "PUNTOS_NOTAS_MEDIAS_ESO SELECT * FROM E; DROP TABLE E; "
             "UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET AS_CODIGO = lower(AS_CODIGO) WHERE CODIGO = 'C3'"),
         "no es un código válido: PUNTOS_NOTAS_MEDIAS_ESO.AS_CODIGO del alumno 'C3'"},
        {"a date that only the file's collation matches",
         cambiar(
             "ALTER TABLE ALUMNOS_FECHAS RENAME TO F; CREATE TABLE ALUMNOS_FECHAS (CODIGO, FECHA TEXT "
             "COLLATE "
             "RTRIM, CURSO, GRUPO, MODALIDAD, OPCION, PASSWORD); INSERT INTO ALUMNOS_FECHAS SELECT * FROM F; "
             "DROP TABLE F; UPDATE ALUMNOS_FECHAS SET FECHA = FECHA || '  ' WHERE CODIGO = 'C3'"),
         "ALUMNOS_FECHAS.FECHA del alumno 'C3' el valor '2002-03-05  ', que no es una fecha"},
        {"an aptitude statement 6", cambiar("UPDATE PUNTOS_APTITUDES SET PR_ORDEN = 6 WHERE PR_ORDEN = 2"),
         "El valor 6 está fuera de 1 a 5: PUNTOS_APTITUDES.PR_ORDEN"},
        {"an aptitude that does not exist", cambiar("UPDATE PUNTOS_APTITUDES SET AP_CODIGO = 'hmm'"),
         "El valor 'hmm' no es un código válido: PUNTOS_APTITUDES.AP_CODIGO"},
        {"an ESO mark of 11", cambiar("UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET PUNTOS_3 = 11 WHERE CODIGO = 'C3'"),
         "El valor 11 está fuera de 0 a 10: PUNTOS_NOTAS_MEDIAS_ESO.PUNTOS_3 del alumno 'C3'"},
        {"a negative ESO mark",
         cambiar("UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET PUNTOS_1 = -1 WHERE CODIGO = 'C3'"),
         "El valor -1 está fuera de 0 a 10: PUNTOS_NOTAS_MEDIAS_ESO.PUNTOS_1"},
        {"an ESO subject X", cambiar("UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET AS_CODIGO = 'X'"),
         "El valor 'X' no es un código válido: PUNTOS_NOTAS_MEDIAS_ESO.AS_CODIGO"},
        {"a Bacharelato subject B125",
         cambiar("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI VALUES ('C3', '2002-03-05', 'B125', 5)"),
         "El valor 'B125' no es un código válido: PUNTOS_NOTAS_MEDIAS_BACHI.AS_CODIGO"},
        {"a Bacharelato mark of 10.5",
         cambiar("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI VALUES ('C3', '2002-03-05', 'B236', 10.5)"),
         "El valor 10.5 está fuera de 0 a 10: PUNTOS_NOTAS_MEDIAS_BACHI.PUNTOS del alumno 'C3'"},
        {"a Bacharelato mark as text",
         cambiar("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI VALUES ('C3', '2002-03-05', 'B236', '6,9')"),
         "No coinciden los tipos: PUNTOS_NOTAS_MEDIAS_BACHI.PUNTOS del alumno 'C3'"},
        {"an aptitude answer below what the record holds",
         cambiar("UPDATE PUNTOS_APTITUDES SET PUNTOS = -32769 WHERE CODIGO = 'A1'"),
         "El valor -32769 está fuera de -32768 a 5: PUNTOS_APTITUDES.PUNTOS del alumno 'A1'"},
        {"an interest statement 121", cambiar("UPDATE PUNTOS_PROFESIONES SET PR_CODIGO = 121"),
         "El valor 121 está fuera de 1 a 120: PUNTOS_PROFESIONES.PR_CODIGO"},
        {"an interest answer of 4", cambiar("UPDATE PUNTOS_PROFESIONES SET PUNTOS = 4 WHERE CODIGO = 'A1'"),
         "El valor 4 está fuera de 0 a 3: PUNTOS_PROFESIONES.PUNTOS del alumno 'A1'"},
        {"a final mean of 10.01", cambiar("UPDATE PUNTOS_RESUMEN SET PUNTOS12 = 10.01 WHERE CODIGO = 'A1'"),
         "El valor 10.01 está fuera de 0 a 10: PUNTOS_RESUMEN.PUNTOS12 del alumno 'A1'"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ruta = en(QStringLiteral("mala.mdb"));
        QFile::remove(ruta);
        c.facer(ruta);
        const QByteArray hashMala = hash(ruta);
        ui::MessageBox::clearRecord();
        fusionar(QStringLiteral("mala"), true);
        ASSERT_EQ(cajas().size(), 1u); // no deletion question: the file fails first
        esperarErroCarga(c.detalle.contains(QStringLiteral("%1")) ? c.detalle.arg(ruta) : c.detalle);
        EXPECT_TRUE(cajas()[0].texto.contains(ruta));
        nadaCambiou();
        EXPECT_EQ(hash(ruta), hashMala);
        ui::Carga<frmExportar>::unload();
    }
    // The main file itself.
    ui::MessageBox::clearRecord();
    frmExportar &v = ventana(7);
    v.chkBorrar->setChecked(true);
    v.Directorio->setPath(fresh->dataDir());
    aceptar(v, QStringLiteral("LUMVEN"));
    ASSERT_EQ(cajas().size(), 1u);
    esperarErroCarga(QStringLiteral("es la base de datos abierta"));
    nadaCambiou();
}

TEST_F(Fusion, AMissingFile) {
    fusionar(QStringLiteral("non_hai"), true);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto,
              QStringLiteral("O ficherio %1.mdb non existe.").arg(en(QStringLiteral("non_hai"))));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
    EXPECT_EQ(cajas()[0].titulo, kTitulo);
    nadaCambiou();
}

TEST_F(Fusion, ANullFinalMeanInTheLastTableRollsBackAllWithTheDeletion) {
    {
        db::Database o;
        o.open(outra);
        o.exec(QStringLiteral("UPDATE PUNTOS_RESUMEN SET PUNTOS9 = NULL WHERE CODIGO = 'C3'"));
    }
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
    fusionar(QStringLiteral("outra"), true);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[0].texto, kPreguntaBorrar);
    esperarErroCarga(QStringLiteral("Uso no válido de Null: PUNTOS_RESUMEN.PUNTOS9 del cuestionario 'C3' de "
                                    "05/03/2002 en el archivo '%1'.")
                         .arg(outra));
    nadaCambiou();
}

TEST_F(Fusion, NullTextsReadAsEmpty) {
    // A file of the same tables whose texts may be null (written by another program).
    const QString ruta = en(QStringLiteral("nulos.mdb"));
    {
        db::Database o;
        o.createNew(ruta);
        o.execScript(QStringLiteral(
            "CREATE TABLE PASSWORD (USUARIO, PASSWORD);"
            "CREATE TABLE ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, CURSO, GRUPO, "
            "MODALIDAD, "
            "OPCION);"
            "CREATE TABLE ALUMNOS_FECHAS (CODIGO, FECHA, CURSO, GRUPO, MODALIDAD, OPCION, PASSWORD);"
            "CREATE TABLE PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN, PUNTOS);"
            "CREATE TABLE PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, FECHA, AS_CODIGO, PUNTOS_1, PUNTOS_2, PUNTOS_3);"
            "CREATE TABLE PUNTOS_NOTAS_MEDIAS_BACHI (CODIGO, FECHA, AS_CODIGO, PUNTOS);"
            "CREATE TABLE PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS);"
            "CREATE TABLE PUNTOS_RESUMEN (CODIGO, FECHA, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, PUNTOS1, "
            "PUNTOS2, "
            "PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS7, PUNTOS8, PUNTOS9, PUNTOS10, PUNTOS11, PUNTOS12);"
            "INSERT INTO ALUMNOS (CODIGO, NOMBRE) VALUES ('N1', 'Nula');"
            "INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES ('N1', '2024-01-10');"
            "INSERT INTO PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN) VALUES ('N1', '2024-01-10', "
            "'HMM', 1);"
            "INSERT INTO PUNTOS_RESUMEN VALUES ('N1', '2024-01-10', NULL, NULL, NULL, NULL, NULL, "
            "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.5, 2.25);"));
    }
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, ruta));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")).last(),
              QStringLiteral("|N1|||Nula||||||"));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")).last(),
              QStringLiteral("N1|2024-01-10|||||"));
    EXPECT_EQ(valor("SELECT PR_ORDEN || '/' || COALESCE(PUNTOS, 'null') AS V FROM PUNTOS_APTITUDES WHERE "
                    "CODIGO = 'N1'"),
              QStringLiteral("1/null"));
    EXPECT_EQ(valor("SELECT CENCOD || '|' || PUNTOS12 AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'N1'"),
              QStringLiteral("|2.25"));
}

TEST_F(Fusion, BlankNamesOfAnAnonymousFileNeverOverwriteStoredOnes) {
    {
        db::Database o;
        o.open(outra);
        o.exec(QStringLiteral("UPDATE ALUMNOS SET DNI = ' ', APEL1 = ' ', APEL2 = ' ', NOMBRE = ' '"));
    }
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")),
              (QStringList{"DNIA1|A1|ApelA1|Segapel|Uxía|2002-03-05|15000001|2º Bacharelato|B||",
                           "DNIB2|B2|ApelB2|Segapel|Brais|2002-03-05|15000001|4º ESO|B||",
                           " |C3| | | |2002-03-05|15000001|4º ESO|B||"}));
}

TEST_F(Fusion, ControlCharactersOfMergedTextsAreRemoved) {
    {
        db::Database o;
        o.open(outra);
        // ESC, BEL, BS, VT, TAB, NUL, U+202E and the C1 codes that Windows-1252 leaves undefined.
        o.exec(QStringLiteral(
            "UPDATE ALUMNOS SET NOMBRE = 'Ca' || char(27) || 'r' || char(7) || char(8) || 'm' || "
            "char(11) || char(9) || 'e' || char(0) || char(8238), APEL1 = char(129) || 'Ape' || "
            "char(141) || char(143) || 'l' || char(144) || char(157), DNI = char(27) || "
            "'12345678901', CENCOD = '1500' || char(9) || '0001' WHERE CODIGO = 'C3'"));
        o.exec(QStringLiteral(
            "UPDATE ALUMNOS_FECHAS SET CURSO = '4º' || char(27) || ' ESO' WHERE CODIGO = 'C3'"));
        o.exec(QStringLiteral("UPDATE PUNTOS_RESUMEN SET GRUPO = char(7) || 'B' WHERE CODIGO = 'C3'"));
    }
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS"), QStringLiteral("CODIGO")).last(),
              QStringLiteral("12345678901|C3|Apel|Segapel|Carme|2002-03-05|15000001|4º ESO|B||"));
    EXPECT_EQ(valor("SELECT CURSO AS V FROM ALUMNOS_FECHAS WHERE CODIGO = 'C3'"), QStringLiteral("4º ESO"));
    EXPECT_EQ(valor("SELECT GRUPO AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'C3'"), QStringLiteral("B"));
}

TEST_F(Fusion, AWalFileIsReadWithoutWritingBesideItEvenInAFolderOnlyRead) {
    for (const bool soLectura : {false, true}) {
        SCOPED_TRACE(soLectura);
        const QString carpeta = en(soLectura ? QStringLiteral("so_lectura") : QStringLiteral("escribible"));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        const QString ruta = carpeta + QStringLiteral("/wal.mdb");
        ASSERT_TRUE(QFile::copy(outra, ruta));
        {
            db::Database o;
            o.open(ruta);
            db::Selection m(o, QStringLiteral("PRAGMA journal_mode = WAL"));
            ASSERT_TRUE(m.next());
            ASSERT_EQ(m.value(QStringLiteral("journal_mode")).toString(), QStringLiteral("wal"));
        }
        ASSERT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"wal.mdb"});
        if (soLectura)
            ASSERT_TRUE(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto devolver = qScopeGuard([&] {
            QFile::setPermissions(carpeta,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        const QByteArray antesWal = hash(ruta);
        const QStringList datos = QDir(fresh->dataDir()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, ruta));
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"wal.mdb"});
        EXPECT_EQ(hash(ruta), antesWal);
        EXPECT_EQ(valor("SELECT NOMBRE AS V FROM ALUMNOS WHERE CODIGO = 'C3'"), QStringLiteral("Carme"));
        // Nothing left in the data folder either: no log nor its index beside the private copy.
        EXPECT_EQ(QDir(fresh->dataDir()).entryList(QDir::Files | QDir::Hidden), datos);
    }
}

// What the engine writes beside a temporary file of the program's (its journal, its log and the
// log's index) goes with it at the next start when no process holds the file; beside a file in
// use, or beside a file a person named, it stays.
TEST_F(Fusion, WhatTheEngineWroteBesideAFreeTemporaryFileIsRemovedAndNothingElse) {
    const QDir datos(fresh->dataDir());
    const auto escribir = [&](const QString &nome) {
        QFile f(datos.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("restos\n");
    };
    const QStringList xuntos = {"-journal", "-wal", "-shm"};
    QString sen, libre; // names of temporary files: one gone, one there and free
    {
        const files::FicheroTemporal a(datos.path()), b(datos.path());
        sen = QFileInfo(a.ruta()).fileName();
        libre = QFileInfo(b.ruta()).fileName();
    }
    escribir(libre);
    const files::FicheroTemporal enUso(datos.path());
    const QString usado = QFileInfo(enUso.ruta()).fileName();
    QStringList quedan = datos.entryList(QDir::Files | QDir::Hidden);
    for (const QString &x : xuntos) {
        escribir(sen + x);
        escribir(libre + x);
        escribir(usado + x);
        for (const QString &persoa : {QStringLiteral("copia.mdb"), QStringLiteral(".lumven-abc123.tmp")}) {
            escribir(persoa + x);
            quedan << persoa + x;
        }
        quedan << usado + x;
    }
    quedan.removeAll(libre);
    quedan.sort();
    exchange::limparRestosExportacion(datos.path());
    QStringList agora = datos.entryList(QDir::Files | QDir::Hidden);
    agora.sort();
    EXPECT_EQ(agora, quedan);
}

TEST_F(Fusion, AWriteThatNeverReachedTheFileIsNamedForWhatItIs) {
    struct Caso {
        const char *modo;  // the journal mode of the interrupted writer
        const char *xunto; // what it leaves beside the file
        bool confirmar;    // whether its write was committed (to the log only)
        const char *detalle;
    };
    const Caso casos[] = {
        {"DELETE", "-journal", false, "el diario '%1-journal' de una escritura que no terminó"},
        {"WAL", "-wal", true, "el registro '%1-wal' de cambios que no pasaron al archivo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        const QString orixe = en(QStringLiteral("escribindo.mdb"));
        const QString ruta = en(QStringLiteral("vella.mdb"));
        for (const QString &f : {orixe, ruta})
            for (const char *x : {"", "-journal", "-wal", "-shm"})
                QFile::remove(f + QLatin1String(x));
        ASSERT_TRUE(QFile::copy(outra, orixe));
        // A writer caught in the middle: its files copied as a crash would leave them.
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(orixe).constData(), &h), SQLITE_OK);
        const QByteArray sql = QByteArray("PRAGMA journal_mode = ") + c.modo +
                               "; PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0; BEGIN; "
                               "UPDATE ALUMNOS SET NOMBRE = 'Escrito';" +
                               (c.confirmar ? " COMMIT;" : "");
        ASSERT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_TRUE(QFile::copy(orixe, ruta));
        ASSERT_TRUE(QFile::copy(orixe + QLatin1String(c.xunto), ruta + QLatin1String(c.xunto)));
        sqlite3_close_v2(h); // with sqlite3_close_v2 an open transaction rolls back
        ui::MessageBox::clearRecord();
        fusionar(QStringLiteral("vella"), true);
        ASSERT_EQ(cajas().size(), 1u);
        esperarErroCarga(QString::fromUtf8(c.detalle).arg(ruta));
        nadaCambiou();
        EXPECT_TRUE(QFileInfo::exists(ruta + QLatin1String(c.xunto)));
        ui::Carga<frmExportar>::unload();
    }
}

// The engine reads a file through a write-ahead log when its header's version to read it is the
// log's, whatever the version to write it, and when a log is beside it, whatever the header says.
// Such a file is read as one in the log's mode: refused for a log that holds anything, else read
// without it; nothing is ever made beside it.
TEST_F(Fusion, AFileTheEngineReadsThroughALogIsTakenAsOne) {
    // A committed write of another program that is in its log alone, with the file's header as
    // the engine left it (2 and 2, the log's mode).
    const QString conLog = en(QStringLiteral("con_log.mdb"));
    {
        const QString orixe = en(QStringLiteral("escribindo.mdb"));
        ASSERT_TRUE(QFile::copy(outra, orixe));
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(orixe).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h,
                               "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                               "UPDATE ALUMNOS SET NOMBRE = 'Escrito'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(QFile::copy(orixe, conLog));
        ASSERT_TRUE(QFile::copy(orixe + QStringLiteral("-wal"), conLog + QStringLiteral("-wal")));
        sqlite3_close(h);
    }
    struct Caso {
        const char *que;
        QByteArray versions; // bytes 18 and 19 of the header: to write, to read
        const char *log;     // "": no log beside it; "con_log": the log above; "baleiro": an empty one
        bool fundido;
    };
    const Caso casos[] = {
        {"read version of the log, a log with a write", QByteArray("\x01\x02", 2), "con_log", false},
        {"the journal's mode, a log with a write beside it", QByteArray("\x01\x01", 2), "con_log", false},
        {"read version of the log, no log", QByteArray("\x01\x02", 2), "", true},
        {"the journal's mode, an empty log beside it", QByteArray("\x01\x01", 2), "baleiro", true},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString carpeta = en(QStringLiteral("caso%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        const QString ruta = carpeta + QStringLiteral("/outra.mdb");
        ASSERT_TRUE(QFile::copy(*c.log ? conLog : outra, ruta));
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(18));
            ASSERT_EQ(f.write(c.versions), 2);
        }
        if (QLatin1String(c.log) == QLatin1String("con_log"))
            ASSERT_TRUE(QFile::copy(conLog + QStringLiteral("-wal"), ruta + QStringLiteral("-wal")));
        else if (*c.log)
            escribir(QStringLiteral("caso%1/outra.mdb-wal").arg(n), QByteArray());
        const auto ficheiros = [&] {
            return QDir(carpeta).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
        };
        const std::string xunto = ficheiros();
        const QByteArray hashRuta = hash(ruta);
        const QByteArray hashLog = hash(ruta + QStringLiteral("-wal"));
        ui::MessageBox::clearRecord();
        frmExportar &v = ventana(7);
        v.Directorio->setPath(carpeta);
        aceptar(v, QStringLiteral("outra"));
        ASSERT_EQ(cajas().size(), 1u);
        if (c.fundido) {
            EXPECT_EQ(cajas()[0].texto.toStdString(),
                      "Foron cargados correctamente tódolos datos da base de datos indicada.");
            EXPECT_EQ(valor("SELECT NOMBRE AS V FROM ALUMNOS WHERE CODIGO = 'C3'").toStdString(), "Carme");
            EXPECT_TRUE(sinTemporais(fresh->dataDir()));
        } else {
            esperarErroCarga(QStringLiteral("El archivo '%1' tiene a su lado el registro '%1-wal' de cambios "
                                            "que no pasaron al archivo: ábralo antes con el programa que lo "
                                            "escribió.")
                                 .arg(ruta));
            nadaCambiou();
        }
        EXPECT_EQ(ficheiros(), xunto);
        EXPECT_EQ(hash(ruta), hashRuta);
        EXPECT_EQ(hash(ruta + QStringLiteral("-wal")), hashLog);
        ui::Carga<frmExportar>::unload();
    }
}

// Another program holds the file locked for its write when the merge comes to read it.
TEST_F(Fusion, AFileThatAnotherProgramIsWritingIsNamedAndNothingChanges) {
    sqlite3 *outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(outra).constData(), &outro), SQLITE_OK);
    const auto pechar = qScopeGuard([&] { sqlite3_close(outro); });
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    fusionar(QStringLiteral("outra"), true);
    ASSERT_EQ(cajas().size(), 1u); // no deletion question
    EXPECT_EQ(
        cajas()[0].texto,
        QStringLiteral("Error Nº 3045 en la apertura /carga de la base de datos\n\rNo se puede leer el "
                       "archivo '%1': otro programa lo está escribiendo. Inténtelo de nuevo cuando termine.")
            .arg(outra));
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Abrir base de datos"));
    nadaCambiou();
}

// The merge tells how far it has got in thousandths of the other file's rows, only forward, from
// 0 once the checks are done to 1000 once the rows are committed.
TEST_F(Fusion, ProgressFromNoneToAllOfTheRows) {
    Milesimas conta;
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra, {}, &conta));
    conta.enOrde();
}

namespace {

// Another program's connection to a file: runs `sql` and gives the engine's answer.
int escribirComoOutro(const QString &ruta, const char *sql) {
    sqlite3 *h = nullptr;
    int rc = sqlite3_open(QFile::encodeName(ruta).constData(), &h);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
    sqlite3_close(h);
    return rc;
}

const char *const kRespostas99 = "UPDATE PUNTOS_PROFESIONES SET PUNTOS = 99 WHERE PUNTOS = 2";
const char *const kBorradoEVacuum = "DELETE FROM PUNTOS_PROFESIONES WHERE CODIGO > 'G0200'; "
                                    "DELETE FROM PUNTOS_RESUMEN WHERE CODIGO > 'G0200'; "
                                    "DELETE FROM ALUMNOS_FECHAS WHERE CODIGO > 'G0200'; VACUUM";

// The seven tables merged, as rows.
std::map<QString, QStringList> tablasFundidas(db::Database &db) {
    std::map<QString, QStringList> r;
    for (const QString &t : kTablas.mid(0, 7))
        r[t] = filasTabla(db, t);
    return r;
}

// Where two sets of tables part: the table, the row counts and the first row that differs; ""
// when they are the same.
std::string diferenza(const std::map<QString, QStringList> &a, const std::map<QString, QStringList> &b) {
    for (const auto &[t, filas] : a) {
        const QStringList &outras = b.at(t);
        if (filas == outras)
            continue;
        qsizetype i = 0;
        while (i < filas.size() && i < outras.size() && filas[i] == outras[i])
            ++i;
        return QStringLiteral("%1: %2 rows against %3; row %4: '%5' against '%6'")
            .arg(t)
            .arg(filas.size())
            .arg(outras.size())
            .arg(i)
            .arg(filas.value(i), outras.value(i))
            .toStdString();
    }
    return {};
}

// The other file of Fusion with 800 more questionnaires, each a copy of C3's under its own
// code with 120 interest answers (0 to 3 in turn), so that it is well larger than the page
// cache of an attached file.
class FusionGrande : public Fusion {
  protected:
    static constexpr int kCuestionarios = 800;

    void SetUp() override {
        Fusion::SetUp();
        {
            db::Database o;
            o.open(outra);
            db::enTransaccion(o, [&] {
                for (const QString &t : kTablas.mid(0, 7)) {
                    QStringList cols = o.tableInfo(t).columns;
                    cols.replace(cols.indexOf(QStringLiteral("CODIGO")),
                                 QStringLiteral("printf('G%04d', i)"));
                    o.exec(
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                       "i < %1) INSERT INTO %2 SELECT %3 FROM n, %2 WHERE CODIGO = 'C3'")
                            .arg(kCuestionarios)
                            .arg(t, cols.join(QStringLiteral(", "))));
                }
                o.exec(QStringLiteral(
                    "WITH RECURSIVE k(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM k WHERE p < 120) "
                    "INSERT OR REPLACE INTO PUNTOS_PROFESIONES SELECT A.CODIGO, A.FECHA, p, p % 4 "
                    "FROM ALUMNOS_FECHAS A, k WHERE A.CODIGO LIKE 'G%'"));
            });
        }
        ASSERT_GT(QFileInfo(outra).size(), 4 * 1024 * 1024); // twice the cache of an attached file
        hashOutra = hash(outra);
        // What a merge of the file as it stands leaves: into a copy of the main file, untouched.
        db::Database referencia;
        referencia.open(copiaPrincipal(QStringLiteral("referencia.mdb")));
        ASSERT_TRUE(exchange::fusionarCuestionarios(referencia, outra));
        fundida = tablasFundidas(referencia);
        ASSERT_EQ(fundida["ALUMNOS_FECHAS"].size(), kCuestionarios + 3);
        ASSERT_EQ(fundida["PUNTOS_PROFESIONES"].filter(QRegularExpression("^G0800\\|.*\\|2$")).size(), 30);
    }
    // Whether the merge's private copy of the other file has pages in it: its copy has begun.
    bool copiaEmpezada() const {
        const QFileInfoList fs =
            QDir(fresh->dataDir()).entryInfoList({QStringLiteral(".lumven-*")}, QDir::Files | QDir::Hidden);
        return std::any_of(fs.begin(), fs.end(), [](const QFileInfo &f) { return f.size() > 0; });
    }
    // The main file as it stands, under another name in the data folder.
    QString copiaPrincipal(const QString &nome) {
        const QString r = QDir(fresh->dataDir()).filePath(nome);
        QFile::remove(r);
        gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {r});
        return r;
    }
    std::map<QString, QStringList> fundida;
};

} // namespace

// Another program writes the other file after it was checked: while the deletion question is
// open, or once the merge has got under way. What is merged is what was checked, all of it.
TEST_F(FusionGrande, AFileWrittenByAnotherProgramDuringTheMergeIsMergedAsItWasChecked) {
    struct Caso {
        const char *nome;
        const char *sql;
        bool naPregunta; // else at the merge's first step past its start
    };
    const Caso casos[] = {
        {"answers of 99 during the question", kRespostas99, true},
        {"rows deleted and the file vacuumed during the question", kBorradoEVacuum, true},
        {"answers of 99 during the merge", kRespostas99, false},
        {"rows deleted and the file vacuumed during the merge", kBorradoEVacuum, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ruta = en(QStringLiteral("cambiante.mdb"));
        QFile::remove(ruta);
        ASSERT_TRUE(QFile::copy(outra, ruta));
        db::Database principal;
        principal.open(copiaPrincipal(QStringLiteral("principal.mdb")));
        int escrito = -1;
        struct Paso : exchange::Avance {
            std::function<void(int)> en;
            void paso(int feito, int) override { en(feito); }
        } avance;
        avance.en = [&](int feito) {
            if (!c.naPregunta && feito > 0 && escrito == -1)
                escrito = escribirComoOutro(ruta, c.sql);
        };
        const auto antes = [&] {
            if (c.naPregunta)
                escrito = escribirComoOutro(ruta, c.sql);
            return true;
        };
        EXPECT_TRUE(exchange::fusionarCuestionarios(principal, ruta, antes, &avance));
        ASSERT_EQ(escrito, SQLITE_OK); // the other program did write
        EXPECT_EQ(diferenza(tablasFundidas(principal), fundida), "");
        EXPECT_TRUE(sinTemporais(fresh->dataDir()));
    }
}

// While the file is read for the merge, another program's write waits for the read to end, and
// what is read is the file as it was before the write.
TEST_F(FusionGrande, AWriteDuringTheReadOfTheFileWaits) {
    struct Latexo : exchange::Avance {
        std::function<void()> en;
        void paso(int, int) override {}
        void latexo() override { en(); }
    } avance;
    QList<int> respostas;
    avance.en = [&] {
        if (respostas.isEmpty() && copiaEmpezada())
            respostas << escribirComoOutro(outra, kRespostas99);
    };
    db::Database principal;
    principal.open(copiaPrincipal(QStringLiteral("principal.mdb")));
    EXPECT_TRUE(exchange::fusionarCuestionarios(principal, outra, {}, &avance));
    EXPECT_EQ(respostas, QList<int>{SQLITE_BUSY});
    EXPECT_EQ(diferenza(tablasFundidas(principal), fundida), "");
    EXPECT_EQ(hash(outra), hashOutra);
}

// A file in write-ahead-log mode is read without any lock (so that nothing is written beside
// it); another program that opens it and writes once it has been looked at for a log, before its
// copy or while it is copied, makes the merge stop.
TEST_F(FusionGrande, AWalFileWrittenWhileItIsReadStopsTheMergeNamingIt) {
    {
        db::Database o;
        o.open(outra);
        db::Selection m(o, QStringLiteral("PRAGMA journal_mode = WAL"));
        ASSERT_TRUE(m.next());
    }
    ASSERT_FALSE(QFileInfo::exists(outra + QStringLiteral("-wal")));
    const QString orixinal = en(QStringLiteral("orixinal.mdb"));
    ASSERT_TRUE(QFile::copy(outra, orixinal));
    for (const bool naCopia : {false, true}) {
        SCOPED_TRACE(naCopia ? "while it is copied" : "before its copy");
        for (const char *x : {"", "-wal", "-shm"})
            QFile::remove(outra + QLatin1String(x));
        ASSERT_TRUE(QFile::copy(orixinal, outra));
        sqlite3 *outro = nullptr; // the other program, still running after its write
        const auto pechar = qScopeGuard([&] { sqlite3_close(outro); });
        struct Latexo : exchange::Avance {
            std::function<void()> en;
            void paso(int, int) override {}
            void latexo() override { en(); }
        } avance;
        int escrito = -1;
        avance.en = [&] {
            if (outro || copiaEmpezada() != naCopia)
                return;
            sqlite3_open(QFile::encodeName(outra).constData(), &outro);
            escrito = sqlite3_exec(outro, kRespostas99, nullptr, nullptr, nullptr);
        };
        db::Database principal;
        principal.open(copiaPrincipal(QStringLiteral("principal.mdb")));
        const auto antesFusion = tablasFundidas(principal);
        try {
            exchange::fusionarCuestionarios(principal, outra, {}, &avance);
            ADD_FAILURE() << "merged";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.number, 3045);
            EXPECT_EQ(e.description,
                      QStringLiteral("El archivo '%1' cambió mientras se leía: otro programa lo está "
                                     "escribiendo. Inténtelo de nuevo cuando termine.")
                          .arg(outra));
        }
        EXPECT_EQ(escrito, SQLITE_OK);
        EXPECT_EQ(diferenza(tablasFundidas(principal), antesFusion), "");
        EXPECT_FALSE(principal.enTransaccion());
        EXPECT_TRUE(sinTemporais(fresh->dataDir()));
    }
}

namespace {

// One more questionnaire, H0001, with one row in every table that holds one.
const char *const kNovoCuestionario =
    "INSERT INTO ALUMNOS (CODIGO, NOMBRE) VALUES ('H0001', 'Nova'); "
    "INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES ('H0001', '2003-01-01'); "
    "INSERT INTO PUNTOS_PROFESIONES VALUES ('H0001', '2003-01-01', 1, 3); "
    "INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA) VALUES ('H0001', '2003-01-01')";

// A write that never reached the disk (a USB stick pulled too early): `sql` is written, and then
// the last leaf page of `tabla` is put back as it was before. The page is well formed and its
// rows are in range; only the indexes know of the rows it lost.
void follaVella(const QString &ruta, const QString &tabla, const char *sql) {
    const Follas antes = follasDe(ruta, tabla);
    ASSERT_FALSE(antes.paxinas.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(antes.posicion(int(antes.paxinas.size()) - 1)));
    const QByteArray vella = f.read(antes.tamano);
    ASSERT_EQ(escribirComoOutro(ruta, sql), SQLITE_OK);
    ASSERT_EQ(follasDe(ruta, tabla).paxinas, antes.paxinas); // the row went into that page
    ASSERT_TRUE(f.seek(antes.posicion(int(antes.paxinas.size()) - 1)));
    ASSERT_EQ(f.write(vella), antes.tamano);
}

// One byte changed in the middle leaf page of `tabla`: after the first `antes`, `por`.
void byteCambiado(const QString &ruta, const QString &tabla, const QByteArray &antes, char por) {
    const Follas follas = follasDe(ruta, tabla);
    ASSERT_FALSE(follas.paxinas.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 inicio = follas.posicion(int(follas.paxinas.size()) / 2);
    ASSERT_TRUE(f.seek(inicio));
    const qsizetype onde = f.read(follas.tamano).indexOf(antes);
    ASSERT_GE(onde, 0);
    ASSERT_TRUE(f.seek(inicio + onde + antes.size()));
    ASSERT_EQ(f.write(&por, 1), 1);
}

} // namespace

// Damage that reads without an error anywhere, as a disk or a USB stick may leave it: a leaf page
// of a table written in the place of the next one; or, past the quick check too, a page older than
// the rest (a write that never reached the stick) or one byte changed in a key, which only the
// indexes, keeping the old keys, tell. A merge of it would store questionnaires without their
// student, their date row, their summary or their answers, or answers of questionnaires that do
// not exist.
TEST_F(FusionGrande, ADamagedFileIsRefusedNamingItAndNothingChanges) {
    struct Caso {
        const char *que;
        std::function<void(const QString &)> estragar;
        bool vistoRapido; // the quick check finds it too
        QString palabras; // the engine's
    };
    const auto sobreOutra = [](const char *tabla) {
        return [tabla](const QString &r) { follaSobreOutra(r, QString::fromLatin1(tabla), 1, 2); };
    };
    const Caso casos[] = {
        {"a leaf page of ALUMNOS over the next", sobreOutra("ALUMNOS"), true, " out of order"},
        {"a leaf page of ALUMNOS_FECHAS over the next", sobreOutra("ALUMNOS_FECHAS"), true, " out of order"},
        {"a leaf page of PUNTOS_RESUMEN over the next", sobreOutra("PUNTOS_RESUMEN"), true, " out of order"},
        {"a leaf page of PUNTOS_PROFESIONES over the next", sobreOutra("PUNTOS_PROFESIONES"), true,
         " out of order"},
        {"an older version of a leaf page of ALUMNOS_FECHAS",
         [](const QString &r) { follaVella(r, QStringLiteral("ALUMNOS_FECHAS"), kNovoCuestionario); }, false,
         " index PrimaryKey_ALUMNOS_FECHAS"},
        {"an older version of a leaf page of PUNTOS_PROFESIONES",
         [](const QString &r) { follaVella(r, QStringLiteral("PUNTOS_PROFESIONES"), kNovoCuestionario); },
         false, " index PrimaryKey_PUNTOS_PROFESIONES"},
        {"a digit of a code in PUNTOS_PROFESIONES",
         [](const QString &r) { byteCambiado(r, QStringLiteral("PUNTOS_PROFESIONES"), "G0", '9'); }, false,
         " index PrimaryKey_PUNTOS_PROFESIONES"},
        // Named as damage, not as the text that is not UTF-8 that it also makes.
        {"a byte of a code in ALUMNOS_FECHAS",
         [](const QString &r) { byteCambiado(r, QStringLiteral("ALUMNOS_FECHAS"), "G0", '\xff'); }, false,
         " index PrimaryKey_ALUMNOS_FECHAS"},
        {"a digit of a date in ALUMNOS_FECHAS",
         [](const QString &r) { byteCambiado(r, QStringLiteral("ALUMNOS_FECHAS"), "2002-03-0", '8'); }, false,
         " index PrimaryKey_ALUMNOS_FECHAS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = en(QStringLiteral("danada.mdb"));
        QFile::remove(ruta);
        ASSERT_TRUE(QFile::copy(outra, ruta));
        ASSERT_NO_FATAL_FAILURE(c.estragar(ruta));
        EXPECT_EQ(!exchange::comprobarFicheiro(ruta).sa(), c.vistoRapido);
        const QByteArray hashDanada = hash(ruta);
        // With the deletion, before its question; without, however far the merge has got.
        for (const bool borrar : {true, false}) {
            SCOPED_TRACE(borrar);
            ui::MessageBox::clearRecord();
            fusionar(QStringLiteral("danada"), borrar);
            ASSERT_EQ(cajas().size(), 1u); // no deletion question: the file fails first
            const QString texto = cajas()[0].texto;
            EXPECT_TRUE(
                texto.startsWith(QStringLiteral("Error Nº 3049 en la apertura /carga de la base de datos\n\r"
                                                "El archivo '%1' está dañado: ")
                                     .arg(ruta)))
                << texto.toStdString();
            EXPECT_TRUE(texto.contains(c.palabras)) << texto.toStdString();
            EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
            EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Abrir base de datos"));
            nadaCambiou();
            EXPECT_EQ(hash(ruta), hashDanada);
            EXPECT_FALSE(gral.gBD.danoVisto()); // the open file is whole: its close still stamps it
            ui::Carga<frmExportar>::unload();
        }
    }
}

TEST_F(Fusion, SomethingThatIsNotAnOrdinaryFileIsNamedForWhatItIs) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(en(QStringLiteral("tubo.mdb"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("pasta.mdb")));
    // The window's own check, before any work.
    for (const char *nome : {"tubo", "pasta"}) {
        SCOPED_TRACE(nome);
        ui::MessageBox::clearRecord();
        fusionar(QString::fromLatin1(nome), true);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, QStringLiteral("O ficherio %1.mdb non é un ficherio ordinario.")
                                        .arg(en(QString::fromLatin1(nome))));
        EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
        EXPECT_EQ(cajas()[0].titulo, kTitulo);
        nadaCambiou();
        ui::Carga<frmExportar>::unload();
    }
    // The merge itself, for any caller: never opened, so a pipe cannot hang it.
    for (const QString &ruta :
         {en(QStringLiteral("tubo.mdb")), en(QStringLiteral("pasta.mdb")), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(ruta.toStdString());
        try {
            exchange::fusionarCuestionarios(gral.gBD, ruta);
            ADD_FAILURE() << "merged";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.number, db::kErrOpen);
            EXPECT_EQ(e.description, QStringLiteral("El archivo '%1' no es un archivo ordinario.").arg(ruta));
        }
    }
    EXPECT_EQ(foto(), antes);
}

namespace {

// The program's schema with a column that files of the previous schema lack, and its step.
esquema::EsquemaEsperado conSala() {
    esquema::EsquemaEsperado e = esquema::esquemaDoPrograma();
    e.sql += "\nALTER TABLE ALUMNOS_FECHAS ADD COLUMN SALA_PROBA INTEGER NOT NULL DEFAULT 7;\n";
    e.columnasNuevas.push_back({"ALUMNOS_FECHAS", "SALA_PROBA"});
    return e;
}

} // namespace

// One installation upgraded to a new column still merges the files of those still on the
// previous schema: the other file's copy gains the column as a data file does at start, and what
// the other file never held does not overwrite what this one holds.
TEST_F(Fusion, AFileOfThePreviousSchemaIsBroughtUpAndMerged) {
    const esquema::EsquemaEsperado e = conSala();
    esquema::actualizarEsquema(gral.gBD, e);
    gral.gBD.exec(QStringLiteral("UPDATE ALUMNOS_FECHAS SET SALA_PROBA = 3"));

    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra, {}, nullptr, e));
    EXPECT_EQ(filasTabla(gral.gBD, QStringLiteral("ALUMNOS_FECHAS")),
              (QStringList{"A1|2024-03-01|4º ESO|B|||hash-A1|3", "B2|2023-11-30|4º ESO|B|||hash-B2|3",
                           "C3|2002-03-05|4º ESO|B||||7"}));
    EXPECT_EQ(valor("SELECT NOMBRE AS V FROM ALUMNOS WHERE CODIGO = 'A1'"), QStringLiteral("Uxía Outra"));
    EXPECT_EQ(valor("SELECT PUNTOS12 AS V FROM PUNTOS_RESUMEN WHERE CODIGO = 'C3'"), QStringLiteral("3.12"));
    EXPECT_EQ(hash(outra), hashOutra);
    EXPECT_TRUE(sinTemporais(fresh->dataDir()));

    // A file that has the column gives it as any other.
    {
        db::Database o;
        o.open(outra);
        esquema::actualizarEsquema(o, e);
        o.exec(QStringLiteral("UPDATE ALUMNOS_FECHAS SET SALA_PROBA = 5 WHERE CODIGO = 'A1'"));
    }
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra, {}, nullptr, e));
    EXPECT_EQ(valor("SELECT group_concat(SALA_PROBA, ' ') AS V FROM (SELECT SALA_PROBA FROM ALUMNOS_FECHAS "
                    "ORDER BY CODIGO)"),
              QStringLiteral("5 3 7"));
}

// With the deletion, one bar runs from the deletion's start to the merge's end, never back, and
// moves while the rows are deleted, not only from table to table.
TEST_F(Fusion, WithTheDeletionOneBarMovesOnlyForward) {
    {
        // Written by another connection, as by an earlier run: none of it in the program's cache.
        db::Database outro;
        outro.open(gral.gBD.path());
        outro.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO PUNTOS_PROFESIONES SELECT printf('P%05d', i / 120), '2003-02-01', i % "
            "120 + 1, 2 FROM n"));
    }
    AvanceVisto visto; // the dialog from the start
    // Every value each bar shown takes, as thousandths of the whole.
    struct Barras : QObject {
        QList<int> valores;
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("dlgAvance"))
                if (auto *b = o->findChild<QProgressBar *>(); b && !seguidas.contains(b)) {
                    seguidas << b;
                    connect(b, &QProgressBar::valueChanged, this, [this, b](int v) {
                        if (b->maximum() > 0)
                            valores << int(qint64(v) * 1000 / b->maximum());
                    });
                }
            return false;
        }
        QList<QProgressBar *> seguidas;
    } barras;
    qApp->installEventFilter(&barras);
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
    fusionar(QStringLiteral("outra"), true);
    qApp->removeEventFilter(&barras);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Informacion);
    QStringList vistos;
    for (int v : barras.valores)
        vistos << QString::number(v);
    EXPECT_TRUE(std::is_sorted(barras.valores.begin(), barras.valores.end()))
        << vistos.join(' ').toStdString();
    ASSERT_FALSE(barras.valores.isEmpty());
    EXPECT_LT(barras.valores.first(), 250) << vistos.join(' ').toStdString(); // from the deletion on
    EXPECT_EQ(barras.valores.last(), 1000);
    // The deletion's quarter: 200,000 answers on some thousands of pages, far more steps than its
    // six tables.
    QSet<int> borrando;
    for (int v : barras.valores)
        if (v > 0 && v < 250)
            borrando << v;
    EXPECT_GE(borrando.size(), 100) << vistos.join(' ').toStdString();
    EXPECT_EQ(filas(gral.gBD, QStringLiteral("PUNTOS_PROFESIONES")), 2); // the other file's
}

// A full disk where the data folder is: the box says so, whichever file the engine was writing.
TEST_F(FusionGrande, AFullDiskIsTheDataFoldersAndNothingChanges) {
    const auto esperado = [&](const QString &carpeta) {
        return QStringLiteral(
                   "No queda espacio en el disco de la carpeta de datos '%1': no se puede cargar el "
                   "archivo '%2'.")
            .arg(carpeta, outra);
    };
    // The open file cannot take one page more: the merge's own rows.
    {
        db::Selection s(gral.gBD, QStringLiteral("SELECT page_count AS N FROM pragma_page_count()"));
        ASSERT_TRUE(s.next());
        gral.gBD.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(s.integer(QStringLiteral("N"))));
    }
    fusionar(QStringLiteral("outra"));
    gral.gBD.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, QStringLiteral("Error Nº 13 en la apertura /carga de la base de datos\n\r") +
                                    esperado(fresh->dataDir()))
        << cajas()[0].texto.toStdString();
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Stop);
    nadaCambiou();
    EXPECT_EQ(hash(outra), hashOutra);
    ui::Carga<frmExportar>::unload();

    // The private copy does not fit: a data folder on a small disk of its own, with room for
    // the open file and little more.
    const QString carpeta = en(QStringLiteral("disco"));
    const qint64 tamano = QFileInfo(fresh->dbPath()).size() + 256 * 1024;
    ASSERT_LT(tamano, QFileInfo(outra).size());
    if (!montarDisco(carpeta, tamano))
        GTEST_SKIP() << "a small disk needs the right to mount one";
    const auto desmontar = qScopeGuard([&] { desmontarDisco(carpeta); });
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("LUMVEN.MDB"));
    gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {ruta});
    const QByteArray hashPrincipal = hash(ruta);
    {
        db::Database principal;
        principal.open(ruta);
        try {
            exchange::fusionarCuestionarios(principal, outra);
            ADD_FAILURE() << "merged";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.number, 13);
            EXPECT_EQ(e.description, esperado(carpeta)) << e.description.toStdString();
        }
    }
    EXPECT_EQ(hash(ruta), hashPrincipal);
    EXPECT_TRUE(sinTemporais(carpeta));
}

// The disk fills where a large merge is likely to meet it: at its commit, when the rows it added
// are written, or in the deletion before it, which the engine undoes whole. The box names the data
// folder, or is the deletion's own; the main file is as it was and nothing is left.
TEST_F(FusionGrande, AFullDiskAtTheCommitOrInTheDeletionChangesNothing) {
    const QString carpeta = en(QStringLiteral("disco"));
    const QString pequena = copiaPrincipal(QStringLiteral("pequena.mdb")); // two questionnaires
    struct Caso {
        const char *que;
        QString principal, outra;
        bool borrar;
    };
    const Caso casos[] = {
        {"the commit of 800 questionnaires", pequena, outra, false},
        {"the deletion of 800 questionnaires", outra, pequena, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // Room for the main file and the private copy, and little more.
        if (!montarDisco(carpeta, QFileInfo(c.principal).size() + QFileInfo(c.outra).size() + 512 * 1024))
            GTEST_SKIP() << "a small disk needs the right to mount one";
        const auto desmontar = qScopeGuard([&] { desmontarDisco(carpeta); });
        const QString ruta = QDir(carpeta).filePath(QStringLiteral("LUMVEN.MDB"));
        ASSERT_TRUE(QFile::copy(c.principal, ruta));
        const QByteArray hashPrincipal = hash(ruta);
        std::optional<db::DbError> erroBorrado;
        {
            db::Database principal;
            principal.open(ruta);
            const auto borrar = [&] {
                try {
                    borrarTodosCuestionarios(principal);
                } catch (const db::DbError &e) {
                    erroBorrado = e;
                }
                return !erroBorrado;
            };
            try {
                const bool feito = exchange::fusionarCuestionarios(
                    principal, c.outra, c.borrar ? borrar : std::function<bool()>());
                EXPECT_TRUE(c.borrar) << "merged";
                EXPECT_FALSE(feito);
            } catch (const db::DbError &e) {
                EXPECT_FALSE(c.borrar) << e.number << " " << e.description.toStdString();
                EXPECT_EQ(e.number, 13);
                EXPECT_EQ(e.description,
                          QStringLiteral("No queda espacio en el disco de la carpeta de datos '%1': no se "
                                         "puede cargar el archivo '%2'.")
                              .arg(carpeta, c.outra));
            }
            EXPECT_FALSE(principal.enTransaccion());
        }
        if (c.borrar) {
            ASSERT_TRUE(erroBorrado.has_value());
            EXPECT_EQ(erroBorrado->number & 0xff, SQLITE_FULL) << erroBorrado->description.toStdString();
        }
        EXPECT_EQ(hash(ruta), hashPrincipal);
        EXPECT_TRUE(sinTemporais(carpeta));
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("LUMVEN.MDB")});
    }
}

// A merge with the deletion killed (SIGKILL) at steps it tells all through, the deletion's
// included: the main file opens again as it was, or merged whole once the commit is past, and the
// next start clears the private copy.
TEST_F(FusionGrande, AMergeKilledAnywhereLeavesTheMainFileAsItWasOrMerged) {
    const QString pequena = copiaPrincipal(QStringLiteral("pequena.mdb")); // two questionnaires
    const QString ruta = copiaPrincipal(QStringLiteral("principal.mdb"));
    // The seven tables of a file, read through the engine alone (a journal left is rolled back),
    // as one digest.
    const auto tablasDe = [](const QString &r) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        sqlite3 *c = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(r).constData(), &c), SQLITE_OK);
        for (const QString &t : kTablas.mid(0, 7)) {
            sqlite3_stmt *st = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(c, ("SELECT * FROM " + t + " ORDER BY 1, 2, 3").toUtf8().constData(),
                                         -1, &st, nullptr),
                      SQLITE_OK);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    const auto *v = sqlite3_column_text(st, i);
                    h.addData(QByteArrayView(v ? reinterpret_cast<const char *>(v) : "<null>"));
                    h.addData(QByteArrayView("|"));
                }
            sqlite3_finalize(st);
            h.addData(QByteArrayView("\n"));
        }
        sqlite3_close(c);
        return h.result();
    };
    const auto fundir = [&](const QString &r, exchange::Avance *avance) {
        db::Database principal;
        principal.open(r);
        const auto borrar = [&] {
            borrarTodosCuestionarios(principal, [&](int f, int t) {
                if (avance)
                    avance->paso(f, t);
            });
            return true;
        };
        return exchange::fusionarCuestionarios(principal, pequena, borrar, avance);
    };
    {
        db::Database principal;
        principal.open(ruta);
        ASSERT_TRUE(exchange::fusionarCuestionarios(principal, outra)); // 800 questionnaires to delete
        ASSERT_EQ(filas(principal, QStringLiteral("PUNTOS_PROFESIONES")), kCuestionarios * 120 + 3);
    }
    const QByteArray antesMorte = tablasDe(ruta);
    const QString antesFicheiro = en(QStringLiteral("antes.mdb"));
    ASSERT_TRUE(QFile::copy(ruta, antesFicheiro));
    // How many steps a whole run tells, and what it leaves.
    const QString referencia = en(QStringLiteral("referencia.mdb"));
    ASSERT_TRUE(QFile::copy(ruta, referencia));
    struct Contar : exchange::Avance {
        int vistos = 0;
        void paso(int, int) override { ++vistos; }
    } contar;
    ASSERT_TRUE(fundir(referencia, &contar));
    const QByteArray fundida = tablasDe(referencia);
    ASSERT_NE(fundida, antesMorte);
    const int pasos = contar.vistos;
    ASSERT_GT(pasos, 100); // the deletion's pages, the merge's tables and its end

    // Killed at the first steps, at the last, and at twenty-three between, each on the file as it was.
    const QList<int> onde = pasosParaMatar(pasos);
    int mortes = 0, fundidas = 0;
    for (const int en : onde) {
        SCOPED_TRACE(en);
        ASSERT_TRUE(comoEra(antesFicheiro, ruta));
        ASSERT_TRUE(mortoNoPaso(en, [&](const std::function<void()> &paso) {
            struct Matar : exchange::Avance {
                std::function<void()> en;
                void paso(int, int) override { en(); }
            } matar;
            matar.en = paso;
            fundir(ruta, &matar);
        })) << "a run of the same file tells as many steps";
        ++mortes;
        files::limparRestos(fresh->dataDir());
        const QByteArray agora = tablasDe(ruta);
        EXPECT_TRUE(agora == antesMorte || agora == fundida);
        fundidas += agora == fundida ? 1 : 0;
        EXPECT_TRUE(exchange::comprobarFicheiro(ruta, nullptr, exchange::Alcance::Completa).sa());
        EXPECT_TRUE(sinTemporais(fresh->dataDir()));
    }
    EXPECT_EQ(mortes, onde.size());
    EXPECT_EQ(fundidas, 1); // killed at the last step alone, after the commit
}

// The bar moves with the rows of each table merged, whatever rowids they have and whatever names
// reach them: each step a small part of the whole, and the rows merged right.
TEST_F(FusionGrande, TheBarMovesWithTheRowsWhateverTheirRowids) {
    struct Caso {
        const char *que;
        const char *sql;
    };
    const Caso casos[] = {
        {"tables with a rowid", ""},
        {"a column named ROWID", "ALTER TABLE PUNTOS_PROFESIONES ADD COLUMN ROWID TEXT DEFAULT 'x'"},
        {"columns taking every name of the rowid",
         "ALTER TABLE PUNTOS_PROFESIONES ADD COLUMN ROWID TEXT DEFAULT 'x'; "
         "ALTER TABLE PUNTOS_PROFESIONES ADD COLUMN OID TEXT DEFAULT 'y'; "
         "ALTER TABLE PUNTOS_PROFESIONES ADD COLUMN _ROWID_ TEXT DEFAULT 'z'"},
        {"a table without a rowid",
         "CREATE TABLE SEN_FILA (CODIGO TEXT NOT NULL DEFAULT '', FECHA DATE NOT NULL DEFAULT '', "
         "PR_CODIGO INTEGER DEFAULT 0, PUNTOS INTEGER DEFAULT 0, PRIMARY KEY (CODIGO, FECHA, PR_CODIGO)) "
         "WITHOUT ROWID; INSERT INTO SEN_FILA SELECT CODIGO, FECHA, PR_CODIGO, PUNTOS FROM "
         "PUNTOS_PROFESIONES; "
         "DROP TABLE PUNTOS_PROFESIONES; ALTER TABLE SEN_FILA RENAME TO PUNTOS_PROFESIONES"},
        {"one row at rowid 10^16", "UPDATE PUNTOS_PROFESIONES SET rowid = 10000000000000000 WHERE rowid = "
                                   "(SELECT max(rowid) FROM PUNTOS_PROFESIONES)"},
        {"one row at rowid 2^62", "UPDATE PUNTOS_PROFESIONES SET rowid = 4611686018427387904 WHERE rowid = "
                                  "(SELECT max(rowid) FROM PUNTOS_PROFESIONES)"},
        {"rowids at both ends of their range",
         "UPDATE PUNTOS_PROFESIONES SET rowid = -9223372036854775808 WHERE rowid = "
         "(SELECT min(rowid) FROM PUNTOS_PROFESIONES); "
         "UPDATE PUNTOS_PROFESIONES SET rowid = 9223372036854775807 WHERE rowid = "
         "(SELECT max(rowid) FROM PUNTOS_PROFESIONES)"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString variante = en(QStringLiteral("variante%1.mdb").arg(++n));
        ASSERT_TRUE(QFile::copy(outra, variante));
        if (*c.sql) {
            db::Database v;
            v.open(variante);
            v.execScript(QString::fromUtf8(c.sql));
        }
        Milesimas conta;
        db::Database principal;
        principal.open(copiaPrincipal(QStringLiteral("principal%1.mdb").arg(n)));
        ASSERT_TRUE(exchange::fusionarCuestionarios(principal, variante, {}, &conta));
        EXPECT_EQ(diferenza(tablasFundidas(principal), fundida), "");
        conta.enOrde();
        // 96,000 of the 100,000 rows are answers: the bar moves within them, never far at once.
        EXPECT_GT(conta.pasos.size(), 50);
        int salto = 0;
        for (int i = 1; i < conta.pasos.size(); ++i)
            salto = std::max(salto, conta.pasos[i] - conta.pasos[i - 1]);
        EXPECT_LE(salto, 50);
    }
}

// A full disk while the deletion before a merge overwrites what it frees: the box says so in the
// program's words and names the data folder; the main file is as it was.
TEST_F(FusionGrande, AFullDiskInTheDeletionIsSaidInTheProgramsWords) {
    const QString pequena = en(QStringLiteral("pequena.mdb"));
    gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {pequena}); // two questionnaires
    const QString carpeta = en(QStringLiteral("disco"));
    QByteArray hashPrincipal;
    {
        // Room for the main file, the private copy and little more: not for the deletion's journal.
        const DatosEnDiscoPequeno disco(carpeta, outra, QFileInfo(pequena).size() + 512 * 1024);
        if (!disco.montado())
            GTEST_SKIP() << "a small disk needs the right to mount one";
        ASSERT_EQ(gral.gBD.path(), disco.ruta());
        hashPrincipal = hash(disco.ruta());
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
        fusionar(QStringLiteral("pequena"), true);
        ASSERT_EQ(cajas().size(), 2u);
        EXPECT_EQ(cajas()[1].texto,
                  QStringLiteral("Error número: 13, No queda espacio en el disco de la carpeta "
                                 "de datos '%1' borrando datos dos cuestionario.")
                      .arg(carpeta));
        EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
        EXPECT_EQ(cajas()[1].titulo, kTitulo);
        EXPECT_FALSE(gral.gBD.enTransaccion());
        gral.gBD.close();
        EXPECT_EQ(hash(disco.ruta()), hashPrincipal);
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("LUMVEN.MDB")});
    }
}
