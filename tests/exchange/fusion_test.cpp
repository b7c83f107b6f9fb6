// The merge of another installation's file: checked first, then one transaction by key.
#include "support/Intercambio.h"

#include "exchange/FusionCuestionarios.h"

#include <QCryptographicHash>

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

TEST_F(Fusion, AFailedDeletionStopsTheMerge) {
    gral.gBD.exec(QStringLiteral("CREATE TRIGGER FALLA BEFORE DELETE ON PUNTOS_RESUMEN "
                                 "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // to the deletion question
    fusionar(QStringLiteral("outra"), true);
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" borrando datos dos cuestionario.")));
    nadaCambiou();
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
        esperarErroCarga(c.detalle);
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

TEST_F(Fusion, ProgressByTableEndsAtTheEnd) {
    struct Conta : exchange::Avance {
        QList<int> pasos;
        int latexos = 0;
        void paso(int f, int t) override {
            EXPECT_EQ(t, 8);
            pasos << f;
        }
        void latexo() override { ++latexos; }
    } conta;
    ASSERT_TRUE(exchange::fusionarCuestionarios(gral.gBD, outra, {}, &conta));
    EXPECT_EQ(conta.pasos, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}
