#pragma once
// Message boxes through one seam: real boxes for a person, scripted answers for tests.

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace lumven::ui {

enum class Icono { Ninguno, Pregunta, Exclamacion, Stop, Informacion };
enum class Respuesta { Aceptar, Cancelar };

struct CajaMostrada {
    QString texto;
    QString titulo;
    Icono icono;
    bool pregunta; // an OK/Cancel box
};

class MessageBox {
public:
    // Shows an OK box. The title, when empty, is the caption of the active window
    // (or "LUMVEN" when there is none).
    static void aviso(const QString &texto, Icono icono, const QString &titulo = QString());
    // Shows an OK/Cancel question box; closing the box is Cancel.
    static Respuesta pregunta(const QString &texto, const QString &titulo = QString(),
                              Icono icono = Icono::Pregunta);

    // The caption of the active window, or "LUMVEN".
    static QString tituloActivo();

    // --- test seam ---
    // When scripted, no box is shown: answers are taken from the queue (Aceptar when it is
    // empty) and every box is recorded.
    static void setScripted(bool on);
    static bool scripted();
    static void setNextAnswer(Respuesta r);
    static const std::vector<CajaMostrada> &mostradas();
    static void clearRecord();
};

// The wait (hourglass) pointer while an object lives.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

// Puts the normal pointer back at once, whatever guards are alive (as the old code's
// "pointer back to normal" did on an error).
void restaurarCursor();

} // namespace lumven::ui
