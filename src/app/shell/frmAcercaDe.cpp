/*
 * A fixed-size about dialog with the title, the drawn icon, the program caption, the version and a
 * single Volver button. Both the button and the dialog's own rejection go through
 * Botones_cmd_Click, which unloads the form through ui::Carga. cargar only centres it.
 */
#include "app/shell/frmAcercaDe.h"

#include "app/shell/Imagenes.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"

#include <QLabel>
#include <QPushButton>

namespace lumven {

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close or system buttons,
// so Volver or Escape is the way out.
frmAcercaDe::frmAcercaDe(QWidget *padre)
    : QDialog(padre,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de LUMVEN ..."));
    setFixedSize(tw(9270), tw(2460));
    ui::ponerColorFondo(this, QColor(192, 192, 192));

    // The captions are drawn with Liberation Sans, centred.
    const int ancho = width();
    lblTitulo = ui::etiqueta(this, "lblTitulo", QStringLiteral("LUMVEN"), QRect(0, 6, ancho, 34),
                             ui::fuente(QStringLiteral("Liberation Sans"), 18, true), Qt::AlignCenter);
    Image1 = ui::control<QLabel>(this, "Image1", QRect(20, 40, tw(855), tw(825)));
    // Drawn at 128 and scaled down to the label's size by setScaledContents.
    Image1->setPixmap(dibujarIcono(128));
    Image1->setScaledContents(true);
    Label1 =
        ui::etiqueta(this, "Label1", QStringLiteral("Sistema de asesoramento para a Orientación Profesional"),
                     QRect(80, 38, ancho - 82, 56),
                     ui::fuente(QStringLiteral("Liberation Sans"), 15.75, false), Qt::AlignCenter);
    Label1->setWordWrap(true); // a narrow screen font could still need a second line
    lblVersion = ui::etiqueta(this, "lblVersion", QStringLiteral("LUMVEN versión 1.1.0"),
                              QRect(84, 96, ancho - 92, 24),
                              ui::fuente(QStringLiteral("Liberation Sans"), 12, true), Qt::AlignCenter);
    ponerColorTexto(lblVersion, QColor(0, 0, 128));

    // Placed from the final size: 12 pixels from the right edge (ancho − 112 + 100) and 10 from
    // the bottom (height − 40 + 30).
    Botones_cmd0 = ui::boton(this, "Botones_cmd(0)", QStringLiteral("&Volver"),
                             QRect(ancho - 112, height() - 40, 100, 30));
    Botones_cmd0->setAutoDefault(false);
    connect(Botones_cmd0, &QPushButton::clicked, this, &frmAcercaDe::Botones_cmd_Click);
}

void frmAcercaDe::cargar() {
    Centrar_Formulario(*this);
}

void frmAcercaDe::Botones_cmd_Click() {
    ui::Carga<frmAcercaDe>::unload();
}

// QDialog calls reject on Escape. Routing it to Botones_cmd_Click unloads the form the same way as
// the button, instead of only hiding it.
void frmAcercaDe::reject() {
    Botones_cmd_Click();
}

} // namespace lumven
