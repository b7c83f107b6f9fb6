#include "results/Resumen.h"

#include "model/ModuleState.h"
#include "model/puntuacion/Integracion.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Registro.h"
#include "platform/ui/AvisoErrorBD.h"
#include "model/Numeros.h"
#include "steps/interests/frmInteresesProfesionales.h"

namespace lumven {

namespace {

// A failure while writing, tagged with the phrase of the rows that failed.
struct FalloEscritura {
    db::DbError error;
    QString frase;
};

const QString kAvisoLecturaFallida = QStringLiteral(
    "Non se gravou nada: os datos gardados deste cuestionario non se puideron ler. "
    "Saia e volva abri-lo cuestionario.");

} // namespace

void Calcular_Media_Areas()
{
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    const auto medias = mediasFinales(gral);
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = medias[k];
}

bool Grabar_Puntos_Resumen(const QString &codigo, const QString &fecha)
{
    return Grabar_Paso_Con_Resumen(codigo, fecha, nullptr, kFraseGrabarResumen);
}

bool Grabar_Paso_Con_Resumen(const QString &codigo, const QString &fecha,
                             const std::function<void(db::Database &)> &filasPaso,
                             const QString &fraseFilasPaso)
{
    // Loading the interests window refreshes the observations and the means of a
    // questionnaire with stored answers before they are stored.
    auto &intereses = ui::Registro<frmInteresesProfesionales>::ensureLoaded();
    if (intereses.lecturaFallida()) {
        ui::restaurarCursor();
        ui::MessageBox::aviso(kAvisoLecturaFallida, ui::Icono::Exclamacion);
        return false;
    }
    try {
        db::enTransaccion(gral.gBD, [&] {
            if (filasPaso) {
                try {
                    filasPaso(gral.gBD);
                } catch (const db::DbError &e) {
                    throw FalloEscritura{e, fraseFilasPaso};
                }
            }
            try {
                escribirFilaResumen(gral.gBD, codigo, fecha, gral);
            } catch (const db::DbError &e) {
                throw FalloEscritura{e, kFraseGrabarResumen};
            }
        });
        return true;
    } catch (const FalloEscritura &f) {
        avisarErrorBD(f.error, f.frase);
    } catch (const db::DbError &e) { // begin or commit
        avisarErrorBD(e, filasPaso ? fraseFilasPaso : kFraseGrabarResumen);
    }
    return false;
}

bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha)
{
    try {
        if (const auto observ = leerObservacionesResumen(gral.gBD, codigo, fecha))
            gral.gResumen.Observ = *observ;
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerResumen);
        return false;
    }
}

} // namespace lumven
