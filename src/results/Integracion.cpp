#include "results/Integracion.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Integracion.h"
#include "platform/chart/Grafico.h"
#include "platform/chart/RellenosIntereses.h"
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
    llenarGraficoIntegracion(*ui::Registro<frmInteresesProfesionales>::ensureLoaded().OLE2, gral);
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
