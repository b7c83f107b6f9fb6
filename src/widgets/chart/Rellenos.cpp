/*
 * Fills the aptitude and academic chart datasheets from a questionnaire. Each drawing function
 * forces a rebuild, clears the cells, writes category labels in row 1, names in column 1 and
 * values in the rows below. The colouring functions then recolour the bars. Bar charts are filled
 * in reverse order, so the first aptitude or area ends up in the top bar.
 */
#include "widgets/chart/Rellenos.h"

#include "model/Areas.h"
#include "model/Cuestionario.h"
#include "model/Numeros.h"
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Aptitudes.h"
#include "widgets/chart/Grafico.h"

namespace lumven {

QString categoriaGraficoAptitudes(int columna) {
    static const QString categorias[] = {
        QStringLiteral("Habilidades sociais"),
        QStringLiteral("Aptitude Artística"),
        QStringLiteral("Capacidade para a memorización"),
        QStringLiteral("Razoamento"),
        QStringLiteral("Habilidades para o cálculo"),
        QStringLiteral("Aptitudes verbais"),
        QStringLiteral("Aptitude espacial"),
        QStringLiteral("Habilidades Manuais e/ou Mecánicas"),
    };
    // Column 3 reads the array's first entry.
    return categorias[columna - 3];
}

const std::array<QString, 13> &categoriasRendemento() {
    static const std::array<QString, 13> nombres = rotulos(&RotulosArea::grafico);
    return nombres;
}

void Dibujar_Grafico_Aptitudes(chart::GraficoBarras &g, const TCuestionario &c) {
    g.actualizar();
    g.setFuenteArea(8, QStringLiteral("MS Sans Serif"), true);
    g.actualizar();
    g.borrarContenido();
    for (int col = 3; col <= 10; ++col)
        g.setCelda(1, col, categoriaGraficoAptitudes(col));
    for (int col = 3; col <= 10; ++col)
        g.setCelda(3, col, c.gPuntuacionAptitud[11 - col]);
    Colorear_Grafico_Aptitudes(g, c);
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g, const TCuestionario &c) {
    for (int j = 1; j <= kNumAptitudes; ++j) {
        // Bar j is column j + 2, which holds gPuntuacionAptitud[9 - j], so the colour follows the
        // value shown. Example: j = 1 reads index 8, the same as column 3.
        if (alMenos7(c.gPuntuacionAptitud[9 - j])) {
            g.setColorPunto(j, chart::kAzulOscuro);
        } else {
            g.setColorPunto(j, chart::kGris);
            g.setColorEtiqueta(j, chart::kGris);
        }
    }
}

void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &g, const TCuestionario &c) {
    g.actualizar();
    g.borrarContenido();
    g.setCelda(2, 1, QStringLiteral("Aptitudes"));
    // Area i goes to column i + 2, with its own number as the category label.
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(1, i + 2, QString::number(i));
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(2, i + 2, Formatear_Numero(c.gPuntosAptitudes.Puntos[i]));
}

void Dibujar_Grafico_Rendemento(chart::GraficoBarras &grafico, const TCuestionario &c) {
    grafico.setFuenteArea(8, QStringLiteral("MS Sans Serif"), true);
    grafico.actualizar();
    grafico.borrarContenido();
    for (int k = 12; k >= 1; --k)
        grafico.setCelda(1, 15 - k, categoriasRendemento()[k]);
    const academico::Puntos r = academico::rendementoMostrado(c);
    for (int k = 12; k >= 1; --k)
        grafico.setCelda(3, 15 - k, Formatear_Numero(r[k]));
    Colorear_Grafico_Rendemento(grafico, c);
}

void Colorear_Grafico_Rendemento(chart::GraficoBarras &grafico, const TCuestionario &c) {
    const academico::Puntos r = academico::rendementoMostrado(c);
    for (int k = 1; k <= 12; ++k)
        grafico.colorearPunto(13 - k, r[k]);
}

void Dibujar_Grafico_Aproximacion(chart::GraficoLineas &grafico, const TCuestionario &c) {
    grafico.actualizar();
    grafico.borrarContenido();
    grafico.setCelda(2, 1, QStringLiteral("Media"));
    grafico.setCelda(3, 1, QStringLiteral("Rendemento"));
    grafico.setCelda(4, 1, QStringLiteral("Aptitudes"));
    const academico::Puntos r = academico::rendementoMostrado(c);
    const auto &a = c.gPuntosAptitudes.Puntos;
    for (int k = 1; k <= 12; ++k)
        grafico.setCelda(3, k + 2, Formatear_Numero(r[k]));
    for (int k = 1; k <= 12; ++k)
        grafico.setCelda(2, k + 2, Formatear_Numero((a[k] + r[k]) / 2));
    for (int k = 1; k <= 12; ++k)
        grafico.setCelda(4, k + 2, Formatear_Numero(a[k]));
    for (int k = 1; k <= 12; ++k)
        grafico.setCelda(1, k + 2, QString::number(k));
}

} // namespace lumven
