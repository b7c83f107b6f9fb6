// The questionnaire session: the moves between steps, the leaving of the questionnaire, and the
// save refused while a step's stored rows could not be read.
#include "support/PruebaVentanas.h"

#include "cuestionario/SesionCuestionario.h"
#include "model/ModuleState.h"
#include "platform/ui/Carga.h"
#include "platform/ui/MessageBox.h"
#include "steps/academic/frmDatosAcademicos.h"
#include "steps/aptitudes/frmAptitudes.h"
#include "steps/interests/frmInteresesProfesionales.h"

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

TEST_F(Sesion, LaCopiaParaReimprimirEsElCuestionarioEntero) {
    gral.gPuntosESO.Puntos[2] = 6.5;
    gral.gResumen.Observ = QStringLiteral("obs");
    sesion.copiarParaReimprimir();
    EXPECT_EQ(gral.gUlt, static_cast<const TCuestionario &>(gral));
}

} // namespace
} // namespace lumven::test
