#include "results/Integracion.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Integracion.h"
#include "platform/chart/Grafico.h"
#include "platform/grid/Rejilla.h"
#include "platform/ui/Registro.h"
#include "results/Resumen.h"
#include "model/Numeros.h"
#include "steps/interests/Traspasos.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven {

namespace {
const QColor kDestacado{0, 0, 80};
}

void Dibujar_Grafico_Integracion()
{
    chart::GraficoLineas &g = *ui::Registro<frmInteresesProfesionales>::ensureLoaded().OLE2;
    g.actualizar();
    g.borrarContenidoYFormatos();
    g.setCelda(2, 1, QStringLiteral("Media"));
    g.setCelda(3, 1, QStringLiteral("Intereses"));
    g.setCelda(4, 1, QStringLiteral("Rendemento"));
    g.setCelda(5, 1, QStringLiteral("Aptitudes"));
    const Integracion filas = integracion(gral);
    for (int k = 1; k <= 12; ++k) {
        g.setCelda(5, k + 2, Formatear_Numero(filas[k].aptitudes));
        g.setCelda(4, k + 2, Formatear_Numero(filas[k].rendemento));
        g.setCelda(3, k + 2, Formatear_Numero(filas[k].intereses));
        g.setCelda(2, k + 2, Formatear_Numero(gral.gResumen.Puntos[k]));
    }
    for (int k = 1; k <= 12; ++k)
        g.setCelda(1, k + 2, QString::number(k));
}

void Colorear_Areas_Academicos()
{
    if (!intereses_traspaso::hayIntegracionAcademica())
        return;
    for (int r = 2; r <= 13; ++r) {
        const QColor c = alMenos7(numeroInicial(intereses_traspaso::textoIntegracionAcademica(4, r))) ? kDestacado
                                                                                           : QColor(128, 128, 128);
        for (int col : {4, 2, 3, 1})
            intereses_traspaso::colorIntegracionAcademica(col, r, c);
    }
}

void Colorear_Areas_Intereses()
{
    grid::Rejilla &g = *ui::Registro<frmInteresesProfesionales>::ensureLoaded().vaSpread2;
    for (int r = 2; r <= 13; ++r) {
        const QColor c = alMenos7(numeroInicial(g.texto(5, r))) ? kDestacado : QColor(102, 102, 102);
        g.setColorTexto(grid::Rango{1, r, 5, r}, c);
    }
}

} // namespace lumven
