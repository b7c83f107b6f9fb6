/*
 * Starts the printer with the reports' default font, prints text at a place in millimetres, and
 * writes the page header, turning its date into dd/mm/yy when it is a real calendar date.
 */
#include "print/Impresion.h"

#include "print/Printer.h"

#include <QDate>
#include <QRegularExpression>

namespace lumven {

void Iniciar_Impresora(print::Printer &p) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setScaleMillimetres();
    p.setBold(false);
    // Printing a blank opens the job and its first page through the printer's page logic, and
    // leaves the position one line down.
    p.printText(QStringLiteral(" "));
}

void Imprimir_En(print::Printer &p, int x, int &y, int salto, const QString &texto) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.printText(texto);
    y += salto;
}

QString fechaCabecera(const QString &fecha) {
    const QString t = fecha.trimmed();
    // The day and month take one or two digits and the year four or two; anything else, ""
    // included, is returned trimmed.
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch())
        return t;
    const int dia = m.captured(1).toInt();
    const int mes = m.captured(2).toInt();
    const QString anio = m.captured(3);
    // A two-digit year is only checked against a leap year of its own century.
    const int anioCompleto = anio.size() == 4 ? anio.toInt() : 2000 + anio.toInt();
    // An impossible date such as 31/02/2024 fails here and is returned as written.
    if (!QDate::isValid(anioCompleto, mes, dia))
        return t;
    // Example: "5/3/2024" becomes "05/03/24", and "5/3/24" becomes the same.
    return QStringLiteral("%1/%2/%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(anio.right(2));
}

void Imprimir_Cabecera(print::Printer &p, const QString &centro, const QString &fecha) {
    p.setFontSize(9);
    p.setItalic(false);
    p.setBold(false);
    p.setUnderline(false);
    int y = 2;
    Imprimir_En(p, 2, y, 5, centro.trimmed().left(39));
    // Imprimir_En adds 5 to y, so y is put back to 2 before each column to keep all three texts on
    // one row.
    y = 2;
    Imprimir_En(p, 79, y, 5, QStringLiteral("Departamento de Orientación"));
    y = 2;
    Imprimir_En(p, 164, y, 5, QStringLiteral("Confidencial ") + fechaCabecera(fecha));
}

} // namespace lumven
