// Table PUNTOS_PROFESIONES read back through the session's reader of the interests answers,
// with its boxes (the table's own functions are tested with the model).
#include "model/tablas/PuntosProfesiones.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"

namespace lumven::test {
namespace {

// Tests that write interest answers with grabarRespuestasIntereses and read them back with
// Leer_Puntos_Profesiones. Each save always produces 120 rows per code and date, and a repeat save
// rewrites them. Reading first clears the whole answer record, then fills it only from rows of
// that code and date. A row number outside 1 to 120 gets a warning box and is skipped. A row that
// cannot be read returns Fallo and leaves gral.gRespuestasIntereses untouched; no rows returns
// SinFilas, also with no change and no box. respuestasCon builds a record from question-value
// pairs, and gravar saves one inside a transaction, as the window does.
TRespuestasIntereses respuestasCon(std::initializer_list<std::pair<int, int>> valores) {
    TRespuestasIntereses r;
    for (auto [q, v] : valores)
        r.Puntos[q] = Entero(v);
    return r;
}

void gravar(const QString &codigo, const QString &fecha, const TRespuestasIntereses &r) {
    db::enTransaccion(gral.gBD, [&] { grabarRespuestasIntereses(gral.gBD, codigo, fecha, r); });
}

using PuntosProfesiones = DbTest;

TEST_F(PuntosProfesiones, PrimeiraGravacion120FilasASegundaNonEngadeNingunha) {
    gravar("A1", "05/03/2002", respuestasCon({{1, 3}, {40, 2}}));
    // Dates are stored in ISO form, converted from day/month/year.
    EXPECT_EQ(filasProfesiones("A1", "2002-03-05"), 120); // day first: the 5th of March
    // The second save sets question 40 to 0 and still leaves 120 rows, so the rows are replaced.
    gravar("A1", "05/03/2002", respuestasCon({{1, 3}, {40, 0}}));
    EXPECT_EQ(filasProfesiones("A1", "2002-03-05"), 120);
    EXPECT_EQ(contar("SELECT PUNTOS AS N FROM PUNTOS_PROFESIONES WHERE CODIGO = 'A1' AND PR_CODIGO = 40"), 0);

    ASSERT_EQ(Leer_Puntos_Profesiones("A1", "05/03/2002"), LecturaBD::Leidas);
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[1], 3);
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[40], 0);
    EXPECT_EQ(gral.gRespuestasIntereses.Codigo, "A1");
    EXPECT_EQ(gral.gRespuestasIntereses.Fecha, "05/03/2002");
}

// Dates 01/02 and 02/01 differ only in the order of day and month, so any mix-up would show here.
// The apostrophe in the code tests that the code is stored and matched exactly.
TEST_F(PuntosProfesiones, DuasDatasNuncaSeMesturanEUnCodigoConApostrofo) {
    const QString codigo = QStringLiteral("O'NEILL-7");
    gravar(codigo, "01/02/2003", respuestasCon({{20, 1}, {21, 2}}));
    gravar(codigo, "02/01/2003", respuestasCon({{40, 3}, {41, 1}}));

    ASSERT_EQ(Leer_Puntos_Profesiones(codigo, "01/02/2003"), LecturaBD::Leidas);
    auto leido = gral.gRespuestasIntereses;
    EXPECT_EQ(leido.Puntos[20], 1);
    EXPECT_EQ(leido.Puntos[21], 2);
    EXPECT_EQ(leido.Puntos[40], 0);
    EXPECT_EQ(leido.Codigo, codigo);

    ASSERT_EQ(Leer_Puntos_Profesiones(codigo, "02/01/2003"), LecturaBD::Leidas);
    leido = gral.gRespuestasIntereses;
    EXPECT_EQ(leido.Puntos[20], 0);
    EXPECT_EQ(leido.Puntos[40], 3);
    EXPECT_EQ(leido.Puntos[41], 1);
}

TEST_F(PuntosProfesiones, SenFilasNonTocaORexistro) {
    gral.gRespuestasIntereses = respuestasCon({{7, 2}});
    gral.gRespuestasIntereses.Codigo = "OUTRO";
    const auto antes = gral.gRespuestasIntereses;
    EXPECT_EQ(Leer_Puntos_Profesiones("NINGUN", "01/01/2004"), LecturaBD::SinFilas);
    EXPECT_EQ(gral.gRespuestasIntereses, antes);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

TEST_F(PuntosProfesiones, LecturaDunhaFilaParcialNonDeixaRespostasDoutroCuestionario) {
    gral.gRespuestasIntereses = respuestasCon({{7, 2}, {8, 3}});
    gral.gBD.exec(
        "INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('B', '2004-01-01', 8, 1)");
    ASSERT_EQ(Leer_Puntos_Profesiones("B", "01/01/2004"), LecturaBD::Leidas);
    // Question 7 came from the earlier record. Reading clears it even though this date has only
    // one stored row.
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[7], 0);
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[8], 1);
}

TEST_F(PuntosProfesiones, NumeroDeEnunciadoForaDoRangoAvisaESegue) {
    ui::MessageBox::clearRecord();
    // Numbers 0 and 121 are outside 1 to 120; 5 is inside.
    for (int pr : {0, 5, 121})
        gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('C', "
                      "'2004-01-01', ?, 2)",
                      {pr});
    ASSERT_EQ(Leer_Puntos_Profesiones("C", "01/01/2004"), LecturaBD::Leidas);
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[5], 2);
    const auto &c = ui::MessageBox::mostradas();
    // One warning box for each of the two bad rows. The read still counts as Leidas.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].texto, QStringLiteral("Error número: 0,  lendo datos das profesións."));
    EXPECT_EQ(c[0].icono, ui::Icono::Exclamacion);
}

TEST_F(PuntosProfesiones, UnhaLecturaFallidaAvisaENonTocaORexistro) {
    ui::MessageBox::clearRecord();
    gral.gRespuestasIntereses = respuestasCon({{9, 1}});
    const auto antes = gral.gRespuestasIntereses;
    gral.gBD.exec(
        "INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('D', '2004-01-01', 1, 3)");
    // The text value 'x' in PR_CODIGO cannot be read as a number, so the whole read fails. The
    // good row before it is not kept.
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES ('D', "
                  "'2004-01-01', 'x', 1)");
    EXPECT_EQ(Leer_Puntos_Profesiones("D", "01/01/2004"), LecturaBD::Fallo);
    EXPECT_EQ(gral.gRespuestasIntereses, antes);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(
        ui::MessageBox::mostradas()[0].texto.endsWith(QStringLiteral(" lendo datos das profesións.")));

    // A missing table also fails, and also leaves the record unchanged.
    gral.gBD.exec("DROP TABLE PUNTOS_PROFESIONES");
    EXPECT_EQ(Leer_Puntos_Profesiones("D", "01/01/2004"), LecturaBD::Fallo);
    EXPECT_EQ(gral.gRespuestasIntereses, antes);
}

} // namespace
} // namespace lumven::test
