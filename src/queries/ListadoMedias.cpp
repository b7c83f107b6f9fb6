/*
 * Prints the table of averages per course, group, modality and option in landscape pages of up to
 * 36 rows. Each page gets a header with the school, time and date and the twelve average columns,
 * and a legend naming the twelve areas at a fixed height. Time and date are taken once per
 * printout into gral. On success or failure the printer is returned to portrait; on failure the
 * document is cancelled first and the exception rethrown.
 */
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "platform/print/Impresion.h"
#include "platform/print/Printer.h"
#include "platform/ui/Clock.h"
#include "queries/Listados.h"

namespace lumven::consultas {

namespace {

// Rows per page: row k starts a new page whenever k is a positive multiple of 36.
constexpr int kFilasPagina = 36;

void fuente(double puntos, bool negrita, bool subrayado) {
    print::Printer &p = print::impresora();
    p.setFontSize(puntos);
    p.setBold(negrita);
    p.setUnderline(subrayado);
}

// Horizontal place of average n in mm. Columns 1 to 10 are 15 apart from 100 (n = 10 gives 235),
// 11 is at 252 and 12 at 269.
int xMedia(int n) {
    return n <= 10 ? 100 + 15 * (n - 1) : n == 11 ? 252 : 269;
}

// Switches to landscape on every page. The top lines use their own yc at 2 and 5, so `y` moves
// only with the title and column heads.
void Imprimir_Cabecera_Resultados(int &y, const QString &centro) {
    print::Printer &p = print::impresora();
    p.setOrientation(print::Orientacion::Horizontal);
    p.setFontSize(9);
    p.setItalic(false);
    p.setBold(false);
    p.setUnderline(false);
    int yc = 2;
    Imprimir_En(2, yc, 0, centro.trimmed().left(39));
    Imprimir_En(125, yc, 0, QStringLiteral("Departamento de Orientación"));
    Imprimir_En(260, yc, 0, QStringLiteral("Confidencial ") + gral.gHora);
    yc = 5;
    Imprimir_En(274, yc, 0, gral.gFecha);
    fuente(14, true, true);
    Imprimir_En(110, y, 14, QStringLiteral("DATOS DE CUESTIONARIOS"));
    fuente(10, true, true);
    Imprimir_En(5, y, 0, QStringLiteral("CURSO"));
    Imprimir_En(26, y, 0, QStringLiteral("GRUPO"));
    Imprimir_En(40, y, 0, QStringLiteral("MODALIDAD"));
    Imprimir_En(85, y, 0, QStringLiteral("OPCION"));
    for (int n = 1; n <= 12; ++n)
        Imprimir_En(xMedia(n), y, 0, QStringLiteral("MEDIA %1").arg(n));
    fuente(10, false, false);
    y += 5;
}

// The legend is always drawn at y = 175, wherever the rows ended, so a full page of 36 rows must
// end above it.
void Imprimir_Leyenda_Areas(int &y) {
    y = 175;
    fuente(10, true, true);
    Imprimir_En(2, y, 5, QStringLiteral("Medias"));
    print::impresora().setUnderline(false);
    static const char16_t *const nombres[4][3] = {
        {u"1 Medio Ambiente e Agropecuario", u"5 Científico -Técnico", u"9 Lingüístico -Literario"},
        {u"2 Artístico", u"6 Económico -Administrativo", u"10 Mecánico -Técnico"},
        {u"3 Biosanitario", u"7 Educativo", u"11 Militar e de Seguridade"},
        {u"4 Científico -Experimental", u"8 Humanístico - Social e de Servicios",
         u"12 Informática e Novas Tecnoloxías"}};
    // The first two columns use a copy `yy`, so only the third call advances `y`. All three names
    // of a legend line therefore share one height.
    for (const auto &linea : nombres) {
        int yy = y;
        Imprimir_En(2, yy, 0, QString::fromUtf16(linea[0]));
        Imprimir_En(72, yy, 0, QString::fromUtf16(linea[1]));
        Imprimir_En(144, y, 4, QString::fromUtf16(linea[2]));
    }
}

// Only the last letter of the option is printed ("Opción A" gives "A"). An empty average prints as
// an empty cell, and each row takes 4 mm.
void imprimirFila(int &y, const FilaMedias &f) {
    Imprimir_En(5, y, 0, f.curso);
    Imprimir_En(27, y, 0, f.grupo);
    Imprimir_En(40, y, 0, f.modalidad.left(30));
    if (!f.opcion.isEmpty())
        Imprimir_En(96, y, 0, f.opcion.right(1));
    for (int n = 1; n <= 12; ++n)
        Imprimir_En(xMedia(n), y, 0, f.media[n] ? Formatear_Numero(*f.media[n]) : QString());
    y += 4;
}

void imprimirLista(const std::vector<FilaMedias> &filas, const QString &centro) {
    print::Printer &p = print::impresora();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setScaleMillimetres();
    p.setBold(false);
    int y = 10;
    Imprimir_Cabecera_Resultados(y, centro);
    fuente(9, false, false);
    // At k = 36, 72 and so on, the page is closed with its legend and a new one starts with its
    // header before row k is printed.
    for (size_t k = 0; k < filas.size(); ++k) {
        if (k > 0 && k % kFilasPagina == 0) {
            Imprimir_Leyenda_Areas(y);
            p.newPage();
            y = 10;
            Imprimir_Cabecera_Resultados(y, centro);
            fuente(9, false, false);
        }
        imprimirFila(y, filas[k]);
    }
    Imprimir_Leyenda_Areas(y);
}

} // namespace

// Orientation is reset to portrait after success as well, since each page header set landscape.
void Imprimir_Medias_Resultados(const std::vector<FilaMedias> &filas, const QString &centro) {
    print::Printer &p = print::impresora();
    gral.gHora = ui::Clock::now().toString(QStringLiteral("hh:mm"));
    gral.gFecha = ui::Clock::today().toString(QStringLiteral("dd/MM/yy"));
    try {
        imprimirLista(filas, centro);
        p.endDoc();
    } catch (...) {
        p.killDoc();
        p.setOrientation(print::Orientacion::Vertical);
        throw;
    }
    p.setOrientation(print::Orientacion::Vertical);
}

} // namespace lumven::consultas
