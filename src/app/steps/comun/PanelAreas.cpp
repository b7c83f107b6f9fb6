/*
 * Builds the twelve area labels and score boxes from a per-window design, then fills and colours
 * them. `mostrar` writes each score through the design's format function and calls `colorear`,
 * which sets the colours from the text each box shows. The label and box arrays are public, so a
 * window can also change box texts and call `colorear` itself.
 */
#include "app/steps/comun/PanelAreas.h"

#include "model/Numeros.h"
#include "widgets/chart/Grafico.h"
#include "widgets/ui/Formularios.h"

#include <QLabel>
#include <QLineEdit>

namespace lumven {

namespace {

QFont negritaDe(const QWidget &w) {
    QFont f = w.font();
    f.setBold(true);
    return f;
}

} // namespace

PanelAreas::PanelAreas(QWidget &padre, const DisenoPanelAreas &diseno) : formato_(diseno.formato) {
    for (int k = 1; k <= kNumAreas; ++k) {
        const QByteArray nombreEtiqueta = "p5CP" + QByteArray::number(k);
        auto *etiqueta = ui::etiqueta(&padre, nombreEtiqueta.constData(),
                                      QString::fromUtf8(rotulosAreas()[k].*diseno.rotulo), diseno.etiqueta(k),
                                      diseno.fuenteEtiquetas.value_or(negritaDe(padre)),
                                      diseno.alineacionEtiquetas, diseno.formatoEtiquetas);
        ponerColorTexto(etiqueta, chart::kGris);
        p5CP[k] = etiqueta;

        const QByteArray nombreCaja = "MaskCP" + QByteArray::number(k);
        auto *caja = ui::caja(&padre, nombreCaja.constData(), diseno.caja(k));
        caja->setReadOnly(diseno.soloLectura);
        caja->setFrame(false);
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // When the design gives no font, the parent's font in bold is used.
        caja->setFont(diseno.fuenteCajas.value_or(negritaDe(padre)));
        // A background is set only when the design supplies `fondoCajas`; otherwise the style
        // decides.
        if (diseno.fondoCajas)
            ui::ponerColorFondoCaja(caja, diseno.fondoCajas(*caja));
        ponerColorTexto(caja, chart::kGris);
        MaskCP[k] = caja;
    }
}

void PanelAreas::mostrar(const std::array<double, kNumAreas + 1> &puntos) {
    for (int k = 1; k <= kNumAreas; ++k)
        MaskCP[k]->setText(formato_(puntos[k]));
    colorear();
}

void PanelAreas::colorear() {
    for (int k = 1; k <= kNumAreas; ++k) {
        // The colour follows the box's text, not the array, so `colorear` also works after a box
        // is changed directly. For example, a box reading 7 turns dark blue, while one reading 6
        // stays grey.
        const QColor c = alMenos7(numeroInicial(MaskCP[k]->text())) ? chart::kAzulOscuro : chart::kGris;
        ponerColorTexto(p5CP[k], c);
        ponerColorTexto(MaskCP[k], c);
    }
}

} // namespace lumven
