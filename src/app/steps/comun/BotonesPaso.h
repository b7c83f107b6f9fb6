#pragma once
// The bottom row of buttons of a questionnaire step: "<<", ">>", "&Alumno", "&Imprimir",
// "Imprimir &Resultado", "&Gravar" and "&Saír", each step with those it has, where it puts
// them; every click runs its handler so that no exception leaves it (protegido).

#include <QFont>
#include <QRect>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QPushButton;
class QWidget;

namespace lumven {

enum class BotonPaso { Atras, Siguiente, Alumno, Imprimir, ImprimirResultado, Grabar, Salir };

struct SitioBoton {
    BotonPaso boton;
    QRect geometria;
    // What a click does. "&Alumno" needs none: it shows the student view, the same in every step.
    std::function<void()> alPulsar = {};
};

class BotonesPaso {
  public:
    // Builds the buttons on `ventana` in the order given (their tab order), with their texts
    // and object names (cmdAtras, cmdSgte, Command1, cmdImpP, cmdImpR, cmdGrabar, cmdCancelar)
    // and, when given, a font of their own.
    BotonesPaso(QWidget &ventana, std::initializer_list<SitioBoton> botones,
                const std::optional<QFont> &fuente = std::nullopt);

    // The step's button of that kind; null when the step has none.
    QPushButton *boton(BotonPaso b) const { return botones_[static_cast<int>(b)]; }

  private:
    std::array<QPushButton *, 7> botones_{};
};

} // namespace lumven
