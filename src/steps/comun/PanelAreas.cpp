/*
 * Builds on a parent widget one label and one box per area, placed and styled by a
 * DisenoPanelAreas, and keeps them in p5CP and MaskCP indexed 1..kNumAreas. mostrar writes a score
 * array into the boxes through the design's formatter. colorear then paints each label and box
 * dark blue when the box text starts with a number that alMenos7 accepts, grey otherwise.
 */
#include "steps/comun/PanelAreas.h"

#include "model/Numeros.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Formularios.h"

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
        // The text is chosen through a pointer to a member of the area's label record, so one
        // constructor serves several label sets.
        auto *etiqueta = new QLabel(QString::fromUtf8(rotulosAreas()[k].*diseno.rotulo), &padre);
        etiqueta->setObjectName(QStringLiteral("p5CP%1").arg(k));
        etiqueta->setTextFormat(diseno.formatoEtiquetas);
        etiqueta->setGeometry(diseno.etiqueta(k));
        // When the design gives no font, the widget's own font made bold is used; the boxes follow
        // the same rule.
        etiqueta->setFont(diseno.fuenteEtiquetas.value_or(negritaDe(*etiqueta)));
        etiqueta->setAlignment(diseno.alineacionEtiquetas);
        ponerColorTexto(etiqueta, chart::kGris);
        p5CP[k] = etiqueta;

        auto *caja = new QLineEdit(&padre);
        caja->setObjectName(QStringLiteral("MaskCP%1").arg(k));
        caja->setGeometry(diseno.caja(k));
        caja->setReadOnly(diseno.soloLectura);
        caja->setFrame(false);
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caja->setFont(diseno.fuenteCajas.value_or(negritaDe(*caja)));
        // fondoCajas is optional. When set, its colour goes to the Base role in all three palette
        // groups, so the background stays the same when the box is inactive or disabled.
        if (diseno.fondoCajas) {
            const QColor color = diseno.fondoCajas(*caja);
            QPalette fondo = caja->palette();
            for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                fondo.setColor(grupo, QPalette::Base, color);
            caja->setPalette(fondo);
        }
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
        // The colour is taken from the box text rather than from the array, so it follows whatever
        // the box shows when colorear runs.
        const QColor c = alMenos7(numeroInicial(MaskCP[k]->text())) ? chart::kAzulOscuro : chart::kGris;
        ponerColorTexto(p5CP[k], c);
        ponerColorTexto(MaskCP[k], c);
    }
}

} // namespace lumven
