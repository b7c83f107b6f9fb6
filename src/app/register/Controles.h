#pragma once
// What the register's windows share beyond the common controls: the date box, the value lists
// and the list views.

#include "model/Registro.h"
#include "widgets/ui/Formularios.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace lumven {

// A masked date box "##/##/####" that reads "__/__/____" when empty.
void hacerCajaFecha(QLineEdit *caja);

// Fills the four lists (model/Registro.h), none of them with an item selected.
void llenarListas(QComboBox *curso, QComboBox *grupo, QComboBox *modalidad, QComboBox *opcion);

// Selects the item whose text equals `texto` exactly, or none.
void seleccionarTexto(QComboBox *combo, const QString &texto);

// A list view in report form: rows with column headers, one row selected at a time.
void hacerListaInforme(QTreeWidget *lista, const QStringList &columnas, const QList<int> &anchosTwips);

} // namespace lumven
