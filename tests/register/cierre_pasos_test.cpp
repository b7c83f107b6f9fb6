// A step window closed by a close request (Alt+F4, the window manager) instead of "&Saír", and
// the next questionnaire, which must start from nothing of the one before.

#include "support/ControlesPasos.h"
#include "support/VentanasRegistro.h"
#include "widgets/grid/Rejilla.h"

using namespace lumven;
using namespace lumven::test;

namespace {

const QString kPreguntaSalir =
    QStringLiteral("¿Desexa realmente saír desta pantalla sen actualiza-los datos?");

class CierrePasos : public VentanaTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        VentanaTest::SetUp();
        insertarAlumno({"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA", "15/06/2000"});
        insertarAlumno({"33333333C", "2017009", "SOUTO", "VILA", "XAN", "20/12/2001"});
    }

    static void asentar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A new questionnaire of today for the student of `codigo`, handed over to the aptitudes step.
    frmAptitudes *nuevoCuestionario(const QString &codigo) {
        frmDatosPersona *w = abrirRegistro();
        QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
        escribir(w, "txtCodAlumno", codigo);
        pulsar(w, "cmdBuscar");
        pulsar(w, "cmdNuevo");
        elegir(w, "cmbCurso", "4º ESO");
        elegir(w, "cmbGrupo", "B");
        ui::MessageBox::clearRecord();
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar); // the question of a new questionnaire
        pulsar(w, "cmdAceptar");
        asentar();
        EXPECT_TRUE(enPasoAptitudes()) << textosCajas().join("|").toStdString();
        return ui::Carga<frmAptitudes>::instancia();
    }

    // The first questionnaire filled up to step `paso` (0, 1 or 2), the window of that step in
    // front with an edit of its own.
    QWidget *rellenarHastaPaso(int paso) {
        frmAptitudes *apt = nuevoCuestionario("2016001");
        for (int k = 1; k <= 8; ++k)
            for (int i = 1; i <= 5; ++i)
                EXPECT_TRUE(
                    controles(*apt).sprAptitudes->editarComoUsuario(2, 7 * k - 6 + i, QString::number(i)));
        if (paso == 0)
            return apt;
        pulsar(apt, "cmdSgte");
        asentar();
        frmDatosAcademicos *aca = ui::Carga<frmDatosAcademicos>::instancia();
        for (int fila = 2; fila <= 24; ++fila)
            for (int col = 2; col <= 4; ++col)
                EXPECT_TRUE(controles(*aca).sprDatosAc->editarComoUsuario(col, fila, "8"));
        if (paso == 1)
            return aca;
        pulsar(aca, "cmdSgte");
        asentar();
        frmInteresesProfesionales *ip = ui::Carga<frmInteresesProfesionales>::instancia();
        for (int q = 1; q <= 120; ++q)
            EXPECT_TRUE(controles(*ip).vaSpread1->editarComoUsuario(2, q, "3"));
        return ip;
    }

    static bool algunPasoCargado() {
        return ui::Carga<frmAptitudes>::cargado() || ui::Carga<frmDatosAcademicos>::cargado() ||
               ui::Carga<frmInteresesProfesionales>::cargado();
    }
};

TEST_P(CierrePasos, ACloseRequestIsSairAndTheNextQuestionnaireStartsClean) {
    QWidget *ventana = rellenarHastaPaso(GetParam());
    ASSERT_TRUE(ventana && ventana->isVisible());
    // No close box on the title bar.
    EXPECT_FALSE(ventana->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(ventana->windowFlags() & Qt::CustomizeWindowHint);

    // Cancel keeps the window, its edits and the step flags.
    const bool pasos[] = {gral.gPaso1Hecho, gral.gPaso2Hecho, gral.gPaso3Hecho};
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    EXPECT_FALSE(ventana->close());
    EXPECT_EQ(textosCajas(), QStringList{kPreguntaSalir});
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(gral.gPaso1Hecho, pasos[0]);
    EXPECT_EQ(gral.gPaso2Hecho, pasos[1]);
    EXPECT_EQ(gral.gPaso3Hecho, pasos[2]);

    // OK leaves all three steps, as "&Saír" does.
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(textosCajas(), QStringList{kPreguntaSalir});
    asentar();
    EXPECT_FALSE(algunPasoCargado());
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);

    // Another student's new questionnaire: empty cells, no marks, and stored means of nothing.
    frmAptitudes *apt = nuevoCuestionario("2017009");
    ASSERT_TRUE(apt);
    for (int k = 1; k <= 8; ++k)
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(controles(*apt).sprAptitudes->texto(2, 7 * k - 6 + i).trimmed(), "") << k << " " << i;
    pulsar(apt, "cmdSgte");
    asentar();
    frmDatosAcademicos *aca = ui::Carga<frmDatosAcademicos>::instancia();
    ASSERT_TRUE(aca && aca->isVisible());
    // No mark: the grid reads 0 everywhere.
    for (int fila = 2; fila <= 24; ++fila)
        for (int col = 2; col <= 4; ++col) {
            double nota = 0;
            EXPECT_TRUE(!controles(*aca).sprDatosAc->valor(col, fila, nota) || nota == 0)
                << col << " " << fila;
        }
    pulsar(aca, "cmdSgte");
    asentar();
    frmInteresesProfesionales *ip = ui::Carga<frmInteresesProfesionales>::instancia();
    ASSERT_TRUE(ip && ip->isVisible());
    for (int q = 1; q <= 120; ++q)
        EXPECT_EQ(controles(*ip).vaSpread1->texto(2, q).trimmed(), "") << q;

    db::Selection s(gral.gBD, "SELECT * FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?",
                    {"2017009", "2016-10-20"});
    ASSERT_TRUE(s.next());
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(s.number(QStringLiteral("PUNTOS%1").arg(k)), 0.0) << k;
    EXPECT_EQ(filasCuestionario("PUNTOS_PROFESIONES", "2017009", kHoyTexto), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) AS N FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND PUNTOS > 0", {"2017009"}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ? AND "
                     "(PUNTOS_1 > 0 OR PUNTOS_2 > 0 OR PUNTOS_3 > 0)",
                     {"2017009"}),
              0);
}

std::string nombrePaso(const ::testing::TestParamInfo<int> &info) {
    static const char *const nombres[] = {"Aptitudes", "Academico", "Intereses"};
    return nombres[info.param];
}

INSTANTIATE_TEST_SUITE_P(Pasos, CierrePasos, ::testing::Values(0, 1, 2), nombrePaso);

// Whatever an earlier questionnaire left loaded or in memory, a new one starts from nothing of it.
TEST_F(CierrePasos, ANewQuestionnaireForgetsWindowsAndValuesLeftBehind) {
    frmAptitudes *apt = nuevoCuestionario("2016001");
    ASSERT_TRUE(apt);
    EXPECT_TRUE(controles(*apt).sprAptitudes->editarComoUsuario(2, 2, "4"));
    // Left loaded and hidden, with the step flags set, as no exit of the windows leaves them.
    apt->hide();
    ui::Carga<frmDatosAcademicos>::ensureLoaded();
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    gral.gConNotasESO = true;
    gral.gNotasESO.Puntos[1][1] = 9;
    gral.gNotasBachi.Primero[1] = 7;
    gral.gPuntosESO.Puntos[3] = 8;
    gral.gRespuestasIntereses.Puntos[4] = 3;
    gral.gResumen.Observ = "doutro";
    gral.gUlt.gAlumno.Codigo = "2016001";

    frmAptitudes *nueva = nuevoCuestionario("2017009");
    ASSERT_TRUE(nueva);
    EXPECT_NE(nueva, apt);
    EXPECT_EQ(controles(*nueva).sprAptitudes->texto(2, 2).trimmed(), "");
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_FALSE(gral.gConNotasESO);
    EXPECT_EQ(gral.gNotasESO, TNotasESO{});
    EXPECT_EQ(gral.gNotasBachi, TNotasBachi{});
    EXPECT_EQ(gral.gPuntosESO.Puntos, (std::array<double, 13>{}));
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos, TRespuestasIntereses{}.Puntos);
    EXPECT_EQ(gral.gResumen.Observ, "");
    EXPECT_EQ(gral.gCodigo, "2017009");
    EXPECT_EQ(gral.gAlumno.Nombre, "XAN");
    EXPECT_EQ(gral.gUlt.gAlumno.Codigo, "2016001"); // the copy for reprinting stays
}

} // namespace
