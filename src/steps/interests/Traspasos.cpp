#include "steps/interests/Traspasos.h"

// Calls into windows that are not part of the program yet do nothing; each is wired here when
// its window arrives.

namespace lumven::intereses_traspaso {

void pasarAptitudesAreas() {}
void descargarAptitudes() {}

void pasarESOAreas() {}
void pasarBachiAreas() {}
void pasarESOBachiAreas() {}
void mostrarAcademico() {}
void descargarAcademico() {}
bool hayIntegracionAcademica() { return false; }
QString textoIntegracionAcademica(int, int) { return QString(); }
void colorIntegracionAcademica(int, int, const QColor &) {}

void mostrarAlumno() {}

void escribirEstado(int, const QString &) {}

} // namespace lumven::intereses_traspaso
