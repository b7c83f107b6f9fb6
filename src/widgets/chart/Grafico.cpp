/*
 * Keeps a sparse cell store and turns it into Qt Charts plots. HojaDatos maps (row, column) to a
 * text or a number, and Grafico wraps a QChart whose subclasses rebuild their series and axes from
 * that store. Every write goes through marcarSucio, which sets a dirty flag and queues one
 * zero-delay timer. sincronizar clears the flag, calls the subclass's reconstruir and then
 * colocarAdornos, and it also runs before painting, before imagen renders and before the bar chart
 * reports geometry. GraficoBarras adds its own text items and shadow rectangles over the plot, and
 * GraficoLineas draws one line series per style.
 */
#include "widgets/chart/Grafico.h"

#include "model/Numeros.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QValueAxis>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace lumven::chart {

namespace {

const QColor kGrisRejilla{128, 128, 128};

// Between the grid lines and axes (2, 3) and the series (4) that the chart stacks.
constexpr double kZSombras = 3.5;

// The font a chart's design names and the installed one drawn in its place.
QString familiaReal(const QString &nombre) {
    if (nombre.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (nombre.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return nombre;
}

// Category axes need distinct labels: repeated ones (empty cells, mostly) get invisible
// zero-width spaces appended.
QStringList distintas(const QStringList &l) {
    QStringList r;
    // s is taken by value, so the marks never touch the input list, and the loop checks again
    // after each mark. Example: {"", "a", "", ""} gives {"", "a", "" + one mark, "" + two marks}.
    for (QString s : l) {
        while (r.contains(s))
            s += QChar(0x200B);
        r << s;
    }
    return r;
}

void estilarEje(QAbstractAxis *eje, const QFont &f) {
    eje->setLabelsFont(f);
    eje->setLabelsColor(Qt::black);
    eje->setLinePenColor(Qt::black);
    eje->setGridLineColor(kGrisRejilla);
    eje->setTitleFont(f);
    eje->setTitleBrush(Qt::black);
}

// Lets the chart finish the layout that a change of its size or contents asks for.
void asentar(QChart *c) {
    // Activating the layout, then flushing the chart's posted LayoutRequest and every posted event
    // of its scene, makes the plot area current now rather than at the next event-loop turn.
    // mapToPosition and the overlay placement read that area right after.
    if (c->layout())
        c->layout()->activate();
    QCoreApplication::sendPostedEvents(c, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(c->scene(), 0);
}

} // namespace

// ---------------------------------------------------------------- HojaDatos

QString HojaDatos::texto(int fila, int col) const {
    // A missing key reads as an empty string. A number cell is shown through textoGeneral, so a
    // number stored with setNumero reads here as formatted text.
    auto it = m_celdas.find({fila, col});
    if (it == m_celdas.end())
        return {};
    return it->second.numero ? textoGeneral(it->second.valor) : it->second.texto;
}

std::optional<double> HojaDatos::valor(int fila, int col) const {
    auto it = m_celdas.find({fila, col});
    if (it == m_celdas.end())
        return std::nullopt;
    if (it->second.numero)
        return it->second.valor;
    // Text cells are parsed after trimming, and an all-space cell counts as no value. A text that
    // does not parse gives nullopt, which the line chart skips and the bar chart draws as 0.
    bool ok = false;
    const QString t = it->second.texto.trimmed();
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return std::nullopt;
    return v;
}

bool HojaDatos::vacia(int fila, int col) const {
    return m_celdas.find({fila, col}) == m_celdas.end();
}

void HojaDatos::setTexto(int fila, int col, const QString &texto) {
    // An empty text erases the cell instead of storing it, so vacia and celdas never see empty
    // entries. setNumero always stores, even 0.
    if (texto.isEmpty())
        m_celdas.erase({fila, col});
    else
        m_celdas[{fila, col}] = Celda{texto, false, 0};
}

void HojaDatos::setNumero(int fila, int col, double valor) {
    m_celdas[{fila, col}] = Celda{{}, true, valor};
}

void HojaDatos::borrarContenido() {
    m_celdas.clear();
}

// The datasheet keeps no cell format beyond the contents.
void HojaDatos::borrarContenidoYFormatos() {
    m_celdas.clear();
}

std::map<std::pair<int, int>, QString> HojaDatos::celdas() const {
    // Goes through texto, so number cells come out formatted, not raw.
    std::map<std::pair<int, int>, QString> r;
    for (const auto &[k, c] : m_celdas)
        r[k] = texto(k.first, k.second);
    return r;
}

// ---------------------------------------------------------------- Grafico

Grafico::Grafico(QWidget *parent) : QChartView(parent) {
    auto *c = new QChart;
    c->setTheme(QChart::ChartThemeLight);
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundPen(Qt::NoPen);
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(true);
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundPen(Qt::NoPen);
    c->setDropShadowEnabled(false);
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(6, 6, 6, 6));
    // The chart the view was built with is left to its caller by setChart.
    QChart *porDefecto = chart();
    setChart(c);
    // setChart does not delete the chart it replaces, so it is deleted here, once the view no
    // longer points at it.
    delete porDefecto;
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    setFrameShape(QFrame::NoFrame);
    m_fuente = QFont(QStringLiteral("Liberation Sans"));
    m_fuente.setPointSizeF(8);
    m_fuente.setBold(true);
}

Grafico::~Grafico() = default;

// m_programado lets only one timer be pending, so a burst of setCelda calls before the event loop
// runs costs one rebuild. If a paint or actualizar synchronised in between, the timer finds
// m_sucio false and does nothing.
void Grafico::marcarSucio() {
    m_sucio = true;
    if (!m_programado) {
        m_programado = true;
        QTimer::singleShot(0, this, [this] {
            m_programado = false;
            sincronizar();
        });
    }
}

// Const so that const readers such as imagen and the rectangle getters can bring the chart up to
// date. Placement comes after the rebuild because it reads the layout that reconstruir settles.
void Grafico::sincronizar() const {
    if (!m_sucio)
        return;
    auto *self = const_cast<Grafico *>(this);
    self->m_sucio = false;
    self->reconstruir();
    self->colocarAdornos();
}

// Sets the flag itself, so it rebuilds even when nothing changed, then asks the viewport to
// repaint.
void Grafico::actualizar() {
    m_sucio = true;
    sincronizar();
    viewport()->update();
}

void Grafico::setCelda(int fila, int col, const QString &texto) {
    m_hoja.setTexto(fila, col, texto);
    marcarSucio();
}

void Grafico::setCelda(int fila, int col, double valor) {
    m_hoja.setNumero(fila, col, valor);
    marcarSucio();
}

void Grafico::borrarContenido() {
    m_hoja.borrarContenido();
    marcarSucio();
}

void Grafico::borrarContenidoYFormatos() {
    m_hoja.borrarContenidoYFormatos();
    marcarSucio();
}

// The font is built again from the family each time, so nothing of the previous font survives but
// what is set here. familiaReal maps the two design names to the installed family.
void Grafico::setFuenteArea(double puntos, const QString &nombre, bool negrita) {
    m_fuente = QFont(familiaReal(nombre));
    m_fuente.setPointSizeF(puntos);
    m_fuente.setStyle(QFont::StyleNormal);
    m_fuente.setBold(negrita);
    marcarSucio();
}

// Same family and size as the area font, with the weight chosen per text. GraficoLineas, for
// example, uses a non-bold font for category labels and the area weight for titles and legend.
QFont Grafico::fuente(bool negrita) const {
    QFont f = m_fuente;
    f.setBold(negrita);
    return f;
}

// Rebuilding before the base paint makes pending writes show in this very frame, even if the
// queued timer has not fired yet.
void Grafico::paintEvent(QPaintEvent *e) {
    sincronizar();
    QChartView::paintEvent(e);
}

QImage Grafico::imagen(double dpi) const {
    sincronizar();
    // The chart is laid out at its natural size in screen pixels (96 to the inch) and painted
    // scaled to the asked resolution.
    const QSizeF px(m_natural.width() / 25.4 * 96.0, m_natural.height() / 25.4 * 96.0);
    // Example: the default 150 × 60 mm gives about 566.9 × 226.8 px. At 200 dpi the scale is about
    // 2.083, the image is 1181 × 472, and it carries about 7874 dots per metre.
    const double escala = dpi / 96.0;
    QImage img(QSize(qRound(px.width() * escala), qRound(px.height() * escala)), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));

    auto *self = const_cast<Grafico *>(this);
    QChart *c = self->chart();
    // The on-screen geometry is saved and restored afterwards, so rendering leaves the widget as
    // it was. asentar and colocarAdornos follow each geometry change because the overlays sit in
    // chart coordinates that move with the plot area.
    const QRectF antes = c->geometry();
    c->setGeometry(QRectF(QPointF(0, 0), px));
    asentar(c);
    self->colocarAdornos();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(escala, escala);
        // Source and target are the same unscaled rectangle, and the painter's scale does the
        // enlargement. The scene is therefore drawn at the higher resolution rather than
        // stretched. The painter's block ends before the geometry is put back.
        c->scene()->render(&p, QRectF(QPointF(0, 0), px), QRectF(QPointF(0, 0), px));
    }
    c->setGeometry(antes);
    asentar(c);
    self->colocarAdornos();
    return img;
}

// ---------------------------------------------------------------- GraficoBarras

const QColor GraficoBarras::kColorEtiquetaNormal{0, 0, 0};
const QColor GraficoBarras::kColorBarraInicial{0, 0, 128};

GraficoBarras::GraficoBarras(int categorias, QWidget *parent)
    : Grafico(parent), m_n(categorias), m_colorBarra(static_cast<size_t>(categorias), kColorBarraInicial),
      m_colorEtiqueta(static_cast<size_t>(categorias), kColorEtiquetaNormal) {
    QChart *c = chart();
    c->legend()->setVisible(false);

    // One bar set per point, stacked, so that every bar has its own fill.
    m_serie = new QHorizontalStackedBarSeries;
    m_serie->setBarWidth(1.0 / 2.5); // gap between bars 150 % of a bar
    QStringList posiciones;
    // Set j gets n zeros here and reconstruir later writes only its index j - 1. Each stacked
    // category therefore shows one non-zero bar, filled with set j's brush.
    for (int j = 1; j <= m_n; ++j) {
        auto *set = new QBarSet(QString::number(j));
        for (int k = 1; k <= m_n; ++k)
            *set << 0.0;
        set->setPen(Qt::NoPen);
        m_serie->append(set);
        posiciones << QString::number(j);
    }
    c->addSeries(m_serie);

    m_ejeValores = new QValueAxis;
    // Fixed range 0..10 with 11 ticks, one grid line per unit. reconstruir never changes the
    // range.
    m_ejeValores->setRange(0, 10);
    m_ejeValores->setTickCount(11);
    m_ejeValores->setMinorTickCount(0);
    m_ejeValores->setLabelFormat(QStringLiteral("%g"));
    m_ejeValores->setGridLinePen(QPen(kGrisRejilla, 1));
    c->addAxis(m_ejeValores, Qt::AlignBottom);
    m_serie->attachAxis(m_ejeValores);

    // The category names are drawn beside the axis by the chart itself, whole: the axis' own
    // labels would be cut short.
    auto *ejeCategorias = new QBarCategoryAxis;
    ejeCategorias->append(posiciones);
    ejeCategorias->setGridLineVisible(false);
    ejeCategorias->setLineVisible(false);
    ejeCategorias->setLabelsVisible(false);
    c->addAxis(ejeCategorias, Qt::AlignLeft);
    m_serie->attachAxis(ejeCategorias);

    // Three overlay items per bar are parented to the chart, so they live in chart coordinates. Z
    // 1000 keeps both texts above every chart item.
    for (int j = 1; j <= m_n; ++j) {
        auto *t = new QGraphicsSimpleTextItem(c);
        t->setZValue(1000);
        m_etiquetas.push_back(t);
        auto *n = new QGraphicsSimpleTextItem(c);
        n->setBrush(Qt::black);
        n->setZValue(1000);
        m_nombres.push_back(n);
        // The bar's shadow: under the bars, over the grid lines.
        auto *sombra = new QGraphicsRectItem(c);
        sombra->setBrush(QColor(64, 64, 64));
        sombra->setPen(Qt::NoPen);
        sombra->setZValue(kZSombras);
        m_sombras.push_back(sombra);
    }
    // Any later plot-area change, such as a resize or new margins, places the overlays again
    // without a rebuild.
    connect(c, &QChart::plotAreaChanged, this, [this] { colocarAdornos(); });
    // The first rebuild is queued, so the overlays stay empty until the event loop or a paint runs
    // sincronizar.
    marcarSucio();
}

GraficoBarras::~GraficoBarras() = default;

void GraficoBarras::setColorPunto(int j, const QColor &c) {
    // j is 1-based; at() throws std::out_of_range outside 1..m_n.
    m_colorBarra.at(static_cast<size_t>(j - 1)) = c;
    m_colorEtiqueta.at(static_cast<size_t>(j - 1)) = kColorEtiquetaNormal;
    marcarSucio();
}

void GraficoBarras::setColorEtiqueta(int j, const QColor &c) {
    m_colorEtiqueta.at(static_cast<size_t>(j - 1)) = c;
    marcarSucio();
}

void GraficoBarras::colorearPunto(int j, double valor) {
    // The order matters: setColorPunto resets the label to black, so the grey label has to be set
    // after it.
    if (alMenos7(valor)) {
        setColorPunto(j, kAzulOscuro);
    } else {
        setColorPunto(j, kGris);
        setColorEtiqueta(j, kGris);
    }
}

QColor GraficoBarras::colorPunto(int j) const {
    return m_colorBarra.at(static_cast<size_t>(j - 1));
}
QColor GraficoBarras::colorEtiqueta(int j) const {
    return m_colorEtiqueta.at(static_cast<size_t>(j - 1));
}
QString GraficoBarras::categoria(int j) const {
    // Point j reads column j + 2: its name from row 1 and its value from row 3.
    return m_hoja.texto(1, j + 2);
}
std::optional<double> GraficoBarras::valorPunto(int j) const {
    return m_hoja.valor(3, j + 2);
}

QString GraficoBarras::textoEtiqueta(int j) const {
    const auto v = valorPunto(j);
    return v ? textoGeneral(*v) : QString();
}

void GraficoBarras::reconstruir() {
    const QFont f = fuente(fuenteArea().bold());
    estilarEje(m_ejeValores, f);
    const auto sets = m_serie->barSets();
    double anchoNombres = 0;
    for (int j = 1; j <= m_n; ++j) {
        QBarSet *set = sets[j - 1];
        const auto v = valorPunto(j);
        // Only index j - 1 of set j is written, which keeps one bar per category. A missing value
        // gives a bar of length 0.
        set->replace(j - 1, v ? *v : 0.0);
        set->setBrush(colorPunto(j));
        auto *t = m_etiquetas[static_cast<size_t>(j - 1)];
        t->setText(textoEtiqueta(j));
        t->setFont(f);
        t->setBrush(colorEtiqueta(j));
        auto *n = m_nombres[static_cast<size_t>(j - 1)];
        n->setText(categoria(j));
        n->setFont(f);
        anchoNombres = std::max(anchoNombres, n->boundingRect().width());
    }
    // Room on the left for the names, on the right for the label of a full bar.
    const QFontMetricsF fm(f);
    chart()->setMargins(
        QMargins(qCeil(anchoNombres) + 12, 6, qCeil(fm.horizontalAdvance(QStringLiteral("10.00"))) + 8, 6));
    asentar(chart());
}

QRectF GraficoBarras::rectanguloBarra(int j) const {
    sincronizar();
    // colocarAdornos calls the variant without sincronizar, so placing the overlays never starts a
    // rebuild.
    return rectanguloBarraSinSincronizar(j);
}

QRectF GraficoBarras::rectanguloBarraSinSincronizar(int j) const {
    auto *serie = m_serie;
    const double v = valorPunto(j).value_or(0);
    // The bar spans 0 to its value along x and ±0.2 around category j - 1, matching the 0.4 bar
    // width. normalized() orders the corners because y grows downward on screen. Example: j = 2
    // and v = 7.5 map (0, 0.8) and (7.5, 1.2).
    const QPointF a = chart()->mapToPosition(QPointF(0, j - 1 - 0.2), serie);
    const QPointF b = chart()->mapToPosition(QPointF(v, j - 1 + 0.2), serie);
    return QRectF(a, b).normalized();
}

QRectF GraficoBarras::rectanguloEtiqueta(int j) const {
    sincronizar();
    const auto *t = m_etiquetas.at(static_cast<size_t>(j - 1));
    // This is the item's position plus its local bounds, as colocarAdornos last placed it.
    return t->mapRectToParent(t->boundingRect());
}

QRectF GraficoBarras::rectanguloNombre(int j) const {
    sincronizar();
    const auto *t = m_nombres.at(static_cast<size_t>(j - 1));
    return t->mapRectToParent(t->boundingRect());
}

void GraficoBarras::colocarAdornos() {
    auto *serie = m_serie;
    for (int j = 1; j <= m_n; ++j) {
        auto *t = m_etiquetas[static_cast<size_t>(j - 1)];
        const double v = valorPunto(j).value_or(0);
        const QPointF fin = chart()->mapToPosition(QPointF(v, j - 1), serie);
        const QRectF b = t->boundingRect();
        // The label starts 6 px right of the bar's end and is centred on the category. With no
        // value it stands beside the axis.
        t->setPos(fin.x() + 6, fin.y() - b.height() / 2);
        auto *n = m_nombres[static_cast<size_t>(j - 1)];
        const QPointF eje = chart()->mapToPosition(QPointF(0, j - 1), serie);
        const QRectF bn = n->boundingRect();
        // The name ends 8 px left of the value-0 axis, vertically centred on its bar.
        n->setPos(eje.x() - 8 - bn.width(), eje.y() - bn.height() / 2);
        const QRectF barra = rectanguloBarraSinSincronizar(j);
        // The shadow is the bar moved 2 px right and down, drawn below the bars by kZSombras. A
        // bar of zero width gets an empty rectangle, so no shadow shows.
        m_sombras[static_cast<size_t>(j - 1)]->setRect(barra.width() > 0 ? barra.translated(2, 2) : QRectF());
    }
}

// ---------------------------------------------------------------- GraficoLineas

namespace {

// A filled circle of the series' colour, drawn at each point.
QImage marcador(const QColor &color, double diametro) {
    // The image is a square of ceil(4 × diameter) pixels, 28 for the 7 used below. The ellipse is
    // inset half a pixel so its antialiased rim stays inside.
    const int lado = qCeil(diametro * 4);
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
    return img;
}

} // namespace

GraficoLineas::GraficoLineas(std::vector<EstiloSerie> estilos, QWidget *parent)
    : Grafico(parent), m_estilos(std::move(estilos)) {
    QChart *c = chart();
    QLegend *l = c->legend();
    l->setVisible(true);
    l->setAlignment(Qt::AlignRight);
    l->setMarkerShape(QLegend::MarkerShapeFromSeries);

    m_ejeCategorias = new QBarCategoryAxis;
    m_ejeCategorias->setGridLineVisible(true);
    m_ejeCategorias->setGridLinePen(QPen(kGrisRejilla, 1));
    c->addAxis(m_ejeCategorias, Qt::AlignBottom);

    m_ejeValores = new QValueAxis;
    m_ejeValores->setRange(0, 10);
    // Range 0..10 with 6 ticks marks every 2.
    m_ejeValores->setTickCount(6);
    m_ejeValores->setMinorTickCount(0);
    m_ejeValores->setLabelFormat(QStringLiteral("%g"));
    m_ejeValores->setGridLinePen(QPen(kGrisRejilla, 1));
    c->addAxis(m_ejeValores, Qt::AlignLeft);

    // Series are created once, in style order. reconstruir only renames them and replaces their
    // points, so estilos fixes the number of lines.
    for (const EstiloSerie &e : m_estilos) {
        auto *s = new QLineSeries;
        s->setPen(QPen(e.color, e.grosor, e.trazo, Qt::RoundCap, Qt::RoundJoin));
        s->setMarkerSize(7);
        s->setLightMarker(marcador(e.color, 7));
        c->addSeries(s);
        s->attachAxis(m_ejeCategorias);
        s->attachAxis(m_ejeValores);
        m_lineas.push_back(s);
    }
    marcarSucio();
}

GraficoLineas::~GraficoLineas() = default;

void GraficoLineas::setTituloEjeCategorias(const QString &t) {
    m_tituloCategorias = t;
    marcarSucio();
}

void GraficoLineas::setTituloEjeValores(const QString &t) {
    m_tituloValores = t;
    marcarSucio();
}

QString GraficoLineas::nombreSerie(int i) const {
    const QString t = m_hoja.texto(i + 1, 1);
    // Series i reads row i + 1. An empty name cell falls back to the style's name, and estilo's
    // at() throws for i outside 1..series().
    return t.isEmpty() ? estilo(i).nombre : t;
}

std::vector<std::optional<double>> GraficoLineas::valoresSerie(int i) const {
    std::vector<std::optional<double>> r;
    for (int k = 1; k <= kCategorias; ++k)
        r.push_back(m_hoja.valor(i + 1, k + 2));
    return r;
}

QStringList GraficoLineas::categorias() const {
    QStringList r;
    for (int k = 1; k <= kCategorias; ++k)
        r << m_hoja.texto(1, k + 2);
    return r;
}

void GraficoLineas::reconstruir() {
    estilarEje(m_ejeCategorias, fuente(false));
    // Example: twelve empty category cells become strings of 0 to 11 zero-width spaces.
    m_ejeCategorias->setCategories(distintas(categorias()));
    m_ejeCategorias->setTitleText(m_tituloCategorias);
    m_ejeCategorias->setTitleFont(fuente(fuenteArea().bold()));
    estilarEje(m_ejeValores, fuente(fuenteArea().bold()));
    m_ejeValores->setTitleText(m_tituloValores);

    for (int i = 1; i <= series(); ++i) {
        QLineSeries *s = m_lineas[static_cast<size_t>(i - 1)];
        s->setName(nombreSerie(i));
        QList<QPointF> puntos;
        const auto valores = valoresSerie(i);
        // Only cells holding a number become points, at x = category index from 0. QLineSeries
        // joins the points it has, so a missing value is bridged by one segment between its
        // neighbours.
        for (int k = 0; k < kCategorias; ++k)
            if (valores[static_cast<size_t>(k)])
                puntos << QPointF(k, *valores[static_cast<size_t>(k)]);
        s->replace(puntos);
    }
    QLegend *l = chart()->legend();
    l->setFont(fuente(fuenteArea().bold()));
    l->setLabelColor(Qt::black);
    asentar(chart());
}

} // namespace lumven::chart
