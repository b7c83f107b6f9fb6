/*
 * Shows a window application-modal without blocking the caller, and brings it to the front.
 */
#include "platform/ui/Registro.h"

namespace lumven::ui {

void mostrarModal(QWidget &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace lumven::ui
