// The aptitudes step's save through the session and its reader of table PUNTOS_APTITUDES: the
// forty rows of a questionnaire, read back, and the boxes of their failures (the table's own
// functions are tested with the model).
#include "support/BaseAptitudes.h"

#include "app/steps/aptitudes/TablaAptitudes.h"
#include "model/puntuacion/Aptitudes.h"
#include "sesion/SesionCuestionario.h"

using namespace lumven;
using namespace lumven::test;

namespace {

// Names the questionnaire C0001 of 05/03/2002 in the shared state; the save and the reader key
// their rows on these two values.
class TablaAptitudes : public BaseAptitudes {
  protected:
    void SetUp() override {
        BaseAptitudes::SetUp();
        gral.gCodigo = QStringLiteral("C0001");
        gral.gFecha = QStringLiteral("05/03/2002");
    }
    static TRespuestasAptitudes respuestas(int base) {
        TRespuestasAptitudes r;
        for (int k = 1; k <= kNumAptitudes; ++k)
            for (int i = 1; i <= kItemsPorAptitud; ++i)
                r.Puntos[k][i] = Entero((base + k + i) % 6); // 0 (unanswered) to 5
        return r;
    }
    bool grabar(const TRespuestasAptitudes &r) {
        // The test's result is the session's verdict on the step's save, with the writer run
        // inside it.
        return SesionCuestionario::instancia().grabarPaso(
            Paso::Aptitudes,
            [&](db::Database &bd) { escribirRespuestasAptitudes(bd, gral.gCodigo, gral.gFecha, r); },
            kFraseGrabarAptitudes);
    }
};

} // namespace

TEST_F(TablaAptitudes, TwoSavesLeaveFortyRowsWithTheSecondValues) {
    ASSERT_TRUE(grabar(respuestas(0)));
    ASSERT_TRUE(grabar(respuestas(3)));
    // One row per aptitude and item. The second save replaces the first one's rows rather than
    // adding to them.
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
    EXPECT_TRUE(cajas().empty());

    // The date is stored as a date: day 5, month 3.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS N FROM PUNTOS_APTITUDES WHERE FECHA = '2002-03-05'")),
              40);

    Limpiar_Aptitudes();
    ASSERT_TRUE(Leer_Puntos_Aptitudes(QStringLiteral("C0001"), QStringLiteral("05/03/2002")));
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos, respuestas(3).Puntos);
    EXPECT_EQ(gral.gRespuestasAptitudes.Codigo, QStringLiteral("C0001"));
    EXPECT_EQ(gral.gRespuestasAptitudes.Fecha, QStringLiteral("05/03/2002"));

    // The same day and month the other way round is another questionnaire.
    Limpiar_Aptitudes();
    int filas = -1;
    // The optional out-parameter counts the rows read. A date with no rows is still a successful
    // read.
    ASSERT_TRUE(Leer_Puntos_Aptitudes(QStringLiteral("C0001"), QStringLiteral("03/05/2002"), &filas));
    EXPECT_EQ(filas, 0);
    // With no rows, the answers stay as Limpiar_Aptitudes left them.
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos, TRespuestasAptitudes{}.Puntos);
}

TEST_F(TablaAptitudes, TheReaderSkipsRowsOfNoAptitudeOrItem) {
    ASSERT_TRUE(grabar(respuestas(1)));
    // "hmm" differs from "HMM" only in case and "XYZ" is no aptitude, so both are unknown codes.
    // HMM with items 0 and 6 lies outside items 1 to 5. If any of these rows were taken, its 4
    // would land in a cell.
    for (const auto &[ap, orden] : std::vector<std::pair<QString, int>>{{QStringLiteral("hmm"), 1},
                                                                        {QStringLiteral("XYZ"), 2},
                                                                        {QStringLiteral("HMM"), 0},
                                                                        {QStringLiteral("HMM"), 6}})
        gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_APTITUDES VALUES ('C0001', '2002-03-05', ?, ?, 4)"),
                      {ap, orden});

    Limpiar_Aptitudes();
    ASSERT_TRUE(Leer_Puntos_Aptitudes(QStringLiteral("C0001"), QStringLiteral("05/03/2002")));
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos, respuestas(1).Puntos);
    // Both unknown codes produce the same box, with error number 0.
    ASSERT_EQ(cajas().size(), 2u); // one per unknown aptitude code, none for the items
    for (const auto &c : cajas()) {
        EXPECT_EQ(c.texto, QStringLiteral("Error número: 0,  lendo datos das aptitudes."));
        EXPECT_EQ(c.icono, ui::Icono::Exclamacion);
    }
}

TEST_F(TablaAptitudes, ASaveIsAllOrNothing) {
    ASSERT_TRUE(grabar(respuestas(0)));
    // The answers of the sixth aptitude cannot be written.
    gral.gBD.exec(
        QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON PUNTOS_APTITUDES WHEN NEW.AP_CODIGO = 'CME' "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheo'); END"));
    EXPECT_FALSE(grabar(respuestas(3)));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_TRUE(cajas()[0].texto.startsWith(QStringLiteral("Error número: ")))
        << cajas()[0].texto.toStdString();
    EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" actualizando datos das aptitudes.")));

    // Not one answer of the failed save reached the table, the first five aptitudes included.
    Limpiar_Aptitudes();
    ASSERT_TRUE(Leer_Puntos_Aptitudes(QStringLiteral("C0001"), QStringLiteral("05/03/2002")));
    // The cells of the earlier aptitudes still hold the first save's values, so the updates before
    // the failure were undone with it.
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos, respuestas(0).Puntos);
    EXPECT_EQ(filasAptitudes(QStringLiteral("C0001")), 40);
}

TEST_F(TablaAptitudes, AMissingTableGivesOneBoxAndFalse) {
    // Without the table, both the reader and the save fail, and each shows its own box.
    gral.gBD.exec(QStringLiteral("DROP TABLE PUNTOS_APTITUDES"));
    gral.gRespuestasAptitudes.Puntos[2][2] = 4;
    EXPECT_FALSE(Leer_Puntos_Aptitudes(gral.gCodigo, gral.gFecha));
    // A failed read leaves the record in memory untouched.
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos[2][2], 4); // the record keeps what it held
    EXPECT_FALSE(grabar(respuestas(0)));
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_TRUE(cajas()[0].texto.endsWith(QStringLiteral(" lendo datos das aptitudes.")));
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" actualizando datos das aptitudes.")));
}

TEST_F(TablaAptitudes, LimpiarZeroesAnswersAndScoresButKeepsTheKeys) {
    gral.gRespuestasAptitudes = respuestas(2);
    gral.gRespuestasAptitudes.Codigo = QStringLiteral("K");
    gral.gPuntosAptitudes.Codigo = QStringLiteral("K");
    gral.gPuntosAptitudes.Puntos.fill(3.5);
    gral.gPuntuacionAptitud.fill(4);
    // Only the answers and the scores are zeroed; the Codigo fields keep what they held.
    Limpiar_Aptitudes();
    EXPECT_EQ(gral.gRespuestasAptitudes.Puntos, TRespuestasAptitudes{}.Puntos);
    for (int a = 1; a <= kNumAreas; ++a)
        EXPECT_EQ(gral.gPuntosAptitudes.Puntos[a], 0);
    for (int k = 1; k <= kNumAptitudes; ++k)
        EXPECT_EQ(gral.gPuntuacionAptitud[k], 0);
    EXPECT_EQ(gral.gRespuestasAptitudes.Codigo, QStringLiteral("K"));
    EXPECT_EQ(gral.gPuntosAptitudes.Codigo, QStringLiteral("K"));
}
