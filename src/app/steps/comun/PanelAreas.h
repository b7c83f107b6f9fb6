#pragma once
// The twelve-area score panel of the step windows: one label and one box per area, the box
// showing the area's score and both drawn dark blue from 7 up, grey below.

#include "model/Areas.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace lumven {

// What differs between the windows' panels.
struct DisenoPanelAreas {
    // The places of area k's label and box (k 1..12), on the panel's parent.
    std::function<QRect(int)> etiqueta;
    std::function<QRect(int)> caja;
    // The labels' column of the area-name table.
    const char *RotulosArea::*rotulo = &RotulosArea::resultados;
    // The fonts; none given: the parent's font, bold.
    std::optional<QFont> fuenteEtiquetas;
    std::optional<QFont> fuenteCajas;
    Qt::Alignment alineacionEtiquetas = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextFormat formatoEtiquetas = Qt::AutoText;
    // The background of a box in every state, from the box as built; none given: the style's.
    std::function<QColor(const QWidget &caja)> fondoCajas;
    bool soloLectura = true;
    // How a box writes its score.
    QString (*formato)(double) = nullptr;
};

class PanelAreas {
  public:
    // Builds the labels p5CP1..12 and the boxes MaskCP1..12 on `padre`, each label before its
    // box, all grey and empty.
    PanelAreas(QWidget &padre, const DisenoPanelAreas &diseno);

    // Writes the twelve scores (areas 1..12) in the panel's format, then colours them.
    void mostrar(const std::array<double, kNumAreas + 1> &puntos);
    // Colours each label and box by the number its box shows: dark blue at 7 or more, grey
    // below and when empty.
    void colorear();

    std::array<QLabel *, kNumAreas + 1> p5CP{};
    std::array<QLineEdit *, kNumAreas + 1> MaskCP{};

  private:
    QString (*formato_)(double);
};

} // namespace lumven
