/*
 * Checks the global state gral. Copying the current student and aptitude scores into gUlt must
 * give independent copies, and reiniciar must clear the record fields while it keeps the guest
 * account and gModal.
 */
#include "model/ModuleState.h"

#include <gtest/gtest.h>

using namespace lumven;

TEST(Records, CopiedRecordSharesNothingWithItsSource) {
    GralLumven &g = gral;
    // gral is one global object that every test touches, so each test starts by clearing it.
    g.reiniciar();
    g.gAlumno.Nombre = "ANA";
    g.gAlumno.Codigo = "123";
    g.gPuntosAptitudes.Puntos[3] = 7.5;
    g.gUlt.gAlumno = g.gAlumno;
    g.gUlt.gPuntosAptitudes = g.gPuntosAptitudes;
    g.gAlumno.Nombre = "EVA";
    g.gPuntosAptitudes.Puntos[3] = 1.0;
    EXPECT_EQ(g.gUlt.gAlumno.Nombre, "ANA");
    EXPECT_EQ(g.gUlt.gAlumno.Codigo, "123");
    EXPECT_EQ(g.gUlt.gPuntosAptitudes.Puntos[3], 7.5);
}

TEST(Records, StartStateIsEmptyAndRestartKeepsSettings) {
    GralLumven &g = gral;
    g.gCuentaInvitado = "invitado";
    g.gModal = 1;
    g.gCodigo = "X";
    g.gPaso2Hecho = true;
    g.gUlt.gAlumno.Nombre = "ANA";
    g.reiniciar();
    EXPECT_TRUE(g.gCodigo.isEmpty());
    EXPECT_FALSE(g.gPaso2Hecho);
    EXPECT_TRUE(g.gUlt.gAlumno.Nombre.isEmpty());
    EXPECT_EQ(g.gCuentaInvitado, "invitado");
    EXPECT_EQ(g.gModal, 1);
}
