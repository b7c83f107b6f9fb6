#pragma once
// Start-up, the database connection and the end of the program.

#include "app/shell/ComprobacionBD.h"
#include "db/Database.h"

#include <QString>
#include <functional>
#include <optional>

namespace lumven {

// The start-up: reads the installation settings, fixes the run's shared settings, opens the
// database and shows the splash. false when the program must end at once: a setting or the
// database is missing or unusable (its box has been shown) and no window is shown.
bool Main();

// Opens the database file at `ruta` (blanks at both ends removed) into gBD, its journal checked
// first (comprobarDiarios), checks it and brings it up to `esperado` (ComprobacionBD.h). On a
// failure it shows the "Abrir base de datos" box, ends the program with status 1 and returns false.
bool Abrir_Base_Datos(const QString &ruta,
                      const esquema::EsquemaEsperado &esperado = esquema::esquemaDoPrograma());
// The text of the box for a failed open.
QString textoErrorApertura(const db::DbError &e);
// Closes gBD: folds the students still marked (model/Esquema.h) and stamps the file as closed
// cleanly (ComprobacionBD.h), so that the next start writes nothing and checks no more than what
// does not grow with the file.
void Cerrar_Base_Datos();

// Ends the program with `estado`, through the way main() has set (it leaves the event loop).
void Terminar_Programa(int estado);
void setFinPrograma(std::function<void(int)> fin);
// The status given to the last Terminar_Programa; nullopt when the program has not been ended.
// Tests, where nothing is set to end, read it and forget it.
std::optional<int> programaTerminado();
void olvidarFinPrograma();

} // namespace lumven
