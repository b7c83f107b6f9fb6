// The final means and the summary row of PUNTOS_RESUMEN.
#include "app/steps/interests/FraseProfesiones.h"
#include "model/tablas/PuntosResumen.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"

#include <QPlainTextEdit>

namespace lumven::test {
namespace {

// One row of the table-driven mean test: the questionnaire's stage, whether ESO marks count, one
// score per source that is put in every area, the mean expected in memory and the value expected
// in the table.
struct CasoMedia {
    const char *nombre;
    const char *etapa;
    bool conNotasESO;
    // The same value goes into areas 1 to 12 for each source, so one expected mean holds for every
    // area.
    double aptitud, eso, bachi, intereses;
    double media;   // in memory, unrounded
    // Two decimals, with the half going up: 14/3 is stored as 4.67 and 5.925 as 5.93.
    double gardada; // stored in PUNTOS1
};

using Resumen = PruebaVentanas;

// The summary row as every step's save stores it: here the interests step's save, with no
// answer rows of its own.
bool grabarResumen() {
    // The save runs with a writer that adds nothing, so the only row written is the summary row.
    // The result is the save's own success flag.
    return SesionCuestionario::instancia().grabarPaso(
        Paso::Intereses, [](db::Database &) {}, kFraseGrabarProfesiones);
}

// The column name is built from k, so k must name an existing PUNTOS column (1 to 12 here). It
// returns -1 when there is no row for the code, and no case expects -1, so a missing row fails the
// comparison.
double puntosGardados(int k, const QString &codigo = "R1") {
    db::Selection s(gral.gBD,
                    QStringLiteral("SELECT PUNTOS%1 AS P FROM PUNTOS_RESUMEN WHERE CODIGO = ?").arg(k),
                    {codigo});
    return s.next() ? s.number("P") : -1;
}

// A missing row gives the marker rather than an empty string, so it can never pass as saved blank
// observations.
QString observacionsGardadas(const QString &codigo) {
    db::Selection s(gral.gBD, "SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = ?", {codigo});
    return s.next() ? s.text("OBSERV") : QStringLiteral("<sen fila>");
}

TEST_F(Resumen, MediaFinalPorEtapaEIndicador) {
    // Worked means: ESO stage (6 + 9 + 3) / 3 = 6, with or without the indicator. Bacharelato
    // without it ignores ESO: (6 + 5 + 3) / 3 = 14/3. With it, ESO and Bacharelato are first
    // averaged, even when one is 0: (0 + 8) / 2 = 4, then (6 + 4 + 7) / 3 = 17/3.
    const std::vector<CasoMedia> casos = {
        {"ESO", "E", false, 6, 9, 5, 3, 6.0, 6.0},
        {"ESO co indicador: conta só a ESO", "E", true, 6, 9, 5, 3, 6.0, 6.0},
        {"Bacharelato sen indicador: a ESO non conta", "B", false, 6, 9, 5, 3, 14.0 / 3, 4.67},
        {"Bacharelato con ESO, ESO 0: media simple (0 + 8) / 2", "B", true, 6, 0, 8, 7, 17.0 / 3, 5.67},
        {"Bacharelato con ESO, Bacharelato 0", "B", true, 6, 8, 0, 7, 17.0 / 3, 5.67},
        {"20/3 gárdase 6.67", "E", false, 7, 7, 0, 6, 20.0 / 3, 6.67},
        {"exactamente 7", "E", false, 7, 7, 0, 7, 7.0, 7.0},
        {"5.925 sobe a 5.93", "E", false, 5.925, 5.925, 0, 5.925, 5.925, 5.93},
    };
    for (const auto &c : casos) {
        // Emptying the table before each case means the read-back can only find the row this case
        // saved.
        gral.gBD.exec("DELETE FROM PUNTOS_RESUMEN");
        fijarCuestionario("R1", "01/06/2006", c.etapa);
        // The window is loaded before the indicator and scores are set, so the values the
        // calculation sees are the ones this case sets, whatever the load resets.
        ventanaIntereses();
        gral.gConNotasESO = c.conNotasESO;
        for (int k = 1; k <= 12; ++k) {
            gral.gPuntosAptitudes.Puntos[k] = c.aptitud;
            gral.gPuntosESO.Puntos[k] = c.eso;
            gral.gPuntosBachi.Puntos[k] = c.bachi;
            gral.gPuntosIntereses.Puntos[k] = c.intereses;
        }
        // Besides the means, the calculation copies the questionnaire's code and date into
        // gResumen, as the next two checks show.
        Calcular_Media_Areas();
        EXPECT_EQ(gral.gResumen.Codigo, "R1") << c.nombre;
        EXPECT_EQ(gral.gResumen.Fecha, "01/06/2006") << c.nombre;
        // In memory the mean is kept exact, for example 14/3, and only the stored copy is rounded.
        EXPECT_DOUBLE_EQ(gral.gResumen.Puntos[1], c.media) << c.nombre;
        ASSERT_TRUE(grabarResumen()) << c.nombre;
        EXPECT_DOUBLE_EQ(puntosGardados(1), c.gardada) << c.nombre; // a number, not a text
        EXPECT_DOUBLE_EQ(puntosGardados(12), c.gardada) << c.nombre;
        // Unloading the windows lets the next case load the interests window from scratch.
        descargarVentanas();
    }
}

// Two saves under one code must leave a single row that holds only the second save's values,
// including course and group changed between the saves.
TEST_F(Resumen, DuasGravacionsDeixanUnhaFilaReescritaEnteira) {
    fijarCuestionario("R2", "01/06/2006");
    ventanaIntereses();
    // Aptitudes, ESO and interests all get the same value in area 3, so the stored PUNTOS3 follows
    // from p alone: 8.125 is stored as 8.13.
    const auto puntosArea3 = [](double p) {
        gral.gPuntosAptitudes.Puntos[3] = gral.gPuntosESO.Puntos[3] = gral.gPuntosIntereses.Puntos[3] = p;
    };
    puntosArea3(4);
    gral.gResumen.Observ = observacionFija("primeira");
    ASSERT_TRUE(grabarResumen());
    // The student data is changed between the saves so that stale header columns would show in the
    // single row.
    gral.gAlumno.Curso = "3º ESO";
    gral.gAlumno.Grupo = "J";
    gral.gAlumno.Modalidad = "";
    puntosArea3(8.125);
    gral.gResumen.Observ = observacionFija("segunda");
    ASSERT_TRUE(grabarResumen());
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 1);
    db::Selection s(gral.gBD, "SELECT * FROM PUNTOS_RESUMEN");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("CODIGO"), "R2");
    // The date is given as day/month/year text and stored as year-month-day.
    EXPECT_EQ(s.text("FECHA"), "2006-06-01");
    EXPECT_EQ(s.text("CENCOD"), "15000001");
    EXPECT_EQ(s.text("CURSO"), "3º ESO");
    EXPECT_EQ(s.text("GRUPO"), "J");
    EXPECT_EQ(s.text("OPCION"), "Opción A");
    EXPECT_DOUBLE_EQ(s.number("PUNTOS3"), 8.13);
    EXPECT_EQ(s.text("OBSERV"), "segunda");
}

TEST_F(Resumen, ObservacionsRecortadasEAta255) {
    fijarCuestionario("R3", "01/06/2006");
    ventanaIntereses(); // its load empties the observations
    // Leading blanks are dropped before the cut to 255. Otherwise the stored text would hold only
    // 252 z's.
    gral.gResumen.Observ = observacionFija(QStringLiteral("   ") + QString(300, QLatin1Char('z')));
    EXPECT_EQ(gral.gResumen.Observ.size(), 255);
    ASSERT_TRUE(grabarResumen());
    EXPECT_EQ(observacionsGardadas("R3"), QString(255, QLatin1Char('z')));

    // An empty value replaces the 255 z's rather than being skipped.
    gral.gResumen.Observ = observacionFija(QString());
    ASSERT_TRUE(grabarResumen());
    EXPECT_EQ(observacionsGardadas("R3"), QString());

    // The stored text gets blanks on both sides, so the read must trim it and then pad it on the
    // right to 255.
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET OBSERV = '  lida  '");
    gral.gResumen.Observ = observacionFija("antes");
    EXPECT_TRUE(Leer_Observaciones_Resumen("R3", "01/06/2006"));
    EXPECT_EQ(gral.gResumen.Observ, QStringLiteral("lida").leftJustified(255, ' '));
    // No row: the observations stay as they were.
    EXPECT_TRUE(Leer_Observaciones_Resumen("NINGUN", "01/06/2006"));
    // Compared trimmed because the kept value is still padded to 255.
    EXPECT_EQ(gral.gResumen.Observ.trimmed(), "lida");
}

TEST_F(Resumen, ObservacionsSenValorLenseBaleiras) {
    // A summary row merged from another file, whose observations hold no value.
    gral.gBD.exec("ALTER TABLE PUNTOS_RESUMEN RENAME TO VELLA");
    gral.gBD.exec("CREATE TABLE PUNTOS_RESUMEN (CODIGO TEXT, FECHA DATE, OBSERV TEXT)");
    gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN VALUES ('R4', '2006-06-01', NULL)");
    gral.gResumen.Observ = observacionFija("doutro");
    EXPECT_TRUE(Leer_Observaciones_Resumen("R4", "01/06/2006"));
    // NULL is read as an empty text, then padded to the fixed 255 blanks.
    EXPECT_EQ(gral.gResumen.Observ, QString(255, QLatin1Char(' ')));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

TEST_F(Resumen, UnhaLecturaQueFallaAvisaEDeixaAsObservacions) {
    // With the table gone the read fails. It returns false, shows one error message and leaves the
    // observations as they were.
    gral.gBD.exec("DROP TABLE PUNTOS_RESUMEN");
    gral.gResumen.Observ = observacionFija("quedan");
    EXPECT_FALSE(Leer_Observaciones_Resumen("R5", "01/06/2006"));
    EXPECT_EQ(gral.gResumen.Observ.trimmed(), "quedan");
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(ui::MessageBox::mostradas()[0].texto.startsWith("Error número: "));
    EXPECT_TRUE(ui::MessageBox::mostradas()[0].texto.endsWith(" lendo datos do resumen."));

    fijarCuestionario("R5", "01/06/2006");
    // The save fails in the same way. back() is used because the read's earlier message is still
    // in the list.
    EXPECT_FALSE(grabarResumen());
    EXPECT_TRUE(ui::MessageBox::mostradas().back().texto.endsWith(" actualizando datos do resumen."));
}

TEST_F(Resumen, AsObservacionsNonPasanAoSeguinteCuestionario) {
    fijarCuestionario("R6", "01/06/2006");
    auto &w = ventanaIntereses();
    controles(w).txtObserv->setPlainText("Só deste alumno");
    // This queues the answer for a message box the click may raise, so the click does not wait on
    // a person.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    QTest::mouseClick(boton(w, "cmdGrabar"), Qt::LeftButton);
    EXPECT_EQ(observacionsGardadas("R6"), "Só deste alumno");
    // Once the windows are unloaded, the next questionnaire is saved with no observations box
    // shown. Its row must come out empty rather than inherit R6's text, and R6's row must stay as
    // saved.
    descargarVentanas();

    // The next questionnaire, whose box nobody fills.
    fijarCuestionario("R7", "02/06/2006");
    ASSERT_TRUE(grabarResumen());
    EXPECT_EQ(observacionsGardadas("R7"), QString());
    EXPECT_EQ(observacionsGardadas("R6"), "Só deste alumno");
}

} // namespace
} // namespace lumven::test
