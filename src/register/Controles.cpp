/*
 * Builds the register's controls from design measurements in twips, converted by tw. Shared
 * helpers set fonts, date masks, the fixed value lists, combo selection and report-style lists.
 * The windows call them while building and loading their forms.
 */
#include "register/Controles.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace lumven {

// Every measure goes through tw, which turns twips into widget units.
void colocar(QWidget *w, int izq, int arriba, int ancho, int alto) {
    w->setGeometry(tw(izq), tw(arriba), tw(ancho), tw(alto));
}

// The label is moved to its place and sized to its text, so it needs no width or height.
QLabel *etiqueta(QWidget *padre, const QString &texto, int izq, int arriba, const char *nombre) {
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->move(tw(izq), tw(arriba));
    l->adjustSize();
    return l;
}

QFont fuenteSansSerif(double puntos, bool negrita) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QFont fuenteBoton() {
    // The buttons were laid out with the bitmap face of "MS Sans Serif" at 9.75 points, narrower
    // at that size than any installed regular face: "&Borrar Cuestion." fits only a narrow one.
    QFont f(QStringLiteral("Liberation Sans Narrow"));
    f.setPointSizeF(9.75);
    return f;
}

// The cursor goes back to 0 only when the box lacks focus, so text set by code shows its start
// while typing is left alone. Only boxes that exist at the call are connected, and each connection
// lives as long as its box.
void mostrarTextosDesdeElPrincipio(QWidget &ventana) {
    for (QLineEdit *caja : ventana.findChildren<QLineEdit *>())
        QObject::connect(caja, &QLineEdit::textChanged, caja, [caja] {
            if (!caja->hasFocus())
                caja->setCursorPosition(0);
        });
}

// "_" marks each empty position. clear() leaves only the mask's separators and blanks showing.
void hacerCajaFecha(QLineEdit *caja) {
    caja->setInputMask(QStringLiteral("99/99/9999;_"));
    caja->clear();
}

const QStringList &listaCursos() {
    static const QStringList l{QStringLiteral("3º ESO"), QStringLiteral("4º ESO"),
                               QStringLiteral("1º Bacharelato"), QStringLiteral("2º Bacharelato")};
    return l;
}

const QStringList &listaGrupos() {
    static const QStringList l{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    return l;
}

const QStringList &listaModalidades() {
    static const QStringList l{QStringLiteral("Ciencias da Natureza e da Saúde"),
                               QStringLiteral("Tecnoloxía"), QStringLiteral("Humanidades e Ciencias Sociais"),
                               QStringLiteral("Artes")};
    return l;
}

const QStringList &listaOpciones() {
    static const QStringList l{QStringLiteral("Opción A"), QStringLiteral("Opción B")};
    return l;
}

// addItems selects the first item of an empty combo, so each list is reset to index -1 to start
// with nothing chosen.
void llenarListas(QComboBox *curso, QComboBox *grupo, QComboBox *modalidad, QComboBox *opcion) {
    curso->addItems(listaCursos());
    grupo->addItems(listaGrupos());
    modalidad->addItems(listaModalidades());
    opcion->addItems(listaOpciones());
    for (QComboBox *c : {curso, grupo, modalidad, opcion})
        c->setCurrentIndex(-1);
}

// findText gives -1 when no item matches, which clears the selection. The match is exact and
// case-sensitive, so "4º eso" selects nothing.
void seleccionarTexto(QComboBox *combo, const QString &texto) {
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Widths are applied only to the columns `anchosTwips` covers. With stretching off, the last
// column keeps its given width instead of filling the view.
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
    for (int i = 0; i < anchosTwips.size(); ++i)
        lista->setColumnWidth(i, tw(anchosTwips[i]));
}

} // namespace lumven
