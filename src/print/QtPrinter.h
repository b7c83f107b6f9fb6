#pragma once
// The printer drawn on a QPrinter: the system printer, or a PDF file. A4, millimetres from the
// top-left corner of the sheet.

#include "print/ImpresoraBase.h"

#include <QPainter>
#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace lumven::print {

class QtPrinter : public ImpresoraBase {
  public:
    // Draws on `printer` (not owned), as it is set up (printer, copies...), on A4.
    explicit QtPrinter(QPrinter &printer);
    // Writes each job to the PDF file `rutaPdf` (an aborted job leaves no file).
    explicit QtPrinter(const QString &rutaPdf);
    ~QtPrinter() override;

    QPrinter &qprinter() { return *printer_; }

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
    double px(double mm) const;
    QPointF punto(double xmm, double ymm) const;
    void comprobar() const;

    std::unique_ptr<QPrinter> propia_;
    QPrinter *printer_;
    QPainter painter_;
};

// The system printer that the print-setup dialog sets up and the default printer draws on.
QPrinter &impresoraSistema();

// The print-setup dialog ("Seleccionar impresora") on the system printer. True when the user
// accepted it; cancelling changes nothing. On Qt's offscreen platform, where nobody could
// answer, the dialog is not shown unless a test has set an answer.
bool configurarImpresora(QWidget *padre);
// That dialog as it is shown: titled "Seleccionar impresora", without the choices of pages, and
// its confirm button "Aceptar", for it only chooses the printer.
std::unique_ptr<QPrintDialog> dialogoConfiguracion(QWidget *padre);
// Tests: what the dialog does instead of showing itself (nullptr: show it again).
void setRespuestaConfiguracion(std::function<bool(QPrinter &)> respuesta);

} // namespace lumven::print
