/*
 * Prints the averages list. Imprimir_Medias_Resultados reads the time and date once and runs one
 * landscape print job, in which imprimirLista lays out pages in millimetres. Each page gets the
 * header with its column titles, up to 36 rows from imprimirFila, and the key to the twelve means
 * at a fixed height. The int y passed by reference is the running print line; the header moves it
 * 5 below the titles and each row moves it 4.
 */
#include "app/queries/Listados.h"
#include "model/Areas.h"
#include "model/Numeros.h"
#include "print/Impresion.h"
#include "print/Printer.h"
#include "reports/Trabajo.h"
#include "widgets/ui/Clock.h"

namespace lumven::consultas {

namespace {

constexpr int kFilasPagina = 36;

void fuente(print::Printer &p, double puntos, bool negrita, bool subrayado) {
    p.setFontSize(puntos);
    p.setBold(negrita);
    p.setUnderline(subrayado);
}

// Left edge, in mm, of mean column n (1 to 12). The first ten sit 15 apart from 100, then come 252
// and 269. For example, n=1 gives 100, n=10 gives 100+15*9 = 235, and n=12 gives 269.
int xMedia(int n) {
    return n <= 10 ? 100 + 15 * (n - 1) : n == 11 ? 252 : 269;
}

// The header's school, and the time and date of the print.
struct Cabecera {
    QString centro;
    QString hora;
    QString fecha;
};

// The top line uses its own yc at fixed heights 2 and 5, so it does not touch y. Only the title
// and column titles print at y.
void Imprimir_Cabecera_Resultados(print::Printer &p, int &y, const Cabecera &c) {
    p.setOrientation(print::Orientacion::Horizontal);
    p.setFontSize(9);
    p.setItalic(false);
    p.setBold(false);
    p.setUnderline(false);
    int yc = 2;
    Imprimir_En(p, 2, yc, 0, c.centro.trimmed().left(39));
    Imprimir_En(p, 125, yc, 0, QStringLiteral("Departamento de Orientación"));
    Imprimir_En(p, 260, yc, 0, QStringLiteral("Confidencial ") + c.hora);
    yc = 5;
    Imprimir_En(p, 274, yc, 0, c.fecha);
    fuente(p, 14, true, true);
    Imprimir_En(p, 110, y, 14, QStringLiteral("DATOS DE CUESTIONARIOS"));
    fuente(p, 10, true, true);
    Imprimir_En(p, 5, y, 0, QStringLiteral("CURSO"));
    Imprimir_En(p, 26, y, 0, QStringLiteral("GRUPO"));
    Imprimir_En(p, 40, y, 0, QStringLiteral("MODALIDAD"));
    Imprimir_En(p, 85, y, 0, QStringLiteral("OPCION"));
    for (int n = 1; n <= 12; ++n)
        Imprimir_En(p, xMedia(n), y, 0, QStringLiteral("MEDIA %1").arg(n));
    fuente(p, 10, false, false);
    y += 5;
}

void Imprimir_Leyenda_Areas(print::Printer &p, int &y) {
    // The key starts at 175 whatever line the rows reached, so it sits at the same height on every
    // page.
    y = 175;
    fuente(p, 10, true, true);
    Imprimir_En(p, 2, y, 5, QStringLiteral("Medias"));
    p.setUnderline(false);
    // Areas 1 to 4 down the first column, 5 to 8 the second, 9 to 12 the third.
    static const std::array<QString, kNumAreas + 1> nombres = rotulos(&RotulosArea::listadoMedias);
    for (int k = 1; k <= 4; ++k) {
        // Columns one and two print on a copy of y, and only column three passes y itself, so the
        // three names of a row share one line. The array is built on the first call; its entry 0
        // is unused because areas count from 1.
        int yy = y;
        Imprimir_En(p, 2, yy, 0, nombres[k]);
        Imprimir_En(p, 72, yy, 0, nombres[k + 4]);
        Imprimir_En(p, 144, y, 4, nombres[k + 8]);
    }
}

void imprimirFila(print::Printer &p, int &y, const FilaMedias &f) {
    Imprimir_En(p, 5, y, 0, f.curso);
    Imprimir_En(p, 27, y, 0, f.grupo);
    Imprimir_En(p, 40, y, 0, f.modalidad.left(30));
    // Only the option's last character is printed, and nothing at all for an empty option.
    if (!f.opcion.isEmpty())
        Imprimir_En(p, 96, y, 0, f.opcion.right(1));
    for (int n = 1; n <= 12; ++n)
        Imprimir_En(p, xMedia(n), y, 0, f.media[n] ? Formatear_Numero(*f.media[n]) : QString());
    y += 4;
}

void imprimirLista(print::Printer &p, const std::vector<FilaMedias> &filas, const Cabecera &cabecera) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setScaleMillimetres();
    p.setBold(false);
    int y = 10;
    Imprimir_Cabecera_Resultados(p, y, cabecera);
    fuente(p, 9, false, false);
    for (size_t k = 0; k < filas.size(); ++k) {
        // Before rows 37, 73, … (k = 36, 72, …) the page is closed with its key and a new one
        // opens with the header. k > 0 keeps the first page from breaking before its first row.
        if (k > 0 && k % kFilasPagina == 0) {
            Imprimir_Leyenda_Areas(p, y);
            p.newPage();
            y = 10;
            Imprimir_Cabecera_Resultados(p, y, cabecera);
            fuente(p, 9, false, false);
        }
        imprimirFila(p, y, filas[k]);
    }
    // This is the last page's key. With no rows, the single page holds only the header and the
    // key.
    Imprimir_Leyenda_Areas(p, y);
}

} // namespace

void Imprimir_Medias_Resultados(const std::vector<FilaMedias> &filas, const QString &centro) {
    // Time and date are read once, so every page of the job shows the same ones.
    const Cabecera cabecera{centro, ui::Clock::now().toString(QStringLiteral("hh:mm")),
                            ui::Clock::today().toString(QStringLiteral("dd/MM/yy"))};
    informes::ejecutarTrabajo(print::Orientacion::Horizontal,
                              [&](print::Printer &p) { imprimirLista(p, filas, cabecera); });
}

} // namespace lumven::consultas
