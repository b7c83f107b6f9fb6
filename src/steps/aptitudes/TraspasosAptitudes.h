#pragma once
// Hand-over calls of the aptitudes step into the later steps, the result integration and the
// register, gathered in one place: each is one call into its owner.

#include "platform/db/Database.h"

#include <QString>
#include <functional>

namespace lumven {

// Writes the twelve area scores of gPuntosAptitudes into the "Aptitudes" column of the
// integration grids (the academic step's unless the last questionnaire is being reprinted,
// then the interests step's) and has their rows coloured. Loads those windows, hidden, when
// they are not loaded.
void Pasar_Aptitudes_Areas();

namespace traspasoAptitudes {

// Column 2, rows 2..13 of frmDatosAcademicos.vaSpread1, then Colorear_Areas_Academicos.
void aptitudesEnIntegracionAcademica();
// Column 2, rows 2..13 of frmInteresesProfesionales.vaSpread2, then Colorear_Areas_Intereses.
void aptitudesEnIntegracionIntereses();
// Calcular_Media_Areas, then Dibujar_Grafico_Integracion.
void recalcularIntegracion();
// The step's save: `filas` writes the step's rows; with the summary row of (gCodigo, gFecha)
// all in one transaction. On a failure one box (`frase` when the step's rows failed), nothing
// written, false.
bool grabarConResumen(const std::function<void(db::Database &)> &filas, const QString &frase);
// Shows the academic step window modally, loading it when needed.
void mostrarAcademico();
// Limpiar_Intereses; then the academic and the interests windows unloaded, in that order.
void salirDePasosSiguientes();
// The register's read-only student view, modal.
void mostrarAlumno();

} // namespace traspasoAptitudes
} // namespace lumven
