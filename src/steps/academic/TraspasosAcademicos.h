#pragma once
#include "platform/db/Database.h"

#include <QString>
#include <functional>

// Calls of the academic step and the academic scoring into other windows and procedures (the
// aptitudes step, the interests step, the result integration, the register), gathered in one
// place: each is one call into its owner.

namespace lumven {
namespace grid {
class Rejilla;
}
namespace chart {
class Grafico;
}

namespace traspasoAcademico {

// frmInteresesProfesionales.vaSpread2 and .OLE2, loading that window, hidden, when it is not
// loaded.
grid::Rejilla *rejillaIntereses();
chart::Grafico *graficoIntegracion();

void Colorear_Areas_Academicos();
void Colorear_Areas_Intereses();
void Pasar_Aptitudes_Areas();
void Cargar_Grafico_Intereses();
void Limpiar_Intereses();
// Calcular_Media_Areas, then Dibujar_Grafico_Integracion.
void recalcularIntegracion();
// The step's rows (written by `filas`) and the summary row of (gCodigo, gFecha), all in one
// transaction. On a failure nothing is written, one box is shown (`frase` when the step's rows
// failed, the summary's phrase when its row did) and the result is false.
bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase);

// Shows the aptitudes / interests step window modally, loading it when needed.
void mostrarAptitudes();
void mostrarIntereses();
// Unloads the interests and the aptitudes step windows (the "&Saír" of the steps).
void descargarIntereses();
void descargarAptitudes();
// The register's read-only student view, modal.
void mostrarAlumno();

} // namespace traspasoAcademico
} // namespace lumven
