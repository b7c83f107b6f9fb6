#include "steps/academic/TraspasosAcademicos.h"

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
void grabarResumen() {}

void mostrarAptitudes() {}
void mostrarIntereses() {}
void descargarIntereses() {}
void descargarAptitudes() {}
void mostrarAlumno() {}

} // namespace lumven::traspasoAcademico
