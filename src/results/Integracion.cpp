/*
 * Fills the integration chart from the shared state and copies the twelve aptitude area scores
 * into column 2 of the integration grids. It then colours each area row by its mean.
 * Pasar_Aptitudes_Areas colours only after writing, reading the mean columns as they stand at that
 * moment.
 */
#include "results/Integracion.h"

#include "cuestionario/Pasos.h"
#include "model/Areas.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Integracion.h"
#include "platform/chart/Grafico.h"
#include "platform/chart/RellenosIntereses.h"
#include "platform/grid/Rejilla.h"
#include "results/Resumen.h"

namespace lumven {

namespace {
const QColor kDestacado{0, 0, 80};
}

void Dibujar_Grafico_Integracion() {
    llenarGraficoIntegracion(pasos::graficoIntegracion(), gral);
}

void Colorear_Areas_Academicos() {
    // Rows 2 to 13 hold areas 1 to 12; row 1 is left alone.
    for (int r = 2; r <= 13; ++r) {
        const QColor c = alMenos7(numeroInicial(pasos::rejillaIntegracionAcademica().texto(4, r)))
                             ? kDestacado
                             : QColor(128, 128, 128);
        for (int col : {4, 2, 3, 1})
            pasos::rejillaIntegracionAcademica().setColorTexto(col, r, c);
    }
}

void Colorear_Areas_Intereses() {
    grid::Rejilla &g = pasos::rejillaIntegracionIntereses();
    for (int r = 2; r <= 13; ++r) {
        const QColor c = alMenos7(numeroInicial(g.texto(5, r))) ? kDestacado : QColor(102, 102, 102);
        g.setColorTexto(grid::Rango{1, r, 5, r}, c);
    }
}

void Pasar_Aptitudes_Areas() {
    const auto pasar = [](grid::Rejilla &g) {
        // Area i goes to row i + 1, so area 1 goes to row 2.
        for (int i = 1; i <= kNumAreas; ++i)
            g.setNumero(2, i + 1, gral.gPuntosAptitudes.Puntos[i]);
    };
    // While the last questionnaire is being reprinted, only the interests grid is written.
    if (!gral.gImprimiendoUlt) {
        pasar(pasos::rejillaIntegracionAcademica());
        Colorear_Areas_Academicos();
    }
    pasar(pasos::rejillaIntegracionIntereses());
    Colorear_Areas_Intereses();
}

} // namespace lumven
