/*
 * Builds and adjusts the controls of fixed-size windows, with places and sizes given in twips and
 * converted by tw(). The font fitters share reducirAta, which lowers a font by quarter points
 * until a test passes; the button and label fitters first switch to the narrow face at the same
 * size. Text boxes get a focus filter and a textChanged hook that bring the cursor back to the
 * start. The lock pair lists the window's controls with listar, codes each one with
 * Obtener_Tipo_Control, and walks the run that follows a container in that list, recursing into
 * nested containers.
 */
#include "widgets/ui/Formularios.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace lumven {

void ponerColorTexto(QWidget *w, const QColor &color) {
    // Text covers boxes and WindowText covers labels. Setting all three groups keeps a disabled
    // control in the same colour instead of the style's grey.
    QPalette p = w->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::WindowText, color);
        p.setColor(grupo, QPalette::Text, color);
    }
    w->setPalette(p);
}

namespace ui {

namespace {

// A font built here carries at least its family; a default QFont() stands for none.
bool dada(const QFont &f) {
    // QFont(familia) marks the family as set, so a font from fuente() is never taken for the
    // default.
    return f.resolveMask() != 0;
}

} // namespace

QFont fuente(const QString &familia, double puntos, bool negrita, bool subrayado) {
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    if (subrayado)
        f.setUnderline(true);
    return f;
}

QFont fuenteSansSerif(double puntos, bool negrita, bool subrayado) {
    return fuente(QStringLiteral("MS Sans Serif"), puntos, negrita, subrayado);
}

QFont fuenteEstrecha(double puntos, bool negrita) {
    return fuente(QStringLiteral("Liberation Sans Narrow"), puntos, negrita, false);
}

QFont fuenteBoton() {
    // "&Borrar Cuestion." fits its button only in a narrow face.
    return fuenteEstrecha(9.75);
}

namespace {

// The font made smaller by quarter points (down to 6) until `cabe` holds for it.
template <class Cabe> QFont reducirAta(QFont f, const Cabe &cabe) {
    // Example: a 9.75 font that does not fit tries 9.5, then 9.25, and so on. The loop stops at
    // the first size that fits, or at 6, which is returned even when nothing fits.
    while (f.pointSizeF() > 6 && !cabe(QFontMetrics(f)))
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

} // namespace

QFont fuenteQueCabe(QFont f, const QStringList &textos, int ancho) {
    // Every text must fit, so the widest one decides the size. An empty list keeps the font as
    // given.
    return reducirAta(std::move(f), [&](const QFontMetrics &m) {
        return std::all_of(textos.begin(), textos.end(),
                           [&](const QString &t) { return m.horizontalAdvance(t) <= ancho; });
    });
}

void prepararVentana(QWidget &w, int ancho, int alto) {
    // Under CustomizeWindowHint, a dialog with only the title hint has a title bar without
    // minimise, maximise or close buttons.
    w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Example: 4800 x 3600 twips become 4807 / 15 = 320 by 3607 / 15 = 240 pixels.
    w.setFixedSize(tw(ancho), tw(alto));
    w.setFont(fuenteSansSerif(8.25));
}

void colocar(QWidget *w, int izq, int arriba, int ancho, int alto) {
    w->setGeometry(twips(izq, arriba, ancho, alto));
}

QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, const QRect &r,
                 const QFont &fuente, Qt::Alignment alineacion, Qt::TextFormat formato) {
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    // AutoText and an empty alignment mean "not given", so the label keeps QLabel's own defaults.
    if (formato != Qt::AutoText)
        l->setTextFormat(formato);
    if (dada(fuente))
        l->setFont(fuente);
    if (alineacion)
        l->setAlignment(alineacion);
    l->setGeometry(r);
    return l;
}

QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, int izq, int arriba,
                 const QFont &fuente) {
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    if (dada(fuente))
        l->setFont(fuente);
    // The font is set before adjustSize(), so the size is measured in the face the label draws
    // with.
    l->move(tw(izq), tw(arriba));
    l->adjustSize();
    return l;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, const QRect &r,
                   const QFont &fuente) {
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    if (dada(fuente))
        b->setFont(fuente);
    b->setGeometry(r);
    return b;
}

void ajustarTextoBoton(QPushButton *b) {
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    // The option's rect is the button's current size, so its geometry must already be set when
    // this is called.
    opcion.rect = QRect(QPoint(), b->size());
    const int ancho = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b).width();
    // The caption as drawn: "&&" is one "&", a single "&" marks the letter after it.
    const auto cabe = [&](const QFontMetrics &m) {
        return m.size(Qt::TextShowMnemonic, b->text()).width() <= ancho;
    };
    if (cabe(QFontMetrics(b->font())))
        return;
    const QFont f = b->font();
    // The narrow face is tried at the same size and weight first; reducirAta shrinks it only if
    // that still does not fit.
    b->setFont(reducirAta(fuenteEstrecha(f.pointSizeF(), f.bold()), cabe));
}

void ajustarEtiqueta(QLabel *l) {
    ajustarEtiquetas({l});
}

void ajustarEtiquetas(const QList<QLabel *> &grupo) {
    if (grupo.isEmpty())
        return;
    const auto caben = [&grupo](const QFontMetrics &m) {
        return std::all_of(grupo.begin(), grupo.end(),
                           [&m](const QLabel *l) { return m.horizontalAdvance(l->text()) <= l->width(); });
    };
    // The first label's font is the shared one. Each label is measured against its own width, so
    // all geometries must be set beforehand.
    QFont f = grupo.front()->font();
    if (caben(QFontMetrics(f)))
        return;
    f = reducirAta(fuenteEstrecha(f.pointSizeF(), f.bold()), caben);
    for (QLabel *l : grupo)
        l->setFont(f);
}

QPushButton *botonComando(QWidget *padre, const char *nombre, const QString &texto, int izq, int arriba) {
    // Example: 1215 x 495 twips become 1222 / 15 = 81 by 502 / 15 = 33 pixels.
    auto *b = boton(padre, nombre, texto, twips(izq, arriba, 1215, 495), fuenteBoton());
    b->setAutoDefault(false);
    return b;
}

namespace {

// A box the focus leaves shows its text from the start again. A box left only for a moment (a
// menu, a box of a message, another window) keeps its place. A box destroyed with the focus loses
// it in QWidget's destructor, when it is a line edit no more: the cast fails and it is left alone.
class InicioAlSalir : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            auto *c = qobject_cast<QLineEdit *>(o);
            if (c && r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason)
                c->setCursorPosition(0);
        }
        // Returning false lets the box handle its own focus-out as usual.
        return false;
    }
};

} // namespace

QLineEdit *caja(QWidget *padre, const char *nombre, const QRect &r, int maximo) {
    auto *c = control<QLineEdit>(padre, nombre, r);
    if (maximo > 0)
        c->setMaxLength(maximo);
    // The filter is a child of the box, so it is destroyed with it.
    c->installEventFilter(new InicioAlSalir(c));
    // A text the program puts in a box that is not being typed in shows from its start too
    // (a program write leaves the box unmodified; typing marks it).
    QObject::connect(c, &QLineEdit::textChanged, c, [c] {
        if (!c->hasFocus() && !c->isModified())
            c->setCursorPosition(0);
    });
    return c;
}

void ponerColorFondo(QWidget *w, const QColor &color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    // Without auto-fill, a child widget does not paint its Window colour and the parent's
    // background shows through.
    w->setAutoFillBackground(true);
}

void ponerColorFondoCaja(QWidget *w, const QColor &color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
}

void ponerColores(QWidget *w, const QColor &texto, const QColor &fondo) {
    ponerColorTexto(w, texto);
    ponerColorFondoCaja(w, fondo);
    // Base colours the inside of a box and Window the background of a label or panel, so the same
    // call serves either kind.
    ponerColorFondo(w, fondo);
}

} // namespace ui

void Centrar_Formulario(QWidget &frm) {
    QScreen *pantalla = frm.screen();
    if (!pantalla)
        return;
    const QRect p = pantalla->geometry();
    const QRect v = frm.frameGeometry();
    // Example: a 1920-pixel-wide screen and an 801-pixel frame give left = (1920 - 801) / 2 = 559.
    // frameGeometry includes the title bar, and geometry() is the whole screen.
    const int top = p.y() + (p.height() - v.height()) / 2;
    const int left = p.x() + (p.width() - v.width()) / 2;
    frm.move(frm.x(), top);
    frm.move(left, top);
}

Entero Obtener_Tipo_Control(const QWidget *ctl) {
    if (!ctl)
        return 0;
    // A declared property wins over every class test below, so any widget can claim any code.
    const QVariant declarado = ctl->property("tipoControl");
    if (declarado.isValid())
        return static_cast<Entero>(declarado.toInt());
    const QByteArray clase = ctl->metaObject()->className();
    if (qobject_cast<const QCheckBox *>(ctl))
        return 1;
    if (qobject_cast<const QPushButton *>(ctl) || qobject_cast<const QToolButton *>(ctl))
        return 3;
    if (qobject_cast<const QListView *>(ctl))
        return 10;
    if (auto *e = qobject_cast<const QLineEdit *>(ctl))
        return e->inputMask().isEmpty() ? 11 : 0; // a masked box is a kind of its own
    if (qobject_cast<const QTextEdit *>(ctl) || qobject_cast<const QPlainTextEdit *>(ctl))
        return 11;
    if (qobject_cast<const QComboBox *>(ctl))
        return 12;
    if (auto *l = qobject_cast<const QLabel *>(ctl))
        return l->pixmap().isNull() ? 13 : 28;
    if (qobject_cast<const QGroupBox *>(ctl))
        return 15;
    // The names are compared exactly, so only plain frames and widgets get 17; a subclass goes on
    // to the later tests.
    if (clase == "QFrame" || clase == "QWidget")
        return 17;
    if (auto *b = qobject_cast<const QScrollBar *>(ctl))
        return b->orientation() == Qt::Horizontal ? 23 : 24;
    return 0;
}

namespace {

bool esContenedor(Entero codigo) {
    // Codes 15 to 18 are treated as containers, and listar and recorrer walk into their contents.
    return codigo >= 15 && codigo <= 18;
}

void listar(const QWidget &padre, std::vector<QWidget *> &lista) {
    for (QObject *o : padre.children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        lista.push_back(w);
        // Only containers are descended into, so the child widgets of any other control are not
        // listed.
        if (esContenedor(Obtener_Tipo_Control(w)))
            listar(*w, lista);
    }
}

// A locked control's text is grey; an unlocked one's is black while it is enabled and grey
// again whenever its own rules disable it.
void pintarTexto(QWidget &w, bool bloquear) {
    const QColor gris(192, 192, 192), negro(0, 0, 0);
    QPalette p = w.palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor &color = bloquear || grupo == QPalette::Disabled ? gris : negro;
        p.setColor(grupo, QPalette::WindowText, color);
        p.setColor(grupo, QPalette::Text, color);
        p.setColor(grupo, QPalette::ButtonText, color);
    }
    w.setPalette(p);
}

void recorrer(QWidget &frm, const std::vector<QWidget *> &lista, const QWidget *contenedor, Entero &ultimo,
              bool bloquear) {
    if (!contenedor)
        return;
    std::size_t i = 0;
    // A container not found in the list changes nothing and leaves ultimo as it was.
    while (i < lista.size() && lista[i] != contenedor)
        ++i;
    if (i == lista.size())
        return;
    for (std::size_t j = i + 1; j < lista.size(); ++j) {
        QWidget *ctl = lista[j];
        // Listing puts a container's contents right after it, so the first control with another
        // parent ends the run. Example: in [F, A, B, G, C, D], with A, B and G in F, C in G and D
        // outside, the walk of F sets A and B, recurses into G for C, resumes after C and stops at
        // D with ultimo 4.
        if (ctl->parentWidget() != contenedor) {
            ultimo = static_cast<Entero>(j - 1);
            break;
        }
        const Entero codigo = Obtener_Tipo_Control(ctl);
        ctl->setEnabled(!bloquear);
        // Codes 10 to 13 are the list, text, combo and label kinds, whose text is repainted.
        if (codigo >= 10 && codigo <= 13)
            pintarTexto(*ctl, bloquear);
        if (esContenedor(codigo)) {
            Entero posicion = static_cast<Entero>(j);
            // The nested walk writes the index of its last control into posicion, and the outer
            // loop resumes after it.
            recorrer(frm, lista, ctl, posicion, bloquear);
            j = static_cast<std::size_t>(posicion);
        }
    }
    // In Qt, disabling a widget disables its children too, and enabling it lets each child follow
    // the flag the loop has already set.
    lista[i]->setEnabled(!bloquear);
}

} // namespace

std::vector<QWidget *> controlesDe(const QWidget &frm) {
    std::vector<QWidget *> lista;
    listar(frm, lista);
    return lista;
}

void Bloquear_Contenedor(QWidget &frm, const QWidget *contenedor, Entero &ultimo) {
    recorrer(frm, controlesDe(frm), contenedor, ultimo, true);
}

void Desbloquear_Contenedor(QWidget &frm, const QWidget *contenedor, Entero &ultimo) {
    recorrer(frm, controlesDe(frm), contenedor, ultimo, false);
}

} // namespace lumven
