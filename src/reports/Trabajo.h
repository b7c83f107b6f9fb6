#pragma once
// One print job, for the reports and the statistics lists alike, and the sheet a section
// draws on.
//
// ejecutarTrabajo() is the frame of every job: under the hourglass it turns the printer to the
// job's orientation, runs the sections and ends the job. When anything fails (a PrintError at
// the start, at a drawing or at the end, no printer, or any other exception) the job is thrown
// away (killDoc) and the failure is thrown on. Either way the printer is portrait again
// afterwards, so that a landscape list leaves no landscape report behind it.
//
// When the printer jobs draw on is the system printer set up to print to a PDF file, the job
// is written to a temporary file beside that file and renamed onto it at the end, so that a
// failed job leaves an earlier file as it was.
//
// A report is one such job, A4 portrait: imprimirTrabajo() opens it (Iniciar_Impresora) and, when it fails,
// puts the normal pointer back and shows one box "Error número: N, <description> imprimindo o informe.", with
// the exclamation icon and the active window's title; nothing reports success.
//
// A section is a function that draws on a print::Printer& from a questionnaire value; it
// keeps its page state in a Hoja.

#include "print/Printer.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace lumven::informes {

// The two fills of a page: the step print, from the questionnaire open in a step window, and
// the print of the last questionnaire, from its copy. Their texts differ in places.
enum class Relleno { Paso, Ultimo };

// The sections of one job, drawn on the job's printer.
using Secciones = std::function<void(print::Printer &)>;

// Runs one job in `orientacion` on the printer jobs draw on (print::impresora()), through a
// temporary file when that printer writes a PDF file. Throws what failed, the job cancelled.
void ejecutarTrabajo(print::Orientacion orientacion, const Secciones &secciones);
// The same on a given printer (no PDF redirection).
void ejecutarTrabajo(print::Printer &impresora, print::Orientacion orientacion, const Secciones &secciones);

// Tests: what makes the printer a PDF job is drawn on, given the temporary file's path
// (nullptr: a QtPrinter writing that file).
using FabricaPdf = std::function<std::unique_ptr<print::Printer>(const QString &ruta)>;
void setFabricaPdf(FabricaPdf fabrica);

// A report: one A4 portrait job on the printer jobs draw on, its sections given the job
// already started (first page open, Arial 10, header not printed yet). True when it was ended;
// a failure shows its box.
bool imprimirTrabajo(const Secciones &secciones);
// The same on a given printer (no PDF redirection).
bool imprimirTrabajo(print::Printer &impresora, const Secciones &secciones);
// Whether the printer reports draw on is the system printer set up to write a PDF file.
bool imprimeEnPdf();

// The tail of the error box: " imprimindo o informe."
QString fraseErrorImpresion();

// The print state of a page and the primitives on one printer: a margin, the current line y
// and two steps, in whole millimetres; the header prints the given school and date.
class Hoja {
  public:
    Hoja(print::Printer &p, QString centro, QString fecha);

    print::Printer &p;
    int margen = 12;
    int y = 10;
    int saltoLinea = 7;
    int saltoTexto = 5;

    // Margin 12, steps 7 and 5, line y.
    void estado(int yInicio = 10);
    // The page header (Imprimir_Cabecera) with this sheet's school and date.
    void cabecera();
    void nuevaPagina();

    // Imprimir_En at (x, y): the text, then y grows by `salto`.
    void en(int x, int salto, const QString &texto);
    // A text at the current position (x, y); y does not move.
    void texto(int x, const QString &texto);
    // A number in the printer's number form at (x, y); y does not move.
    void numero(int x, double valor);
    // Size, bold and underline at once; or one of them.
    void fuente(double puntos, bool negrita, bool subrayado);
    void tamano(double puntos);
    void negrita(bool on);
    void subrayado(bool on);
    void linea(int x1, int y1, int x2, int y2);
    // A picture at its natural size with its top-left corner at (x, yImagen).
    void imagen(const QImage &imagen, int x, int yImagen);

  private:
    QString centro_;
    QString fecha_;
};

} // namespace lumven::informes
