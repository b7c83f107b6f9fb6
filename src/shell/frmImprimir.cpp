/*
 * The window asks how many blank questionnaires to print. It takes one digit, reset to 1 on each
 * load, and sends it to informes::Imprimir_Copias_Vacio under a wait cursor, after which the
 * window unloads; Cancel only unloads.
 */
#include "shell/frmImprimir.h"

#include "platform/ui/Carga.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/MessageBox.h"
#include "reports/CuestionarioVacio.h"
#include "results/VentanaSalidas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

frmImprimir::frmImprimir() {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Impresión dos cuestionarios baleiros"));
    salidas::prepararVentana(*this, 5595, 1470);
    // Sized to its text within its designed width, so that it never runs under the box.
    Label1 = salidas::etiqueta(
        *this, "Label1", QStringLiteral("Indique o número de copias do cuestionario que desexa imprimir"),
        120, 240, 8.25, tw(4515));
    txtNumero = new QLineEdit(this);
    txtNumero->setObjectName(QStringLiteral("txtNumero"));
    txtNumero->setGeometry(twips(5160, 240, 255, 375));
    // The mask allows one optional digit, so at most 9 copies can be asked for at once.
    txtNumero->setInputMask(QStringLiteral("9;_"));
    txtNumero->setAlignment(Qt::AlignCenter);
    const QFont botones = salidas::sansSerif(9.75);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(twips(120, 840, 1215, 495));
    cmdAceptar->setFont(botones);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips(4200, 840, 1215, 495));
    cmdCancelar->setFont(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmImprimir::cargar() {
    Centrar_Formulario(*this);
    // Each load starts again from one copy, whatever was typed the last time.
    txtNumero->setText(QStringLiteral("1"));
}

void frmImprimir::cmdAceptar_Click() {
    // An empty box prints nothing, as 0 does.
    const int copias = txtNumero->text().trimmed().toInt();
    {
        // The wait cursor lives only for the printing and is gone before the window unloads.
        ui::CursorEspera espera;
        informes::Imprimir_Copias_Vacio(copias);
    }
    ui::Carga<frmImprimir>::unload();
}

void frmImprimir::cmdCancelar_Click() {
    ui::Carga<frmImprimir>::unload();
}

} // namespace lumven
