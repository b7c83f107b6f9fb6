#pragma once
// The spreadsheet grid of the step windows.
//
// Cells are addressed by column and row counted from 1. Each cell has a kind (text, whole
// number within bounds, decimal number with a fixed count of decimals within bounds) that holds
// the user's typing, a lock, colours, a font, an alignment and borders. A cell may hold a
// formula over other cells (a sum, a scaled value, a mean), worked out again at once whenever a
// cell it reads is written, by the user or by the program.
//
// A column or row outside the grid throws std::out_of_range.
//
// Signals: cambio(col, row) once for each edit by the user, after the new content is in the
// cell and the formulas are worked out; never for the program's own writes (setTexto,
// setNumero, vaciar), also when those run inside a cambio handler. click(col, row) when the
// user clicks a cell.

#include <QColor>
#include <QFont>
#include <QTableWidget>

#include <functional>
#include <limits>
#include <vector>

namespace lumven::grid {

struct Celda {
    int col = 1;
    int row = 1;
    friend bool operator==(const Celda &, const Celda &) = default;
};

// A block of cells, bounds included. A bound of 0 on the far side means "to the last".
struct Rango {
    int col1 = 1, row1 = 1, col2 = 0, row2 = 0;

    static Rango celda(int col, int row) { return {col, row, col, row}; }
    static Rango columna(int col) { return {col, 1, col, 0}; }
    static Rango fila(int row) { return {1, row, 0, row}; }
    static Rango columnas(int col1, int col2) { return {col1, 1, col2, 0}; }
    static Rango filas(int row1, int row2) { return {1, row1, 0, row2}; }
    static Rango todo() { return {1, 1, 0, 0}; }
};

enum class TipoCelda { Texto, Entero, Decimal };

// Bounds a number cell takes when none are given.
inline constexpr double kMinimoDefecto = -99999999;
inline constexpr double kMaximoDefecto = 99999999;

class Rejilla : public QTableWidget {
    Q_OBJECT
  public:
    Rejilla(int columnas, int filas, QWidget *parent = nullptr);
    ~Rejilla() override;

    int columnas() const { return columnCount(); }
    int filas() const { return rowCount(); }

    // ---- Contents. Program writes: they raise no cambio.
    // The text as shown ("" for an empty cell).
    QString texto(int col, int row) const;
    // A text; in a number cell a text that is a number is shown in the cell's format, any
    // other text (a blank, say) is kept as given.
    void setTexto(int col, int row, const QString &texto);
    // A number, shown in the cell's format: a whole-number cell its rounded digits (0 as "0"),
    // a decimal cell its fixed count of decimals with a point, a text cell the general format.
    void setNumero(int col, int row, double valor);
    void vaciar(int col, int row) { setTexto(col, row, QString()); }
    // The number a cell stands for: the exact number written or typed in a number cell, or the
    // leading number of its text; false when the cell holds none (empty, blank, letters).
    bool valor(int col, int row, double &v) const;

    // ---- Cell kinds (held to the user's typing; program writes are not checked).
    void setTipoTexto(const Rango &r);
    void setTipoEntero(const Rango &r, double minimo = kMinimoDefecto, double maximo = kMaximoDefecto);
    void setTipoDecimal(const Rango &r, int decimales, double minimo = kMinimoDefecto,
                        double maximo = kMaximoDefecto);
    TipoCelda tipo(int col, int row) const;
    double minimo(int col, int row) const;
    double maximo(int col, int row) const;
    int decimales(int col, int row) const;

    // ---- Locks. A locked cell, or any cell of a grid locked whole, takes no typing.
    void setBloqueo(const Rango &r, bool bloqueada);
    void setBloqueo(int col, int row, bool bloqueada) { setBloqueo(Rango::celda(col, row), bloqueada); }
    bool bloqueada(int col, int row) const;
    void setBloqueoTotal(bool bloqueada);
    // True when the user can type into the cell now.
    bool editable(int col, int row) const;

    // ---- Look.
    void setColorTexto(const Rango &r, const QColor &c);
    void setColorTexto(int col, int row, const QColor &c) { setColorTexto(Rango::celda(col, row), c); }
    QColor colorTexto(int col, int row) const;
    void setColorFondo(const Rango &r, const QColor &c);
    QColor colorFondo(int col, int row) const;
    void setFuente(const Rango &r, const QFont &f);
    QFont fuente(int col, int row) const;
    void setAlineacion(const Rango &r, Qt::Alignment a);
    Qt::Alignment alineacion(int col, int row) const;
    // Every cell of the range framed on its four sides.
    void setBordes(const Rango &r, const QColor &c);
    // One frame around the whole range.
    void setMarco(const Rango &r, const QColor &c);
    enum Lado { Izquierda, Arriba, Derecha, Abajo };
    QColor borde(int col, int row, Lado lado) const; // invalid colour: no border
    // Width and height in pixels; 0 hides the column or row.
    void setAnchoColumna(int col, int px);
    void setAltoFila(int row, int px);
    int anchoColumna(int col) const; // 0 when hidden
    int altoFila(int row) const;     // 0 when hidden
    // The grid's own column letters and row numbers (hidden from construction).
    void setCabecerasVisibles(bool visibles);

    // ---- Formulas, stored in a cell and worked out at once whenever a cell they read is
    // written. The result is shown in the formula cell's format.
    // Sum of the cells (an empty cell adds 0).
    void setFormulaSuma(int col, int row, const std::vector<Celda> &celdas);
    // Mean of those of the cells that hold a number; empty when none does.
    void setFormulaMedia(int col, int row, const std::vector<Celda> &celdas);
    // origen / divisor * factor, worked out in this order; empty when the origin is empty.
    void setFormulaEscala(int col, int row, Celda origen, double divisor, double factor);
    bool tieneFormula(int col, int row) const;

    // ---- The user's edit, as typing it and pressing Enter does: the text is held to the
    // cell's kind and bounds; a refused text empties the cell and raises entradaRechazada.
    // Returns whether the cell took the text. Used by the grid's own editor and by tests.
    bool editarComoUsuario(int col, int row, const QString &texto);

  signals:
    void cambio(int col, int row);
    void click(int col, int row);
    // The user's text did not fit the cell's kind or bounds; the cell was emptied.
    void entradaRechazada(int col, int row, const QString &texto);

  protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Tab and Shift+Tab go to the next or the previous cell that takes an entry, along the rows;
    // in a grid with none they go cell by cell.
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;

  private:
    struct Formato;
    struct Formula;
    Formato &formato(int col, int row);
    const Formato &formato(int col, int row) const;
    QTableWidgetItem *item_(int col, int row) const;
    void comprobarCelda(int col, int row) const; // throws std::out_of_range
    void paraCada(const Rango &r, const std::function<void(int, int)> &f);
    void escribir(int col, int row, const QString &texto, bool hayValor, double valor);
    QString textoDeNumero(int col, int row, double v) const;
    void recalcularDependientes(int col, int row, int profundidad = 0);
    void recalcular(const Formula &f, int profundidad);
    void actualizarEditable(int col, int row);
    void agregarFormula(Formula f);

    std::vector<Formato> m_formatos;
    std::vector<Formula> m_formulas;
    bool m_bloqueoTotal = false;

    friend class DelegadoRejilla;
};

} // namespace lumven::grid
