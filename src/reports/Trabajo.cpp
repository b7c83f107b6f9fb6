#include "reports/Trabajo.h"

#include "model/ModuleState.h"
#include "platform/print/Impresion.h"
#include "platform/print/Printer.h"
#include "platform/print/QtPrinter.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageBox.h"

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
    std::unique_ptr<print::QtPrinter> impresora_;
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

// The job itself on `p`; `alFinal` runs once the job is ended.
bool trabajo(print::Printer &p, const Secciones &secciones, const std::function<void()> &alFinal) {
    try {
        // Every job starts from the same font: an underline left on by the last one would
        // underline the opening blank and make two prints of one report differ.
        p.setOrientation(print::Orientacion::Vertical);
        p.setItalic(false);
        p.setUnderline(false);
        Iniciar_Impresora(p);
        gral.gHora = ui::Clock::now().toString(QStringLiteral("hh:mm"));
        secciones(p);
        p.endDoc();
        if (alFinal)
            alFinal();
        return true;
    } catch (const print::PrintError &e) {
        p.killDoc();
        avisar(e.number, e.description);
    } catch (const std::exception &e) {
        p.killDoc();
        avisar(0, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace

QString fraseErrorImpresion() {
    return QStringLiteral(" imprimindo o informe.");
}

bool imprimirTrabajo(print::Printer &impresora, const Secciones &secciones) {
    ui::CursorEspera espera;
    return trabajo(impresora, secciones, {});
}

bool imprimeEnPdf() {
    return destinoPdf(print::impresora()).has_value();
}

bool imprimirTrabajo(const Secciones &secciones) {
    ui::CursorEspera espera;
    print::Printer &destino = print::impresora();
    const std::optional<QString> pdf = destinoPdf(destino);
    if (!pdf)
        return trabajo(destino, secciones, {});
    std::unique_ptr<PdfTemporal> temporal;
    try {
        temporal = std::make_unique<PdfTemporal>(*pdf);
    } catch (const print::PrintError &e) {
        avisar(e.number, e.description);
        return false;
    }
    bool colocado = true;
    const bool terminado = trabajo(temporal->impresora(), secciones, [&] {
        try {
            temporal->colocar();
        } catch (const print::PrintError &e) {
            colocado = false;
            avisar(e.number, e.description);
        }
    });
    return terminado && colocado;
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
