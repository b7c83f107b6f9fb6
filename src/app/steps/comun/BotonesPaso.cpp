/*
 * Creates a step window's bottom buttons from a list of kinds and places, looking up each kind's
 * object name and text in a table indexed by the `BotonPaso` value. Each click runs its handler
 * through `protegido`, and each button is recorded under its kind for `boton()`.
 */
#include "app/steps/comun/BotonesPaso.h"

#include "sesion/SesionCuestionario.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Formularios.h"

#include <QPushButton>

namespace lumven {

namespace {

struct TextoBoton {
    const char *nombre;
    const char *texto;
};

// By BotonPaso.
const std::array<TextoBoton, 7> kBotones = {{
    {"cmdAtras", "<<"},
    {"cmdSgte", ">>"},
    {"Command1", "&Alumno"},
    {"cmdImpP", "&Imprimir"},
    {"cmdImpR", "Imprimir &Resultado"},
    {"cmdGrabar", "&Gravar"},
    {"cmdCancelar", "&Saír"},
}};

} // namespace

BotonesPaso::BotonesPaso(QWidget &ventana, std::initializer_list<SitioBoton> botones,
                         const std::optional<QFont> &fuente) {
    for (const SitioBoton &sitio : botones) {
        // `kBotones` must follow the order of `BotonPaso`: Atras is 0, giving cmdAtras, and Salir
        // is 6, giving cmdCancelar.
        const TextoBoton &t = kBotones[static_cast<int>(sitio.boton)];
        auto *b = ui::boton(&ventana, t.nombre, QString::fromUtf8(t.texto), sitio.geometria,
                            fuente.value_or(QFont()));
        ui::ajustarTextoBoton(b); // one line in its button
        std::function<void()> manejador = sitio.alPulsar;
        // Only `&Alumno` has a default handler; any other kind given without a handler gets no
        // click connection.
        if (!manejador && sitio.boton == BotonPaso::Alumno)
            manejador = [] { SesionCuestionario::instancia().mostrarAlumno(); };
        if (manejador)
            QObject::connect(b, &QPushButton::clicked, &ventana, [manejador] { protegido(manejador); });
        // Kinds not in the list keep a null entry; a kind listed twice keeps only its last button.
        botones_[static_cast<int>(sitio.boton)] = b;
    }
}

} // namespace lumven
