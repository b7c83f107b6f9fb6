/*
 * A fixed-size dialog that asks how many copies of the blank questionnaire to print, and prints
 * them. The constructor places its label, one-character box and two buttons from twip coordinates,
 * turned into pixels by dividing by 15. cargar centres the window and puts 1 in the box. Aceptar
 * prints under the wait pointer and then unloads the window through its registry, whatever the
 * count. Cancelar only unloads.
 */
#include "reports/frmImprimir.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Registro.h"
#include "reports/CuestionarioVacio.h"
#include "shell/ServiciosComunes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

namespace {

// Integer division truncates each value: 5160, 240, 255 and 375 give 344, 16, 17 and 25.
QRect twips(int x, int y, int ancho, int alto) {
    return {x / 15, y / 15, ancho / 15, alto / 15};
}

QFont fuente(double puntos) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    return f;
}

} // namespace

frmImprimir::frmImprimir()
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Impresión dos cuestionarios baleiros"));
    setFixedSize(5595 / 15, 1470 / 15);
    setFont(fuente(8.25));
    Label1 =
        new QLabel(QStringLiteral("Indique o número de copias do cuestionario que desexa imprimir"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Only the corner is used; adjustSize then sizes the label to its text.
    Label1->move(twips(120, 240, 0, 0).topLeft());
    Label1->adjustSize();
    txtNumero = new QLineEdit(this);
    txtNumero->setObjectName(QStringLiteral("txtNumero"));
    txtNumero->setGeometry(twips(5160, 240, 255, 375));
    // One optional digit, with blanks shown as '_', so the count is 0 to 9 or the box is empty.
    txtNumero->setInputMask(QStringLiteral("9;_"));
    txtNumero->setAlignment(Qt::AlignCenter);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(twips(120, 840, 1215, 495));
    cmdAceptar->setFont(fuente(9.75));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips(4200, 840, 1215, 495));
    cmdCancelar->setFont(fuente(9.75));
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
        // The block ends the wait pointer before the window is unloaded.
        ui::CursorEspera espera;
        informes::Imprimir_Copias_Vacio(copias);
    }
    ui::Registro<frmImprimir>::unload();
}

void frmImprimir::cmdCancelar_Click() {
    ui::Registro<frmImprimir>::unload();
}

} // namespace lumven
