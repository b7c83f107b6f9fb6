// The summary row on a file that may not grow: one box with the engine's number and text.
#include "app/steps/interests/FraseProfesiones.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"

namespace lumven::test {
namespace {

using ResumenDiscoCheo = PruebaVentanas;

TEST_F(ResumenDiscoCheo, TheBoxShowsTheFullDiskAndNoRowIsStored) {
    fijarCuestionario("R1", "01/06/2006");
    ventanaIntereses();
    // Fill the file up to a size limit with rows of the same table.
    gral.gBD.exec("PRAGMA max_page_count = 1073741823");
    for (int i = 0; i < 40; ++i)
        gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES (?, '2006-06-01', ?)",
                      {QStringLiteral("X%1").arg(i), QString(255, 'o')});
    db::Selection paxinas(gral.gBD, "SELECT page_count AS N FROM pragma_page_count()");
    ASSERT_TRUE(paxinas.next());
    gral.gBD.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(paxinas.integer("N")));
    bool lleno = false;
    for (int i = 0; i < 400 && !lleno; ++i) {
        try {
            gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES (?, '2006-06-01', ?)",
                          {QStringLiteral("Y%1").arg(i), QString(255, 'o')});
        } catch (const db::DbError &) {
            lleno = true;
        }
    }
    ASSERT_TRUE(lleno);
    const int antes = contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN");

    gral.gResumen.Observ = QString(255, 'r');
    ui::MessageBox::clearRecord();
    // The interests step's save with no answer rows of its own: the summary row alone.
    EXPECT_FALSE(SesionCuestionario::instancia().grabarPaso(
        Paso::Intereses, [](db::Database &) {}, kFraseGrabarProfesiones));
    ASSERT_EQ(textosCajas().size(), 1u);
    EXPECT_EQ(textosCajas()[0],
              QStringLiteral("Error número: 13, database or disk is full actualizando datos do resumen."));
    EXPECT_EQ(ui::MessageBox::mostradas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), antes);
    EXPECT_FALSE(gral.gBD.enTransaccion());
}

} // namespace
} // namespace lumven::test
