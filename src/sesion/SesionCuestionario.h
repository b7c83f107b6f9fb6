#pragma once
// The questionnaire being answered: the save of each step (its rows and the summary row in one
// transaction), the read-failure policy, the reads of steps whose windows are not loaded, the
// integration recomputed from the model, and the copy kept for printing it again. Windows call
// it and listen to its signals; it reaches them only through the VentanasPasos given to it at
// start-up, and includes no window.

#include "db/Database.h"
#include "sesion/Pasos.h"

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

// The twelve interests scores 0 (the answers record stays as it is); the interests window
// shows every answer as 0 when it is told (SesionCuestionario::interesesLimpiados).
void Limpiar_Intereses();

class SesionCuestionario : public QObject {
    Q_OBJECT
  public:
    static SesionCuestionario &instancia();

    // The windows the session shows and unloads from now on. Until they are given, no step
    // window counts as loaded and nothing is shown.
    void usarVentanas(VentanasPasos &ventanas);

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
    // Every kept read forgotten and no read standing failed, as at start-up.
    void reiniciar();

    // The one save of a step over the working questionnaire (gral), whose window has copied its
    // grid into the step's record, in this order:
    //  1. the read-failure check: while the step's read stands failed, the aptitudes step reads
    //     its stored answers again (rows found go into the record, respuestasReleidas, one box,
    //     and nothing is saved); any other step is refused with one box;
    //  2. the reads it needs: the later steps whose windows are not loaded are read as their
    //     loads would (leerSinVentana); refused, with one box, while the interests read stands
    //     failed;
    //  3. the final means recomputed (Calcular_Media_Areas);
    //  4. one transaction: `filasPaso` writes the step's rows, then the summary row of
    //     (gCodigo, gFecha); on a failure nothing is written and one box is shown, `frase` when
    //     the step's rows failed, the summary's when its row did;
    //  5. the interests step's save also copies the questionnaire for reprinting
    //     (copiarParaReimprimir); then pasoGrabado.
    // Nothing is shown inside the transaction. True when saved.
    bool grabarPaso(Paso paso, const std::function<void(db::Database &)> &filasPaso, const QString &frase);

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
    // The step's window shown modally, loaded first when it is not.
    void mostrarPaso(Paso paso);
    // The step's window unloaded, with what was read for its load: the next use reads afresh.
    void descargarPaso(Paso paso);

    // The working questionnaire, whole, into gUlt (what "print the last questionnaire" prints);
    // the main window's status bar names its student.
    void copiarParaReimprimir();

  signals:
    // A step's save was committed: the final means and the stored rows are the working
    // questionnaire's. Windows that show another step's scores repaint them.
    void pasoGrabado(lumven::Paso paso);
    // The aptitudes step's stored answers were read again into gRespuestasAptitudes instead of a
    // save: its window shows them as edited answers.
    void respuestasReleidas();
    // The interests answers are all 0 now (Limpiar_Intereses).
    void interesesLimpiados();

  private:
    SesionCuestionario() = default;
    // The academic step's read of the working questionnaire: its records emptied unless the
    // step is done, its stored marks read (a box on a failure, which then stands:
    // lecturaDelPaso), then, unless step 3 is done, the interests step read as its window's
    // load would (leerSinVentana); last, for a questionnaire opened for modification, the
    // academic scores from the marks read.
    void leerAcademico();
    // Step 1 of grabarPaso: whether the step may be saved over its stored rows.
    bool comprobarLectura(Paso paso);
    // The aptitudes step's stored answers read again after a failed read: true when there are
    // none (the save goes on), false after a failure (one box) or when rows were read.
    bool releerAptitudes();
    // Step 4 of grabarPaso.
    bool escribir(const std::function<void(db::Database &)> &filasPaso, const QString &frase);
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
    VentanasPasos *ventanas_ = nullptr;
    VentanasPasos &ventanas() const;
};

} // namespace lumven
