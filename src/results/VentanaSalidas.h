#pragma once
// What the two outlet windows share: twips to pixels, their fonts, a tree filled from nodes.

#include "platform/ui/Formularios.h"
#include "results/Salidas.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QTreeWidget;
class QWidget;
class QLabel;
class QPushButton;

namespace lumven::salidas {

QFont sansSerif(double puntos);
// The font at its designed size, made smaller where our wider sans-serif would not show every
// text whole in `ancho` pixels.
QFont fuenteQueCabe(QFont f, const QStringList &textos, int ancho);
// A fixed-border window without maximise, minimise or close box, `ancho` x `alto` twips.
void prepararVentana(QWidget &w, int ancho, int alto);
// A label sized to its text; with `ancho` (pixels) its font shrinks until the text fits.
QLabel *etiqueta(QWidget &w, const char *nombre, const QString &texto, int x, int y, double puntos,
                 int ancho = 0);
QTreeWidget *arbol(QWidget &w, const char *nombre, const QRect &r);
QPushButton *botonSalir(QWidget &w, int x, int y);
// Top-level nodes expanded, their descendants collapsed.
void llenarArbol(QTreeWidget &arbol, const std::vector<NodoSalida> &nodos);

} // namespace lumven::salidas
