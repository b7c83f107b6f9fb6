#pragma once
// Small helpers the register's windows share to build their controls as designed (twips).

#include "platform/ui/Formularios.h"

#include <QFont>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace lumven {

// Places a control at left, top, width and height given in twips.
void colocar(QWidget *w, int izq, int arriba, int ancho, int alto);

// A label at left and top given in twips, as wide and high as its text.
QLabel *etiqueta(QWidget *padre, const QString &texto, int izq, int arriba, const char *nombre = "");

// "MS Sans Serif" as the windows were designed with it.
QFont fuenteSansSerif(double puntos, bool negrita = false);
// The buttons' "MS Sans Serif" 9.75.
QFont fuenteBoton();

// A masked date box "##/##/####" that reads "__/__/____" when empty.
void hacerCajaFecha(QLineEdit *caja);

// Every text box of `ventana` shows a text that the program puts in it from its start, not its
// end; a box the user is typing in is left alone.
void mostrarTextosDesdeElPrincipio(QWidget &ventana);

// The four value lists of the register, in their designed order.
const QStringList &listaCursos();
const QStringList &listaGrupos();
const QStringList &listaModalidades();
const QStringList &listaOpciones();

// Fills the four lists, none of them with an item selected.
void llenarListas(QComboBox *curso, QComboBox *grupo, QComboBox *modalidad, QComboBox *opcion);

// Selects the item whose text equals `texto` exactly, or none.
void seleccionarTexto(QComboBox *combo, const QString &texto);

// A list view in report form: rows with column headers, one row selected at a time.
void hacerListaInforme(QTreeWidget *lista, const QStringList &columnas, const QList<int> &anchosTwips);

} // namespace lumven
