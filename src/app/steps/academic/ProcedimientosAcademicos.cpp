/*
 * Moves marks between the program's records and the mark grids in both directions.
 * Cargar_Rejillas_Notas writes gNotasESO and gNotasBachi into cells. The notasRejilla readers
 * collect the cells back, and the Calcular_Puntos functions score what was read into gPuntosESO
 * and gPuntosBachi. Readers and writers find their cells through the same filaESO, filaPrimero and
 * filaSegundo positions, so a mark written by one is found by the other. The remaining functions
 * pass the open questionnaire gral on to the scoring and chart code.
 */
#include "app/steps/academic/ProcedimientosAcademicos.h"

#include "model/Areas.h"
#include "model/Etapa.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"

namespace lumven {

using namespace academico;

namespace {

// When valor reports the cell unreadable, the result is 0, not whatever v holds, so a blank mark
// reads as zero rather than failing.
double leer(const grid::Rejilla &g, int col, int row) {
    double v = 0;
    return g.valor(col, row, v) ? v : 0;
}

// Column 3, rows 2..13: the academic score of each area.
void escribirRendemento(grid::Rejilla &g, const Puntos &p) {
    for (int k = 1; k <= 12; ++k)
        g.setNumero(3, k + 1, p[k]);
}

} // namespace

void Cargar_Rejillas_Notas(grid::Rejilla &eso, grid::Rejilla &bachi) {
    const TNotasESO &n = gral.gNotasESO;
    for (int s = 1; s <= kNumAsignaturasESO; ++s)
        for (int k = 1; k <= 3; ++k)
            eso.setNumero(k + 1, filaESO(s), n.Puntos[s][k]);
    // The mean column is filled only after all three course marks are written; a mean of 0 or
    // below is shown as the blank text " " rather than as a number.
    for (int s = 1; s <= kNumAsignaturasESO; ++s) {
        const double m = Calcular_Media_Positivos(n.Puntos[s][1], n.Puntos[s][2], n.Puntos[s][3]);
        if (m > 0)
            eso.setNumero(5, filaESO(s), m);
        else
            eso.setTexto(5, filaESO(s), QStringLiteral(" "));
    }
    // For any other stage the Bacharelato grid is left exactly as it was.
    if (!esBachillerato(gral.gAlumno.Etapa))
        return;
    const TNotasBachi &b = gral.gNotasBachi;
    for (int i = 1; i <= kNumPrimero; ++i)
        bachi.setNumero(2, filaPrimero(i), b.Primero[i]);
    for (int i = 1; i <= kNumSegundo; ++i)
        if (i != kSegundoSinCelda)
            bachi.setNumero(5, filaSegundo(i), b.Segundo[i]);
}

NotasESO notasRejillaESO(const grid::Rejilla &eso) {
    // Value-initialised, so entries the loops never touch stay zero.
    NotasESO notas{};
    for (int s = 1; s <= kNumAsignaturasESO; ++s)
        for (int k = 1; k <= 3; ++k)
            notas[s][k] = leer(eso, k + 1, filaESO(s));
    return notas;
}

NotasBachi notasRejillaBachi(const grid::Rejilla &bachi) {
    NotasBachi notas;
    for (int i = 1; i <= kNumPrimero; ++i)
        notas.primero[i] = leer(bachi, 2, filaPrimero(i));
    for (int i = 1; i <= kNumSegundo; ++i)
        if (i != kSegundoSinCelda)
            notas.segundo[i] = leer(bachi, 5, filaSegundo(i));
    return notas;
}

void Calcular_Puntos_ESO(const grid::Rejilla &eso) {
    const Puntos p = puntosESO(notasRejillaESO(eso));
    // Only the ESO score record is stamped with the questionnaire's code and date;
    // Calcular_Puntos_Bachi sets the points alone.
    gral.gPuntosESO.Codigo = gral.gCodigo;
    gral.gPuntosESO.Fecha = gral.gFecha;
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosESO.Puntos[k] = p[k];
}

void Calcular_Puntos_Bachi(const grid::Rejilla &bachi) {
    const Puntos p = puntosBachi(notasRejillaBachi(bachi));
    for (int k = 1; k <= 12; ++k)
        gral.gPuntosBachi.Puntos[k] = p[k];
}

void pasarRendementoAreas(grid::Rejilla &rejilla, const TCuestionario &c) {
    escribirRendemento(rejilla, rendementoMostrado(c));
}

void Dibujar_Grafico_Rendemento(chart::GraficoBarras &grafico) {
    Dibujar_Grafico_Rendemento(grafico, gral);
}

void Dibujar_Grafico_Aproximacion(chart::GraficoLineas &grafico) {
    Dibujar_Grafico_Aproximacion(grafico, gral);
}

} // namespace lumven
