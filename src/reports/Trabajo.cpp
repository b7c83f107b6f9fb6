#include "reports/Trabajo.h"

#include "print/Impresion.h"
#include "print/Printer.h"
#include "print/QtPrinter.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <optional>

namespace lumven::informes {

namespace {

FabricaPdf &fabricaPdf() {
    static FabricaPdf f;
    return f;
}

// A PDF file written under a temporary name beside its final one, renamed at the end.
class PdfTemporal {
  public:
    explicit PdfTemporal(const QString &destino) : destino_(destino) {
        const QFileInfo info(destino);
        QTemporaryFile reserva(
            info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw print::PrintError(print::ERROR_IMPRESORA, QStringLiteral("Error de impresora: ") + destino);
        temporal_ = reserva.fileName();
        reserva.close();
        if (fabricaPdf())
            impresora_ = fabricaPdf()(temporal_);
        else
            impresora_ = std::make_unique<print::QtPrinter>(temporal_);
    }
    ~PdfTemporal() {
        if (!temporal_.isEmpty())
            QFile::remove(temporal_);
    }
    PdfTemporal(const PdfTemporal &) = delete;
    PdfTemporal &operator=(const PdfTemporal &) = delete;

    print::Printer &impresora() { return *impresora_; }

    // The finished file takes the final name, replacing an earlier one at once.
    void colocar() {
        std::error_code error;
        std::filesystem::rename(temporal_.toStdString(), destino_.toStdString(), error);
        if (error)
            throw print::PrintError(print::ERROR_IMPRESORA,
                                    QStringLiteral("Error de impresora: ") + destino_);
        temporal_.clear();
    }

  private:
    QString destino_;
    QString temporal_;
    std::unique_ptr<print::Printer> impresora_;
};

// The PDF file the system printer was set up to write, if that is where reports go.
std::optional<QString> destinoPdf(print::Printer &p) {
    auto *qt = dynamic_cast<print::QtPrinter *>(&p);
    if (!qt || &qt->qprinter() != &print::impresoraSistema())
        return std::nullopt;
    const QPrinter &q = qt->qprinter();
    if (q.outputFormat() != QPrinter::PdfFormat || q.outputFileName().isEmpty())
        return std::nullopt;
    return q.outputFileName();
}

void avisar(int numero, const QString &descripcion) {
    avisarErrorBD(numero, descripcion, fraseErrorImpresion());
}

// Puts a printer back to portrait when it goes out of scope.
class VolverVertical {
  public:
    explicit VolverVertical(print::Printer &p) : p_(p) {}
    ~VolverVertical() { p_.setOrientation(print::Orientacion::Vertical); }
    VolverVertical(const VolverVertical &) = delete;
    VolverVertical &operator=(const VolverVertical &) = delete;

  private:
    print::Printer &p_;
};

// The job itself on `p`, cancelled and thrown on when it fails.
void trabajo(print::Printer &p, print::Orientacion orientacion, const Secciones &secciones) {
    try {
        p.setOrientation(orientacion);
        secciones(p);
        p.endDoc();
    } catch (...) {
        p.killDoc();
        throw;
    }
}

// A report's start: every job starts from the same font (an underline left on by the last one
// would underline the opening blank and make two prints of one report differ), then
// Iniciar_Impresora.
Secciones informe(const Secciones &secciones) {
    return [&secciones](print::Printer &p) {
        p.setItalic(false);
        p.setUnderline(false);
        Iniciar_Impresora(p);
        secciones(p);
    };
}

// Runs `trabajar` and turns what it throws into the report's box. True when nothing failed.
template <class F> bool conAviso(F &&trabajar) {
    try {
        trabajar();
        return true;
    } catch (const print::PrintError &e) {
        avisar(e.number, e.description);
    } catch (const std::exception &e) {
        avisar(0, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace

QString fraseErrorImpresion() {
    return QStringLiteral(" imprimindo o informe.");
}

void ejecutarTrabajo(print::Printer &impresora, print::Orientacion orientacion, const Secciones &secciones) {
    ui::CursorEspera espera;
    VolverVertical vertical(impresora);
    trabajo(impresora, orientacion, secciones);
}

void ejecutarTrabajo(print::Orientacion orientacion, const Secciones &secciones) {
    ui::CursorEspera espera;
    print::Printer &destino = print::impresora();
    VolverVertical vertical(destino);
    const std::optional<QString> pdf = destinoPdf(destino);
    if (!pdf) {
        trabajo(destino, orientacion, secciones);
        return;
    }
    PdfTemporal temporal(*pdf);
    trabajo(temporal.impresora(), orientacion, secciones);
    temporal.colocar();
}

bool imprimirTrabajo(print::Printer &impresora, const Secciones &secciones) {
    return conAviso([&] { ejecutarTrabajo(impresora, print::Orientacion::Vertical, informe(secciones)); });
}

void setFabricaPdf(FabricaPdf fabrica) {
    fabricaPdf() = std::move(fabrica);
}

bool imprimeEnPdf() {
    return destinoPdf(print::impresora()).has_value();
}

bool imprimirTrabajo(const Secciones &secciones) {
    return conAviso([&] { ejecutarTrabajo(print::Orientacion::Vertical, informe(secciones)); });
}

// ---- Hoja

Hoja::Hoja(print::Printer &impresora, QString centro, QString fecha)
    : p(impresora), centro_(std::move(centro)), fecha_(std::move(fecha)) {}

void Hoja::estado(int yInicio) {
    margen = 12;
    y = yInicio;
    saltoLinea = 7;
    saltoTexto = 5;
}

void Hoja::cabecera() {
    Imprimir_Cabecera(p, centro_, fecha_);
}

void Hoja::nuevaPagina() {
    p.newPage();
}

void Hoja::en(int x, int salto, const QString &t) {
    Imprimir_En(p, x, y, salto, t);
}

void Hoja::texto(int x, const QString &t) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.printText(t);
}

void Hoja::numero(int x, double valor) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.printNumber(valor);
}

void Hoja::fuente(double puntos, bool negrita, bool subrayado) {
    p.setFontSize(puntos);
    p.setBold(negrita);
    p.setUnderline(subrayado);
}

void Hoja::tamano(double puntos) {
    p.setFontSize(puntos);
}

void Hoja::negrita(bool on) {
    p.setBold(on);
}

void Hoja::subrayado(bool on) {
    p.setUnderline(on);
}

void Hoja::linea(int x1, int y1, int x2, int y2) {
    p.line(x1, y1, x2, y2);
}

void Hoja::imagen(const QImage &img, int x, int yImagen) {
    p.picture(img, x, yImagen);
}

} // namespace lumven::informes
