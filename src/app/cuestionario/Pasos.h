#pragma once
// The one place where the questionnaire session and the steps reach the step windows, the
// student view and the main window: each call names the step, never a window class.

#include <QString>

namespace lumven {

enum class Paso { Aptitudes = 1, Academico = 2, Intereses = 3 };

namespace pasos {

// The step's window shown modally (loaded first when it is not).
void mostrar(Paso paso);
// The step's window unloaded, with what was read for its load; the next use loads it afresh.
void descargar(Paso paso);
// Whether the step's window is loaded.
bool cargado(Paso paso);

// The register's read-only student view, modal.
void mostrarAlumno();
// The main window's status bar, when there is a main window.
void escribirEstado(const QString &panel1, const QString &panel2);

} // namespace pasos
} // namespace lumven
