/*
 * Helpers that give boxes, combos and report lists a common setup: date masks, the course, group,
 * modality and option lists, selection by exact text, and single-row report lists with column
 * widths in twips.
 */
#include "app/register/Controles.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace lumven {

void hacerCajaFecha(QLineEdit *caja) {
    // Each 9 takes an optional digit and '_' marks the blanks; the clear leaves the empty template
    // showing.
    caja->setInputMask(QStringLiteral("99/99/9999;_"));
    caja->clear();
}

void llenarListas(QComboBox *curso, QComboBox *grupo, QComboBox *modalidad, QComboBox *opcion) {
    curso->addItems(listaCursos());
    grupo->addItems(listaGrupos());
    modalidad->addItems(listaModalidades());
    opcion->addItems(listaOpciones());
    // Index -1 leaves every combo with no entry selected.
    for (QComboBox *c : {curso, grupo, modalidad, opcion})
        c->setCurrentIndex(-1);
}

void seleccionarTexto(QComboBox *combo, const QString &texto) {
    // The match is exact and case-sensitive. With no match, findText gives -1 and the selection is
    // emptied.
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void hacerListaInforme(QTreeWidget *lista, const QStringList &columnas, const QList<int> &anchosTwips) {
    lista->clear();
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setUniformRowHeights(true); // one line per row: a long list is laid out without measuring each
    lista->setColumnCount(int(columnas.size()));
    lista->setHeaderLabels(columnas);
    lista->header()->setStretchLastSection(false);
    // Columns past the end of anchosTwips keep their default width.
    for (int i = 0; i < anchosTwips.size(); ++i)
        lista->setColumnWidth(i, tw(anchosTwips[i]));
}

} // namespace lumven
