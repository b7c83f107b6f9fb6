#include "results/Resumen.h"

#include "model/ModuleState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Registro.h"
#include "results/ErrorBD.h"
#include "shell/ServiciosComunes.h"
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

QString observacionFija(const QString &texto)
{
    return texto.trimmed().left(kLargoObserv).leftJustified(kLargoObserv, QLatin1Char(' '));
}

double puntuacionAcademicaResumen(int k) { return puntuacionAcademicaResumen(gral, k); }

double puntuacionAcademicaResumen(const TCuestionario &q, int k)
{
    if (q.gAlumno.Etapa == QStringLiteral("E"))
        return q.gPuntosESO.Puntos[k];
    if (q.gConNotasESO)
        return (q.gPuntosBachi.Puntos[k] + q.gPuntosESO.Puntos[k]) / 2.0;
    return q.gPuntosBachi.Puntos[k];
}

void Calcular_Media_Areas()
{
    gral.gResumen.Codigo = gral.gCodigo;
    gral.gResumen.Fecha = gral.gFecha;
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] =
            (gral.gPuntosAptitudes.Puntos[k] + puntuacionAcademicaResumen(k) + gral.gPuntosIntereses.Puntos[k]) / 3.0;
}

void escribirFilaResumen(db::Database &bd, const QString &codigo, const QString &fecha)
{
    db::KeyedTable tabla(bd, QStringLiteral("PUNTOS_RESUMEN"));
    tabla.editOrAddNew({codigo, fecha});
    const TDatosAlumno &a = gral.gAlumno;
    tabla.set(QStringLiteral("CENCOD"), a.CenCod);
    tabla.set(QStringLiteral("CURSO"), a.Curso);
    tabla.set(QStringLiteral("GRUPO"), a.Grupo);
    tabla.set(QStringLiteral("MODALIDAD"), a.Modalidad);
    tabla.set(QStringLiteral("OPCION"), a.Opcion);
    for (int k = 1; k <= 12; ++k)
        tabla.set(QStringLiteral("PUNTOS") + QString::number(k), redondear2(gral.gResumen.Puntos[k]));
    tabla.set(QStringLiteral("OBSERV"), gral.gResumen.Observ.trimmed().left(kLargoObserv));
    tabla.update();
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
                escribirFilaResumen(gral.gBD, codigo, fecha);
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
        db::Selection filas(gral.gBD,
                            QStringLiteral("SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?"),
                            {codigo, db::fechaParametro(fecha)});
        while (filas.next())
            gral.gResumen.Observ = observacionFija(filas.value(QStringLiteral("OBSERV")).toString());
        return true;
    } catch (const db::DbError &e) {
        avisarErrorBD(e, kFraseLeerResumen);
        return false;
    }
}

} // namespace lumven
