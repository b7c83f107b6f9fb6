// The folded copy of the register's searched texts: every writer of the students leaves it up
// to date for the search, and the schema's update fills a copy that fell behind.

#include "model/Esquema.h"
#include "model/tablas/Alumnos.h"
#include "support/AlumnosPlegados.h"
#include "support/AyudasRegistro.h"
#include "support/BaseDatosModelo.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace lumven;
using namespace lumven::test;

namespace {

// The folding tests run on the PruebaModelo fixture and work on the database gral.gBD.
class Plegados : public PruebaModelo {};

// The writers run in order on shared data, so later ones depend on earlier ones. The import
// creates D4, which is then updated. C3 is renamed E5. ab1 is deleted last. After each writer, no
// student may be out of step with its folded copy, and the copy must hold one row per student.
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
        // The search runs only for its side effect of folding pending rows. Its result is not
        // checked.
        porApelidos("x"); // a search folds what was written
        EXPECT_EQ(desacordes(), 0) << e.nome;
        EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"),
                  contar("SELECT COUNT(*) AS N FROM ALUMNOS"))
            << e.nome;
    }
    // The searches match whatever the case and the accent on "í". "alvarez" finds nothing because
    // the last writer deleted ab1.
    EXPECT_EQ(porApelidos("CASTIÑEIRAS"), QStringList({"B2"}));
    EXPECT_EQ(porApelidos("MUIÑOS"), QStringList({"E5"}));
    EXPECT_EQ(porApelidos("alvarez"), QStringList());
}

// Dropping the trigger ALUMNOS_PLEGADOS_CAMBIO lets the next update leave one student unfolded.
// actualizarEsquema must notice this and fill the copy again.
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
    // total_changes counts the rows changed on this connection. The second schema update and the
    // search must add none.
    const int antes = contar("SELECT total_changes() AS N");
    esquema::actualizarEsquema(gral.gBD);
    EXPECT_EQ(porApelidos("souto"), QStringList({"A1"}));
    // A save that changes no searched text marks nothing to fold.
    gral.gBD.exec("UPDATE ALUMNOS SET APEL1 = 'Souto', NOMBRE = 'Iria'");
    // The update touches one row and its searched surname keeps its value. It adds exactly one
    // change and no pending row.
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PENDIENTES"), 0);
    EXPECT_EQ(contar("SELECT total_changes() AS N"), antes + 1);
}

} // namespace
