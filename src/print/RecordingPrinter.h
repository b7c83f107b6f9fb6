#pragma once
// A printer that draws nothing and records every operation, for tests.

#include "print/ImpresoraBase.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

namespace lumven::print {

struct Operacion {
    enum Tipo { Texto, Linea, Caja, Imagen, NuevaPagina, FinDocumento, Cancelacion };
    Tipo tipo = Texto;
    int trabajo = 0;                                 // 1 for the first job since the last reiniciar()
    int pagina = 0;                                  // page of the job, from 1
    Orientacion orientacion = Orientacion::Vertical; // of that page
    double x = 0, y = 0;   // mm: a text's top-left corner, a line's or box's first point, a picture's corner
    double x2 = 0, y2 = 0; // mm: a line's or box's second point; a picture's right and bottom edges
    QString texto;
    QString fuente;
    double puntos = 0;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    QSize imagenPx; // a picture's size in pixels
    QImage imagen;  // the picture itself
};

class RecordingPrinter : public ImpresoraBase {
  public:
    const std::vector<Operacion> &operaciones() const { return ops_; }
    // The texts, in the order printed.
    std::vector<Operacion> textos() const;
    std::vector<Operacion> textosEnPagina(int pagina, int trabajo = 0) const; // trabajo 0: the last one
    // The first text equal to `texto` (whole), or none.
    std::optional<Operacion> buscar(const QString &texto) const;
    // Every text equal to `texto`.
    std::vector<Operacion> buscarTodos(const QString &texto) const;
    // The text printed at (x, y) on a page of the last job, or none.
    std::optional<Operacion> en(int pagina, double x, double y) const;
    std::vector<Operacion> de(Operacion::Tipo tipo) const;
    // Pages of the last job (the page of its last operation).
    int paginas() const;
    int trabajosTerminados() const;
    int trabajosCancelados() const;
    // Forgets everything and starts counting jobs again.
    void reiniciar();

    // The next drawing operation after `n` more of them fails with a printer error; the end of
    // the job counts as one more operation.
    void fallarDespuesDe(int n, PrintError error = PrintError(ERROR_IMPRESORA,
                                                              QStringLiteral("Error de impresora")));

  protected:
    void abrirDispositivo(Orientacion primeraPagina) override;
    void paginaDispositivo(Orientacion o) override;
    void dibujarTexto(double x, double y, const QString &texto, const QFont &fuente) override;
    void dibujarLinea(double x1, double y1, double x2, double y2) override;
    void dibujarCaja(double x1, double y1, double x2, double y2) override;
    void dibujarImagen(const QImage &imagen, const QRectF &mm) override;
    void cerrarDispositivo() override;
    void cancelarDispositivo() override;

  private:
    Operacion nueva(Operacion::Tipo t) const;
    void quizaFallar();
    void trazo(Operacion::Tipo tipo, double x1, double y1, double x2, double y2);

    std::vector<Operacion> ops_;
    int trabajo_ = 0;
    int paginaDispositivo_ = 1;
    Orientacion orientacionPagina_ = Orientacion::Vertical;
    std::optional<int> fallarTras_;
    std::optional<PrintError> fallo_;
};

} // namespace lumven::print
