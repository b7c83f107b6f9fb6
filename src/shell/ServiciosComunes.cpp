/*
 * Number helpers for questionnaire values and form helpers for windows. The rounding helpers work
 * through decimal text, so a value is rounded as it would print rather than by its binary form;
 * redondear2 and textoGeneral build on Formatear_Numero and redondear10. For locking, controlesDe
 * lists a form's controls depth first, Obtener_Tipo_Control gives each one a code, and
 * Bloquear_Contenedor or Desbloquear_Contenedor walk that list from a container through its run of
 * children.
 */
#include "shell/ServiciosComunes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace lumven {

// Mean of only the values above zero: {4, 0, -1, 6} gives 10 / 2 = 5. With no positive value s
// stays 0 and the result is 0, so division by n = 0 is never reached.
double Calcular_Media_Positivos(std::span<const double> valores) {
    int n = 0;
    double s = 0;
    for (double v : valores) {
        if (v > 0) {
            ++n;
            s += v;
        }
    }
    return s > 0 ? s / n : 0;
}

double redondear10(double valor) {
    if (!std::isfinite(valor))
        return valor;
    // Rounds to ten decimals through text, which drops noise in the last binary digits; NaN and
    // infinities pass through unchanged.
    return QString::number(valor, 'f', 10).toDouble();
}

QString Formatear_Numero(double valor) {
    if (!std::isfinite(valor))
        return QString::number(valor);
    // The decimal digits of |valor| to 10 places, then rounded by hand to two: exact, with
    // no second binary rounding.
    const QString texto = QString::number(std::fabs(valor), 'f', 10);
    const qsizetype punto = texto.indexOf(u'.');
    QString digitos = texto.left(punto) + texto.mid(punto + 1, 2);
    // The third decimal decides: 2.345 prints as 2.3450000000, so digitos "234" becomes "235",
    // giving 2.35.
    if (texto.at(punto + 3) >= u'5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
                break;
            }
        }
        // Every digit was 9 and carried: 9.995 gives "999", then "000", and the prepended 1 makes
        // 10.00.
        if (i < 0)
            digitos.prepend(u'1');
    }
    QString resultado = digitos.left(digitos.size() - 2) + u'.' + digitos.right(2);
    const bool cero =
        std::all_of(resultado.cbegin(), resultado.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    // A negative value that rounds to zero, such as -0.001, prints as 0.00 with no sign.
    if (valor < 0 && !cero)
        resultado.prepend(u'-');
    return resultado;
}

QString textoGeneral(double valor) {
    const double r = redondear10(valor);
    // r == 0 also holds for -0.0, so a negative zero prints as 0.
    return QString::number(r == 0 ? 0.0 : r, 'g', 15);
}

double redondear2(double valor) {
    return Formatear_Numero(valor).toDouble();
}

bool alMenos7(double valor) {
    // Compared after rounding to ten decimals, so a value that differs from the threshold only
    // beyond the tenth decimal counts as reaching it.
    return redondear10(valor) >= UMBRAL_DESTACADO;
}

// Reads only the number at the start of the text: leading blanks, an optional sign, digits, and
// one point with more digits. " 12.5 kg" gives 12.5, "1e3" gives 1, and text with no digit gives
// 0.
double numeroInicial(const QString &texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto.at(i).isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < n && (texto.at(i) == u'-' || texto.at(i) == u'+'))
        ++i;
    const auto esDigito = [&](qsizetype k) { return k < n && texto.at(k) >= u'0' && texto.at(k) <= u'9'; };
    bool hayDigitos = false;
    while (esDigito(i)) {
        ++i;
        hayDigitos = true;
    }
    if (i < n && texto.at(i) == u'.') {
        qsizetype j = i + 1;
        while (esDigito(j)) {
            ++j;
            hayDigitos = true;
        }
        i = j;
    }
    if (!hayDigitos)
        return 0;
    return QStringView(texto).mid(inicio, i - inicio).toDouble();
}

// 2.5 gives 2 and 3.5 gives 4.
double redondearPar(double valor) {
    return std::nearbyint(valor); // the default rounding mode: to nearest, ties to even
}

// Centres the form's frame on its screen's full geometry; with no screen the form stays where it
// is.
void Centrar_Formulario(QWidget &frm) {
    QScreen *pantalla = frm.screen();
    if (!pantalla)
        return;
    const QRect p = pantalla->geometry();
    const QRect v = frm.frameGeometry();
    const int top = p.y() + (p.height() - v.height()) / 2;
    const int left = p.x() + (p.width() - v.width()) / 2;
    frm.move(frm.x(), top);
    frm.move(left, top);
}

Entero Obtener_Tipo_Control(const QWidget *ctl) {
    if (!ctl)
        return 0;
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
    // Class names are compared exactly, so QFrame subclasses such as QLabel, QListView and the
    // text boxes never get 17; the earlier casts catch them.
    if (clase == "QFrame" || clase == "QWidget")
        return 17;
    if (auto *b = qobject_cast<const QScrollBar *>(ctl))
        return b->orientation() == Qt::Horizontal ? 23 : 24;
    return 0;
}

namespace {

bool esContenedor(Entero codigo) {
    return codigo >= 15 && codigo <= 18;
}

// Preorder: each control follows its parent, and a container's children come right after it.
// Separate windows are skipped, and only containers (codes 15 to 18) are entered.
void listar(const QWidget &padre, std::vector<QWidget *> &lista) {
    for (QObject *o : padre.children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        lista.push_back(w);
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

// Finds the container in the list, then sets each following control whose parent is the container,
// entering nested containers and resuming after their run; the container itself is set last.
void recorrer(QWidget &frm, const std::vector<QWidget *> &lista, const QWidget *contenedor, Entero &ultimo,
              bool bloquear) {
    if (!contenedor)
        return;
    std::size_t i = 0;
    while (i < lista.size() && lista[i] != contenedor)
        ++i;
    if (i == lista.size())
        return;
    for (std::size_t j = i + 1; j < lista.size(); ++j) {
        QWidget *ctl = lista[j];
        if (ctl->parentWidget() != contenedor) {
            // The run ended here, so ultimo gets the index of its last control. If the run reaches
            // the end of the list, ultimo keeps the value passed in.
            ultimo = static_cast<Entero>(j - 1);
            break;
        }
        const Entero codigo = Obtener_Tipo_Control(ctl);
        ctl->setEnabled(!bloquear);
        if (codigo >= 10 && codigo <= 13)
            pintarTexto(*ctl, bloquear);
        if (esContenedor(codigo)) {
            Entero posicion = static_cast<Entero>(j);
            recorrer(frm, lista, ctl, posicion, bloquear);
            j = static_cast<std::size_t>(posicion);
        }
    }
    lista[i]->setEnabled(!bloquear);
}

} // namespace

// Rebuilt on every call, so the indices written to ultimo refer to the form's controls as they are
// at that moment.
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
