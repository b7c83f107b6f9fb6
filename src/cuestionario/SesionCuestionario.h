#pragma once
// The questionnaire being answered: the save of each step (its rows and the summary row in one
// transaction), the read-failure policy, the integration recomputed from the model, and the copy
// kept for printing it again. Windows call it and listen to its signals; it includes no window.

#include "cuestionario/Pasos.h"
#include "platform/db/Database.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

namespace lumven {

// The box of a save refused because the stored rows could not be read.
inline const QString kAvisoLecturaFallida =
    QStringLiteral("Non se gravou nada: os datos gardados deste cuestionario non se puideron ler. "
                   "Saia e volva abri-lo cuestionario.");

// gResumen's key becomes (gCodigo, gFecha) and its twelve means the final means of the
// working questionnaire (mediasFinales).
void Calcular_Media_Areas();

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

    // A step's save over the working questionnaire (gral): `filasPaso` writes the step's rows,
    // then the summary row of (gCodigo, gFecha), all or nothing. Before it the interests step is
    // made ready (its load refreshes the observations and means of a questionnaire with stored
    // answers). On a failure nothing is written and one box is shown: `frase` when the step's
    // rows failed, the summary's when its row did. Refused, with a box, while the interests
    // read stands failed. True when saved; then pasoGrabado.
    bool grabarPaso(Paso paso, const std::function<void(db::Database &)> &filasPaso, const QString &frase);
    // The summary row of (codigo, fecha) alone, the same way.
    bool grabarResumen(const QString &codigo, const QString &fecha);

    // The final means of the working questionnaire into gResumen; then integracionCambiada.
    void recalcularIntegracion();

    // ">>" and "<<" of step `desde`: `grabar` saves it with the step marked done (the mark goes
    // back when the save fails); then its window goes and the window of `destino` comes.
    // False, with nothing moved, when the save failed.
    bool moverA(Paso desde, Paso destino, const std::function<bool()> &grabar);
    // "&Saír" of any step: no step is done any more, the interests answers are cleared, and
    // the three step windows are unloaded, that of `desde` first.
    void salir(Paso desde);
    // "&Alumno" of any step: the student view.
    void mostrarAlumno();

    // The working questionnaire, whole, into gUlt (what "print the last questionnaire" prints).
    void copiarParaReimprimir();

  signals:
    void integracionCambiada();
    void pasoGrabado(lumven::Paso paso);

  private:
    SesionCuestionario() = default;
    bool grabar(const QString &codigo, const QString &fecha,
                const std::function<void(db::Database &)> &filasPaso, const QString &frase);
    std::array<bool, 4> lecturaFallida_{};
};

} // namespace lumven
