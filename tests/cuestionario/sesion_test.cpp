// The questionnaire session: the moves between steps, the leaving of the questionnaire, and the
// save refused while a step's stored rows could not be read.
#include "support/PruebaVentanas.h"

#include "cuestionario/SesionCuestionario.h"
#include "model/ModuleState.h"
#include "model/tablas/PuntosProfesiones.h"
#include "platform/grid/Rejilla.h"
#include "platform/ui/Carga.h"
#include "platform/ui/MessageBox.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/aptitudes/frmAptitudes.h"
#include "steps/interests/frmInteresesProfesionales.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace lumven::test {
namespace {

class Sesion : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        gral.gCodigo = gral.gAlumno.Codigo = QStringLiteral("S1");
        gral.gFecha = QStringLiteral("01/02/2010");
        gral.gAlumno.Etapa = QStringLiteral("E");
    }
    void TearDown() override {
        for (Paso p : {Paso::Aptitudes, Paso::Academico, Paso::Intereses})
            sesion.lecturaDelPaso(p, false);
        PruebaVentanas::TearDown();
    }
    SesionCuestionario &sesion = SesionCuestionario::instancia();
};

TEST_F(Sesion, UnGrabadoFallidoNoMueveNiMarcaElPaso) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    gral.gPaso1Hecho = false;
    bool marcadoAlGrabar = false;
    EXPECT_FALSE(sesion.moverA(Paso::Aptitudes, Paso::Academico, [&] {
        marcadoAlGrabar = gral.gPaso1Hecho;
        return false;
    }));
    EXPECT_TRUE(marcadoAlGrabar); // the save runs with the step marked done
    EXPECT_FALSE(gral.gPaso1Hecho);
    EXPECT_TRUE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
}

TEST_F(Sesion, UnGrabadoLogradoCambiaDeVentana) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    EXPECT_TRUE(sesion.moverA(Paso::Aptitudes, Paso::Academico, [] { return true; }));
    EXPECT_TRUE(gral.gPaso1Hecho);
    EXPECT_FALSE(ui::Carga<frmAptitudes>::cargado());
    ASSERT_TRUE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_TRUE(ui::Carga<frmDatosAcademicos>::instancia()->isVisible());
}

TEST_F(Sesion, SairDesmarcaLosPasosYDescargaLasTresVentanas) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    ui::Carga<frmDatosAcademicos>::ensureLoaded();
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    gral.gPuntosIntereses.Puntos[4] = 9;

    sesion.salir(Paso::Academico);

    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[4], 0);
    EXPECT_FALSE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

TEST_F(Sesion, ConUnaLecturaFallidaNadaSeGrabaYUnaCajaLoDice) {
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    sesion.lecturaDelPaso(Paso::Intereses, true);
    bool escrito = false;
    EXPECT_FALSE(sesion.grabarPaso(
        Paso::Aptitudes, [&](db::Database &) { escrito = true; }, QString()));
    EXPECT_FALSE(escrito);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto, kAvisoLecturaFallida);
}

TEST_F(Sesion, UnGrabadoLeeLosInteresesSinCargarSuVentanaYLaVentanaMuestraEsaLectura) {
    TRespuestasIntereses guardadas;
    guardadas.Puntos[1] = 3;
    guardadas.Puntos[13] = 2;
    grabarRespuestasIntereses(gral.gBD, gral.gCodigo, gral.gFecha, guardadas);
    gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES (?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("  Bo alumno  ")});
    const auto observ = [] {
        db::Selection s(gral.gBD, "SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = 'S1'");
        return s.next() ? s.text("OBSERV") : QStringLiteral("(no row)");
    };

    ASSERT_TRUE(sesion.grabarPaso(
        Paso::Aptitudes, [](db::Database &) {}, QString()));
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(observ(), QStringLiteral("Bo alumno"));
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[1], 5.0 / 3.0);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // The window loaded later shows the save's read; it does not read again.
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET OBSERV = 'Outro' WHERE CODIGO = 'S1'");
    frmInteresesProfesionales &w = ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    EXPECT_EQ(w.txtObserv->toPlainText(), QStringLiteral("Bo alumno"));
    EXPECT_EQ(w.vaSpread1->texto(2, 1), QStringLiteral("3"));
    EXPECT_EQ(w.vaSpread1->texto(2, 13), QStringLiteral("2"));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // Once the window is unloaded, the next save reads afresh.
    sesion.salir(Paso::Intereses);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(sesion.grabarPaso(
        Paso::Aptitudes, [](db::Database &) {}, QString()));
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(observ(), QStringLiteral("Outro"));
}

TEST_F(Sesion, UnaLecturaFallidaSinVentanaBloqueaElGrabadoConSusDosCajasUnaVez) {
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("x"), 1});
    bool escrito = false;
    EXPECT_FALSE(sesion.grabarPaso(
        Paso::Aptitudes, [&](db::Database &) { escrito = true; }, QString()));
    EXPECT_FALSE(escrito);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 2u);
    EXPECT_TRUE(
        ui::MessageBox::mostradas()[0].texto.endsWith(QStringLiteral(" lendo datos das profesións.")));
    EXPECT_EQ(ui::MessageBox::mostradas()[1].texto, kAvisoLecturaFallida);

    // The window loaded later keeps the failed read and shows no box of its own.
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    EXPECT_TRUE(sesion.lecturaFallida(Paso::Intereses));
    EXPECT_EQ(ui::MessageBox::mostradas().size(), 2u);
}

TEST_F(Sesion, LaCopiaParaReimprimirEsElCuestionarioEntero) {
    gral.gPuntosESO.Puntos[2] = 6.5;
    gral.gResumen.Observ = QStringLiteral("obs");
    sesion.copiarParaReimprimir();
    EXPECT_EQ(gral.gUlt, static_cast<const TCuestionario &>(gral));
}

} // namespace
} // namespace lumven::test
