#pragma once
// The charts of the step windows, drawn from a datasheet of text cells.
//
// Datasheet cells are addressed (row, column) from 1: row 1 holds the category labels, column
// 1 the series names, column 2 is never plotted. A cell holds a text (a text that stands for a
// number, "6.67", is plotted as that number) or a number.
//
//  - GraficoBarras: a horizontal bar chart of one series, datasheet row 3 (row 2 is never
//    plotted), over columns 3 .. categorias + 2; point j (from 1) is column j + 2, drawn from
//    the foot of the category axis upwards, so the last column stands at the top. Each bar has
//    its value written beside it; value axis 0 to 10 marked every 1; no legend.
//  - GraficoLineas: a line chart of the series in rows 2 .. series + 1 (named from column 1),
//    over the categories of row 1, columns 3 .. 14; legend at the right; value axis 0 to 10
//    marked every 2; circle markers; colours and dashes per series.
//
// Writes mark the chart for redrawing; it redraws before it is next painted, read back or
// rendered, so a chart shows what was written as soon as the writer returns. imagen() renders
// the chart at its natural size; nothing ever goes through the clipboard.

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QBarCategoryAxis;
class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QHorizontalStackedBarSeries;
class QLineSeries;
class QValueAxis;

namespace lumven::chart {

// The colours of the highlight rule.
inline const QColor kAzulOscuro{0, 0, 80};
inline const QColor kGris{128, 128, 128};

class HojaDatos {
  public:
    QString texto(int fila, int col) const; // "" when empty; a number in the general format
    // The number a cell stands for; none for an empty cell or a text that is no number.
    std::optional<double> valor(int fila, int col) const;
    bool vacia(int fila, int col) const;
    void setTexto(int fila, int col, const QString &texto);
    void setNumero(int fila, int col, double valor);
    // Every cell empty (formats stay).
    void borrarContenido();
    // Every cell empty and every cell format back to the default.
    void borrarContenidoYFormatos();
    // The filled cells, for tests and checks: (row, column) -> text.
    std::map<std::pair<int, int>, QString> celdas() const;

  private:
    struct Celda {
        QString texto;
        bool numero = false;
        double valor = 0;
    };
    std::map<std::pair<int, int>, Celda> m_celdas;
};

class Grafico : public QChartView {
    Q_OBJECT
  public:
    ~Grafico() override;

    // ---- Datasheet.
    const HojaDatos &hoja() const { return m_hoja; }
    void setCelda(int fila, int col, const QString &texto);
    void setCelda(int fila, int col, double valor);
    QString celda(int fila, int col) const { return m_hoja.texto(fila, col); }
    void borrarContenido();
    void borrarContenidoYFormatos();

    // ---- Chart-area font: every text of the chart (category labels, axis numbers, value
    // labels, legend, titles). "MS Sans Serif" and "Arial" are drawn with Liberation Sans, as
    // in the windows.
    void setFuenteArea(double puntos, const QString &nombre, bool negrita);
    QFont fuenteArea() const { return m_fuente; }

    // Redraw now (the chart also redraws by itself before it is painted).
    void actualizar();

    // ---- The picture. Natural size in millimetres (the chart's own size, not the widget's).
    void setTamanoNatural(QSizeF mm) { m_natural = mm; }
    QSizeF tamanoNatural() const { return m_natural; }
    // The chart as it stands, at its natural size: an image of natural size × dpi whose dots
    // per metre make it print at exactly the natural size.
    QImage imagen(double dpi = 200) const;

  protected:
    explicit Grafico(QWidget *parent);
    // Rebuilds the chart's series and axes from the datasheet.
    virtual void reconstruir() = 0;
    // Places whatever the subclass draws over the plot (value labels).
    virtual void colocarAdornos() {}
    void marcarSucio();
    void sincronizar() const;
    QFont fuente(bool negrita) const;
    void paintEvent(QPaintEvent *e) override;

    HojaDatos m_hoja;

  private:
    QFont m_fuente;
    QSizeF m_natural{150, 60};
    bool m_sucio = true;
    bool m_programado = false;
};

class GraficoBarras : public Grafico {
    Q_OBJECT
  public:
    explicit GraficoBarras(int categorias, QWidget *parent = nullptr);
    ~GraficoBarras() override;

    int puntos() const { return m_n; }
    // Fill colour of bar j (1 = column 3). Setting it gives the bar's value label back the
    // normal colour, so that a label set afterwards (grey beside a grey bar) is the only one
    // that stays: a grey label never stands beside a dark-blue bar.
    void setColorPunto(int j, const QColor &c);
    void setColorEtiqueta(int j, const QColor &c);
    // The highlight rule: value (rounded to 10 decimals) of 7 or more: dark-blue bar, normal
    // label; below 7: grey bar and grey label.
    void colorearPunto(int j, double valor);

    QColor colorPunto(int j) const;
    QColor colorEtiqueta(int j) const;
    // What bar j shows: its category label, its value (none: no bar) and its value label.
    QString categoria(int j) const;
    std::optional<double> valorPunto(int j) const;
    QString textoEtiqueta(int j) const;
    // Where bar j, its value label and its category name stand, in the chart's coordinates.
    QRectF rectanguloBarra(int j) const;
    QRectF rectanguloEtiqueta(int j) const;
    QRectF rectanguloNombre(int j) const;

    static const QColor kColorEtiquetaNormal; // black
    static const QColor kColorBarraInicial;   // navy, the bars' colour until coloured

  protected:
    void reconstruir() override;
    void colocarAdornos() override;

  private:
    int m_n;
    QHorizontalStackedBarSeries *m_serie;
    QValueAxis *m_ejeValores;
    std::vector<QColor> m_colorBarra, m_colorEtiqueta;
    std::vector<QGraphicsSimpleTextItem *> m_etiquetas, m_nombres;
    std::vector<QGraphicsRectItem *> m_sombras;
    QRectF rectanguloBarraSinSincronizar(int j) const;
};

struct EstiloSerie {
    QString nombre; // the name shown while its name cell is empty
    QColor color;   // line and markers
    Qt::PenStyle trazo;
    double grosor; // line width in pixels
};

class GraficoLineas : public Grafico {
    Q_OBJECT
  public:
    // One style per series, in datasheet row order (row 2 first).
    explicit GraficoLineas(std::vector<EstiloSerie> estilos, QWidget *parent = nullptr);
    ~GraficoLineas() override;

    void setTituloEjeCategorias(const QString &t);
    void setTituloEjeValores(const QString &t);

    int series() const { return static_cast<int>(m_estilos.size()); }
    QString nombreSerie(int i) const; // i from 1 (row i + 1)
    // The twelve points of series i, category 1 first (none where the cell holds no number).
    std::vector<std::optional<double>> valoresSerie(int i) const;
    QStringList categorias() const;
    const EstiloSerie &estilo(int i) const { return m_estilos.at(static_cast<size_t>(i - 1)); }

    static constexpr int kCategorias = 12;

  protected:
    void reconstruir() override;

  private:
    std::vector<EstiloSerie> m_estilos;
    std::vector<QLineSeries *> m_lineas;
    QBarCategoryAxis *m_ejeCategorias;
    QValueAxis *m_ejeValores;
    QString m_tituloCategorias, m_tituloValores;
};

} // namespace lumven::chart
