// Until a later step's window exists, its hand-over does nothing; each body below becomes one
// call into that step when it lands.
#include "steps/aptitudes/TraspasosAptitudes.h"

#include "model/ModuleState.h"
#include "steps/aptitudes/TablaAptitudes.h"

namespace lumven {

void Pasar_Aptitudes_Areas()
{
    if (!gral.gImprimiendoUlt)
        traspaso::aptitudesEnIntegracionAcademica();
    traspaso::aptitudesEnIntegracionIntereses();
}

namespace traspaso {

void aptitudesEnIntegracionAcademica() {}

void aptitudesEnIntegracionIntereses() {}

void recalcularIntegracion() {}

bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase)
{
    try {
        db::enTransaccion(gral.gBD, [&] { filas(gral.gBD); });
        return true;
    } catch (const db::DbError &e) {
        avisoErrorAptitudes(e.number, e.description, frase);
    } catch (const std::exception &e) {
        avisoErrorAptitudes(0, QString::fromUtf8(e.what()), frase);
    }
    return false;
}

void mostrarAcademico() {}

void salirDePasosSiguientes() {}

void mostrarAlumno() {}

} // namespace traspaso
} // namespace lumven
