#pragma once
// Reading a PDF back with poppler's tools: its page sizes, its words and their boxes.

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumven::test {

inline constexpr double PT_POR_MM = 72.0 / 25.4;

// The standard output of a program, or "" when it fails.
inline QString ejecutar(const QString &programa, const QStringList &argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Palabra {
    QString texto;
    double xMin, yMin, xMax, yMax; // points
};

// The words of a page, with their boxes in points (pdftotext -bbox).
inline std::vector<Palabra> palabras(const QString &pdf, int pagina) {
    const QString html = ejecutar(
        "pdftotext", {"-bbox", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        r.push_back({t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return r;
}

inline std::optional<Palabra> palabra(const std::vector<Palabra> &ps, const QString &t) {
    for (const auto &p : ps)
        if (p.texto == t)
            return p;
    return std::nullopt;
}

// Page sizes in points, as pdfinfo reports them.
inline std::vector<QSizeF> tamanosPagina(const QString &pdf) {
    const QString info = ejecutar("pdfinfo", {"-f", "1", "-l", "99", pdf});
    static const QRegularExpression re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    std::vector<QSizeF> r;
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        r.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return r;
}

} // namespace lumven::test
