#include "steps/aptitudes/GraficosAptitudes.h"

#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Carga.h"
#include "steps/aptitudes/frmAptitudes.h"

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
    return categorias[columna - 3];
}

void Dibujar_Grafico_Aptitudes(frmAptitudes &w) {
    chart::GraficoBarras &g = *w.OLE1;
    g.actualizar();
    g.setFuenteArea(8, QStringLiteral("MS Sans Serif"), true);
    g.actualizar();
    g.borrarContenido();
    for (int c = 3; c <= 10; ++c)
        g.setCelda(1, c, categoriaGraficoAptitudes(c));
    for (int c = 3; c <= 10; ++c)
        g.setCelda(3, c, gral.gPuntuacionAptitud[11 - c]);
    Colorear_Grafico_Aptitudes(g);
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g) {
    for (int j = 1; j <= kNumAptitudes; ++j) {
        if (alMenos7(gral.gPuntuacionAptitud[9 - j])) {
            g.setColorPunto(j, chart::kAzulOscuro);
        } else {
            g.setColorPunto(j, chart::kGris);
            g.setColorEtiqueta(j, chart::kGris);
        }
    }
}

void Dibujar_Grafico_Aptitudes_Areas(frmAptitudes &w) {
    chart::GraficoLineas &g = *w.OLE2;
    g.actualizar();
    g.borrarContenido();
    g.setCelda(2, 1, QStringLiteral("Aptitudes"));
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(1, i + 2, QString::number(i));
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(2, i + 2, Formatear_Numero(gral.gPuntosAptitudes.Puntos[i]));
}

} // namespace lumven
