#pragma once
// The one place where the questionnaire session and the steps reach the step windows, the
// student view and the main window: each call names the step, never a window class.

#include <QString>

namespace lumven {

enum class Paso { Aptitudes = 1, Academico = 2, Intereses = 3 };

namespace grid {
class Rejilla;
}
namespace chart {
class GraficoLineas;
}

namespace pasos {

// The step's window shown modally (loaded first when it is not).
void mostrar(Paso paso);
// The step's window unloaded; the next use loads it afresh.
void descargar(Paso paso);
// Whether the step's window is loaded.
bool cargado(Paso paso);

// The integration grids and chart of the academic and interests steps, their windows loaded
// (hidden) when they are not.
grid::Rejilla &rejillaIntegracionAcademica();
grid::Rejilla &rejillaIntegracionIntereses();
chart::GraficoLineas &graficoIntegracion();

// The interests step's answers cleared (Limpiar_Intereses; its window loaded when it is not).
void limpiarIntereses();

// The register's read-only student view, modal.
void mostrarAlumno();
// The main window's status bar, when there is a main window.
void escribirEstado(const QString &panel1, const QString &panel2);

} // namespace pasos
} // namespace lumven
