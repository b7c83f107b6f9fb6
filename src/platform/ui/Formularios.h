#pragma once
// Services on a window's controls: centring a window, the kind code of a control, and
// locking or unlocking the controls of a container.

#include "model/Records.h"

#include <QRect>

#include <vector>

class QColor;
class QWidget;

namespace lumven {

// Twips to pixels: 15 twips to a pixel, to the nearest pixel.
constexpr int tw(int twips) {
    return (twips + 7) / 15;
}

// A rectangle given in twips, in pixels.
constexpr QRect twips(int x, int y, int ancho, int alto) {
    return QRect(tw(x), tw(y), tw(ancho), tw(alto));
}

// The text colour of a control in every state (active, inactive, disabled): labels and
// boxes alike.
void ponerColorTexto(QWidget *w, const QColor &color);

// Centres a window on its screen: (screen - window) / 2, whole units, toward zero; a window
// larger than the screen gets a negative place.
void Centrar_Formulario(QWidget &frm);

// The kind code of a control (1 check box, 3 command button, 10 list box, 11 text box,
// 12 combo box, 13 label, 15 frame, 17 panel, ...; 0 for any other kind). A widget can
// declare its kind with the dynamic property "tipoControl" (an int).
Entero Obtener_Tipo_Control(const QWidget *ctl);

// The window's controls in creation order, each container before its contents and its
// contents together (what the lock pair walks).
std::vector<QWidget *> controlesDe(const QWidget &frm);

// Disables every control inside `contenedor` (nested frames and panels with their contents),
// greys the text of its labels, text, combo and list boxes (RGB 192, 192, 192), then
// disables the container itself. `ultimo` receives the place in controlesDe(frm) of the last
// control found inside when the walk stops before the end of the list. A container that is
// not on the window changes nothing.
void Bloquear_Contenedor(QWidget &frm, const QWidget *contenedor, Entero &ultimo);
// The same walk enabling everything, the text of those kinds black.
void Desbloquear_Contenedor(QWidget &frm, const QWidget *contenedor, Entero &ultimo);

} // namespace lumven
