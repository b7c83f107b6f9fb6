// The table functions work on the database they are given: a second file takes the rows,
// the first one is left alone; the questionnaire tables in the order a deletion empties them.
#include "support/BaseDatosModelo.h"
#include "support/Filas.h"

#include "model/tablas/Alumnos.h"
#include "model/tablas/Cuestionarios.h"
#include "model/tablas/PuntosAptitudes.h"
#include "model/tablas/PuntosNotas.h"
#include "model/tablas/PuntosProfesiones.h"

#include <gtest/gtest.h>

using namespace lumven;

namespace {

using test::filas;

// Fixture with two database files from the same helper, so a test can write through one connection
// and look at the other.
class SegundaBase : public ::testing::Test {
  protected:
    void SetUp() override {
        ficheros.crear(primera, QStringLiteral("PRIMERA.MDB"));
        ficheros.crear(segunda, QStringLiteral("SEGUNDA.MDB"));
    }
    test::BaseDatosModelo ficheros;
    db::Database primera, segunda;
};

TEST_F(SegundaBase, UnCuestionarioGrabadoEnLaSegundaSeLeeDeEllaYNoTocaLaPrimera) {
    TDatosAlumno alumno;
    alumno.Codigo = QStringLiteral("A1");
    alumno.Nombre = QStringLiteral("Uxía");
    DatosCuestionario datos{QStringLiteral("4º ESO"), QStringLiteral("B"), {}, {}, {}};
    TRespuestasAptitudes aptitudes;
    // A single non-default answer in each block makes the read-back show that the rows really came
    // from the second file.
    aptitudes.Puntos[3][2] = 4;
    TNotasESO eso;
    eso.Puntos[23] = {0, 5, 6, 7};
    TRespuestasIntereses intereses;
    intereses.Puntos[120] = 2;
    const QString fecha = QStringLiteral("10/10/2016");

    // The student and the questionnaire date are written first. The three answer blocks then go in
    // one transaction.
    ASSERT_EQ(Grabar_Alumno_Cuestionario(segunda, TipoGrabacion::AlumnoNuevo, alumno, fecha, datos),
              ResultadoGrabacion::Grabado);
    db::enTransaccion(segunda, [&] {
        escribirRespuestasAptitudes(segunda, alumno.Codigo, fecha, aptitudes);
        Grabar_Notas_ESO_Alumno(segunda, alumno.Codigo, fecha, eso);
        grabarRespuestasIntereses(segunda, alumno.Codigo, fecha, intereses);
    });

    EXPECT_EQ(Listar_Cuestionarios(segunda, QStringLiteral("A1")), QStringList{fecha});
    TRespuestasAptitudes aptitudesLeidas;
    EXPECT_EQ(leerRespuestasAptitudes(segunda, QStringLiteral("A1"), fecha, aptitudesLeidas), 40);
    EXPECT_EQ(aptitudesLeidas.Puntos, aptitudes.Puntos);
    TNotasESO esoLeidas;
    EXPECT_TRUE(Leer_Notas_ESO(segunda, QStringLiteral("A1"), fecha, esoLeidas));
    EXPECT_EQ(esoLeidas.Puntos, eso.Puntos);
    TRespuestasIntereses interesesLeidos;
    EXPECT_TRUE(leerRespuestasIntereses(segunda, QStringLiteral("A1"), fecha, interesesLeidos));
    EXPECT_EQ(interesesLeidos.Puntos, intereses.Puntos);

    // None of the five tables in the first file may have a row.
    for (const QString &tabla :
         {QStringLiteral("ALUMNOS"), QStringLiteral("ALUMNOS_FECHAS"), QStringLiteral("PUNTOS_APTITUDES"),
          QStringLiteral("PUNTOS_NOTAS_MEDIAS_ESO"), QStringLiteral("PUNTOS_PROFESIONES")})
        EXPECT_EQ(filas(primera, tabla), 0) << tabla.toStdString();
    EXPECT_TRUE(Listar_Cuestionarios(primera, QStringLiteral("A1")).isEmpty());
}

// Both files get student B2 with one questionnaire. Default interest answers write 120
// PUNTOS_PROFESIONES rows. Deleting in the second file must leave the first with that row count
// and its questionnaire date.
TEST_F(SegundaBase, BorrarLosCuestionariosDeUnaDejaLaOtraComoEstaba) {
    TDatosAlumno alumno;
    alumno.Codigo = QStringLiteral("B2");
    for (db::Database *bd : {&primera, &segunda}) {
        ASSERT_EQ(Grabar_Alumno_Cuestionario(*bd, TipoGrabacion::AlumnoNuevo, alumno,
                                             QStringLiteral("01/02/2003"), {}),
                  ResultadoGrabacion::Grabado);
        db::enTransaccion(*bd, [&] { grabarRespuestasIntereses(*bd, alumno.Codigo, "01/02/2003", {}); });
    }

    borrarTodosCuestionarios(segunda);

    for (const QString &tabla : tablasCuestionarios())
        EXPECT_EQ(filas(segunda, tabla), 0) << tabla.toStdString();
    EXPECT_EQ(filas(segunda, QStringLiteral("ALUMNOS")), 1); // the students are kept
    EXPECT_EQ(filas(primera, QStringLiteral("ALUMNOS_FECHAS")), 1);
    EXPECT_EQ(filas(primera, QStringLiteral("PUNTOS_PROFESIONES")), 120);
}

// Alone (deleting, committing, compacting) or inside a transaction (deleting only), the pages the
// engine reads and writes tell how far it has got, in thousandths, from 0 to 1000, only forward.
TEST_F(SegundaBase, ADeletionTellsHowFarItHasGotInThousandths) {
    using Pasos = std::vector<std::pair<int, int>>;
    // Runs the deletion either alone, where an empty optional means success, or inside a
    // transaction, and records each (done, total) report. Every report's total is 1000, and `done`
    // rises strictly from 0 to 1000. Returns how many reports came.
    const auto borrar = [&](bool enTransaccion) {
        Pasos pasos;
        const auto contar = [&](int feito, int total) { pasos.emplace_back(feito, total); };
        if (enTransaccion)
            db::enTransaccion(segunda, [&] { borrarTodosCuestionarios(segunda, contar); });
        else
            EXPECT_FALSE(borrarTodosCuestionarios(segunda, contar).has_value());
        EXPECT_EQ(pasos.front(), std::pair(0, 1000));
        EXPECT_EQ(pasos.back(), std::pair(1000, 1000));
        for (size_t i = 1; i < pasos.size(); ++i) {
            EXPECT_EQ(pasos[i].second, 1000);
            EXPECT_GT(pasos[i].first, pasos[i - 1].first);
        }
        for (const QString &tabla : tablasCuestionarios())
            EXPECT_EQ(filas(segunda, tabla), 0) << tabla.toStdString();
        return pasos.size();
    };
    // Fills the second file through another connection. It adds 50,000 PUNTOS_PROFESIONES rows:
    // codes P00000 to P00416 (i / 120, for i from 1 to 50,000), each with a question number i %
    // 120 + 1 in 1..120. It also adds 10,000 PUNTOS_RESUMEN rows, R00001 to R10000.
    const auto encher = [&] {
        // Written by another connection, as by an earlier run: none of it is in this one's cache.
        db::Database outra;
        outra.open(segunda.path());
        outra.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
            "INSERT INTO PUNTOS_PROFESIONES SELECT printf('P%05d', i / 120), '2003-02-01', i % "
            "120 + 1, 2 FROM n"));
        outra.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
            "INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA) SELECT printf('R%05d', i), '2003-02-01' FROM n"));
    };
    // Each mode runs twice. The first run is on tables that are already empty and must still
    // report 0 and 1000. The second runs after filling.
    for (const bool enTransaccion : {false, true}) {
        SCOPED_TRACE(enTransaccion);
        borrar(enTransaccion); // nothing to delete
        encher();
        // 60,000 rows on some hundreds of pages: the steps are many more than the tables.
        EXPECT_GT(borrar(enTransaccion), 100u);
    }
}

// The tables that borrarTodosCuestionarios empties: the five answer tables first, ALUMNOS_FECHAS
// last. ALUMNOS is not among them.
TEST(Borrado, TheSixTablesInOrderAnswersBeforeQuestionnaires) {
    EXPECT_EQ(tablasCuestionarios(),
              (QStringList{"PUNTOS_APTITUDES", "PUNTOS_NOTAS_MEDIAS_ESO", "PUNTOS_NOTAS_MEDIAS_BACHI",
                           "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN", "ALUMNOS_FECHAS"}));
}

} // namespace
