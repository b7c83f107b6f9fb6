#pragma once
// The printer as reports see it: an A4 sheet measured in millimetres from its top-left corner.
//
// A job begins with the first thing drawn (text, line, box, picture or new page) and ends
// with endDoc() (or killDoc(), which throws the job away). Font settings carry from one text
// to the next until they are set again. A job starts portrait; setOrientation() before the
// first drawing of a page turns that page, afterwards the next one.

#include <QImage>
#include <QString>
#include <exception>
#include <string>

namespace lumven::print {

enum class Orientacion { Vertical, Horizontal };

// A printer failure, with a number and a description as the error boxes show them.
struct PrintError : std::exception {
    int number = 0;
    QString description;
    PrintError(int n, QString d) : number(n), description(std::move(d)), what_(description.toStdString()) {}
    const char *what() const noexcept override { return what_.c_str(); }

  private:
    std::string what_;
};

inline constexpr int ERROR_IMPRESORA = 482; // the printer could not be opened or written

class Printer {
  public:
    virtual ~Printer() = default;

    // Font
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    // An underline runs under the whole text, its leading and trailing blanks included.
    virtual void setUnderline(bool on) = 0;
    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual bool bold() const = 0;
    virtual bool italic() const = 0;
    virtual bool underline() const = 0;

    // The current position, in mm.
    virtual void setScaleMillimetres() = 0;
    virtual void setCurrentX(double mm) = 0;
    virtual void setCurrentY(double mm) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;

    // Prints a text with its top-left corner at the current position, then moves to the
    // start of the next line (x 0, y down by the text's height).
    virtual void printText(const QString &text) = 0;
    // Prints a number as the printer writes numbers: formaNumero(value).
    void printNumber(double value);
    // The width and height of a text in the current font, in mm.
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;
    // Lines and boxes with the default pen (black, thin).
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    // A picture with its top-left corner at (x, y); its natural size (at its own dots per
    // inch) unless a width and height in mm are given.
    virtual void picture(const QImage &image, double x, double y, double widthMm = 0,
                         double heightMm = 0) = 0;

    virtual void setOrientation(Orientacion o) = 0;
    virtual Orientacion orientation() const = 0;
    virtual void newPage() = 0;
    virtual int page() const = 0; // 1 for the first page
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
};

// A number as a printer writes it: one blank before a value of 0 or more (a minus sign before
// a negative one), the shortest decimal form with up to 15 significant digits, one blank
// after: 7 -> " 7 ", 6.36 -> " 6.36 ", -2.5 -> "-2.5 ".
QString formaNumero(double value);

// The natural size of a picture, in mm, from its own dots per inch.
QSizeF tamanoNatural(const QImage &image);

// The printer reports draw on. By default the system printer (as chosen in the print-setup
// dialog); tests set a recording one.
Printer &impresora();
void setImpresora(Printer *p); // not owned; nullptr gives back the default (system) printer

} // namespace lumven::print
