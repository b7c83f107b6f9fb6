#include "app/results/Salidas.h"

#include "app/results/frmFichas.h"
#include "app/results/frmFichasMilitar.h"
#include "model/ModuleState.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"

namespace lumven {

namespace {

// Reads the catalogue of the row's area, then shows a fresh window: one left open is dropped
// first, so no tree is ever doubled. A catalogue that cannot be read gives one box, no window.
template <class W> void mostrarSalidas(int fila, SalidasArea (*leer)(db::Database &, int)) {
    const int area = fila - 1;
    SalidasArea salidas;
    try {
        salidas = leer(gral.gBD, area);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerSalidas);
        return;
    }
    ui::Carga<W>::unload();
    W &w = ui::Carga<W>::ensureLoaded();
    w.mostrarSalidas(salidas, area);
    ui::mostrarModal(w);
}

} // namespace

void Mostrar_Salidas_Area(int fila) {
    mostrarSalidas<frmFichas>(fila, leerSalidasArea);
}

void Mostrar_Salidas_Militares(int fila) {
    mostrarSalidas<frmFichasMilitar>(fila, leerSalidasMilitares);
}

} // namespace lumven
