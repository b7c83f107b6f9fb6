/*
 * Keeps the registry of unload functions that Carga fills and descargarTodas walks in reverse, and
 * shows windows modally.
 */
#include "widgets/ui/Carga.h"

#include <vector>

namespace lumven::ui {

namespace {

std::vector<void (*)()> &descargas() {
    static std::vector<void (*)()> d;
    return d;
}

} // namespace

void detalle::anotarDescarga(void (*descargar)()) {
    descargas().push_back(descargar);
}

void descargarTodas() {
    const std::vector<void (*)()> d = descargas();
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        (*it)();
}

void mostrarModal(QWidget &w) {
    // Modality is set before show() because it takes effect when the window is shown.
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace lumven::ui
