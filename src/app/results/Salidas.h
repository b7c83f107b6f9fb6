#pragma once
// The career-outlet windows of the interests step's integration grid, over the catalogue reader.

#include "model/tablas/Salidas.h"

#include <QString>

namespace lumven {

inline const QString kFraseLeerSalidas = QStringLiteral(" lendo o catálogo de saídas profesionais.");

// A click on row `fila` (2..13) of the interests step's integration grid: area fila - 1.
// Fill frmFichas (frmFichasMilitar for area 11) and show it modally. A catalogue that cannot
// be read gives one box and no window.
void Mostrar_Salidas_Area(int fila);
void Mostrar_Salidas_Militares(int fila);

} // namespace lumven
