// The folded copy of the register's searched texts: the data file and its exports stay plain
// SQLite files that the sqlite3 shell writes, and the search finds what it wrote; a data file
// that lacks the copy, or has the triggers of an earlier build, is brought up to date at open.

#include "app/shell/Arranque.h"
#include "exchange/Exportacion.h"
#include "model/tablas/Alumnos.h"
#include "support/AlumnosPlegados.h"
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

} // namespace
