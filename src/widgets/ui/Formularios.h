#pragma once
// Services on a window's controls: twips, the designed fonts, building labels, buttons and
// boxes, text and background colours, centring a window, the kind code of a control, and
// locking or unlocking the controls of a container.

#include "model/Records.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;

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

namespace ui {

// The face `familia` of `puntos` points, bold or underlined as asked.
QFont fuente(const QString &familia, double puntos, bool negrita = false, bool subrayado = false);
// "MS Sans Serif" of `puntos` points, as the windows were designed with it. The program draws
// that name with Liberation Sans, the installed face whose widths come closest
// (print::instalarFuentesVentanas).
QFont fuenteSansSerif(double puntos, bool negrita = false, bool subrayado = false);
// Liberation Sans Narrow of `puntos`: the buttons laid out with the narrow bitmap face of
// "MS Sans Serif" 9.75 (fuenteBoton), and captions that do not fit in the regular face.
QFont fuenteEstrecha(double puntos, bool negrita = false);
QFont fuenteBoton();
// The font at its designed size, made smaller by quarter points (down to 6) until every text
// fits whole in `ancho` pixels.
QFont fuenteQueCabe(QFont f, const QStringList &textos, int ancho);

// A fixed-border window without maximise, minimise or close box, `ancho` x `alto` twips, in
// "MS Sans Serif" 8.25.
void prepararVentana(QWidget &w, int ancho, int alto);

// Places a control at left, top, width and height given in twips.
void colocar(QWidget *w, int izq, int arriba, int ancho, int alto);

// A control of kind W named `nombre` at `r` (pixels).
template <class W> W *control(QWidget *padre, const char *nombre, const QRect &r) {
    auto *w = new W(padre);
    w->setObjectName(QLatin1String(nombre));
    w->setGeometry(r);
    return w;
}

// A label named `nombre` at `r` (pixels). A font, an alignment or a text format, when given, is
// the label's own; otherwise it keeps the window's font, a label's usual alignment and reads
// its text as rich text when it looks like it.
QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, const QRect &r,
                 const QFont &fuente = QFont(), Qt::Alignment alineacion = {},
                 Qt::TextFormat formato = Qt::AutoText);
// A label at left and top given in twips, as wide and high as its text in its font.
QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, int izq, int arriba,
                 const QFont &fuente = QFont());
// A command button named `nombre` at `r` (pixels), with its own font when one is given.
QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, const QRect &r,
                   const QFont &fuente = QFont());
// A caption that does not fit its button on one line takes the narrow face of its size, made
// smaller by quarter points until it fits.
void ajustarTextoBoton(QPushButton *b);
// A label that does not fit its width in its face takes the narrow face.
void ajustarEtiqueta(QLabel *l);
// Labels that share one font keep sharing it: when one of them does not fit its width, all take
// the narrow face, made smaller by quarter points until every one fits.
void ajustarEtiquetas(const QList<QLabel *> &grupo);
// A command button as the register and the query windows have it: 1215 x 495 twips at left
// and top in twips, the narrow button face, not pressed by Enter.
QPushButton *botonComando(QWidget *padre, const char *nombre, const QString &texto, int izq, int arriba);
// A text box named `nombre` at `r` (pixels), limited to `maximo` characters when it is above 0.
// Whenever the focus is elsewhere it shows its text from the start: a text the program writes,
// and a long one typed, once the focus has left.
QLineEdit *caja(QWidget *padre, const char *nombre, const QRect &r, int maximo = 0);

// The background colour of a window, panel or label in every state, painted by the control
// itself.
void ponerColorFondo(QWidget *w, const QColor &color);
// The background colour of a text box in every state.
void ponerColorFondoCaja(QWidget *w, const QColor &color);
// A label's or a box's text and background colours in every state, the background painted by
// the control itself.
void ponerColores(QWidget *w, const QColor &texto, const QColor &fondo);

} // namespace ui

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
