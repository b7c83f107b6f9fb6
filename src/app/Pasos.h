#pragma once
// The program's windows given to the questionnaire session.

namespace lumven {

// From now on the session shows, unloads and asks about the program's step windows, the student
// view and the main window's status bar. Called once at start-up.
void usarVentanasPrograma();

} // namespace lumven
