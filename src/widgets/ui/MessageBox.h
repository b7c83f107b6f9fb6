#pragma once
// Message boxes through one seam: real boxes for a person, scripted answers for tests.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace lumven::ui {

enum class Icono { Ninguno, Pregunta, Exclamacion, Stop, Informacion };
enum class Respuesta { Aceptar, Cancelar };

struct CajaMostrada {
    QString texto;
    QString titulo;
    Icono icono;
    bool pregunta;       // an OK/Cancel box
    Respuesta respuesta; // what the box answered
};

class MessageBox {
  public:
    // Shows an OK box. The title, when empty, is the caption of the active window
    // (or "LUMVEN" when there is none). A box that carries the program's own title
    // passes tituloAplicacion().
    static void aviso(const QString &texto, Icono icono, const QString &titulo = QString());
    // Shows an OK/Cancel question box; closing the box is Cancel.
    static Respuesta pregunta(const QString &texto, const QString &titulo = QString(),
                              Icono icono = Icono::Pregunta);

    // The caption of the active window, or "LUMVEN".
    static QString tituloActivo();
    // "LUMVEN"
    static QString tituloAplicacion();

    // --- test seam ---
    // Only a test scripts the boxes; the program never answers its own questions, whatever
    // the platform. When scripted, no box is shown: every box is recorded, and questions take
    // their answers from the queue. A question with no answer queued is reported to the
    // handler set with setSinGuion (a test fails there) and taken as closed: Cancelar. Plain
    // OK boxes take no answer from the queue.
    static void setScripted(bool on);
    // Returns the handler it replaces.
    static std::function<void(const CajaMostrada &)>
    setSinGuion(std::function<void(const CajaMostrada &)> handler);
    static bool scripted();
    static void setNextAnswer(Respuesta r);
    static int pendingAnswers();
    static const std::vector<CajaMostrada> &mostradas();
    // Forgets the record and any answers still queued.
    static void clearRecord();

    // A run without anybody at the screen (the start-up checks run as processes): no box is
    // shown, each is written to standard error as one line "title: text", and a question is
    // taken as closed (Cancelar).
    static void setEnSaidaErros(bool on);
};

// The wait (hourglass) pointer while an object lives.
class CursorEspera {
  public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;

  private:
    unsigned generacion_;
};

// The hourglass until restaurarCursor() (for a window that shows it in its load and puts
// the normal pointer back when it is activated).
void ponerCursorEspera();

// Puts the normal pointer back at once, whatever guards are alive (as an error does before it
// shows its box).
void restaurarCursor();

// True while the hourglass is shown.
bool cursorEnEspera();

} // namespace lumven::ui
