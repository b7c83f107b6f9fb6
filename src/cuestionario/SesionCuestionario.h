#pragma once
// The questionnaire being answered: the save of each step (its rows and the summary row in one
// transaction), the read-failure policy, the reads of steps whose windows are not loaded, the
// integration recomputed from the model, and the copy kept for printing it again. Windows call
// it and listen to its signals; it includes no window.

#include "cuestionario/Pasos.h"
#include "platform/db/Database.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lumven {

// The box of a save refused because the stored rows could not be read.
inline const QString kAvisoLecturaFallida =
    QStringLiteral("Non se gravou nada: os datos gardados deste cuestionario non se puideron ler. "
                   "Saia e volva abri-lo cuestionario.");

inline const QString kFraseLeerProfesiones = QStringLiteral(" lendo datos das profesións.");

enum class LecturaBD { Leidas, SinFilas, Fallo };

// Reads the stored answers of (codigo, fecha). Leidas: gRespuestasIntereses becomes the record
// of those rows (answers without a row 0). SinFilas: nothing is touched. Fallo: the box has
// been shown and nothing is touched. A row whose statement number is empty or outside 1..120
// shows the box with number 0 and is skipped.
LecturaBD Leer_Puntos_Profesiones(const QString &codigo, const QString &fecha);

// Reads the stored observations of (codigo, fecha) into gResumen.Observ. True when read or when
// there is no row (the observations then stay as they were); a row with no observations reads
// as empty ones. On failure one box, false, and the observations stay as they were.
bool Leer_Observaciones_Resumen(const QString &codigo, const QString &fecha);

// gResumen's key becomes (gCodigo, gFecha) and its twelve means the final means of the
// working questionnaire (mediasFinales).
void Calcular_Media_Areas();

// Empties the academic step's records: every mark and both area score records (not the code,
// the date nor gConNotasESO).
void Limpiar_Historial_Academico();

// The twelve interests scores 0 (the answers record stays as it is); the interests window
// shows every answer as 0 when it is told (SesionCuestionario::interesesLimpiados).
void Limpiar_Intereses();

class SesionCuestionario : public QObject {
    Q_OBJECT
  public:
    static SesionCuestionario &instancia();

    // A step tells how its read of the stored rows went. While the interests step's read stands
    // failed, no save writes: the stored answers and observations would be lost.
    void lecturaDelPaso(Paso paso, bool fallida);
    bool lecturaFallida(Paso paso) const;
    // The one refusal: while the step's read stands failed, one box and false.
    bool puedeGrabar(Paso paso) const;

    // The interests step's read of the working questionnaire: its observations and answers
    // cleared, then its stored answers, their scores and, when there are answers, its stored
    // observations and final means; a failed read stands failed (lecturaDelPaso). The outcome
    // of the answers' read.
    LecturaBD leerIntereses();
    // The academic or interests step's window is not loaded: what its load would read is read
    // now (the step's rows, with their boxes; the interests load, when it finds answers, also
    // reads the academic step the same way), once, and kept for that window's load, which then
    // shows it and reads nothing. Nothing when the window is loaded or that read is kept.
    void leerSinVentana(Paso paso);
    // The load of the academic or interests step's window: the read kept for it, or that read
    // done now. The outcome of the interests answers' read (Leidas for the academic step).
    LecturaBD lecturaParaCargar(Paso paso);
    // What was read for the step's window forgotten (the window unloaded): the next use reads
    // afresh.
    void olvidarLectura(Paso paso);

    // A step's save over the working questionnaire (gral): `filasPaso` writes the step's rows,
    // then the summary row of (gCodigo, gFecha), all or nothing. Before it the interests step is
    // read (leerIntereses) unless its window is loaded or that read is already pending. On a failure nothing
    // is written and one box is shown: `frase` when the step's rows failed, the summary's when its row did.
    // Refused, with a box, while the interests read stands failed. True when saved; then pasoGrabado.
    bool grabarPaso(Paso paso, const std::function<void(db::Database &)> &filasPaso, const QString &frase);
    // The summary row of (codigo, fecha) alone, the same way.
    bool grabarResumen(const QString &codigo, const QString &fecha);

    // The final means of the working questionnaire into gResumen; then integracionCambiada.
    void recalcularIntegracion();

    // ">>" and "<<" of step `desde`: `grabar` saves it with the step marked done (the mark goes
    // back when the save fails); then its window goes and the window of `destino` comes.
    // False, with nothing moved, when the save failed.
    bool moverA(Paso desde, Paso destino, const std::function<bool()> &grabar);
    // "&Saír" of any step: no step is done any more, the interests step is read as its
    // window's load would when that window is not loaded, its scores and shown answers are
    // cleared (Limpiar_Intereses), and the three step windows are unloaded, that of `desde` first.
    void salir(Paso desde);
    // "&Alumno" of any step: the student view.
    void mostrarAlumno();

    // The working questionnaire, whole, into gUlt (what "print the last questionnaire" prints).
    void copiarParaReimprimir();

  signals:
    void integracionCambiada();
    void pasoGrabado(lumven::Paso paso);
    // The interests answers are all 0 now (Limpiar_Intereses).
    void interesesLimpiados();

  private:
    SesionCuestionario() = default;
    // The academic step's read of the working questionnaire: its records emptied unless the
    // step is done, its stored marks read (a box on a
    // failure, which then stands: lecturaDelPaso), then, unless step 3 is done, the interests
    // step read as its window's load would (leerSinVentana); last, for a questionnaire opened
    // again, the academic scores from the marks read.
    void leerAcademico();
    bool grabar(const QString &codigo, const QString &fecha,
                const std::function<void(db::Database &)> &filasPaso, const QString &frase);
    // What the interests load of a read outcome reads of the academic step.
    void trasLeerIntereses(LecturaBD leida);

    // A read done for a step window that is not loaded. `hecha`: the interests answers' read
    // outcome, not yet shown by the window. `sinVentana`: it stands for that window's load, so
    // the load shows it and reads nothing more.
    struct Lectura {
        std::optional<LecturaBD> hecha;
        bool sinVentana = false;
    };
    std::array<bool, 4> lecturaFallida_{};
    std::array<Lectura, 4> lecturas_{};
};

} // namespace lumven
