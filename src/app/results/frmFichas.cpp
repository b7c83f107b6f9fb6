/*
 * Builds the outlet window of an ordinary area: a vocational training tree and a university tree
 * under their headings. Each time it is shown, `mostrarSalidas` replaces the title and both trees.
 */
#include "app/results/frmFichas.h"

#include "app/results/VentanaSalidas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace lumven {

using namespace salidas;

frmFichas::frmFichas() {
    setObjectName(QStringLiteral("frmFichas"));
    ui::prepararVentana(*this, 9465, 7845);
    ui::etiqueta(this, "Label1", QStringLiteral("Formación Profesional"), 240, 120, ui::fuenteSansSerif(12))
        ->setTextFormat(Qt::PlainText);
    trFP = arbol(*this, "trFP", twips(240, 480, 9015, 3000));
    ui::etiqueta(this, "Label2", QStringLiteral("Ensino Universitario"), 240, 3720, ui::fuenteSansSerif(12))
        ->setTextFormat(Qt::PlainText);
    trUNIV = arbol(*this, "trUNIV", twips(240, 4080, 9015, 3000));
    // "&Saír" unloads the window through `ui::Carga` rather than just hiding it.
    connect(ui::boton(this, "cmdSalir", QStringLiteral("&Saír"), twips(8040, 7200, 1215, 495),
                      ui::fuenteSansSerif(9.75)),
            &QPushButton::clicked, this, [] { ui::Carga<frmFichas>::unload(); });
}

void frmFichas::cargar() {
    Centrar_Formulario(*this);
}

void frmFichas::mostrarSalidas(const SalidasArea &salidas, int area) {
    // Without a description the title stays as it was.
    if (salidas.descripcion)
        setWindowTitle(tituloSalidas(area, *salidas.descripcion));
    // Both trees are emptied first, so a window that is filled again never shows the old nodes
    // twice.
    trFP->clear();
    trUNIV->clear();
    llenarArbol(*trFP, salidas.fp);
    llenarArbol(*trUNIV, salidas.univ);
}

} // namespace lumven
