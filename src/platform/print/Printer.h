#pragma once
// The printer as reports see it: a sheet measured in millimetres from its top-left corner.

#include <QImage>
#include <QString>

namespace lumven::print {

enum class Orientacion { Vertical, Horizontal };

class Printer {
public:
    virtual ~Printer() = default;

    // Font
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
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
    // start of the next line.
    virtual void printText(const QString &text) = 0;
    // The width and height of a text in the current font, in mm.
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    // A picture with its top-left corner at (x, y); its natural size (at its own dots per
    // inch) unless a width and height in mm are given.
    virtual void picture(const QImage &image, double x, double y, double widthMm = 0, double heightMm = 0) = 0;

    virtual void setOrientation(Orientacion o) = 0;
    virtual Orientacion orientation() const = 0;
    virtual void newPage() = 0;
    virtual int page() const = 0; // 1 for the first page
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
};

// The printer reports draw on. The program sets a system or PDF printer; tests set a recording one.
Printer &impresora();
void setImpresora(Printer *p); // not owned; nullptr gives back the default (system) printer

} // namespace lumven::print
