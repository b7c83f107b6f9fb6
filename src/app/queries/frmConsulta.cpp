/*
 * A window that counts questionnaires per school, course and group under the panel's filter. For
 * one chosen count it lists the students behind it or prints all of that school's questionnaires.
 * A row counts as chosen only while it is the list's current and selected item (filaElegida). A
 * click on such a row enables Ver detalle and Imprimir and empties the detail list. The detail
 * query takes school, course and group from that row together with the panel's current filter.
 */
#include "app/queries/frmConsulta.h"

#include "app/queries/Listados.h"
#include "app/queries/PanelFiltro.h"
#include "app/register/Controles.h"
#include "model/ModuleState.h"
#include "model/consultas/Consultas.h"
#include "print/Printer.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace lumven::consultas {

frmConsulta::frmConsulta() {
    setObjectName(QStringLiteral("frmConsulta"));
    setWindowTitle(QStringLiteral("Consulta dos cuestionarios realizados"));
    ui::prepararVentana(*this, 8145, 7215);

    panel = new PanelFiltro(this, kPanelConsulta, [this](const QString &v, std::function<void(Entero)> f) {
        mnLov_Valor(v, std::move(f));
    });
    cmdDetalle = ui::botonComando(this, "cmdDetalle", QStringLiteral("&Ver detalle"), 5280, 2040);
    cmdBuscar = ui::botonComando(this, "cmdBuscar", QStringLiteral("&Buscar"), 6720, 2040);
    ui::ajustarEtiqueta(ui::etiqueta(this, "", QStringLiteral("Cuestionarios realizados ós alumnos"),
                                     twips(240, 2280, 3255, 255)));
    lstAlumnos = new QTreeWidget(this);
    lstAlumnos->setObjectName(QStringLiteral("lstAlumnos"));
    ui::colocar(lstAlumnos, 240, 2640, 7815, 2055);
    ui::ajustarEtiqueta(
        ui::etiqueta(this, "", QStringLiteral("Detalle dos alumnos ós que se lles realizou o cuestionario"),
                     twips(240, 4800, 5775, 255)));
    lstDetalle = new QTreeWidget(this);
    lstDetalle->setObjectName(QStringLiteral("lstDetalle"));
    ui::colocar(lstDetalle, 240, 5040, 6375, 2055);
    cmdImprimir = ui::botonComando(this, "cmdImprimir", QStringLiteral("&Imprimir"), 6840, 5160);
    cmdLimpiar = ui::botonComando(this, "cmdLimpiar", QStringLiteral("&Limpar"), 6840, 5760);
    cmdSalir = ui::botonComando(this, "cmdSalir", QStringLiteral("&Saír"), 6840, 6600);
    // Both buttons wait for a row to be chosen in lstAlumnos.
    cmdDetalle->setEnabled(false);
    cmdImprimir->setEnabled(false);

    connect(cmdBuscar, &QPushButton::clicked, this, &frmConsulta::cmdBuscar_Click);
    connect(cmdDetalle, &QPushButton::clicked, this, &frmConsulta::cmdDetalle_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConsulta::cmdImprimir_Click);
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmConsulta::cmdLimpiar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, [] { ui::Carga<frmConsulta>::unload(); });
    connect(lstAlumnos, &QTreeWidget::itemClicked, this, &frmConsulta::lstAlumnos_Click);
    // A double-click on a chosen row turns Ver detalle on again after a detail load.
    connect(lstAlumnos, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (filaElegida())
            cmdDetalle->setEnabled(true);
    });
}

void frmConsulta::cargar() {
    Centrar_Formulario(*this);
    hacerListaInforme(lstAlumnos,
                      {QStringLiteral("Centro"), QStringLiteral("Nome do centro"), QStringLiteral("Concello"),
                       QStringLiteral("Curso"), QStringLiteral("Grupo"), QStringLiteral("alumnos")},
                      {850, 2575, 1500, 1250, 675, 800});
    hacerListaInforme(
        lstDetalle,
        {QStringLiteral("Código"), QStringLiteral("Nome do alumno"), QStringLiteral("Data cuestionario")},
        {1000, 3700, 1500});
    panel->cargar();
}

void frmConsulta::closeEvent(QCloseEvent *e) {
    // No close box: the window is left through "&Saír".
    e->ignore();
}

void frmConsulta::mnLov_Valor(const QString &, std::function<void(Entero)> alCerrar) {
    mostrarListaCentros(alCerrar);
}

QTreeWidgetItem *frmConsulta::filaElegida() const {
    QTreeWidgetItem *fila = lstAlumnos->currentItem();
    // The current item counts only while it is also selected, so a list with no selection, or an
    // emptied one, gives null.
    return fila && fila->isSelected() ? fila : nullptr;
}

void frmConsulta::cmdBuscar_Click() {
    ui::CursorEspera espera;
    // Only the count list is emptied. Buttons left on do nothing until a new row is chosen, since
    // filaElegida() is null after the clear.
    lstAlumnos->clear();
    try {
        Contar_Cuestionarios(gral.gBD, panel->filtro(), [this](const FilaCuenta &f) {
            new QTreeWidgetItem(lstAlumnos,
                                {f.cencod, f.cennom, f.condes, f.curso, f.grupo, QString::number(f.numero)});
        });
    } catch (const db::DbError &e) {
        avisarErrorConsulta(e.number, e.description, windowTitle());
    }
}

void frmConsulta::lstAlumnos_Click() {
    if (!filaElegida())
        return;
    cmdDetalle->setEnabled(true);
    cmdImprimir->setEnabled(true);
    // Choosing a count empties the detail of the one before.
    lstDetalle->clear();
}

void frmConsulta::cmdDetalle_Click() {
    QTreeWidgetItem *fila = filaElegida();
    if (!fila)
        return;
    // The button stays off until a row is clicked again, so one choice loads its detail once.
    cmdDetalle->setEnabled(false);
    ui::CursorEspera espera;
    lstDetalle->clear();
    try {
        // School code, course and group come from columns 0, 3 and 4 of the chosen row; the other
        // conditions come from the panel as it is now.
        Detalle_Cuestionarios(gral.gBD, fila->text(0), fila->text(3), fila->text(4), panel->filtro(),
                              [this](const FilaDetalle &d) {
                                  new QTreeWidgetItem(lstDetalle, {d.codigo, d.nombre, d.fecha});
                              });
    } catch (const db::DbError &e) {
        avisarErrorConsulta(e.number, e.description, windowTitle());
    }
}

void frmConsulta::cmdImprimir_Click() {
    QTreeWidgetItem *fila = filaElegida();
    if (!fila)
        return;
    ui::CursorEspera espera;
    try {
        // The printout reads the chosen row's school code and name. A database error and a printer
        // error are reported the same way.
        Imprimir_Cuestionarios_Centro(Cuestionarios_Centro(gral.gBD, fila->text(0), fila->text(1)));
    } catch (const db::DbError &e) {
        avisarErrorConsulta(e.number, e.description, windowTitle());
    } catch (const print::PrintError &e) {
        avisarErrorConsulta(e.number, e.description, windowTitle());
    }
}

void frmConsulta::cmdLimpiar_Click() {
    lstAlumnos->clear();
    lstDetalle->clear();
    panel->limpiar();
    cmdDetalle->setEnabled(false);
    cmdImprimir->setEnabled(false);
}

} // namespace lumven::consultas
