// The integration chart and the highlighting of the interests step's integration grid.
#include "app/results/Integracion.h"
#include "app/steps/academic/ProcedimientosAcademicos.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/interests/ProcedimientosIntereses.h"
#include "model/Numeros.h"
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Integracion.h"
#include "sesion/SesionCuestionario.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"

namespace lumven::test {
namespace {

using Integracion = PruebaVentanas;

// What the integration grids should show: their "Rendemento" column holds the academic score as
// the step shows it, and their "Media" is their own formula, the plain mean of the row's cells.
struct FilaRejillas {
    double rendemento = 0;   // academico::rendementoMostrado
    double aproximacion = 0; // the academic step's grid: (aptitudes + rendemento) / 2
    double mediaTotal = 0;   // the interests step's grid: (aptitudes + rendemento + intereses) / 3
};

std::array<FilaRejillas, kNumAreas + 1> valoresRejillas(const TCuestionario &c) {
    const academico::Puntos rendemento = academico::rendementoMostrado(c);
    std::array<FilaRejillas, kNumAreas + 1> filas{};
    for (int k = 1; k <= kNumAreas; ++k) {
        const double a = c.gPuntosAptitudes.Puntos[k], r = rendemento[k], i = c.gPuntosIntereses.Puntos[k];
        filas[k] = {r, (a + r) / 2, (a + r + i) / 3};
    }
    return filas;
}

TEST_F(Integracion, FollaDeDatosDoGrafico) {
    fijarCuestionario("I1", "01/01/2007", "B");
    gral.gConNotasESO = true;
    auto &w = ventanaIntereses(); // its load zeroes the interests scores
    for (int k = 1; k <= 12; ++k) {
        gral.gPuntosAptitudes.Puntos[k] = 6;
        gral.gPuntosIntereses.Puntos[k] = k / 3.0;
    }
    gral.gPuntosBachi.Puntos[1] = 8; // ESO 0: the chart carries the half-sum, 4
    Calcular_Media_Areas();
    Dibujar_Grafico_Integracion(*controles(w).OLE2, gral);
    const auto &hoja = controles(w).OLE2->hoja();
    std::map<std::pair<int, int>, QString> esperado = {
        {{2, 1}, "Media"}, {{3, 1}, "Intereses"}, {{4, 1}, "Rendemento"}, {{5, 1}, "Aptitudes"}};
    for (int k = 1; k <= 12; ++k) {
        esperado[{1, k + 2}] = QString::number(k);
        esperado[{5, k + 2}] = "6.00";
        esperado[{4, k + 2}] = k == 1 ? "4.00" : "0.00";
        esperado[{3, k + 2}] = Formatear_Numero(k / 3.0);
        esperado[{2, k + 2}] = Formatear_Numero((6 + (k == 1 ? 4 : 0) + k / 3.0) / 3);
    }
    EXPECT_EQ(hoja.celdas(), esperado); // column 2 and row 1 of column 1 stay empty
    EXPECT_EQ((esperado[{2, 3}]), "3.44");
    EXPECT_EQ((esperado[{3, 14}]), "4.00");
}

TEST_F(Integracion, DestaqueDasFilasEn7) {
    fijarCuestionario("I2", "01/01/2007");
    auto &w = ventanaIntereses();
    // Area 1: mean exactly 7.00; area 2: 6.99; area 3: nothing written.
    for (auto [fila, a, r, i] : {std::tuple{2, 7.0, 7.0, 7.0}, std::tuple{3, 6.99, 6.99, 6.99}}) {
        controles(w).vaSpread2->setNumero(2, fila, a);
        controles(w).vaSpread2->setNumero(3, fila, r);
        controles(w).vaSpread2->setNumero(4, fila, i);
    }
    Colorear_Areas_Intereses(*controles(w).vaSpread2);
    EXPECT_EQ(controles(w).vaSpread2->texto(5, 2), "7.00");
    EXPECT_EQ(controles(w).vaSpread2->texto(5, 3), "6.99");
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(controles(w).vaSpread2->colorTexto(c, 2), QColor(0, 0, 80)) << c;
        EXPECT_EQ(controles(w).vaSpread2->colorTexto(c, 3), QColor(102, 102, 102)) << c;
        EXPECT_EQ(controles(w).vaSpread2->colorTexto(c, 4), QColor(102, 102, 102)) << c;
    }
    EXPECT_EQ(controles(w).vaSpread2->colorTexto(1, 1), QColor(Qt::white)); // headings untouched
}

TEST_F(Integracion, MediasQueSonSeteEnAritmeticaExacta) {
    // 6.9 + 7.2 + 6.9 is 21 in exact arithmetic; its double mean lies just below 7.
    fijarCuestionario("I3", "01/01/2007");
    auto &w = ventanaIntereses();
    controles(w).vaSpread2->setNumero(2, 2, 6.9);
    controles(w).vaSpread2->setNumero(3, 2, 7.2);
    controles(w).vaSpread2->setNumero(4, 2, 6.9);
    Colorear_Areas_Intereses(*controles(w).vaSpread2);
    EXPECT_EQ(controles(w).vaSpread2->colorTexto(1, 2), QColor(0, 0, 80));
}

// Each grid's "Media" keeps its own formula; the model gives the same numbers: the academic
// grid's first approximation and the interests grid's total, for every stage and flag. Each
// window repaints its own grid when the academic step is saved.
TEST_F(Integracion, AMediaDeCadaRejillaEAQueDaOModelo) {
    struct Caso {
        const char *nombre, *etapa;
        bool conESO;
    };
    const Caso casos[] = {
        {"ESO", "E", false}, {"Bacharelato", "B", false}, {"Bacharelato con ESO", "B", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fijarCuestionario("I4", "01/01/2007", c.etapa);
        gral.gConNotasESO = c.conESO;
        gral.gPaso2Hecho = gral.gPaso3Hecho = true; // the loads keep the scores set below
        auto &academico = ui::Carga<frmDatosAcademicos>::ensureLoaded();
        auto &intereses = ventanaIntereses();
        for (int k = 1; k <= 12; ++k) {
            gral.gPuntosAptitudes.Puntos[k] = 5 + k / 4.0;
            gral.gPuntosESO.Puntos[k] = k % 3 == 0 ? 0 : 4 + k / 3.0; // some areas without ESO score
            gral.gPuntosBachi.Puntos[k] = k % 4 == 0 ? 0 : 9 - k / 2.0;
            gral.gPuntosIntereses.Puntos[k] = k / 1.5;
        }
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        controles(academico).cmdGrabar->click();
        const auto modelo = valoresRejillas(gral);
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(controles(academico).vaSpread1->texto(2, k + 1),
                      Formatear_Numero(gral.gPuntosAptitudes.Puntos[k]));
            EXPECT_EQ(controles(academico).vaSpread1->texto(3, k + 1),
                      Formatear_Numero(modelo[k].rendemento));
            EXPECT_EQ(controles(academico).vaSpread1->texto(4, k + 1),
                      Formatear_Numero(modelo[k].aproximacion));
            EXPECT_EQ(controles(intereses).vaSpread2->texto(3, k + 1),
                      Formatear_Numero(modelo[k].rendemento));
            EXPECT_EQ(controles(intereses).vaSpread2->texto(4, k + 1),
                      Formatear_Numero(gral.gPuntosIntereses.Puntos[k]));
            EXPECT_EQ(controles(intereses).vaSpread2->texto(5, k + 1),
                      Formatear_Numero(modelo[k].mediaTotal));
        }
        ui::Carga<frmDatosAcademicos>::unload();
        descargarVentanas();
    }
}

} // namespace
} // namespace lumven::test
