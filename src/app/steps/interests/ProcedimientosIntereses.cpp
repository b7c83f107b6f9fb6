/*
 * Handles the interests step's grids and charts. It turns the answers grid into the twelve
 * interest scores in `gral`, and loads stored answers into that grid. It also writes the scores
 * into the integration grid and feeds both charts. Each procedure works on the grid or chart
 * passed to it, and the integration procedures recolour the grid's rows after writing.
 */
#include "app/steps/interests/ProcedimientosIntereses.h"

#include "app/results/Integracion.h"
#include "model/Areas.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Enunciados.h"
#include "model/puntuacion/Intereses.h"
#include "widgets/chart/Grafico.h"
#include "widgets/chart/RellenosIntereses.h"
#include "widgets/grid/Rejilla.h"

namespace lumven {

void Calcular_Puntos_Intereses(const grid::Rejilla &rejilla) {
    // The array has 121 slots so that questions can be indexed from 1; slot 0 stays 0.
    std::array<double, 121> respuestas{};
    // Row q of the answers grid holds question q, and `numeroInicial` reads the number its
    // column-2 text starts with.
    for (int q = 1; q <= kNumEnunciados; ++q)
        respuestas[q] = numeroInicial(rejilla.texto(2, q));
    const auto puntos = puntosIntereses(respuestas);
    // Only areas 1..12 of the result are copied into `gPuntosIntereses`.
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosIntereses.Puntos[k] = puntos[k];
}

void Cargar_Rejilla_Intereses(grid::Rejilla &rejilla, const TRespuestasIntereses &leidas) {
    for (int q = 1; q <= kNumEnunciados; ++q)
        rejilla.setNumero(2, q, leidas.Puntos[q]);
}

void Pasar_Intereses_Areas(grid::Rejilla &rejilla, const TPuntosArea &intereses) {
    for (int k = 1; k <= 12; ++k)
        rejilla.setNumero(4, k + 1, intereses.Puntos[k]);
    Colorear_Areas_Intereses(rejilla);
}

void Dibujar_Grafico_Intereses(chart::GraficoBarras &grafico, const TPuntosArea &intereses) {
    llenarGraficoIntereses(grafico, intereses);
}

void Cargar_Grafico_Intereses(chart::GraficoBarras &grafico, const TPuntosArea &intereses) {
    // Loading the chart draws it the same way `Dibujar_Grafico_Intereses` does.
    Dibujar_Grafico_Intereses(grafico, intereses);
}

void Actualizar_Grafico_Integracion(chart::GraficoLineas &grafico, grid::Rejilla &integracion,
                                    const TPuntosArea &intereses) {
    std::array<QString, 13> medias;
    for (int k = 1; k <= 12; ++k)
        medias[k] = integracion.texto(5, k + 1);
    actualizarGraficoIntegracion(grafico, intereses, medias);
    // The rows are recoloured after the chart is updated, from the grid as it now stands.
    Colorear_Areas_Intereses(integracion);
}

} // namespace lumven
