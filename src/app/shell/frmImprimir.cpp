/*
 * Asks how many blank questionnaires to print and prints them. The constructor lays out the
 * question, a one-digit box and two buttons. cargar centres the window and sets the count to 1.
 * Aceptar prints that many copies, stamped with the centre and date held in gral, and then unloads
 * the window through ui::Carga. Cancelar only unloads it.
 */
#include "app/shell/frmImprimir.h"

#include "model/ModuleState.h"
#include "reports/CuestionarioVacio.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

frmImprimir::frmImprimir() {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Impresión dos cuestionarios baleiros"));
    ui::prepararVentana(*this, 5595, 1470);
    // Sized to its text within its designed width, so that it never runs under the box.
    const QString texto = QStringLiteral("Indique o número de copias do cuestionario que desexa imprimir");
    Label1 = ui::etiqueta(this, "Label1", texto, 120, 240,
                          ui::fuenteQueCabe(ui::fuenteSansSerif(8.25), {texto}, tw(4515)));
    Label1->setTextFormat(Qt::PlainText);
    txtNumero = ui::caja(this, "txtNumero", twips(5160, 240, 255, 375));
    // The mask takes a single digit, so the count read in cmdAceptar_Click is never above 9. "_"
    // is the blank shown while the position is empty.
    txtNumero->setInputMask(QStringLiteral("9;_"));
    txtNumero->setAlignment(Qt::AlignCenter);
    const QFont botones = ui::fuenteSansSerif(9.75);
    cmdAceptar =
        ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), twips(120, 840, 1215, 495), botones);
    cmdCancelar =
        ui::boton(this, "cmdCancelar", QStringLiteral("&Cancelar"), twips(4200, 840, 1215, 495), botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmImprimir::cargar() {
    Centrar_Formulario(*this);
    txtNumero->setText(QStringLiteral("1"));
}

void frmImprimir::cmdAceptar_Click() {
    // An empty box prints nothing, as 0 does.
    const int copias = txtNumero->text().trimmed().toInt();
    {
        // The wait cursor lives only for this inner block, so it is gone before the window
        // unloads.
        ui::CursorEspera espera;
        informes::Imprimir_Copias_Vacio(copias, {gral.gCentro, gral.gFecha});
    }
    // The window unloads after printing whatever the print call did; its outcome is not checked
    // here.
    ui::Carga<frmImprimir>::unload();
}

void frmImprimir::cmdCancelar_Click() {
    ui::Carga<frmImprimir>::unload();
}

} // namespace lumven
