/*
 * Builders shared by the outlet windows: the sans-serif font, fixed windows sized in twips, labels
 * whose font may shrink to fit a width, the exit button, and a tree filled from nodes. Every
 * widget is made a child of the given window, which owns it.
 */
#include "results/VentanaSalidas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace lumven::salidas {

QFont sansSerif(double puntos) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    return f;
}

QFont fuenteQueCabe(QFont f, const QStringList &textos, int ancho) {
    // Steps down 0.25 points while any text is wider than ancho. 6 is the floor, so a font
    // starting at 9.75 takes at most fifteen steps, and at 6 the font is returned even if a text
    // still overflows.
    while (f.pointSizeF() > 6) {
        const QFontMetrics m(f);
        bool cabe = true;
        for (const QString &t : textos)
            cabe = cabe && m.horizontalAdvance(t) <= ancho;
        if (cabe)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    return f;
}

void prepararVentana(QWidget &w, int ancho, int alto) {
    w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w.setFixedSize(tw(ancho), tw(alto));
    w.setFont(sansSerif(8.25));
}

QLabel *etiqueta(QWidget &w, const char *nombre, const QString &texto, int x, int y, double puntos,
                 int ancho) {
    auto *l = new QLabel(texto, &w);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    // With ancho 0 or below, the font keeps its designed size.
    l->setFont(ancho > 0 ? fuenteQueCabe(sansSerif(puntos), {texto}, ancho) : sansSerif(puntos));
    l->move(tw(x), tw(y));
    l->adjustSize();
    return l;
}

QTreeWidget *arbol(QWidget &w, const char *nombre, const QRect &r) {
    auto *t = new QTreeWidget(&w);
    t->setObjectName(QLatin1String(nombre));
    t->setHeaderHidden(true);
    t->setGeometry(r);
    return t;
}

QPushButton *botonSalir(QWidget &w, int x, int y) {
    auto *b = new QPushButton(QStringLiteral("&Saír"), &w);
    b->setObjectName(QStringLiteral("cmdSalir"));
    b->setFont(sansSerif(9.75));
    b->setGeometry(twips(x, y, 1215, 495));
    return b;
}

namespace {
void agregarHijos(QTreeWidgetItem &padre, const std::vector<NodoSalida> &nodos) {
    for (const NodoSalida &n : nodos) {
        auto *item = new QTreeWidgetItem(&padre, QStringList{n.texto});
        agregarHijos(*item, n.hijos);
        // Each level below the top is collapsed, recursively.
        item->setExpanded(false);
    }
}
} // namespace

void llenarArbol(QTreeWidget &arbol, const std::vector<NodoSalida> &nodos) {
    for (const NodoSalida &n : nodos) {
        auto *item = new QTreeWidgetItem(&arbol, QStringList{n.texto});
        agregarHijos(*item, n.hijos);
        // Top-level items are expanded, so their first level of children shows.
        item->setExpanded(true);
    }
}

} // namespace lumven::salidas
