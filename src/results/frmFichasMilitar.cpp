#include "results/frmFichasMilitar.h"

#include "platform/ui/Registro.h"
#include "results/VentanaSalidas.h"
#include "shell/ServiciosComunes.h"

#include <QPushButton>
#include <QTreeWidget>

namespace lumven {

using namespace salidas;

frmFichasMilitar::frmFichasMilitar()
{
    setObjectName(QStringLiteral("frmFichasMilitar"));
    prepararVentana(*this, 9210, 7260);
    etiqueta(*this, "Label1", QStringLiteral("Escalas de carreira militar"), 360, 240, 12);
    trFP = arbol(*this, "trFP", twips(240, 720, 8775, 3960));
    etiqueta(*this, "Label2",
             QStringLiteral("- Consulta-las páxinas web do Ministerio de Defensa, do Ministerio de Interior e das "
                            "Comunidades "),
             240, 5160, 9.75);
    etiqueta(*this, "Label3",
             QStringLiteral("  Autónomas para obter información sobre os Corpos de Policía, Garda Civil, etc."), 240,
             5400, 9.75);
    etiqueta(*this, "Label4",
             QStringLiteral("- Consultar outras vías de información para estudios relacionados con seguridade, "
                            "protección "),
             240, 5760, 9.75);
    etiqueta(*this, "Label5", QStringLiteral("  civil, etc."), 240, 6000, 9.75);
    connect(botonSalir(*this, 7800, 6600), &QPushButton::clicked, this,
            [] { ui::Registro<frmFichasMilitar>::unload(); });
}

void frmFichasMilitar::cargar() { Centrar_Formulario(*this); }

void frmFichasMilitar::mostrarSalidas(const SalidasArea &salidas, int area)
{
    if (salidas.descripcion)
        setWindowTitle(tituloSalidas(area, *salidas.descripcion));
    trFP->clear();
    llenarArbol(*trFP, salidas.fp);
}

} // namespace lumven
