#include "steps/aptitudes/GraficosAptitudes.h"

#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "platform/chart/Grafico.h"
#include "platform/ui/Registro.h"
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
    Dibujar_Grafico_Aptitudes(*w.OLE1, gral);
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

void Dibujar_Grafico_Aptitudes() {
    Dibujar_Grafico_Aptitudes(ui::Registro<frmAptitudes>::ensureLoaded());
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g) {
    Colorear_Grafico_Aptitudes(g, gral);
}

void Colorear_Grafico_Aptitudes(chart::GraficoBarras &g, const TCuestionario &c) {
    for (int j = 1; j <= kNumAptitudes; ++j) {
        if (alMenos7(c.gPuntuacionAptitud[9 - j])) {
            g.setColorPunto(j, chart::kAzulOscuro);
        } else {
            g.setColorPunto(j, chart::kGris);
            g.setColorEtiqueta(j, chart::kGris);
        }
    }
}

void Dibujar_Grafico_Aptitudes_Areas(frmAptitudes &w) {
    Dibujar_Grafico_Aptitudes_Areas(*w.OLE2, gral);
}

void Dibujar_Grafico_Aptitudes_Areas(chart::GraficoLineas &g, const TCuestionario &c) {
    g.actualizar();
    g.borrarContenido();
    g.setCelda(2, 1, QStringLiteral("Aptitudes"));
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(1, i + 2, QString::number(i));
    for (int i = 1; i <= kNumAreas; ++i)
        g.setCelda(2, i + 2, Formatear_Numero(c.gPuntosAptitudes.Puntos[i]));
}

void Dibujar_Grafico_Aptitudes_Areas() {
    Dibujar_Grafico_Aptitudes_Areas(ui::Registro<frmAptitudes>::ensureLoaded());
}

} // namespace lumven
