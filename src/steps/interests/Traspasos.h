#pragma once
// Hand-over calls: every call from the interests step and the result integration into the
// windows and procedures of the other steps, the register and the main window, gathered in one place.

#include <QColor>
#include <QString>

namespace lumven::intereses_traspaso {

// Aptitudes step
void pasarAptitudesAreas(); // Pasar_Aptitudes_Areas
void descargarAptitudes();  // unload and release frmAptitudes

// Academic step and academic scoring
void pasarESOAreas();      // Pasar_ESO_Areas
void pasarBachiAreas();    // Pasar_Bachi_Areas
void pasarESOBachiAreas(); // Pasar_ESO_Bachi_Areas
void mostrarAcademico();   // load frmDatosAcademicos and show it modally
void descargarAcademico(); // unload and release frmDatosAcademicos
// The academic window's integration grid (vaSpread1), loading that window when needed.
// hayIntegracionAcademica() is false while that window is not part of the program.
bool hayIntegracionAcademica();
QString textoIntegracionAcademica(int col, int fila);
void colorIntegracionAcademica(int col, int fila, const QColor &color);

// Register
void mostrarAlumno(); // frmAlumno, modal

// Main window
void escribirEstado(const QString &panel1, const QString &panel2); // frmMain.staEstado

} // namespace lumven::intereses_traspaso
