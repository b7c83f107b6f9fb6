/*
 * Builds the outlet window of the military-careers area: one tree of career scales, four fixed
 * advice lines and "&Saír". `mostrarSalidas` sets the title and refills the tree from the
 * vocational training list only.
 */
#include "app/results/frmFichasMilitar.h"

#include "app/results/VentanaSalidas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace lumven {

using namespace salidas;

namespace {
// The advice lines stand within the window, the same margin on both sides.
constexpr int kAnchoConsello = tw(9210 - 2 * 240);
} // namespace

frmFichasMilitar::frmFichasMilitar() {
    setObjectName(QStringLiteral("frmFichasMilitar"));
    ui::prepararVentana(*this, 9210, 7260);
    ui::etiqueta(this, "Label1", QStringLiteral("Escalas de carreira militar"), 360, 240,
                 ui::fuenteSansSerif(12))
        ->setTextFormat(Qt::PlainText);
    // This window's single tree takes the place that frmFichas gives its vocational training tree.
    trFP = arbol(*this, "trFP", twips(240, 720, 8775, 3960));
    // Two pieces of advice, each split over two lines. The second line of each begins with two
    // spaces so it aligns under the text after the dash.
    const QStringList consellos = {
        QStringLiteral("- Consulta-las páxinas web do Ministerio de Defensa, do Ministerio de Interior e das "
                       "Comunidades "),
        QStringLiteral("  Autónomas para obter información sobre os Corpos de Policía, Garda Civil, etc."),
        QStringLiteral("- Consultar outras vías de información para estudios relacionados con seguridade, "
                       "protección "),
        QStringLiteral("  civil, etc."),
    };
    // One size for the four lines, so that each item reads as one text.
    const QFont letra = ui::fuenteQueCabe(ui::fuenteSansSerif(9.75), consellos, kAnchoConsello);
    const char *nombres[] = {"Label2", "Label3", "Label4", "Label5"};
    // Each pair of lines is 240 apart, and the gap between the two pairs is 360.
    const int tops[] = {5160, 5400, 5760, 6000};
    for (int i = 0; i < 4; ++i)
        ui::etiqueta(this, nombres[i], consellos[i], 240, tops[i], letra)->setTextFormat(Qt::PlainText);
    connect(ui::boton(this, "cmdSalir", QStringLiteral("&Saír"), twips(7800, 6600, 1215, 495),
                      ui::fuenteSansSerif(9.75)),
            &QPushButton::clicked, this, [] { ui::Carga<frmFichasMilitar>::unload(); });
}

void frmFichasMilitar::cargar() {
    Centrar_Formulario(*this);
}

// The title is kept when there is no description. The tree is cleared before it is filled, so a
// reused window shows no node twice.
void frmFichasMilitar::mostrarSalidas(const SalidasArea &salidas, int area) {
    if (salidas.descripcion)
        setWindowTitle(tituloSalidas(area, *salidas.descripcion));
    trFP->clear();
    llenarArbol(*trFP, salidas.fp);
}

} // namespace lumven
