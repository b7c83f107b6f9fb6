// The last questionnaire's interests section and global results page, through the driver.
#include "support/Informes.h"

#include "app/shell/frmImpUltCuestionario.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/tablas/PuntosProfesiones.h"
#include "reports/TextosIntereses.h"
#include "support/FreshDatabase.h"
#include "widgets/ui/Carga.h"

#include <QCoreApplication>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture that opens a fresh database and builds the last-questionnaire copy from the "B" sample.
// It then overwrites the copy's interest answers, interest scores and observations with values the
// tests can find on the printout.
class UltimoIntereses : public BaseInformes {
  protected:
    void SetUp() override {
        BaseInformes::SetUp();
        base = std::make_unique<test::FreshDatabase>();
        gral.gUlt = cuestionarioEjemplo(QStringLiteral("B"), true);
        // Since 5 ≡ 1 (mod 4), (q * 5) % 4 equals q % 4, so the answers cycle 1, 2, 3, 0: q = 1
        // gives 1 and q = 4 gives 0.
        for (int q = 1; q <= 120; ++q)
            gral.gUlt.gRespuestasIntereses.Puntos[q] = Entero((q * 5) % 4);
        // Scores run in steps of 0.75. Area 1 gets 0.75 and area 12 gets 12 × 0.75 = 9.00; the
        // tests read both back from page 14.
        for (int k = 1; k <= 12; ++k)
            gral.gUlt.gPuntosIntereses.Puntos[k] = k * 0.75;
        gral.gUlt.gResumen.Observ = QStringLiteral("Observacións da copia");
    }
    void TearDown() override {
        // Destroys the objects queued with deleteLater before the database is released, so none of
        // them outlives it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        base.reset();
        BaseInformes::TearDown();
    }
    // The answers printed at x 190, in order.
    std::vector<QString> respuestas() const {
        // Collects, in recording order, every text printed in the answer column at x 190.
        std::vector<QString> r;
        for (const Linea &l : lineas(rec))
            if (l.x == 190)
                r.push_back(l.texto);
        return r;
    }
    // Builds the expected answer column straight from the in-memory copy, formatted with
    // QString::number, for statements 1 to 120.
    std::vector<QString> respuestasDeLaCopia() const {
        std::vector<QString> r;
        for (int q = 1; q <= 120; ++q)
            r.push_back(QString::number(gral.gUlt.gRespuestasIntereses.Puntos[q]));
        return r;
    }

    std::unique_ptr<test::FreshDatabase> base;
};

TEST_F(UltimoIntereses, SectionAndGlobalPageCloseTheJob) {
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    EXPECT_EQ(rec.paginas(), 15);
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    // A single end-of-document operation shows the whole questionnaire, interests and global page
    // included, went out as one job.
    EXPECT_EQ(rec.de(print::Operacion::FinDocumento).size(), 1u);
    // The statements on pages 10 to 13 in the last questionnaire's wording, the results on 14.
    const auto &t = informes::textosPreguntasUltimo();
    EXPECT_EQ(rec.buscar(t.titulo)->pagina, 10);
    EXPECT_EQ(rec.buscar(t.instrucciones[8])->y, 55);
    // A spread of statement numbers, each of which must appear somewhere in the printout in the
    // last questionnaire's wording.
    for (int k : {12, 34, 39, 45, 47, 51, 53, 61, 72, 97, 98, 112})
        EXPECT_TRUE(rec.buscar(t.enunciados[k]).has_value()) << k;
    EXPECT_EQ(rec.buscar(t.enunciados[24])->pagina, 11);
    EXPECT_EQ(rec.buscar(t.enunciados[59])->pagina, 12);
    EXPECT_EQ(rec.buscar(t.enunciados[120])->pagina, 13);
    // The column must match the copy value for value and in statement order, so no answer is
    // skipped or moved.
    EXPECT_EQ(respuestas(), respuestasDeLaCopia());
    EXPECT_EQ(rec.buscar(QStringLiteral("Resultados cuestionario Intereses Profesionais"))->pagina, 14);
    // Area 1's score at (110, 24) on page 14, printed with two decimals: 1 × 0.75 = "0.75".
    EXPECT_EQ(rec.en(14, 110, 24)->texto, QStringLiteral("0.75"));
    // Page 15: its header printed by the driver, the copy's name and observations.
    const std::vector<Linea> p15 = lineasPagina(rec, 15);
    const std::vector<Linea> cab = cabecera(15, gral.gUlt.gCentro, "05/03/26");
    // The driver's header must be the first lines of page 15, ahead of the name and observations.
    EXPECT_TRUE(std::equal(cab.begin(), cab.end(), p15.begin()));
    EXPECT_EQ(rec.en(15, 60, 10)->texto, QStringLiteral(" Pereira  Souto  ,   Uxía"));
    EXPECT_EQ(rec.en(15, 12, 218)->texto, QStringLiteral("Observacións da copia"));
    // Pictures: the interests chart on page 14 at (5, 155), the integration chart on page 15.
    const auto img = rec.de(print::Operacion::Imagen);
    ASSERT_GE(img.size(), 2u);
    EXPECT_EQ(img[img.size() - 2].pagina, 14);
    EXPECT_EQ(img[img.size() - 2].y, 155);
    EXPECT_EQ(img.back().pagina, 15);
    EXPECT_EQ(img.back().x, 1);
    EXPECT_EQ(img.back().y, 139);
    // Printing leaves no interests form loaded behind it.
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

TEST_F(UltimoIntereses, TheCopysAnswersAfterTheStoredRowsWereDeleted) {
    const TCuestionario &c = gral.gUlt;
    // Stores the copy's answers inside a transaction. Then all of them are deleted, and exec
    // reports the 120 removed rows.
    db::enTransaccion(
        gral.gBD, [&] { grabarRespuestasIntereses(gral.gBD, c.gCodigo, c.gFecha, c.gRespuestasIntereses); });
    EXPECT_EQ(gral.gBD.exec(QStringLiteral("DELETE FROM PUNTOS_PROFESIONES")), 120);
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    EXPECT_EQ(respuestas(), respuestasDeLaCopia());
    // With no stored rows left, area 12 still prints 12 × 0.75 = "9.00", so the results come from
    // the copy.
    EXPECT_EQ(rec.en(14, 110, 101)->texto, QStringLiteral("9.00"));
}

TEST_F(UltimoIntereses, TwoPrintsAreIdentical) {
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    const std::vector<Linea> primera = lineas(rec);
    const auto imagenes = rec.de(print::Operacion::Imagen);
    // Clears the recording so the second print's lines and pixels can be compared with the first
    // in full.
    rec.reiniciar();
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    EXPECT_EQ(lineas(rec), primera);
    const auto otra = rec.de(print::Operacion::Imagen);
    ASSERT_EQ(otra.size(), imagenes.size());
    for (size_t i = 0; i < otra.size(); ++i)
        EXPECT_EQ(otra[i].imagenPx, imagenes[i].imagenPx);
}

} // namespace
