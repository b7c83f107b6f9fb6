/*
 * A window that searches the twelve means per course, group, modality and option under the panel's
 * filter, shows them in a list and prints them. cargar sets the list's sixteen columns, loads the
 * panel and starts with printing off. Each search keeps the rows it shows in mFilas and the school
 * name of that moment in mCentro, and Imprimir prints exactly those. Later edits to the panel do
 * not reach the printout until the next search, and Limpar empties both along with the panel.
 */
#include "app/queries/frmConResultados.h"

#include "app/queries/Listados.h"
#include "app/queries/PanelFiltro.h"
#include "app/register/Controles.h"
#include "model/Areas.h"
#include "model/ModuleState.h"
#include "print/Printer.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace lumven::consultas {

frmConResultados::frmConResultados() {
    setObjectName(QStringLiteral("frmConResultados"));
    setWindowTitle(QStringLiteral("Consulta dos resultados obtidos dos cuestionarios"));
    ui::prepararVentana(*this, 8145, 6810);

    panel = new PanelFiltro(this, kPanelResultados, [this](const QString &v, std::function<void(Entero)> f) {
        mnLov_Valor(v, std::move(f));
    });
    cmdBuscar = ui::botonComando(this, "cmdBuscar", QStringLiteral("&Buscar"), 6720, 2160);
    ui::ajustarEtiqueta(ui::etiqueta(this, "", QStringLiteral("Cuestionarios realizados ós alumnos"),
                                     twips(120, 2520, 2775, 255)));
    lstAlumnos = new QTreeWidget(this);
    lstAlumnos->setObjectName(QStringLiteral("lstAlumnos"));
    ui::colocar(lstAlumnos, 120, 2880, 7815, 2055);

    fraMedias = new QGroupBox(QStringLiteral(" Medias "), this);
    fraMedias->setObjectName(QStringLiteral("fraMedias"));
    fraMedias->setFont(ui::fuenteSansSerif(8.25, true));
    ui::colocar(fraMedias, 120, 5040, 7935, 1095);
    const int izquierdas[4] = {240, 2040, 3960, 5640};
    // The key to "Media 1" to "Media 12", reading down each of four columns.
    const auto rotulosClave = rotulos(&RotulosArea::consulta);
    QList<QLabel *> claves;
    // Key label i (0 to 11) goes to column i / 3 and row i % 3. For example, i = 7 lands in column
    // 2 (left 3960) at top 240+240 = 480 with text rotulosClave[8]. The last label is wider than
    // the rest.
    for (int i = 0; i < 12; ++i) {
        // Regular within the bold frame.
        claves << ui::etiqueta(fraMedias, "", rotulosClave[i + 1],
                               twips(izquierdas[i / 3], 240 + 240 * (i % 3), i == 11 ? 2085 : 1725, 195),
                               ui::fuenteSansSerif(8.25));
        claves.back()->setObjectName(QStringLiteral("lblMedia%1").arg(i + 1));
    }
    ui::ajustarEtiquetas(claves); // the twelve in one face

    cmdImprimir = ui::botonComando(this, "cmdImprimir", QStringLiteral("&Imprimir"), 120, 6240);
    cmdLimpiar = ui::botonComando(this, "cmdLimpiar", QStringLiteral("&Limpar"), 5400, 6240);
    cmdSalir = ui::botonComando(this, "cmdSalir", QStringLiteral("&Saír"), 6840, 6240);

    connect(cmdBuscar, &QPushButton::clicked, this, &frmConResultados::cmdBuscar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConResultados::cmdImprimir_Click);
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmConResultados::cmdLimpiar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, [] { ui::Carga<frmConResultados>::unload(); });
}

void frmConResultados::cargar() {
    Centrar_Formulario(*this);
    QStringList titulos{QStringLiteral("Curso"), QStringLiteral("Grupo"), QStringLiteral("Modalidade"),
                        QStringLiteral("Opción")};
    QList<int> anchos{1150, 650, 2300, 900};
    for (int n = 1; n <= 12; ++n) {
        titulos << QStringLiteral("Media %1").arg(n);
        // The two-digit titles "Media 10" to "Media 12" get 850 twips.
        anchos << (n <= 9 ? 825 : 850);
    }
    hacerListaInforme(lstAlumnos, titulos, anchos);
    // Columns 4 to 15 hold the twelve means, right-aligned in the header as in the rows.
    for (int c = 4; c < 16; ++c)
        lstAlumnos->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    panel->cargar();
    // Printing stays off until a search delivers a row.
    cmdImprimir->setEnabled(false);
}

void frmConResultados::closeEvent(QCloseEvent *e) {
    // No close box: the window is left through "&Saír".
    e->ignore();
}

void frmConResultados::mnLov_Valor(const QString &, std::function<void(Entero)> alCerrar) {
    mostrarListaCentros(alCerrar);
}

void frmConResultados::cmdBuscar_Click() {
    ui::CursorEspera espera;
    lstAlumnos->clear();
    mFilas.clear();
    // The name is taken now, so the printout names the school of this search even if the panel
    // changes before Imprimir.
    mCentro = panel->nombreCentro();
    try {
        // Each row is shown, kept in mFilas in the same order, and turns printing on.
        Medias_Resultados(gral.gBD, panel->filtro(), [this](const FilaMedias &f) {
            QStringList celdas{f.curso, f.grupo, f.modalidad, f.opcion};
            for (int n = 1; n <= 12; ++n)
                celdas << textoMedia(f.media[n]);
            auto *item = new QTreeWidgetItem(lstAlumnos, celdas);
            for (int c = 4; c < 16; ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            mFilas.push_back(f);
            cmdImprimir->setEnabled(true);
        });
    } catch (const db::DbError &e) {
        // Rows delivered before a database error stay in the list and in mFilas.
        avisarErrorConsulta(e.number, e.description, windowTitle());
    }
}

void frmConResultados::cmdImprimir_Click() {
    ui::CursorEspera espera;
    try {
        Imprimir_Medias_Resultados(mFilas, mCentro);
    } catch (const print::PrintError &e) {
        avisarErrorConsulta(e.number, e.description, windowTitle());
    }
}

void frmConResultados::cmdLimpiar_Click() {
    lstAlumnos->clear();
    mFilas.clear();
    mCentro.clear();
    panel->limpiar();
    cmdImprimir->setEnabled(false);
}

} // namespace lumven::consultas
