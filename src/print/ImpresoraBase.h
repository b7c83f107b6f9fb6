#pragma once
// What every printer shares: the font settings, the current position, the page count and when
// a job and its pages really begin. Subclasses only draw.
//
// A page begins with the first thing drawn on it, so that an orientation set right after a
// new page still turns that page, and a new page followed by the end of the job adds no blank
// sheet.

#include "print/Printer.h"

#include <QFont>
#include <QRectF>

namespace lumven::print {

class ImpresoraBase : public Printer {
  public:
    ImpresoraBase();

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    QString fontName() const override { return nombre_; }
    double fontSize() const override { return puntos_; }
    bool bold() const override { return negrita_; }
    bool italic() const override { return cursiva_; }
    bool underline() const override { return subrayado_; }

    void setScaleMillimetres() override {}
    void setCurrentX(double mm) override { x_ = mm; }
    void setCurrentY(double mm) override { y_ = mm; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }

    void printText(const QString &text) override;
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    void line(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2) override;
    void picture(const QImage &image, double x, double y, double widthMm = 0, double heightMm = 0) override;

    void setOrientation(Orientacion o) override { orientacion_ = o; }
    Orientacion orientation() const override { return orientacion_; }
    void newPage() override;
    int page() const override { return pagina_; }
    void endDoc() override;
    void killDoc() override;

    // The font of the current settings.
    QFont fuente() const;
    // Whether a job is open.
    bool enTrabajo() const { return enTrabajo_; }

  protected:
    // The device's side. Positions and sizes in mm; the device's page is open when they run.
    virtual void abrirDispositivo(Orientacion primeraPagina) = 0;
    virtual void paginaDispositivo(Orientacion o) = 0;
    virtual void dibujarTexto(double x, double y, const QString &texto, const QFont &fuente) = 0;
    virtual void dibujarLinea(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarCaja(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarImagen(const QImage &imagen, const QRectF &mm) = 0;
    virtual void cerrarDispositivo() = 0;
    virtual void cancelarDispositivo() = 0;

  private:
    void prepararPagina();
    void reiniciarTrabajo();

    QString nombre_;
    double puntos_ = 10;
    bool negrita_ = false;
    bool cursiva_ = false;
    bool subrayado_ = false;
    double x_ = 0;
    double y_ = 0;
    Orientacion orientacion_ = Orientacion::Vertical;
    int pagina_ = 1;
    bool enTrabajo_ = false;
    bool dispositivoAbierto_ = false;
    int paginasPendientes_ = 0; // new pages asked for and not yet begun on the device
};

} // namespace lumven::print
