#pragma once
// What the two outlet windows share: a tree filled from nodes.

#include "app/results/Salidas.h"
#include "widgets/ui/Formularios.h"

#include <QRect>

class QTreeWidget;
class QWidget;

namespace lumven::salidas {

QTreeWidget *arbol(QWidget &w, const char *nombre, const QRect &r);
// Top-level nodes expanded, their descendants collapsed.
void llenarArbol(QTreeWidget &arbol, const std::vector<NodoSalida> &nodos);

} // namespace lumven::salidas
