/*
 * Builds the headerless trees of the outlet windows and fills them from nested nodes, recursing to
 * any depth.
 */
#include "app/results/VentanaSalidas.h"

#include <QTreeWidget>

namespace lumven::salidas {

QTreeWidget *arbol(QWidget &w, const char *nombre, const QRect &r) {
    auto *t = new QTreeWidget(&w);
    t->setObjectName(QLatin1String(nombre));
    t->setHeaderHidden(true);
    t->setGeometry(r);
    return t;
}

namespace {
// Children are added depth-first, each subtree filled before its parent's next sibling, and every
// level below the top is collapsed.
void agregarHijos(QTreeWidgetItem &padre, const std::vector<NodoSalida> &nodos) {
    for (const NodoSalida &n : nodos) {
        auto *item = new QTreeWidgetItem(&padre, QStringList{n.texto});
        agregarHijos(*item, n.hijos);
        item->setExpanded(false);
    }
}
} // namespace

void llenarArbol(QTreeWidget &arbol, const std::vector<NodoSalida> &nodos) {
    for (const NodoSalida &n : nodos) {
        auto *item = new QTreeWidgetItem(&arbol, QStringList{n.texto});
        agregarHijos(*item, n.hijos);
        // Only the top-level items are opened, so the first view shows each heading and its direct
        // entries.
        item->setExpanded(true);
    }
}

} // namespace lumven::salidas
