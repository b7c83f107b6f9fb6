#include "steps/academic/TraspasosAcademicos.h"

#include "model/ModuleState.h"
#include "steps/academic/TablasNotas.h"

namespace lumven::traspasoAcademico {

grid::Rejilla *rejillaIntereses() {
    return nullptr;
}
chart::Grafico *graficoIntegracion() {
    return nullptr;
}

void Colorear_Areas_Academicos() {}
void Colorear_Areas_Intereses() {}
void Pasar_Aptitudes_Areas() {}
void Cargar_Grafico_Intereses() {}
void Limpiar_Intereses() {}
void recalcularIntegracion() {}
bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase) {
    try {
        db::enTransaccion(gral.gBD, [&] { filas(gral.gBD); });
        return true;
    } catch (const db::DbError &e) {
        avisoError(e.number, e.description, frase);
        return false;
    }
}

void mostrarAptitudes() {}
void mostrarIntereses() {}
void descargarIntereses() {}
void descargarAptitudes() {}
void mostrarAlumno() {}

} // namespace lumven::traspasoAcademico
