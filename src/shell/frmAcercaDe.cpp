/*
 * The about box is a fixed-size dialog over the main window. It shows the title, the icon drawn at
 * 128, the program's description and version, and a single button. Every way of closing it unloads
 * it through ui::Carga, and each load centres it again.
 */
#include "shell/frmAcercaDe.h"

#include "platform/ui/Carga.h"
#include "platform/ui/Formularios.h"
#include "shell/Imagenes.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QPushButton>

namespace lumven {

namespace {

QLabel *etiqueta(QWidget *pai, const char *nome, const QString &texto, double puntos, bool negra) {
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negra);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// Only a title bar is asked for: CustomizeWindowHint with just the title hint, so no close or help
// buttons.
frmAcercaDe::frmAcercaDe()
    : QDialog(frmMain::instancia(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de LUMVEN ..."));
    setFixedSize(tw(9270), tw(2460));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    // The labels span the dialog's width, so they are placed only after setFixedSize has fixed it.
    const int ancho = width();
    lblTitulo = etiqueta(this, "lblTitulo", QStringLiteral("LUMVEN"), 18, true);
    lblTitulo->setGeometry(0, 6, ancho, 34);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(20, 40, tw(855), tw(825));
    // The icon is drawn at 128 and scaled down to the label's size.
    Image1->setPixmap(dibujarIcono(128));
    Image1->setScaledContents(true);
    Label1 = etiqueta(this, "Label1",
                      QStringLiteral("Sistema de asesoramento para a Orientación Profesional"), 15.75, false);
    Label1->setWordWrap(true); // a narrow screen font could still need a second line
    Label1->setGeometry(80, 38, ancho - 82, 56);
    lblVersion = etiqueta(this, "lblVersion", QStringLiteral("LUMVEN versión 1.1.0"), 12, true);
    lblVersion->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lblVersion->setGeometry(84, 96, ancho - 92, 24);

    Botones_cmd0 = new QPushButton(QStringLiteral("&Volver"), this);
    Botones_cmd0->setObjectName(QStringLiteral("Botones_cmd(0)"));
    Botones_cmd0->setGeometry(ancho - 112, height() - 40, 100, 30);
    Botones_cmd0->setAutoDefault(false);
    connect(Botones_cmd0, &QPushButton::clicked, this, &frmAcercaDe::Botones_cmd_Click);
}

void frmAcercaDe::cargar() {
    Centrar_Formulario(*this);
}

void frmAcercaDe::Botones_cmd_Click() {
    ui::Carga<frmAcercaDe>::unload();
}

// Escape and the close both call reject, so they unload the dialog just as the button does; it is
// never merely hidden.
void frmAcercaDe::reject() {
    Botones_cmd_Click();
}

} // namespace lumven
