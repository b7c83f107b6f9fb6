// The folded copy of the register's searched texts: right after every kind of write to ALUMNOS,
// and made for a data file that lacks it when the file is opened.

#include "app/shell/Arranque.h"
#include "model/Esquema.h"
#include "model/tablas/Alumnos.h"
#include "support/AyudasRegistro.h"
#include "support/FreshDatabase.h"
#include "widgets/ui/MessageBox.h"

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

QStringList porApelidos(const QString &apel1) {
    QStringList l;
    for (const auto &a : Buscar_Alumnos(gral.gBD, {TipoBusqueda::Apellidos, {}, apel1, "", false}))
        l << a.Codigo;
    return l;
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
        EXPECT_EQ(desacordes(), 0) << e.nome;
        EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_PLEGADOS"),
                  contar("SELECT COUNT(*) AS N FROM ALUMNOS"))
            << e.nome;
    }
    EXPECT_EQ(porApelidos("CASTIÑEIRAS"), QStringList({"B2"}));
    EXPECT_EQ(porApelidos("MUIÑOS"), QStringList({"E5"}));
    EXPECT_EQ(porApelidos("alvarez"), QStringList());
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
    EXPECT_EQ(desacordes(), 0);
    EXPECT_EQ(porApelidos("vilar"), QStringList({"2016003"}));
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
    const int antes = contar("SELECT total_changes() AS N");
    esquema::actualizarEsquema(gral.gBD);
    EXPECT_EQ(contar("SELECT total_changes() AS N"), antes);
}

} // namespace
