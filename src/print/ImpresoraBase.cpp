/*
 * Keeps the font settings, position, page count and job state that every printer shares, and turns
 * report calls into device calls only when something is drawn. prepararPagina opens the device on
 * the first drawing, then begins the pages that newPage has asked for since, each in the
 * orientation current at that moment. endDoc drops one trailing empty page, closes the device and
 * resets the job, discarding the job if the close fails. formaNumero and tamanoNatural give the
 * number text and the picture size the printers use.
 */
#include "print/ImpresoraBase.h"

#include "print/Fuentes.h"

#include <QtMath>

namespace lumven::print {

ImpresoraBase::ImpresoraBase() : nombre_(QStringLiteral("Arial")) {}

void ImpresoraBase::setFontName(const QString &name) {
    nombre_ = name;
}

void ImpresoraBase::setFontSize(double points) {
    puntos_ = points;
}

void ImpresoraBase::setBold(bool on) {
    negrita_ = on;
}

void ImpresoraBase::setItalic(bool on) {
    cursiva_ = on;
}

void ImpresoraBase::setUnderline(bool on) {
    subrayado_ = on;
}

QFont ImpresoraBase::fuente() const {
    return fuenteImpresora(nombre_, puntos_, negrita_, cursiva_, subrayado_);
}

// Runs before every drawing: it marks the job open, opens the device once per job in the current
// orientation, then begins the pending pages so the drawing lands on the newest one.
void ImpresoraBase::prepararPagina() {
    enTrabajo_ = true;
    if (!dispositivoAbierto_) {
        abrirDispositivo(orientacion_);
        dispositivoAbierto_ = true;
    }
    // Example: two newPage calls and then a text begin two device pages here, both in the
    // orientation set last.
    for (; paginasPendientes_ > 0; --paginasPendientes_)
        paginaDispositivo(orientacion_);
}

void ImpresoraBase::printText(const QString &text) {
    prepararPagina();
    const QFont f = fuente();
    dibujarTexto(x_, y_, text, f);
    // After a text the position is the start of the next line: x 0, and y down by the font's line
    // height in mm.
    x_ = 0;
    y_ += altoLineaMm(f);
}

double ImpresoraBase::textWidth(const QString &text) const {
    return anchoTextoMm(fuente(), text);
}

double ImpresoraBase::textHeight(const QString &) const {
    return altoLineaMm(fuente());
}

void ImpresoraBase::line(double x1, double y1, double x2, double y2) {
    prepararPagina();
    dibujarLinea(x1, y1, x2, y2);
    // Lines and boxes leave the position at their second corner.
    x_ = x2;
    y_ = y2;
}

void ImpresoraBase::box(double x1, double y1, double x2, double y2) {
    prepararPagina();
    dibujarCaja(x1, y1, x2, y2);
    x_ = x2;
    y_ = y2;
}

void ImpresoraBase::picture(const QImage &image, double x, double y, double widthMm, double heightMm) {
    prepararPagina();
    QSizeF tam = tamanoNatural(image);
    // Only a width and a height both above zero replace the natural size; one given alone is
    // ignored.
    if (widthMm > 0 && heightMm > 0)
        tam = QSizeF(widthMm, heightMm);
    dibujarImagen(image, QRectF(QPointF(x, y), tam));
}

void ImpresoraBase::newPage() {
    // The page being left begins now if nothing was drawn on it, so that it is not lost.
    if (!enTrabajo_ || !dispositivoAbierto_)
        prepararPagina();
    // The new page is only counted here; it begins on the device with the next drawing or at
    // endDoc.
    ++paginasPendientes_;
    ++pagina_;
    x_ = 0;
    y_ = 0;
}

void ImpresoraBase::reiniciarTrabajo() {
    enTrabajo_ = false;
    dispositivoAbierto_ = false;
    paginasPendientes_ = 0;
    pagina_ = 1;
    x_ = 0;
    y_ = 0;
    orientacion_ = Orientacion::Vertical; // every job asks for its own orientation
}

void ImpresoraBase::endDoc() {
    // Nothing was drawn, so there is no device to close, only state to reset.
    if (!enTrabajo_) {
        reiniciarTrabajo();
        return;
    }
    // A last new page with nothing on it adds no sheet; blank pages before it stay.
    if (paginasPendientes_ > 0)
        --paginasPendientes_;
    // Example: three newPage calls after the last drawing begin two blank sheets here.
    for (; paginasPendientes_ > 0; --paginasPendientes_)
        paginaDispositivo(orientacion_);
    try {
        cerrarDispositivo();
    } catch (...) {
        // A job that could not be ended is thrown away, not left half open.
        try {
            cancelarDispositivo();
        } catch (...) {
        }
        reiniciarTrabajo();
        // The close error is rethrown after the reset, so the caller sees it with the printer
        // ready for a new job.
        throw;
    }
    reiniciarTrabajo();
}

void ImpresoraBase::killDoc() {
    // Without an open device there is nothing to cancel; the state is reset either way.
    if (dispositivoAbierto_)
        cancelarDispositivo();
    reiniciarTrabajo();
}

QString formaNumero(double value) {
    // Zero is written " 0 " directly, which also covers -0.0 because it compares equal to 0.
    if (value == 0)
        return QStringLiteral(" 0 ");
    // 'g' with 15 digits drops trailing zeros (6.360 gives "6.36"); negatives carry their own
    // minus, so only positives get the leading blank.
    QString t = QString::number(value, 'g', 15);
    if (value > 0)
        t.prepend(u' ');
    return t + u' ';
}

QSizeF tamanoNatural(const QImage &image) {
    // Images with no resolution are taken at 3780 dots per metre (about 96 dpi): a 96-pixel-wide
    // image comes to about 25.4 mm.
    const double ppmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780;
    const double ppmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 3780;
    return {image.width() * 1000.0 / ppmX, image.height() * 1000.0 / ppmY};
}

void Printer::printNumber(double value) {
    printText(formaNumero(value));
}

} // namespace lumven::print
