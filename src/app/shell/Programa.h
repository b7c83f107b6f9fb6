#pragma once
// The run of the program, from the start-up to the end of the event loop.

class QTranslator;

namespace lumven {

// Prepares the application (fonts, icon, the way the program ends), runs the start-up and the
// event loop, and returns the exit status. Before it returns, the database is closed and every
// window of the program is released, so that nothing of the shared state outlives the
// application object. The QApplication must exist for the whole call.
int Ejecutar_Programa();

// The toolkit's own dialogs (the print setup, the file choosers) in the users' language: Qt has
// no Galician translation of them, so the Spanish one, completed with the texts of the
// print-setup dialog that it lacks. Returns the translator installed, or nullptr when the
// translation is not there (the dialogs then stay in English).
QTranslator *instalarTraduccionesQt();

// Closes the database and releases the windows still loaded or waiting for deletion.
void Liberar_Estado();

} // namespace lumven
