// The folded copy of the register's searched texts: the data file and its exports stay plain
// SQLite files that the sqlite3 shell writes; the search finds what every writer wrote; a data
// file that lacks the copy, or has the triggers of an earlier build, is brought up to date at open.

#include "app/shell/Arranque.h"
#include "exchange/Exportacion.h"
#include "model/Esquema.h"
#include "model/tablas/Alumnos.h"
#include "support/AyudasRegistro.h"
#include "support/FreshDatabase.h"
#include "widgets/ui/MessageBox.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::test;

namespace {

class Plegados : public DbTest {};

// Students whose folded row is missing or differs from their texts folded now, and folded rows
// of nobody.
int desacordes() {
    return contar("SELECT COUNT(*) AS N FROM ALUMNOS A LEFT JOIN ALUMNOS_PLEGADOS P ON P.CODIGO = A.CODIGO "
                  "WHERE P.CODIGO IS NULL OR P.DNI_P <> LUMVEN_PLEGAR(A.DNI) "
                  "OR P.CODIGO_P <> LUMVEN_PLEGAR(A.CODIGO) OR P.APEL1_P <> LUMVEN_PLEGAR(A.APEL1) "
                  "OR P.APEL2_P <> LUMVEN_PLEGAR(A.APEL2)") +
           contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS P WHERE NOT EXISTS "
                  "(SELECT 1 FROM ALUMNOS A WHERE A.CODIGO = P.CODIGO)");
}

QStringList buscar(const CriterioBusqueda &c) {
    QStringList l;
    for (const auto &a : Buscar_Alumnos(gral.gBD, c))
        l << a.Codigo;
    return l;
}

QStringList porApelidos(const QString &apel1) {
    return buscar({TipoBusqueda::Apellidos, {}, apel1, "", false});
}

// Runs statements with the sqlite3 shell on a file (stopping at the first error); what it printed,
// or its error text after "ERROR: ".
QString conShell(const QString &ruta, const QString &sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), ruta});
    if (!p.waitForStarted(30000))
        return QStringLiteral("ERROR: the sqlite3 shell did not start (scripts/deps installs it)");
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return QStringLiteral("ERROR: the sqlite3 shell did not end");
    const QString errores = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !errores.isEmpty())
        return QStringLiteral("ERROR: ") + errores;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Stored objects (triggers, views, indexes, defaults, checks) whose text names a function or a
// collation of this program.
QString objetosDoPrograma(const QString &ruta) {
    return conShell(ruta, "SELECT name FROM sqlite_master WHERE sql LIKE '%LUMVEN%';");
}

// A student written, one changed (surname and number), one renamed and one deleted, with the
// conflict clauses a script may use; none of them knows this program.
const char *kEscrituraShell =
    "INSERT OR FAIL INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, CENCOD) "
    "VALUES ('55555555K', 'S1', 'Muíños', 'Outeiro', 'Iria', '15005011');"
    "UPDATE OR ROLLBACK ALUMNOS SET APEL1 = 'Añón', DNI = '77777777B' WHERE CODIGO = 'A1';"
    "UPDATE ALUMNOS SET CODIGO = 'A9' WHERE CODIGO = 'A2';"
    "DELETE FROM ALUMNOS WHERE CODIGO = 'A3';"
    "INSERT OR REPLACE INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, CENCOD) "
    "VALUES ('66', 'S1', 'Muíños', 'Ríos', '15005011');";

void alumnosDaEscritura() {
    insertarAlumno({"11111111H", "A1", "Souto", "Vila", "Ana"});
    insertarAlumno({"22222222J", "A2", "Castro", "Pena", "Xan"});
    insertarAlumno({"33333333P", "A3", "Lema", "Brea", "Uxía"});
}

// What the search finds after kEscrituraShell, by each of its three kinds.
void buscaOQueEscribiuOShell() {
    struct Caso {
        CriterioBusqueda criterio;
        QStringList atopados;
    };
    const std::vector<Caso> casos = {
        {{TipoBusqueda::Apellidos, {}, "MUIÑOS", "rios", false}, {"S1"}},
        {{TipoBusqueda::Apellidos, {}, "añon", "", false}, {"A1"}},
        {{TipoBusqueda::Apellidos, {}, "souto", "", false}, {}},
        {{TipoBusqueda::Apellidos, {}, "lema", "", false}, {}},
        {{TipoBusqueda::Apellidos, {}, "castro", "", false}, {"A9"}},
        {{TipoBusqueda::Dni, "7777", {}, {}, false}, {"A1"}},
        {{TipoBusqueda::Dni, "1111", {}, {}, false}, {}},
        {{TipoBusqueda::Dni, "66", {}, {}, false}, {"S1"}},
        {{TipoBusqueda::Codigo, "a9", {}, {}, false}, {"A9"}},
        {{TipoBusqueda::Codigo, "A2", {}, {}, false}, {}},
        {{TipoBusqueda::Codigo, "a", {}, {}, false}, {"A1", "A9"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(buscar(c.criterio), c.atopados)
            << c.criterio.texto.toStdString() << c.criterio.apel1.toStdString();
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PENDIENTES"), 0);
}

TEST_F(Plegados, CadaEscritorDeAlumnosDeixaACopiaAoDia) {
    insertarAlumno({"12345678a", "ab1", "Núñez", "Pérez", "Ana"});
    insertarAlumno({"2", "B2", "Souto", "Vila", "Xan"});
    struct Escritor {
        const char *nome;
        std::function<void()> escribir;
    };
    const std::vector<Escritor> escritores = {
        {"the register's save (one upsert)",
         [] {
             TDatosAlumno a;
             a.Codigo = "ab1";
             a.Dni = "x-9";
             a.Apel1 = "Álvarez";
             a.Apel2 = "Íñiguez";
             Grabar_Alumno(gral.gBD, a);
         }},
        {"the register's save of a new student",
         [] {
             TDatosAlumno a;
             a.Codigo = "C3";
             a.Apel1 = "Muíños";
             Grabar_Alumno(gral.gBD, a);
         }},
        {"a plain INSERT (an import)",
         [] {
             gral.gBD.exec(
                 "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2) VALUES ('d4', 'D4', 'Añón', 'Ríos')");
         }},
        {"INSERT OR REPLACE over a student (a merge)",
         [] {
             gral.gBD.exec("INSERT OR REPLACE INTO ALUMNOS (CODIGO, APEL1) VALUES ('B2', 'Castiñeiras')");
         }},
        {"an UPDATE of a surname",
         [] { gral.gBD.exec("UPDATE ALUMNOS SET APEL2 = 'Ibáñez' WHERE CODIGO = 'D4'"); }},
        {"an UPDATE of the code",
         [] { gral.gBD.exec("UPDATE ALUMNOS SET CODIGO = 'E5' WHERE CODIGO = 'C3'"); }},
        {"an UPDATE of other columns", [] { gral.gBD.exec("UPDATE ALUMNOS SET NOMBRE = 'Iria'"); }},
        {"a DELETE", [] { gral.gBD.exec("DELETE FROM ALUMNOS WHERE CODIGO = 'ab1'"); }},
    };
    for (const Escritor &e : escritores) {
        e.escribir();
        porApelidos("x"); // a search folds what was written
        EXPECT_EQ(desacordes(), 0) << e.nome;
        EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"),
                  contar("SELECT COUNT(*) AS N FROM ALUMNOS"))
            << e.nome;
    }
    EXPECT_EQ(porApelidos("CASTIÑEIRAS"), QStringList({"B2"}));
    EXPECT_EQ(porApelidos("MUIÑOS"), QStringList({"E5"}));
    EXPECT_EQ(porApelidos("alvarez"), QStringList());
}

TEST_F(Plegados, OShellEscribeAlumnosEAProcuraAtopaCadaCambio) {
    alumnosDaEscritura();
    porApelidos("x");
    const QString ruta = gral.gBD.path();
    EXPECT_EQ(objetosDoPrograma(ruta), "");

    // While the program has the file open: its next search.
    EXPECT_EQ(conShell(ruta, kEscrituraShell), "");
    buscaOQueEscribiuOShell();

    // While it is closed: the next start folds what was written.
    Cerrar_Base_Datos();
    EXPECT_EQ(conShell(ruta, "UPDATE ALUMNOS SET APEL2 = 'Vilariño' WHERE CODIGO = 'A9';"
                             "INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES ('S2', 'Núñez');"),
              "");
    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PENDIENTES"), 0);
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(buscar({TipoBusqueda::Apellidos, {}, "castro", "VILARIÑO", false}), QStringList({"A9"}));
    EXPECT_EQ(porApelidos("nuñez"), QStringList({"S2"}));
}

TEST_F(Plegados, UnhaExportacionQuedaEscribibleCoOShellEAbreseCosCambios) {
    alumnosDaEscritura();
    QTemporaryDir destino;
    for (const bool anonima : {false, true}) {
        SCOPED_TRACE(anonima ? "anonymous export" : "full export");
        const QString ruta = destino.filePath(anonima ? "ANONIMA.MDB" : "COMPLETA.MDB");
        const QString principal = gral.gBD.path();
        exchange::exportarBaseDatos(gral.gBD, ruta, anonima);
        EXPECT_EQ(objetosDoPrograma(ruta), "");
        if (anonima) // the folded copy carries no name or number either
            EXPECT_EQ(conShell(ruta,
                               "SELECT COUNT(*) FROM ALUMNOS_PLEGADOS WHERE DNI_P || APEL1_P || APEL2_P "
                               "<> '   ' OR CODIGO_P <> upper(CODIGO);"),
                      "0");
        EXPECT_EQ(conShell(ruta, kEscrituraShell), "");

        gral.gBD.close();
        ASSERT_TRUE(Abrir_Base_Datos(ruta));
        EXPECT_TRUE(ui::MessageBox::mostradas().empty());
        EXPECT_EQ(buscar({TipoBusqueda::Apellidos, {}, "MUIÑOS", "rios", false}), QStringList({"S1"}));
        EXPECT_EQ(buscar({TipoBusqueda::Codigo, "a9", {}, {}, false}), QStringList({"A9"}));
        EXPECT_EQ(buscar({TipoBusqueda::Dni, "7777", {}, {}, false}), QStringList({"A1"}));
        EXPECT_EQ(buscar({TipoBusqueda::Codigo, "A3", {}, {}, false}), QStringList());
        EXPECT_EQ(desacordes(), 0);
        gral.gBD.close();
        ASSERT_TRUE(Abrir_Base_Datos(principal));
    }
}

// The triggers an earlier build made: they called the program's own function.
const char *kDisparadoresAntigos[] = {
    "CREATE TRIGGER ALUMNOS_PLEGADOS_ALTA AFTER INSERT ON ALUMNOS BEGIN"
    " INSERT OR REPLACE INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P)"
    " VALUES (NEW.CODIGO, LUMVEN_PLEGAR(NEW.DNI), LUMVEN_PLEGAR(NEW.CODIGO), LUMVEN_PLEGAR(NEW.APEL1),"
    " LUMVEN_PLEGAR(NEW.APEL2)); END",
    "CREATE TRIGGER ALUMNOS_PLEGADOS_CAMBIO AFTER UPDATE OF CODIGO, DNI, APEL1, APEL2 ON ALUMNOS BEGIN"
    " DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO = OLD.CODIGO;"
    " INSERT OR REPLACE INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P)"
    " VALUES (NEW.CODIGO, LUMVEN_PLEGAR(NEW.DNI), LUMVEN_PLEGAR(NEW.CODIGO), LUMVEN_PLEGAR(NEW.APEL1),"
    " LUMVEN_PLEGAR(NEW.APEL2)); END",
    "CREATE TRIGGER ALUMNOS_PLEGADOS_BAIXA AFTER DELETE ON ALUMNOS BEGIN"
    " DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO = OLD.CODIGO; END",
};

TEST_F(Plegados, UnhaCarpetaCosDisparadoresAntigosSeActualizaAoAbrila) {
    for (const char *d : {"ALUMNOS_PLEGADOS_ALTA", "ALUMNOS_PLEGADOS_CAMBIO", "ALUMNOS_PLEGADOS_BAIXA"})
        gral.gBD.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(d)));
    gral.gBD.exec("DROP TABLE ALUMNOS_PENDIENTES");
    for (const char *d : kDisparadoresAntigos)
        gral.gBD.exec(QString::fromLatin1(d));
    alumnosDaEscritura(); // the old triggers fold them through this program's connection
    const QString ruta = gral.gBD.path();
    gral.gBD.close();
    EXPECT_TRUE(conShell(ruta, "UPDATE ALUMNOS SET APEL1 = 'Lemos' WHERE CODIGO = 'A3';")
                    .endsWith("no such function: LUMVEN_PLEGAR"));

    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_EQ(objetosDoPrograma(ruta), "");
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS"), 3);
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(conShell(ruta, kEscrituraShell), "");
    buscaOQueEscribiuOShell();
}

// A data file written before the folded copy existed: its students, and the objects gone.
void comoFicheiroAntigo() {
    insertarAlumno({"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA"});
    insertarAlumno({"99", "2016002", "Souto", "Vilariño", "Xan"});
    insertarCuestionario("2016001", "05/03/2017", "");
    for (const char *disparador :
         {"ALUMNOS_PLEGADOS_ALTA", "ALUMNOS_PLEGADOS_CAMBIO", "ALUMNOS_PLEGADOS_BAIXA"})
        gral.gBD.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(disparador)));
    gral.gBD.exec("DROP TABLE ALUMNOS_PLEGADOS");
}

TEST_F(Plegados, AbrirUnFicheiroAntigoFaiACopiaSenPerderUnhaFila) {
    comoFicheiroAntigo();
    const QString ruta = gral.gBD.path();
    gral.gBD.close();
    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"), 2);
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(porApelidos("nuñez"), QStringList({"2016001"}));

    // The triggers came too: a later write is in the copy.
    insertarAlumno({"3", "2016003", "Vilar", "Rei", "Iria"});
    EXPECT_EQ(porApelidos("vilar"), QStringList({"2016003"}));
    EXPECT_EQ(desacordes(), 0);
}

TEST_F(Plegados, UnhaCopiaSenDisparadorSeEnchedeNovo) {
    insertarAlumno({"1", "A1", "Souto", "", "Ana"});
    gral.gBD.exec("DROP TRIGGER ALUMNOS_PLEGADOS_CAMBIO");
    gral.gBD.exec("UPDATE ALUMNOS SET APEL1 = 'Outeiro'"); // the copy falls behind
    EXPECT_EQ(desacordes(), 1);
    esquema::actualizarEsquema(gral.gBD);
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(porApelidos("outeiro"), QStringList({"A1"}));
}

TEST_F(Plegados, UnFicheiroAoDiaNonSeToca) {
    insertarAlumno({"1", "A1", "Souto", "", "Ana"});
    esquema::actualizarEsquema(gral.gBD); // folds the student just written
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PENDIENTES"), 0);
    const int antes = contar("SELECT total_changes() AS N");
    esquema::actualizarEsquema(gral.gBD);
    EXPECT_EQ(porApelidos("souto"), QStringList({"A1"}));
    // A save that changes no searched text marks nothing to fold.
    gral.gBD.exec("UPDATE ALUMNOS SET APEL1 = 'Souto', NOMBRE = 'Iria'");
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PENDIENTES"), 0);
    EXPECT_EQ(contar("SELECT total_changes() AS N"), antes + 1);
}

} // namespace
