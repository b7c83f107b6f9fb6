/*
 * A QTableWidget whose cells each also have a Formato (kind, bounds, lock, exact number, border
 * colours), stored row-major in m_formatos beside the table items and addressed from 1 through
 * comprobarCelda. Every write, whether by the program or the user, ends in escribir or recalcular.
 * These store the text and the exact number, then call recalcularDependientes, which works out
 * again each formula of m_formulas that reads the cell, down a limited depth. Typing is held by
 * ValidadorCelda inside DelegadoRejilla's editor. Its commit goes to editarComoUsuario, which
 * checks again, writes and emits cambio only when the shown text changed. Editability joins the
 * whole-grid lock, the cell lock and any formula, and actualizarEditable copies it into item
 * flags, so it must run again whenever one of the three changes.
 */
#include "widgets/grid/Rejilla.h"

#include "model/Numeros.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace lumven::grid {

struct Rejilla::Formato {
    TipoCelda tipo = TipoCelda::Texto;
    double minimo = kMinimoDefecto;
    double maximo = kMaximoDefecto;
    int decimales = 0;
    bool bloqueada = false;
    bool hayValor = false; // a number written or typed into a number cell
    // Kept apart from the shown text: setTexto(c, r, "1.6") on a whole-number cell shows "2" but
    // keeps 1.6, so a sum reading that cell adds 1.6.
    double valor = 0;
    // Indexed by Lado (left, top, right, bottom); a default, invalid colour draws no line on that
    // side.
    std::array<QColor, 4> lados;
};

// A Suma or Media reads every cell of celdas; an Escala holds its one origin in celdas and uses
// divisor and factor.
struct Rejilla::Formula {
    enum Clase { Suma, Media, Escala } clase;
    Celda destino;
    std::vector<Celda> celdas;
    double divisor = 1, factor = 1;
};

namespace {

// A number with a fixed count of decimals and a point, half away from zero after the
// 10-place rounding: the two-decimal cells write exactly what Formatear_Numero writes.
QString textoFijo(double x, int decimales) {
    if (decimales == 2)
        return Formatear_Numero(x);
    const double r = redondear10(x);
    // Non-finite or large values are formatted plainly, without the rounding in units of 1e-10
    // below.
    if (!std::isfinite(r) || std::fabs(r) >= 1e5)
        return QString::number(r, 'f', decimales);
    // In whole units of 1e-10 a half stays an exact half.
    const double unidades = std::round(r * 1e10);
    // Example: 2.35 with one decimal is 23500000000 units; divided by 1e9 that is 23.5, which
    // std::round takes away from zero to 24, and 24 / 10 = 2.4.
    const double q = std::round(unidades / std::pow(10.0, 10 - decimales)) / std::pow(10.0, decimales);
    // Maps -0.0 to 0.0, so -0.4 with no decimals shows "0" and not "-0".
    return QString::number(q == 0 ? 0.0 : q, 'f', decimales);
}

// The leading number of a text, or none when it does not begin with one.
bool numeroDelTexto(const QString &t, double &v) {
    // A sign followed by a digit or by a point and a digit must open the text, so "-", "." and
    // "abc" hold no number and ".5 kg" does.
    static const QRegularExpression inicio(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    if (!inicio.match(t).hasMatch())
        return false;
    v = numeroInicial(t);
    return true;
}

// Holds a typed text to a cell's kind and bounds. A text is Acceptable when the cell can take
// it as it stands, Invalid when it is not of the cell's kind (a letter in a number, a second
// point, a decimal too many), and Intermediate otherwise: a number out of the bounds is typed
// whole, so that the key that takes it out is never swallowed, and it is refused when it is
// entered.
class ValidadorCelda : public QValidator {
  public:
    ValidadorCelda(TipoCelda tipo, double minimo, double maximo, int decimales, QObject *parent)
        : QValidator(parent), m_tipo(tipo), m_min(minimo), m_max(maximo), m_dec(decimales) {}

    // The cursor position is not used; only the whole text decides the state.
    State validate(QString &s, int &) const override { return comprobar(s); }
    // Enter on a text that the cell cannot take empties it.
    void fixup(QString &s) const override {
        if (comprobar(s) != Acceptable)
            s.clear();
    }

    State comprobar(const QString &s) const {
        // Text cells take anything, and an empty text is always taken, meaning an emptied cell.
        if (m_tipo == TipoCelda::Texto || s.isEmpty())
            return Acceptable;
        // A minus sign is allowed only when the lower bound is negative.
        const QString signo = m_min < 0 ? QStringLiteral("-?") : QString();
        const QString patron = m_tipo == TipoCelda::Entero
                                   ? QStringLiteral("^%1\\d{0,10}$").arg(signo)
                                   : QStringLiteral("^%1\\d{0,10}(\\.\\d{0,%2})?$").arg(signo).arg(m_dec);
        if (!QRegularExpression(patron).match(s).hasMatch())
            return Invalid;
        // With no decimals the pattern still lets "12." through, so a point is refused here.
        if (m_tipo == TipoCelda::Decimal && m_dec == 0 && s.contains(QLatin1Char('.')))
            return Invalid;
        bool ok = false;
        const double v = s.toDouble(&ok);
        // These texts stay Intermediate so that a number can still be typed after them.
        if (!ok)
            return Intermediate; // "-", ".", "-."
        if (v < m_min || v > m_max)
            return Intermediate;
        return Acceptable;
    }

  private:
    TipoCelda m_tipo;
    double m_min, m_max;
    int m_dec;
};

} // namespace

// The editor of a cell: a line box whose typing is held to the cell's kind; its commit goes
// through the grid's user-edit path instead of the model.
class DelegadoRejilla : public QStyledItemDelegate {
  public:
    explicit DelegadoRejilla(Rejilla *r) : QStyledItemDelegate(r), m_rejilla(r) {}

    // A disabled grid looks disabled: its cells grey on the window's face, whatever their own
    // colours.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        if (m_rejilla->isEnabled())
            return;
        o->backgroundBrush = m_rejilla->palette().color(QPalette::Disabled, QPalette::Window);
        for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            o->palette.setColor(grupo, QPalette::Text, QColor(128, 128, 128));
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &i) const override {
        // The model counts from 0, the grid from 1.
        const int col = i.column() + 1, row = i.row() + 1;
        // Editability is checked again when the editor opens, so a cell locked since its flags
        // were set opens no editor.
        if (!m_rejilla->editable(col, row))
            return nullptr;
        const auto &f = m_rejilla->formato(col, row);
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        e->setObjectName(QStringLiteral("editorCelda"));
        // Parented to the editor, so the validator goes with it.
        e->setValidator(new ValidadorCelda(f.tipo, f.minimo, f.maximo, f.decimales, e));
        e->setAlignment(m_rejilla->alineacion(col, row));
        e->setFont(m_rejilla->fuente(col, row));
        return e;
    }

    void setEditorData(QWidget *editor, const QModelIndex &i) const override {
        auto *e = static_cast<QLineEdit *>(editor);
        // A key that opened the editor replaces the text; F2 and a double click keep it.
        e->setText(i.data(Qt::DisplayRole).toString().trimmed());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &i) const override {
        // The model is not written here: editarComoUsuario sets the item, the exact number and the
        // formulas, and empties the cell when the text is refused.
        m_rejilla->editarComoUsuario(i.column() + 1, i.row() + 1, static_cast<QLineEdit *>(editor)->text());
    }

    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &i) const override {
        QStyleOptionViewItem o(opt);
        // The grid has no selection colours: a cell always shows its own colours.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(p, o, i);
        // Borders and the focus frame are drawn after the standard painting, over the cell's
        // background.
        const auto &f = m_rejilla->formato(i.column() + 1, i.row() + 1);
        const QRect r = opt.rect;
        p->save();
        // In Lado order: left, top, right, bottom, so lados[lado] picks its line.
        const QLine lineas[4] = {QLine(r.topLeft(), r.bottomLeft()), QLine(r.topLeft(), r.topRight()),
                                 QLine(r.topRight(), r.bottomRight()),
                                 QLine(r.bottomLeft(), r.bottomRight())};
        for (int lado = 0; lado < 4; ++lado) {
            if (!f.lados[lado].isValid())
                continue;
            p->setPen(QPen(f.lados[lado], 1));
            p->drawLine(lineas[lado]);
        }
        // Reads the original state, since o's focus flag was cleared, and shows focus as a dotted
        // frame inset by one pixel.
        if (opt.state & QStyle::State_HasFocus) {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            p->drawRect(r.adjusted(1, 1, -2, -2));
        }
        p->restore();
    }

  private:
    Rejilla *m_rejilla;
};

Rejilla::Rejilla(int columnas, int filas, QWidget *parent) : QTableWidget(filas, columnas, parent) {
    // One default Formato per cell, row-major: a text cell with default bounds, unlocked and
    // without borders.
    m_formatos.resize(static_cast<size_t>(columnas * filas));
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < columnas; ++c) {
            // Every cell gets its item at once, so item_ never finds a cell without one.
            auto *it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            it->setForeground(QColor(Qt::black));
            it->setBackground(QColor(Qt::white));
            setItem(r, c, it);
        }
    // Flags are set only once every item exists, since actualizarEditable reads the item and the
    // format.
    for (int r = 1; r <= filas; ++r)
        for (int c = 1; c <= columnas; ++c)
            actualizarEditable(c, r);
    setItemDelegate(new DelegadoRejilla(this));
    // AnyKeyPressed opens the editor on any key typed into a cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Sections may be as small as one pixel; a size of 0 hides the column or row instead.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setCabecerasVisibles(false);
    // cellClicked gives row then column from 0; click gives column then row from 1.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) { emit click(c + 1, r + 1); });
}

Rejilla::~Rejilla() = default;

Rejilla::Formato &Rejilla::formato(int col, int row) {
    comprobarCelda(col, row);
    // Row-major from 1: in a 5-column grid, cell (3, 2) is entry (2-1)*5 + (3-1) = 7.
    return m_formatos[static_cast<size_t>((row - 1) * columnas() + (col - 1))];
}

const Rejilla::Formato &Rejilla::formato(int col, int row) const {
    return const_cast<Rejilla *>(this)->formato(col, row);
}

QTableWidgetItem *Rejilla::item_(int col, int row) const {
    comprobarCelda(col, row);
    return item(row - 1, col - 1);
}

void Rejilla::comprobarCelda(int col, int row) const {
    // The message names the grid, the cell and the grid's size.
    if (col < 1 || col > columnas() || row < 1 || row > filas())
        throw std::out_of_range(QStringLiteral("Rejilla %1: no hay celda (%2, %3) en %4 × %5")
                                    .arg(objectName())
                                    .arg(col)
                                    .arg(row)
                                    .arg(columnas())
                                    .arg(filas())
                                    .toStdString());
}

void Rejilla::paraCada(const Rango &r, const std::function<void(int, int)> &f) {
    // A far bound of 0 means the last column or row: Rango::fila(2) on a 4 × 3 grid visits (1..4,
    // 2). Bounds are not checked here; the callers' lambdas reach cells through formato or item_,
    // which throw for a cell outside the grid.
    const int c2 = r.col2 == 0 ? columnas() : r.col2;
    const int r2 = r.row2 == 0 ? filas() : r.row2;
    for (int row = r.row1; row <= r2; ++row)
        for (int col = r.col1; col <= c2; ++col)
            f(col, row);
}

// ---- Contents

QString Rejilla::texto(int col, int row) const {
    return item_(col, row)->text();
}

QString Rejilla::textoDeNumero(int col, int row, double v) const {
    const auto &f = formato(col, row);
    switch (f.tipo) {
    case TipoCelda::Entero:
        return textoFijo(v, 0);
    case TipoCelda::Decimal:
        return textoFijo(v, f.decimales);
    case TipoCelda::Texto:
        break;
    }
    // Text cells use the general format.
    return textoGeneral(v);
}

void Rejilla::setTexto(int col, int row, const QString &texto) {
    if (formato(col, row).tipo != TipoCelda::Texto) {
        bool ok = false;
        // The whole trimmed text must be a number: "12 kg" in a number cell is kept as given,
        // without an exact number.
        const double v = texto.trimmed().toDouble(&ok);
        if (ok && !texto.trimmed().isEmpty()) {
            escribir(col, row, textoDeNumero(col, row, v), true, v);
            return;
        }
    }
    escribir(col, row, texto, false, 0);
}

void Rejilla::setNumero(int col, int row, double valor) {
    const bool numerica = formato(col, row).tipo != TipoCelda::Texto;
    // A text cell keeps no exact number, so valor() reads the number from its shown text.
    escribir(col, row, textoDeNumero(col, row, valor), numerica, valor);
}

// The one path for the program's writes: it stores the number before the text and then works the
// formulas out again, and it raises no cambio.
void Rejilla::escribir(int col, int row, const QString &texto, bool hayValor, double valor) {
    auto &f = formato(col, row);
    f.hayValor = hayValor;
    f.valor = valor;
    item_(col, row)->setText(texto);
    recalcularDependientes(col, row);
}

bool Rejilla::valor(int col, int row, double &v) const {
    const auto &f = formato(col, row);
    // The stored exact number comes first, so a rounded display never changes what formulas read.
    if (f.hayValor) {
        v = f.valor;
        return true;
    }
    return numeroDelTexto(texto(col, row), v);
}

// ---- Kinds

void Rejilla::setTipoTexto(const Rango &r) {
    paraCada(r, [this](int c, int w) {
        auto &f = formato(c, w);
        f.tipo = TipoCelda::Texto;
        // Cleared so the cell's number is read from its text again.
        f.hayValor = false;
        item_(c, w)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void Rejilla::setTipoEntero(const Rango &r, double minimo, double maximo) {
    // Only the format changes: the shown text is not rewritten, and later writes use the new kind
    // and bounds.
    paraCada(r, [&](int c, int w) {
        auto &f = formato(c, w);
        f.tipo = TipoCelda::Entero;
        f.minimo = minimo;
        f.maximo = maximo;
        f.decimales = 0;
        item_(c, w)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    });
}

void Rejilla::setTipoDecimal(const Rango &r, int decimales, double minimo, double maximo) {
    paraCada(r, [&](int c, int w) {
        auto &f = formato(c, w);
        f.tipo = TipoCelda::Decimal;
        f.minimo = minimo;
        f.maximo = maximo;
        f.decimales = decimales;
        item_(c, w)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    });
}

TipoCelda Rejilla::tipo(int col, int row) const {
    return formato(col, row).tipo;
}
double Rejilla::minimo(int col, int row) const {
    return formato(col, row).minimo;
}
double Rejilla::maximo(int col, int row) const {
    return formato(col, row).maximo;
}
int Rejilla::decimales(int col, int row) const {
    return formato(col, row).decimales;
}

// ---- Locks

void Rejilla::setBloqueo(const Rango &r, bool bloqueada) {
    paraCada(r, [&](int c, int w) {
        formato(c, w).bloqueada = bloqueada;
        // The item flags follow the lock at once.
        actualizarEditable(c, w);
    });
}

bool Rejilla::bloqueada(int col, int row) const {
    return formato(col, row).bloqueada;
}

void Rejilla::setBloqueoTotal(bool bloqueada) {
    m_bloqueoTotal = bloqueada;
    paraCada(Rango::todo(), [this](int c, int w) { actualizarEditable(c, w); });
}

bool Rejilla::editable(int col, int row) const {
    // A formula cell never takes typing.
    return !m_bloqueoTotal && !formato(col, row).bloqueada && !tieneFormula(col, row);
}

void Rejilla::actualizarEditable(int col, int row) {
    QTableWidgetItem *it = item_(col, row);
    // Locked cells stay enabled and selectable, so they paint normally and still raise click.
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable(col, row))
        fl |= Qt::ItemIsEditable;
    it->setFlags(fl);
}

// ---- Look

void Rejilla::setColorTexto(const Rango &r, const QColor &c) {
    paraCada(r, [&](int col, int row) { item_(col, row)->setForeground(c); });
}

QColor Rejilla::colorTexto(int col, int row) const {
    return item_(col, row)->foreground().color();
}

void Rejilla::setColorFondo(const Rango &r, const QColor &c) {
    paraCada(r, [&](int col, int row) { item_(col, row)->setBackground(c); });
}

QColor Rejilla::colorFondo(int col, int row) const {
    return item_(col, row)->background().color();
}

void Rejilla::setFuente(const Rango &r, const QFont &f) {
    paraCada(r, [&](int col, int row) { item_(col, row)->setFont(f); });
}

QFont Rejilla::fuente(int col, int row) const {
    const QVariant v = item_(col, row)->data(Qt::FontRole);
    return v.isValid() ? v.value<QFont>() : font();
}

void Rejilla::setAlineacion(const Rango &r, Qt::Alignment a) {
    paraCada(r, [&](int col, int row) { item_(col, row)->setTextAlignment(a); });
}

Qt::Alignment Rejilla::alineacion(int col, int row) const {
    return Qt::Alignment(item_(col, row)->textAlignment());
}

void Rejilla::setBordes(const Rango &r, const QColor &c) {
    paraCada(r, [&](int col, int row) { formato(col, row).lados.fill(c); });
    // Borders live in Formato, not in the items, so the viewport is repainted by hand.
    viewport()->update();
}

void Rejilla::setMarco(const Rango &r, const QColor &c) {
    // Far bounds are resolved as paraCada resolves them, to find the edges: Rango{2, 2, 4, 0} on a
    // 5 × 6 grid sets the left side on column 2, the right on column 4, the top on row 2 and the
    // bottom on row 6, and leaves the inner sides alone.
    const int c2 = r.col2 == 0 ? columnas() : r.col2;
    const int r2 = r.row2 == 0 ? filas() : r.row2;
    paraCada(r, [&](int col, int row) {
        auto &l = formato(col, row).lados;
        if (col == r.col1)
            l[Izquierda] = c;
        if (col == c2)
            l[Derecha] = c;
        if (row == r.row1)
            l[Arriba] = c;
        if (row == r2)
            l[Abajo] = c;
    });
    viewport()->update();
}

QColor Rejilla::borde(int col, int row, Lado lado) const {
    return formato(col, row).lados[lado];
}

void Rejilla::setAnchoColumna(int col, int px) {
    // The earlier width is kept while hidden; only a positive width sets one.
    setColumnHidden(col - 1, px <= 0);
    if (px > 0)
        setColumnWidth(col - 1, px);
}

void Rejilla::setAltoFila(int row, int px) {
    setRowHidden(row - 1, px <= 0);
    if (px > 0)
        setRowHeight(row - 1, px);
}

int Rejilla::anchoColumna(int col) const {
    // Hidden columns and rows read as 0, the same value that hides them.
    return isColumnHidden(col - 1) ? 0 : columnWidth(col - 1);
}
int Rejilla::altoFila(int row) const {
    return isRowHidden(row - 1) ? 0 : rowHeight(row - 1);
}

void Rejilla::setCabecerasVisibles(bool visibles) {
    horizontalHeader()->setVisible(visibles);
    verticalHeader()->setVisible(visibles);
}

// ---- Formulas

void Rejilla::agregarFormula(Formula f) {
    const Celda d = f.destino;
    // A cell holds at most one formula: a new one replaces the old.
    std::erase_if(m_formulas, [&](const Formula &o) { return o.destino == d; });
    m_formulas.push_back(std::move(f));
    // The target becomes uneditable at once.
    actualizarEditable(d.col, d.row);
    // Worked out at once from the current values, starting at depth 0.
    recalcular(m_formulas.back(), 0);
}

void Rejilla::setFormulaSuma(int col, int row, const std::vector<Celda> &celdas) {
    // Aggregate order is kind, target, cells, then divisor and factor (1 when not given).
    agregarFormula({Formula::Suma, {col, row}, celdas});
}

void Rejilla::setFormulaMedia(int col, int row, const std::vector<Celda> &celdas) {
    agregarFormula({Formula::Media, {col, row}, celdas});
}

void Rejilla::setFormulaEscala(int col, int row, Celda origen, double divisor, double factor) {
    agregarFormula({Formula::Escala, {col, row}, {origen}, divisor, factor});
}

bool Rejilla::tieneFormula(int col, int row) const {
    const Celda c{col, row};
    return std::any_of(m_formulas.begin(), m_formulas.end(),
                       [&](const Formula &f) { return f.destino == c; });
}

void Rejilla::recalcular(const Formula &f, int profundidad) {
    double total = 0;
    int cuantos = 0;
    // Cells without a number are skipped: Media over 4, an empty cell and 6 gives 10 / 2 = 5.
    for (const Celda &c : f.celdas) {
        double v;
        if (valor(c.col, c.row, v)) {
            total += v;
            ++cuantos;
        }
    }
    const int col = f.destino.col, row = f.destino.row;
    auto &fmt = formato(col, row);
    bool hay = true;
    double resultado = 0;
    switch (f.clase) {
    case Formula::Suma:
        resultado = total;
        break;
    case Formula::Media:
        hay = cuantos > 0;
        resultado = hay ? total / cuantos : 0;
        break;
    case Formula::Escala:
        hay = cuantos > 0;
        // Example: origin 45, divisor 60, factor 10 gives 45 / 60 * 10 = 7.5.
        resultado = total / f.divisor * f.factor;
        break;
    }
    fmt.hayValor = hay;
    fmt.valor = resultado;
    // Written directly rather than through escribir, so the depth passes on to dependents; with no
    // result the cell is emptied.
    item_(col, row)->setText(hay ? textoDeNumero(col, row, resultado) : QString());
    recalcularDependientes(col, row, profundidad + 1);
}

void Rejilla::recalcularDependientes(int col, int row, int profundidad) {
    // A real chain of more than 32 formulas also stops here.
    if (profundidad > 32) // a formula that reads itself, directly or not
        return;
    const Celda c{col, row};
    for (size_t i = 0; i < m_formulas.size(); ++i) {
        const auto &cs = m_formulas[i].celdas;
        if (std::find(cs.begin(), cs.end(), c) != cs.end())
            recalcular(m_formulas[i], profundidad);
    }
}

// ---- The user's edit

bool Rejilla::editarComoUsuario(int col, int row, const QString &textoTecleado) {
    // A cell that takes no typing is left as it is, with no signal.
    if (!editable(col, row))
        return false;
    const auto &f = formato(col, row);
    ValidadorCelda val(f.tipo, f.minimo, f.maximo, f.decimales, nullptr);
    // Numbers are trimmed before checking; text cells keep spaces as typed.
    const QString t = f.tipo == TipoCelda::Texto ? textoTecleado : textoTecleado.trimmed();
    // Intermediate counts as refused: in a whole-number cell bounded 1 to 10, "12" or a lone "-"
    // is refused and empties the cell.
    const bool tomado = val.comprobar(t) == QValidator::Acceptable;
    if (!tomado)
        emit entradaRechazada(col, row, textoTecleado);
    // A refused entry empties the cell: it never leaves another value behind.
    const QString antes = texto(col, row);
    // A taken number goes through setTexto, which stores it exactly and shows it in the cell's
    // format; text, refused and empty entries are written as they stand, without a number.
    if (!tomado || f.tipo == TipoCelda::Texto || t.isEmpty())
        escribir(col, row, tomado ? t : QString(), false, 0);
    else
        setTexto(col, row, t);
    // Emptying an already empty cell raises no cambio, though a refusal still raised
    // entradaRechazada.
    if (texto(col, row) != antes)
        emit cambio(col, row);
    return tomado;
}

void Rejilla::keyPressEvent(QKeyEvent *e) {
    // Delete empties the current cell, as an edit by the user.
    if (e->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && currentItem()) {
        editarComoUsuario(currentColumn() + 1, currentRow() + 1, QString());
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

QModelIndex Rejilla::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
    // Other moves, or no current cell, take the table's default.
    if ((accion != MoveNext && accion != MovePrevious) || !currentIndex().isValid())
        return QTableWidget::moveCursor(accion, modificadores);
    const int total = filas() * columnas();
    const int paso = accion == MoveNext ? 1 : -1;
    // Row-major position counted from 0.
    int i = currentRow() * columnas() + currentColumn();
    // At most total - 1 steps, so the search stops before it reaches the current cell again.
    for (int n = 1; n < total; ++n) {
        // Example: in a 3 × 2 grid (total 6), next from the last cell, 5, goes to 0.
        i = (i + paso + total) % total; // past the last cell, the first
        const int row = i / columnas() + 1;
        const int col = i % columnas() + 1;
        // Skips locked cells, formula cells and hidden columns or rows.
        if (editable(col, row) && anchoColumna(col) > 0 && altoFila(row) > 0)
            return model()->index(row - 1, col - 1);
    }
    // When no other cell takes an entry, an editable current cell keeps the cursor; otherwise the
    // table moves as usual.
    return editable(currentColumn() + 1, currentRow() + 1) ? currentIndex()
                                                           : QTableWidget::moveCursor(accion, modificadores);
}

} // namespace lumven::grid
