#include "steps/interests/Traspasos.h"

#include "platform/ui/Registro.h"
#include "steps/aptitudes/TraspasosAptitudes.h"
#include "steps/aptitudes/frmAptitudes.h"

// Calls into windows that are not part of the program yet do nothing; each is wired here when
// its window arrives.

namespace lumven::intereses_traspaso {

void pasarAptitudesAreas() { Pasar_Aptitudes_Areas(); }
void descargarAptitudes() { ui::Registro<frmAptitudes>::unload(); }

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
