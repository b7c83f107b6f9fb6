// The start-up's integrity check: the whole file when it is small, every table but the steps'
// answers when it is large, and only the tables that never grow when nobody has written the file
// since the program's clean close; the upgrade, then the comparison with the schema; and how a
// lock by another program is named.
#include "support/FreshDatabase.h"

#include "app/shell/Arranque.h"
#include "app/shell/ComprobacionBD.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/Registro.h"
#include "model/consultas/LecturaDirecta.h"
#include "model/tablas/Alumnos.h"
#include "widgets/ui/MessageBox.h"

#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::test;

namespace {

class ComprobacionBD : public DbTest {
  protected:
    // Rows enough for every table of the cases to have leaf pages of its own.
    void encher() {
        db::enTransaccion(gral.gBD, [] {
            for (int i = 0; i < 300; ++i) {
                const QString codigo = QString("C%1").arg(i, 4, 10, QLatin1Char('0'));
                gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES (?, ?)",
                              {codigo, QString(60, 'x')});
                for (int k = 1; k <= 20; ++k)
                    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES "
                                  "(?, '2016-10-20', ?, 1)",
                                  {codigo, k});
            }
        });
    }
    // A fresh data file, filled: its path.
    QString enchidaDeNovo() {
        fresh.reset(); // the old one closes gral.gBD when it goes
        fresh = std::make_unique<FreshDatabase>();
        encher();
        return fresh->dbPath();
    }
    // Overwrites the head of a leaf page of a table.
    void estragar(const QString &tabla) {
        int paxina = 0, tamano = 0;
        {
            db::Selection s(
                gral.gBD, "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' LIMIT 1", {tabla});
            ASSERT_TRUE(s.next());
            paxina = s.integer("pageno");
            db::Selection t(gral.gBD, "SELECT page_size FROM pragma_page_size");
            ASSERT_TRUE(t.next());
            tamano = t.integer("page_size");
        }
        gral.gBD.close();
        QFile f(fresh->dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(paxina - 1) * tamano));
        f.write(QByteArray(64, '\xA5'));
    }
};

// Statements run by the sqlite3 shell, another program, on the file.
void conShell(const QString &ruta, const QString &sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), ruta});
    ASSERT_TRUE(p.waitForStarted(30000)) << "the sqlite3 shell (scripts/deps installs it)";
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The error number of the start-up's checks of the file, 0 when it passes them.
int numeroAoComprobar(const QString &ruta) {
    try {
        db::Database bd;
        bd.open(ruta);
        comprobarBaseDatos(bd);
    } catch (const db::DbError &e) {
        return e.number;
    }
    return 0;
}

bool limpa(const QString &ruta) {
    db::Database bd;
    bd.open(ruta);
    return cerradaLimpia(bd);
}

} // namespace

TEST_F(ComprobacionBD, SoONoEscritoDesdeOPecheDoProgramaPasaPorLimpo) {
    struct Caso {
        const char *que;
        std::function<void(const QString &)> despois;
        bool limpa;
    };
    const std::vector<Caso> casos = {
        {"nothing after the close", [](const QString &) {}, true},
        {"opened by the program's start and searched, then a crash",
         [](const QString &r) {
             ASSERT_TRUE(Abrir_Base_Datos(r));
             buscarEnRegistro(gral.gBD, {TipoBusqueda::Apellidos, {}, "souto", {}, false});
             gral.gBD.close();
         },
         true},
        {"a write of the program, then a crash",
         [](const QString &r) {
             db::Database bd;
             bd.open(r);
             bd.exec("UPDATE ALUMNOS SET APEL2 = 'Rei'");
         },
         false},
        {"a write of another program",
         [](const QString &r) { conShell(r, "UPDATE ALUMNOS SET NOMBRE = 'Iria';"); }, false},
        {"the user version set by another program",
         [](const QString &r) { conShell(r, "PRAGMA user_version = 7;"); }, false},
        {"turned to write-ahead log", [](const QString &r) { conShell(r, "PRAGMA journal_mode = WAL;"); },
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        fresh.reset();
        fresh = std::make_unique<FreshDatabase>();
        gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES ('A1', 'Souto')");
        const QString ruta = fresh->dbPath();
        EXPECT_FALSE(cerradaLimpia(gral.gBD)); // written since it was opened
        Cerrar_Base_Datos();
        EXPECT_TRUE(limpa(ruta));
        c.despois(ruta);
        EXPECT_EQ(limpa(ruta), c.limpa);
    }
    fresh.reset();
    fresh = std::make_unique<FreshDatabase>();
    EXPECT_FALSE(cerradaLimpia(gral.gBD)) << "a file the program never closed";
}

// The check reads the header through the engine: the file stays held against other writers for
// the whole of a caller's transaction.
TEST_F(ComprobacionBD, LerACabeceraNonSoltaOFicheiro) {
    const QString ruta = fresh->dbPath();
    db::enTransaccion(gral.gBD, [&] {
        db::Selection s(gral.gBD, "SELECT COUNT(*) AS N FROM ALUMNOS");
        ASSERT_TRUE(s.next());
        EXPECT_FALSE(cerradaLimpia(gral.gBD));
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), ruta});
        ASSERT_TRUE(p.waitForStarted(30000));
        p.write("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES ('Z9', 'Outro');");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_NE(p.exitCode(), 0) << "another program wrote while the file was held";
        EXPECT_TRUE(p.readAllStandardError().contains("locked"));
    });
    db::Selection s(gral.gBD, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE CODIGO = 'Z9'");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integer("N"), 0);
}

TEST_F(ComprobacionBD, UnhaDanaSegueRexeitadaAoArrancar) {
    struct Caso {
        const char *que;
        const char *tabla; // the table damaged, or none: the file cut short by a page
        bool pecheLimpo, escritaDespois;
    };
    const Caso casos[] = {
        {"a crash, then damage", "ALUMNOS", false, false},
        {"a clean close, a write of another program, then damage", "ALUMNOS", true, true},
        // The tables that come with the file are checked at every start.
        {"a clean close, then damage in the schools", "CENTROS", true, false},
        {"a clean close, then damage in the accounts", "PASSWORD", true, false},
        {"a clean close, then the file cut short", nullptr, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = enchidaDeNovo();
        if (c.pecheLimpo)
            Cerrar_Base_Datos();
        if (c.escritaDespois)
            conShell(ruta, "UPDATE ALUMNOS SET NOMBRE = 'Iria' WHERE CODIGO = 'C0001';");
        if (c.tabla) {
            gral.gBD.open(ruta);
            estragar(c.tabla);
        } else {
            QFile f(ruta);
            ASSERT_TRUE(f.resize(f.size() - 4096));
        }
        const int numero = numeroAoComprobar(ruta);
        EXPECT_NE(numero, 0);
        if (c.tabla)
            EXPECT_EQ(numero, 3049);
    }
}

TEST_F(ComprobacionBD, DamageIsFoundWhereTheFileIsChecked) {
    struct Caso {
        const char *tabla;
        qint64 tamanoCompleto;
        bool atopado;
    };
    const Caso casos[] = {
        {"ALUMNOS", kTamanoComprobacionCompleta, true},
        {"ALUMNOS", 0, true}, // a large file: the register's tables are still checked
        {"PUNTOS_PROFESIONES", kTamanoComprobacionCompleta, true},
        {"PUNTOS_PROFESIONES", 0, false}, // a large file: the answers are left to their reads
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + " " + std::to_string(c.tamanoCompleto));
        fresh.reset(); // the old one closes gral.gBD when it goes
        fresh = std::make_unique<FreshDatabase>();
        encher();
        {
            db::Database sa;
            sa.open(fresh->dbPath());
            comprobarBaseDatos(sa); // sound before the damage
        }
        estragar(c.tabla);
        db::Database bd;
        bd.open(fresh->dbPath());
        int numero = 0;
        QString texto;
        try {
            comprobarBaseDatos(bd, c.tamanoCompleto);
        } catch (const db::DbError &e) {
            numero = e.number;
            texto = e.description;
        }
        EXPECT_EQ(numero, c.atopado ? 3049 : 0) << qPrintable(texto);
        if (c.atopado)
            EXPECT_TRUE(texto.startsWith("El archivo '" + fresh->dbPath() + "' está dañado: "))
                << qPrintable(texto);
    }
}

// The full check reads with a small page cache; the connection keeps its own after it.
TEST_F(ComprobacionBD, OCacheDaConexionQuedaTrasAComprobacionCompleta) {
    encher();
    const QString ruta = fresh->dbPath();
    gral.gBD.close(); // no clean close: the next start checks the whole file
    auto cache = [](db::Database &bd) {
        db::Selection s(bd, "SELECT * FROM pragma_cache_size");
        return s.next() ? s.integer("cache_size") : 0;
    };
    db::Database outra;
    outra.open(ruta);
    const int propio = cache(outra);
    outra.close();
    ASSERT_TRUE(Abrir_Base_Datos(ruta));
    EXPECT_EQ(cache(gral.gBD), propio);
}

namespace {

// The program's schema with a column that the data files were made without, and with or without
// the step that adds it.
esquema::EsquemaEsperado conColumnaNova(bool conPaso) {
    esquema::EsquemaEsperado e = esquema::esquemaDoPrograma();
    e.sql += "\nALTER TABLE ALUMNOS ADD COLUMN CORREO TEXT NOT NULL DEFAULT '';\n";
    if (conPaso)
        e.columnasNuevas.push_back({"ALUMNOS", "CORREO"});
    return e;
}

int contar(db::Database &bd, const QString &sql) {
    db::Selection s(bd, sql);
    return s.next() ? s.integer("N") : -1;
}

// A file without the folded copy, which the upgrade makes when it opens it.
void senCopiaPlegada() {
    for (const char *d : {"ALUMNOS_PLEGADOS_ALTA", "ALUMNOS_PLEGADOS_CAMBIO", "ALUMNOS_PLEGADOS_BAIXA"})
        gral.gBD.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(d)));
    gral.gBD.exec("DROP TABLE ALUMNOS_PLEGADOS");
}

} // namespace

TEST_F(ComprobacionBD, AColumnaDunPasoEngadeseAntesDeCompararOFicheiro) {
    for (const bool pecheLimpo : {true, false}) {
        SCOPED_TRACE(pecheLimpo ? "after a clean close" : "after a crash");
        const QString ruta = enchidaDeNovo();
        if (pecheLimpo)
            Cerrar_Base_Datos();
        else
            gral.gBD.close();
        ui::MessageBox::clearRecord();

        ASSERT_TRUE(Abrir_Base_Datos(ruta, conColumnaNova(true)));
        EXPECT_TRUE(ui::MessageBox::mostradas().empty());
        EXPECT_TRUE(gral.gBD.tableInfo("ALUMNOS").columns.contains("CORREO"));
        EXPECT_EQ(contar(gral.gBD, "SELECT COUNT(*) AS N FROM ALUMNOS WHERE CORREO = '' AND APEL1 = '" +
                                       QString(60, 'x') + "'"),
                  300);
        EXPECT_EQ(contar(gral.gBD, "SELECT COUNT(*) AS N FROM PUNTOS_PROFESIONES"), 6000);
        EXPECT_EQ(contar(gral.gBD, "SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"), 300);

        // Once added, a start writes nothing: the clean close's stamp still holds.
        Cerrar_Base_Datos();
        ASSERT_TRUE(Abrir_Base_Datos(ruta, conColumnaNova(true)));
        EXPECT_TRUE(cerradaLimpia(gral.gBD));
        EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    }
}

// A file that does not match the schema after the upgrade is refused with the box, and the
// upgrade's writes do not stay in it.
TEST_F(ComprobacionBD, OQueNingunPasoEngadeSegueRexeitadoCoaCaixa) {
    struct Caso {
        const char *que;
        const char *sql; // run on the file, which then lacks its folded copy too
        bool conColumnaNova;
        bool pecheLimpo;
        QString falta;
    };
    const Caso casos[] = {
        {"a column of the schema that no step adds", "", true, true,
         "falta la columna CORREO de la tabla ALUMNOS"},
        {"a column that the fold reads, after a crash", "ALTER TABLE ALUMNOS DROP COLUMN APEL2", false, false,
         "falta la columna APEL2 de la tabla ALUMNOS"},
        {"a table that never grows, after a clean close", "DROP TABLE RESUL_GRUPOS", false, true,
         "falta la tabla RESUL_GRUPOS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        enchidaDeNovo();
        senCopiaPlegada();
        if (*c.sql)
            gral.gBD.exec(QString::fromLatin1(c.sql));
        const QString ruta = fresh->dbPath();
        if (c.pecheLimpo)
            Cerrar_Base_Datos();
        else
            gral.gBD.close();
        ui::MessageBox::clearRecord();

        EXPECT_FALSE(
            Abrir_Base_Datos(ruta, c.conColumnaNova ? conColumnaNova(false) : esquema::esquemaDoPrograma()));
        EXPECT_EQ(programaTerminado(), std::optional<int>(1));
        olvidarFinPrograma();
        EXPECT_FALSE(gral.gBD.isOpen());
        const auto &cajas = ui::MessageBox::mostradas();
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_EQ(cajas[0].texto, "Error Nº 3343 en la apertura de la base de datos\n\rEl archivo '" + ruta +
                                      "' no es una base de datos de LUMVEN: " + c.falta + ".");
        EXPECT_EQ(cajas[0].titulo, "Abrir base de datos");
        EXPECT_EQ(cajas[0].icono, ui::Icono::Stop);

        db::Database bd;
        bd.open(ruta);
        EXPECT_EQ(contar(bd, "SELECT COUNT(*) AS N FROM sqlite_master WHERE name LIKE 'ALUMNOS_PLEGADOS%'"),
                  0);
        EXPECT_EQ(cerradaLimpia(bd), c.pecheLimpo) << "the refused file was written";
    }
}

// After a clean close, damage made where a start does not look (the answers) is met during the
// run: that close leaves the file unstamped, so that the next start checks it whole.
TEST_F(ComprobacionBD, DamageMetInARunLeavesTheFileToBeCheckedWhole) {
    struct Caso {
        const char *que;
        std::function<void()> ler;
        bool dano;
    };
    const auto respostas = [] {
        db::Selection s(gral.gBD, "SELECT SUM(PUNTOS) AS S FROM PUNTOS_PROFESIONES");
        s.next();
    };
    const std::vector<Caso> casos = {
        {"only sound tables read",
         [] {
             db::Selection s(gral.gBD, "SELECT COUNT(*) AS N FROM ALUMNOS");
             s.next();
         },
         false},
        {"the answers read, the failure shown", [&] { EXPECT_THROW(respostas(), db::DbError); }, true},
        {"the answers read and the failure let pass",
         [&] {
             try {
                 respostas();
             } catch (const db::DbError &) {
             }
         },
         true},
        {"the answers changed",
         [] { EXPECT_THROW(gral.gBD.exec("UPDATE PUNTOS_PROFESIONES SET PUNTOS = 2"), db::DbError); }, true},
        {"the answers walked for the statistics",
         [] {
             EXPECT_THROW(
                 {
                     consultas::LecturaDirecta l(gral.gBD, "SELECT PUNTOS FROM PUNTOS_PROFESIONES", {});
                     while (l.siguiente()) {
                     }
                 },
                 db::DbError);
         },
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = enchidaDeNovo();
        Cerrar_Base_Datos();
        gral.gBD.open(ruta);
        estragar("PUNTOS_PROFESIONES");
        ASSERT_TRUE(limpa(ruta));
        ASSERT_TRUE(Abrir_Base_Datos(ruta)); // the start checks the fixed tables only
        EXPECT_FALSE(gral.gBD.danoVisto());
        c.ler();
        EXPECT_EQ(gral.gBD.danoVisto(), c.dano);
        Cerrar_Base_Datos();
        EXPECT_EQ(limpa(ruta), !c.dano);
        if (!c.dano)
            continue;
        EXPECT_EQ(numeroAoComprobar(ruta), 3049); // the whole file checked, the answers with it
    }
}

TEST(ErrorApertura, ALockByAnotherProgramIsNamedSo) {
    const QString enUso = "No se pudo utilizar 'C.MDB'; el archivo ya está en uso por otro programa.";
    struct Caso {
        int numero;
        int queda;
    };
    const Caso casos[] = {{5, 3045}, {261, 3045}, {773, 3045},  {6, 3045},   {262, 3045},
                          {11, 11},  {13, 13},    {3078, 3078}, {3044, 3044}};
    for (const Caso &c : casos) {
        const db::DbError e = errorApertura(db::DbError(c.numero, "motor"), " C.MDB ");
        EXPECT_EQ(e.number, c.queda) << c.numero;
        EXPECT_EQ(e.description, c.queda == 3045 ? enUso : QString("motor")) << c.numero;
    }
}
