/*
 * Moves the interests step's data between the shared state gral and the step window. Answers go
 * into and out of the answers grid vaSpread1, and the twelve scores go to the integration grid
 * vaSpread2 and the bar chart OLE1. The grid's "Media Total" texts feed the integration chart
 * OLE2. Every procedure reaches the window through ventana, which loads it when needed. The
 * procedures that show scores only read gPuntosIntereses, so they show whatever
 * Calcular_Puntos_Intereses or Limpiar_Intereses last left there.
 */
#include "steps/interests/ProcedimientosIntereses.h"

#include "model/Areas.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Enunciados.h"
#include "model/puntuacion/Intereses.h"
#include "platform/chart/Grafico.h"
#include "platform/chart/RellenosIntereses.h"
#include "platform/grid/Rejilla.h"
#include "platform/ui/Carga.h"
#include "results/Integracion.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven {

namespace {

frmInteresesProfesionales &ventana() {
    return ui::Carga<frmInteresesProfesionales>::ensureLoaded();
}

} // namespace

const char *etiquetaGraficoIntereses(int area) {
    return rotulosAreas()[area].grafico;
}

void Calcular_Puntos_Intereses() {
    grid::Rejilla &rejilla = *ventana().vaSpread1;
    // Indexed from 1 like the grid rows, so index 0 stays 0.
    std::array<double, 121> respuestas{};
    for (int q = 1; q <= kNumEnunciados; ++q)
        respuestas[q] = numeroInicial(rejilla.texto(2, q));
    const auto puntos = puntosIntereses(respuestas);
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosIntereses.Puntos[k] = puntos[k];
}

void Cargar_Rejilla_Intereses() {
    grid::Rejilla &rejilla = *ventana().vaSpread1;
    for (int q = 1; q <= kNumEnunciados; ++q)
        rejilla.setNumero(2, q, gral.gRespuestasIntereses.Puntos[q]);
}

void Pasar_Intereses_Areas() {
    grid::Rejilla &rejilla = *ventana().vaSpread2;
    for (int k = 1; k <= 12; ++k)
        rejilla.setNumero(4, k + 1, gral.gPuntosIntereses.Puntos[k]);
    Colorear_Areas_Intereses();
}

void Limpiar_Intereses() {
    grid::Rejilla &rejilla = *ventana().vaSpread1;
    for (int q = 1; q <= kNumEnunciados; ++q)
        rejilla.setNumero(2, q, 0);
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosIntereses.Puntos[k] = 0;
}

void Dibujar_Grafico_Intereses() {
    llenarGraficoIntereses(*ventana().OLE1, gral.gPuntosIntereses);
}

void Cargar_Grafico_Intereses() {
    Dibujar_Grafico_Intereses();
}

void Colorear_Grafico_Intereses(chart::GraficoBarras &grafico) {
    for (int j = 1; j <= 12; ++j)
        grafico.colorearPunto(j, gral.gPuntosIntereses.Puntos[13 - j]);
}

void Actualizar_Grafico_Integracion() {
    frmInteresesProfesionales &w = ventana();
    std::array<QString, 13> medias;
    for (int k = 1; k <= 12; ++k)
        medias[k] = w.vaSpread2->texto(5, k + 1);
    actualizarGraficoIntegracion(*w.OLE2, gral.gPuntosIntereses, medias);
    // The grid rows are recoloured after the chart update.
    Colorear_Areas_Intereses();
}

} // namespace lumven
