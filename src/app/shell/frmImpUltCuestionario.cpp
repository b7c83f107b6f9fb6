#include "app/shell/frmImpUltCuestionario.h"
#include "widgets/ui/Formularios.h"

#include "model/ModuleState.h"
#include "reports/Reimpresion.h"
#include "reports/Trabajo.h"
#include "widgets/ui/Carga.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace lumven {

frmImpUltCuestionario::frmImpUltCuestionario()
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmImpUltCuestionario"));
    setWindowTitle(QStringLiteral("Imprimir último cuestionario"));
    setFixedSize(tw(3555), tw(1890));
    const QFont letra = ui::fuenteSansSerif(9.75);
    // Drawn with a wider font than the one it was laid out for, the question takes three lines:
    // the label reaches down to the buttons instead of cutting the last one.
    Label1 = ui::etiqueta(this, "Label1",
                          QStringLiteral("¿Está seguro de que desexa imprimi-lo último cuestionario feito?"),
                          twips(120, 240, 3255, 900), letra, Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    cmdAceptar =
        ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), twips(240, 1200, 1215, 495), letra);
    cmdCancelar =
        ui::boton(this, "cmdCancelar", QStringLiteral("&Cancelar"), twips(2040, 1200, 1215, 495), letra);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    // Centred on the window that opens it.
    if (QWidget *principal = QApplication::activeWindow()) {
        const QRect r = principal->frameGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmImpUltCuestionario::cmdAceptar_Click() {
    Imprimir_Ultimo_Cuestionario(gral.gUlt);
    ui::Carga<frmImpUltCuestionario>::unload();
}

void frmImpUltCuestionario::cmdCancelar_Click() {
    ui::Carga<frmImpUltCuestionario>::unload();
}

bool Imprimir_Ultimo_Cuestionario(const TCuestionario &copia) {
    return informes::imprimirTrabajo(
        [&copia](print::Printer &p) { informes::Imprimir_Ultimo_Cuestionario(p, copia); });
}

} // namespace lumven
