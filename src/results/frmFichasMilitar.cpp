/*
 * The window of one area's military career outlets: a heading, a tree of outlets, four advice
 * lines under it, and an exit button that unloads it. mostrarSalidas empties the tree and fills it
 * again, so repeated calls do not pile items up.
 */
#include "results/frmFichasMilitar.h"

#include "platform/ui/Carga.h"
#include "platform/ui/Formularios.h"
#include "results/VentanaSalidas.h"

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
    prepararVentana(*this, 9210, 7260);
    etiqueta(*this, "Label1", QStringLiteral("Escalas de carreira militar"), 360, 240, 12);
    trFP = arbol(*this, "trFP", twips(240, 720, 8775, 3960));
    const QStringList consellos = {
        QStringLiteral("- Consulta-las páxinas web do Ministerio de Defensa, do Ministerio de Interior e das "
                       "Comunidades "),
        QStringLiteral("  Autónomas para obter información sobre os Corpos de Policía, Garda Civil, etc."),
        QStringLiteral("- Consultar outras vías de información para estudios relacionados con seguridade, "
                       "protección "),
        QStringLiteral("  civil, etc."),
    };
    // One size for the four lines, so that each item reads as one text.
    const double puntos = fuenteQueCabe(sansSerif(9.75), consellos, kAnchoConsello).pointSizeF();
    const char *nombres[] = {"Label2", "Label3", "Label4", "Label5"};
    const int tops[] = {5160, 5400, 5760, 6000};
    for (int i = 0; i < 4; ++i)
        etiqueta(*this, nombres[i], consellos[i], 240, tops[i], puntos);
    connect(botonSalir(*this, 7800, 6600), &QPushButton::clicked, this,
            [] { ui::Carga<frmFichasMilitar>::unload(); });
}

void frmFichasMilitar::cargar() {
    Centrar_Formulario(*this);
}

void frmFichasMilitar::mostrarSalidas(const SalidasArea &salidas, int area) {
    // With no description, the title stays as it was.
    if (salidas.descripcion)
        setWindowTitle(tituloSalidas(area, *salidas.descripcion));
    trFP->clear();
    llenarArbol(*trFP, salidas.fp);
}

} // namespace lumven
