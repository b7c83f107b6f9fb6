/*
 * Shows a modal list of schools (code and name) and, when the user accepts a selected row, writes
 * its code to gral.gLovValor before closing. `mostrar` gets the single window through `ui::Carga`,
 * stores the close callback and shows it modally. Every way out (double-click, "&Aceptar",
 * "&Saír", Esc or the title-bar close) ends in `cerrar`, which unloads the window and then runs
 * the stored callback once. The list kind comes from gral.gLovTipo, which the caller sets
 * beforehand; only "1" (schools) fills anything.
 */
#include "app/register/frmLovs.h"

#include "app/register/Controles.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/Centros.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumven {

using ui::Icono;
using ui::MessageBox;

frmLovs::frmLovs() {
    setObjectName(QStringLiteral("frmLovs"));
    setWindowTitle(QStringLiteral(" Listas de valores"));
    // A plain dialog with only a title and close button, and a fixed size, so the list and button
    // row never relayout.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(7065), tw(6870));
    setFont(ui::fuenteSansSerif(8.25));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    pnlLOVs = new QFrame(this);
    pnlLOVs->setObjectName(QStringLiteral("pnlLOVs"));
    pnlLOVs->setFrameShape(QFrame::Panel);
    pnlLOVs->setFrameShadow(QFrame::Raised);
    auto *capaLista = new QVBoxLayout(pnlLOVs);
    capaLista->setContentsMargins(4, 4, 4, 4);
    Lovs_lst = new QTreeWidget(pnlLOVs);
    Lovs_lst->setObjectName(QStringLiteral("Lovs_lst"));
    capaLista->addWidget(Lovs_lst);
    // Stretch 1 gives the list all the height the button row and status bar leave.
    raiz->addWidget(pnlLOVs, 1);

    pnlBotones = new QFrame(this);
    pnlBotones->setObjectName(QStringLiteral("pnlBotones"));
    pnlBotones->setFrameShape(QFrame::Panel);
    pnlBotones->setFrameShadow(QFrame::Raised);
    auto *capaBotones = new QHBoxLayout(pnlBotones);
    cmdSelec = ui::boton(pnlBotones, "cmdSelec", QStringLiteral("&Aceptar"), QRect(), ui::fuenteBoton());
    cmdSelec->setToolTip(QStringLiteral(" Seleccionar un valor "));
    // Enter anywhere in the window triggers "&Aceptar", the same path as a double-click.
    cmdSelec->setDefault(true);
    Salir_cmd = ui::boton(pnlBotones, "Salir_cmd", QStringLiteral("&Saír"), QRect(), ui::fuenteBoton());
    Salir_cmd->setToolTip(QStringLiteral(" Volver á ventá anterior "));
    // Without this, "&Saír" would become the Enter target whenever it had focus.
    Salir_cmd->setAutoDefault(false);
    // Both buttons get the same size, and the stretches on either side centre the pair.
    for (QPushButton *b : {cmdSelec, Salir_cmd})
        b->setFixedSize(tw(1215), tw(495));
    capaBotones->addStretch();
    capaBotones->addWidget(cmdSelec);
    capaBotones->addSpacing(tw(600));
    capaBotones->addWidget(Salir_cmd);
    capaBotones->addStretch();
    raiz->addWidget(pnlBotones);

    staEstado = new QStatusBar(this);
    staEstado->setObjectName(QStringLiteral("staEstado"));
    staEstado->setSizeGripEnabled(false);
    staEstado->addWidget(new QLabel(QStringLiteral("Acción a realizar")), 1);
    staEstado->addWidget(new QLabel(QStringLiteral("Función")), 1);
    raiz->addWidget(staEstado);

    // A double-click and "&Aceptar" run the same slot, so both obey its selection check.
    connect(Lovs_lst, &QTreeWidget::itemDoubleClicked, this, &frmLovs::Lovs_lst_DblClick);
    connect(cmdSelec, &QPushButton::clicked, this, &frmLovs::Lovs_lst_DblClick);
    connect(Salir_cmd, &QPushButton::clicked, this, &frmLovs::cerrar);
    // A header click makes that column the sort key.
    connect(Lovs_lst->header(), &QHeaderView::sectionClicked, this,
            [this](int col) { Lovs_lst->sortByColumn(col, Qt::AscendingOrder); });
}

// The cursor shows busy until this returns. The list gets its two headings and widths. With any
// gLovTipo other than "1" it stays empty under the generic title.
void frmLovs::cargar() {
    ui::CursorEspera espera;
    hacerListaInforme(Lovs_lst, {QStringLiteral(" Código"), QStringLiteral("Nombre")}, {1000, 6000});
    if (gral.gLovTipo == QLatin1String("1")) {
        setWindowTitle(QStringLiteral("Lista de Centros"));
        pnlLOVs->setAccessibleName(QStringLiteral("Lista de Centros"));
        Cargar_Centros();
    }
}

void frmLovs::Cargar_Centros() {
    try {
        const std::vector<Centro> centros = Listar_Centros(gral.gBD);
        // With no schools there is nothing to accept, so "&Aceptar" is greyed out; "&Saír" still
        // closes.
        cmdSelec->setEnabled(!centros.empty());
        for (const Centro &c : centros)
            new QTreeWidgetItem(Lovs_lst, {c.codigo, c.nombre});
    } catch (const db::DbError &e) {
        MessageBox::aviso(QStringLiteral("Erro número: ") + QString::number(e.number) + QStringLiteral(", ") +
                              e.description + QStringLiteral(" buscando datos do centro."),
                          Icono::Exclamacion, windowTitle());
        ui::restaurarCursor();
    }
}

// Whatever callback an earlier call stored is replaced, so only the latest caller is told of the
// close.
void frmLovs::mostrar(std::function<void()> alCerrar) {
    frmLovs &w = ui::Carga<frmLovs>::ensureLoaded();
    w.alCerrar_ = std::move(alCerrar);
    ui::mostrarModal(w);
}

void frmLovs::Lovs_lst_DblClick() {
    QTreeWidgetItem *fila = Lovs_lst->currentItem();
    // The value is written only for a row that is both current and selected, and only for kind
    // "1". Otherwise gLovValor keeps what the caller left in it (emptied), which the caller reads
    // as nothing picked. The window closes either way.
    if (fila && fila->isSelected() && gral.gLovTipo == QLatin1String("1"))
        gral.gLovValor = fila->text(0);
    cerrar();
}

// Routing Esc and the window close through `cerrar` means they also unload the window and run the
// callback.
void frmLovs::reject() {
    cerrar();
}

void frmLovs::cerrar() {
    // The callback is taken into a local and the member set to empty first. A second `cerrar` then
    // finds nothing to run, and nothing of the window is used after `unload`.
    auto alCerrar = std::move(alCerrar_);
    alCerrar_ = nullptr;
    ui::Carga<frmLovs>::unload();
    if (alCerrar)
        alCerrar();
}

} // namespace lumven
