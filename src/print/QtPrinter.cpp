/*
 * Draws the shared printer logic on a Qt QPrinter with one QPainter per job, converting
 * millimetres to device pixels from the printer's resolution, and turns painter or printer
 * failures into PrintError with ERROR_IMPRESORA. It also holds the application's single system
 * QPrinter, the print-setup dialog on it with a test hook that replaces the dialog, and the choice
 * of which Printer reports draw on.
 */
#include "print/QtPrinter.h"

#include "print/Fuentes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace lumven::print {

namespace {

QPageLayout::Orientation aQt(Orientacion o) {
    return o == Orientacion::Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QString errorImpresora() {
    return QStringLiteral("Error de impresora");
}

} // namespace

QtPrinter::QtPrinter(QPrinter &printer) : printer_(&printer) {
    // Substitutions are installed before any font is built, so report fonts named Arial resolve to
    // Liberation Sans.
    instalarSustitucionesFuentes();
}

// The owned PDF printer is created at high resolution, and printer_ points to it so both
// constructors draw through the same pointer.
QtPrinter::QtPrinter(const QString &rutaPdf)
    : propia_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(propia_.get()) {
    instalarSustitucionesFuentes();
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(rutaPdf);
}

QtPrinter::~QtPrinter() {
    // An object destroyed in the middle of a job cancels it, which for a PDF also removes the
    // partial file.
    if (painter_.isActive())
        killDoc();
}

double QtPrinter::px(double mm) const {
    // Example: at 1200 dpi, 25.4 mm is 1200 pixels and 10 mm about 472.4.
    return mm * printer_->resolution() / MM_POR_PULGADA;
}

QPointF QtPrinter::punto(double xmm, double ymm) const {
    return {px(xmm), px(ymm)};
}

void QtPrinter::comprobar() const {
    // Called after each drawing, so a printer that fell into its error state fails the report at
    // that call.
    if (printer_->printerState() == QPrinter::Error)
        throw PrintError(ERROR_IMPRESORA, errorImpresora());
}

void QtPrinter::abrirDispositivo(Orientacion primeraPagina) {
    // A4 is set again each time a job opens, whatever paper the printer had before.
    printer_->setPageSize(QPageSize(QPageSize::A4));
    // Positions are measured from the corner of the printable area. A PDF has no margins, so
    // there that is the corner of the sheet; a printer's hardware margins move it inwards, so
    // that nothing placed near the edge is clipped.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        printer_->setFullPage(true);
    } else {
        printer_->setFullPage(false);
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter); // the minimum
    }
    // The first page's orientation must be set before begin; later pages take theirs in
    // paginaDispositivo.
    printer_->setPageOrientation(aQt(primeraPagina));
    // No printer installed (or no file chosen): a painter begun on it would leave the printer
    // stuck as active, so that it could not even be set to a file afterwards.
    const bool sinDestino = printer_->outputFormat() == QPrinter::PdfFormat
                                ? printer_->outputFileName().isEmpty()
                                : printer_->printerName().isEmpty();
    // begin is not tried when there is no destination; the error names the file or printer when
    // there is one, as in "Error de impresora: out.pdf".
    if (sinDestino || !painter_.begin(printer_)) {
        const QString destino = printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName()
                                                                                : printer_->printerName();
        throw PrintError(ERROR_IMPRESORA, destino.isEmpty()
                                              ? errorImpresora()
                                              : errorImpresora() + QStringLiteral(": ") + destino);
    }
    // The hints are set after begin, which resets the painter's settings.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtPrinter::paginaDispositivo(Orientacion o) {
    printer_->setPageOrientation(aQt(o)); // takes effect on the page that begins now
    // Qt's newPage reports failure by returning false; that becomes a PrintError here.
    if (!printer_->newPage())
        throw PrintError(ERROR_IMPRESORA, errorImpresora());
}

void QtPrinter::dibujarTexto(double x, double y, const QString &texto, const QFont &fuente) {
    // Qt leaves the blanks at the ends of a text without underline; the underline is drawn
    // here under the whole text instead.
    QFont sinSubrayado = fuente;
    sinSubrayado.setUnderline(false);
    painter_.setFont(sinSubrayado);
    painter_.setPen(QPen(Qt::black));
    // The metrics are taken on the printer device, so the ascent, underline place and widths are
    // in its pixels.
    const QFontMetricsF fm(sinSubrayado, printer_);
    // y is the top of the text while Qt draws at the baseline, so the ascent is added.
    const QPointF base = punto(x, y) + QPointF(0, fm.ascent());
    painter_.drawText(base, texto);
    if (fuente.underline() && !texto.isEmpty()) {
        // The bar is the font's line width, at least one device pixel, centred on the underline
        // position and as wide as the whole text's advance, blanks included.
        const double alto = std::max(fm.lineWidth(), 1.0);
        const double yLinea = base.y() + fm.underlinePos();
        painter_.fillRect(QRectF(base.x(), yLinea - alto / 2, fm.horizontalAdvance(texto), alto), Qt::black);
    }
    comprobar();
}

namespace {

QPen plumaFina(const QPrinter &p) {
    QPen pluma(Qt::black);
    // 0.2 mm in device pixels: at 1200 dpi about 9.45.
    pluma.setWidthF(0.2 * p.resolution() / MM_POR_PULGADA); // 0.2 mm
    // Flat caps make a line stop exactly at its end points instead of running past them by half
    // its width.
    pluma.setCapStyle(Qt::FlatCap);
    return pluma;
}

} // namespace

void QtPrinter::dibujarLinea(double x1, double y1, double x2, double y2) {
    painter_.setPen(plumaFina(*printer_));
    painter_.drawLine(punto(x1, y1), punto(x2, y2));
    comprobar();
}

void QtPrinter::dibujarCaja(double x1, double y1, double x2, double y2) {
    painter_.setPen(plumaFina(*printer_));
    painter_.setBrush(Qt::NoBrush);
    // normalized() makes a box given from any pair of opposite corners draw the same rectangle.
    painter_.drawRect(QRectF(punto(x1, y1), punto(x2, y2)).normalized());
    comprobar();
}

void QtPrinter::dibujarImagen(const QImage &imagen, const QRectF &mm) {
    // The image is scaled into the target rectangle, whose corners are converted to pixels one by
    // one.
    painter_.drawImage(QRectF(punto(mm.left(), mm.top()), punto(mm.right(), mm.bottom())), imagen);
    comprobar();
}

void QtPrinter::cerrarDispositivo() {
    // end runs before the state check so the painter is released; a false end or an error state
    // fails the close, and endDoc then cancels the job.
    const bool bien = painter_.end();
    if (!bien || printer_->printerState() == QPrinter::Error)
        throw PrintError(ERROR_IMPRESORA, errorImpresora());
}

void QtPrinter::cancelarDispositivo() {
    // The job is aborted, the painter ended if it is still active, and a PDF's partial file
    // removed, so an aborted job leaves no file.
    printer_->abort();
    if (painter_.isActive())
        painter_.end();
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

QPrinter &impresoraSistema() {
    // Created on first use on the heap and never deleted, so it is still there for the static
    // QtPrinter and any dialog that uses it.
    static QPrinter *p = [] {
        auto *printer = new QPrinter(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }();
    return *p;
}

namespace {

// The test answer for the setup dialog; when it is empty the real dialog is shown.
std::function<bool(QPrinter &)> &respuestaConfiguracion() {
    static std::function<bool(QPrinter &)> f;
    return f;
}

// The printer set by setImpresora; nullptr means the system printer.
Printer *&elegida() {
    static Printer *p = nullptr;
    return p;
}

} // namespace

bool configurarImpresora(QWidget *padre) {
    // A test answer is called on the system printer in place of the dialog, and its result is
    // returned.
    if (respuestaConfiguracion())
        return respuestaConfiguracion()(impresoraSistema());
    // On the offscreen platform with no test answer the result is false, as if the dialog had been
    // cancelled.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    // exec blocks until the user answers; only Accepted counts as true.
    return dialogoConfiguracion(padre)->exec() == QDialog::Accepted;
}

std::unique_ptr<QPrintDialog> dialogoConfiguracion(QWidget *padre) {
    auto dialogo = std::make_unique<QPrintDialog>(&impresoraSistema(), padre);
    dialogo->setWindowTitle(QStringLiteral("Seleccionar impresora"));
    // The selection, page-range and current-page choices are hidden, and printing to a file stays
    // available.
    dialogo->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogo->setOption(QAbstractPrintDialog::PrintToFile, true);
    // The OK button is looked up in the dialog's button box, where the dialog has one, and
    // renamed.
    if (auto *botones = dialogo->findChild<QDialogButtonBox *>())
        if (QPushButton *aceptar = botones->button(QDialogButtonBox::Ok))
            aceptar->setText(QStringLiteral("Aceptar"));
    return dialogo;
}

void setRespuestaConfiguracion(std::function<bool(QPrinter &)> respuesta) {
    respuestaConfiguracion() = std::move(respuesta);
}

Printer &impresora() {
    if (Printer *p = elegida())
        return *p;
    // Built on the first call made without a chosen printer; it draws on the system printer.
    static QtPrinter sistema(impresoraSistema());
    return sistema;
}

void setImpresora(Printer *p) {
    // Not owned: the caller keeps p alive while it is set.
    elegida() = p;
}

} // namespace lumven::print
