/*
 * Builds and runs the filter panel shared by the two statistics windows. The constructor places
 * every control from a DisposicionPanel in twips. cargar then fills the lists and wires the course
 * and modality rules, which enable or reset the modality and option boxes. The school code is
 * looked up when its box loses focus or the picker returns: a found school fills its name and
 * council and, when its code's first two characters match a province, selects and locks that
 * province. filtro() only reads the controls' current texts.
 */
#include "app/queries/PanelFiltro.h"

#include "app/register/Controles.h"
#include "app/register/frmLovs.h"
#include "model/ModuleState.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace lumven::consultas {

// There are eleven places, in DisposicionPanel's member order: code, picker button, name, course,
// group, modality, option, province, council, first date, last date.
const DisposicionPanel kPanelConsulta{
    {1440, 240, 1065, 300},  {2520, 240, 345, 300},   {4680, 240, 3225, 300},  {1440, 600, 1935, 315},
    {4680, 600, 1095, 315},  {1440, 960, 2775, 315},  {1440, 1320, 1935, 315}, {5160, 1250, 2895, 315},
    {5160, 1600, 2865, 300}, {1440, 1680, 1095, 300}, {3000, 1680, 1095, 300}};

const DisposicionPanel kPanelResultados{
    {1440, 240, 1305, 300},  {2760, 240, 345, 300},   {4440, 240, 3465, 300},  {1440, 600, 1815, 315},
    {4440, 600, 975, 315},   {1440, 1080, 2775, 315}, {1440, 1440, 1935, 315}, {5280, 1200, 2655, 315},
    {5280, 1560, 2625, 300}, {1440, 1800, 1095, 300}, {3000, 1800, 1095, 300}};

namespace {

template <class W> W *crear(QWidget *padre, const char *nombre, const DisposicionPanel::Lugar &l) {
    return ui::control<W>(padre, nombre, twips(l.izq, l.arriba, l.ancho, l.alto));
}

QLineEdit *caja(QWidget *padre, const char *nombre, const DisposicionPanel::Lugar &l) {
    return ui::caja(padre, nombre, twips(l.izq, l.arriba, l.ancho, l.alto));
}

// A label at left 120, or ending just left of its control.
QLabel *etiquetaDe(QWidget *padre, const char *nombre, const QString &texto,
                   const DisposicionPanel::Lugar &control, bool aLaIzquierda) {
    // Right-aligned labels end 60 twips before their control. For the name box of kPanelConsulta
    // (left 4680), the label spans 4680-1260-60 = 3360 to 4620.
    const int ancho = 1260;
    QLabel *l = aLaIzquierda
                    ? ui::etiqueta(padre, nombre, texto, twips(120, control.arriba, ancho, control.alto))
                    : ui::etiqueta(padre, nombre, texto,
                                   twips(control.izq - ancho - 60, control.arriba, ancho, control.alto),
                                   QFont(), Qt::AlignRight | Qt::AlignVCenter);
    ui::ajustarEtiqueta(l);
    return l;
}

void limpiarActivar(QLineEdit *caja) {
    caja->clear();
    caja->setEnabled(true);
}

} // namespace

void avisarErrorConsulta(int numero, const QString &descripcion, const QString &titulo) {
    avisarErrorBD(numero, descripcion, QStringLiteral(" lendo datos da consulta."), titulo);
}

void mostrarListaCentros(const std::function<void(Entero)> &alCerrar) {
    // "Nothing picked" is judged only by gral.gLovValor being empty when the picker closes, which
    // is why cmdListarCentro_Click empties it first.
    frmLovs::mostrar([alCerrar] { alCerrar(gral.gLovValor.isEmpty() ? 1 : 0); });
}

PanelFiltro::PanelFiltro(QWidget *ventana, const DisposicionPanel &d,
                         std::function<void(const QString &, std::function<void(Entero)>)> mnLovValor)
    : QObject(ventana), ventana_(ventana), mnLovValor_(std::move(mnLovValor)) {
    txtCenCodigo = caja(ventana, "txtCenCodigo", d.cenCodigo);
    cmdListarCentro = crear<QPushButton>(ventana, "cmdListarCentro", d.listarCentro);
    cmdListarCentro->setText(QStringLiteral("..."));
    cmdListarCentro->setToolTip(QStringLiteral(" Lista de Valores  "));
    cmdListarCentro->setAutoDefault(false);
    txtCenDesc = caja(ventana, "txtCenDesc", d.cenDesc);
    // The name is filled only by the code lookup, so its box takes no input.
    txtCenDesc->setEnabled(false);
    txtCenDesc->setReadOnly(true);
    cmbCurso = crear<QComboBox>(ventana, "cmbCurso", d.curso);
    cmbGrupo = crear<QComboBox>(ventana, "cmbGrupo", d.grupo);
    cmbModalidad = crear<QComboBox>(ventana, "cmbModalidad", d.modalidad);
    cmbOpcion = crear<QComboBox>(ventana, "cmbOpcion", d.opcion);
    cmbProv = crear<QComboBox>(ventana, "cmbProv", d.prov);
    txtConcello = caja(ventana, "txtConcello", d.concello);
    txtFecha1 = caja(ventana, "txtFecha1", d.fecha1);
    txtFecha2 = caja(ventana, "txtFecha2", d.fecha2);
    hacerCajaFecha(txtFecha1);
    hacerCajaFecha(txtFecha2);

    etiquetaDe(ventana, "", QStringLiteral("Código do centro"), d.cenCodigo, true);
    etiquetaDe(ventana, "", QStringLiteral("Nome do centro"), d.cenDesc, false);
    etiquetaDe(ventana, "", QStringLiteral("Curso"), d.curso, true);
    etiquetaDe(ventana, "", QStringLiteral("Grupo"), d.grupo, false);
    lblModalidad = etiquetaDe(ventana, "lblModalidad", QStringLiteral("Modalidade"), d.modalidad, true);
    lblOpcion = etiquetaDe(ventana, "lblOpcion", QStringLiteral("Opción"), d.opcion, true);
    etiquetaDe(ventana, "", QStringLiteral("Provincia"), d.prov, false);
    etiquetaDe(ventana, "", QStringLiteral("Concello"), d.concello, false);
    etiquetaDe(ventana, "", QStringLiteral("Dende"), d.fecha1, true);
    QLabel *ata = etiquetaDe(ventana, "", QStringLiteral("ata"), d.fecha2, false);
    // "ata" fills the gap between the date boxes with 60 twips on each side. In kPanelConsulta it
    // starts at 1440+1095+60 = 2595 and is 3000-1440-1095-120 = 345 wide, ending at 2940, 60
    // before the second box.
    ui::colocar(ata, d.fecha1.izq + d.fecha1.ancho + 60, d.fecha2.arriba,
                d.fecha2.izq - d.fecha1.izq - d.fecha1.ancho - 120, d.fecha2.alto);

    // Focus leaving the code box is caught in eventFilter, which runs the school lookup.
    txtCenCodigo->installEventFilter(this);
    connect(cmdListarCentro, &QPushButton::clicked, this, &PanelFiltro::cmdListarCentro_Click);
}

void PanelFiltro::cargar() {
    cmbProv->addItems(listaProvincias());
    cmbCurso->addItems(listaConTodos(listaCursos()));
    cmbGrupo->addItems(listaConTodos(listaGrupos()));
    cmbModalidad->addItems(listaConTodos(listaModalidades()));
    cmbOpcion->addItems(listaConTodos(listaOpciones()));
    // Entries are selected before the rules are connected, so these first selections fire nothing.
    // The course rule is then run once by hand for the starting state.
    for (QComboBox *c : {cmbGrupo, cmbCurso, cmbModalidad, cmbOpcion, cmbProv})
        c->setCurrentIndex(0);
    // The rules run on every change of selection, whoever makes it; setting the entry a combo
    // already shows is no change.
    connect(cmbCurso, &QComboBox::currentIndexChanged, this, &PanelFiltro::cmbCurso_Click);
    connect(cmbModalidad, &QComboBox::currentIndexChanged, this, &PanelFiltro::cmbModalidad_Click);
    cmbCurso_Click();
}

void PanelFiltro::cmbCurso_Click() {
    const QString curso = cmbCurso->currentText();
    // Texts are compared with the third and fourth entries of listaCursos(). The fourth enables
    // both modality and option, the third only modality, and any other entry neither.
    const bool bacharelato = curso == listaCursos()[2] || curso == listaCursos()[3];
    // Resetting the modality fires cmbModalidad_Click when the index changes, and that handler may
    // enable the option. The option lines below run after it, so the course rule has the last
    // word.
    if (!bacharelato)
        cmbModalidad->setCurrentIndex(0);
    cmbModalidad->setEnabled(bacharelato);
    lblModalidad->setEnabled(bacharelato);
    const bool segundo = curso == listaCursos()[3];
    if (!segundo)
        cmbOpcion->setCurrentIndex(0);
    cmbOpcion->setEnabled(segundo);
    lblOpcion->setEnabled(segundo);
}

void PanelFiltro::cmbModalidad_Click() {
    // The fourth entry of listaModalidades() disables the option and resets it to its first entry;
    // any other modality enables it.
    const bool artes = cmbModalidad->currentText() == listaModalidades()[3];
    cmbOpcion->setEnabled(!artes);
    lblOpcion->setEnabled(!artes);
    if (artes)
        cmbOpcion->setCurrentIndex(0);
}

bool PanelFiltro::eventFilter(QObject *o, QEvent *e) {
    // The box is left for another control; a window that comes in front (a box, the picker)
    // does not count.
    if (o == txtCenCodigo && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(e)->reason() != Qt::ActiveWindowFocusReason)
        txtCenCodigo_LostFocus();
    // The event is passed on, so the box still loses focus as usual.
    return QObject::eventFilter(o, e);
}

void PanelFiltro::provinciaLibre() {
    cmbProv->setCurrentIndex(0);
    cmbProv->setEnabled(true);
    limpiarActivar(txtConcello);
}

void PanelFiltro::txtCenCodigo_LostFocus() {
    const QString codigo = txtCenCodigo->text();
    if (codigo.isEmpty()) {
        txtCenDesc->clear();
        provinciaLibre();
        return;
    }
    std::optional<DatosCentro> centro;
    // A database error is reported and leaves every box as it was.
    try {
        centro = Buscar_Datos_Centro(gral.gBD, codigo);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" buscando datos do centro."), ventana_->windowTitle());
        return;
    }
    // An unknown code is wiped from the box along with the name, so filtro() does not carry it.
    if (!centro) {
        ui::MessageBox::aviso(QStringLiteral("O centro non está dado de alta."), ui::Icono::Exclamacion,
                              ventana_->windowTitle());
        txtCenDesc->clear();
        txtCenCodigo->clear();
        provinciaLibre();
        return;
    }
    txtCenDesc->setText(centro->nombre);
    txtConcello->setText(centro->concello);
    // The council box stays editable only when the school has no council of its own.
    txtConcello->setEnabled(centro->concello.isEmpty());
    // The province comes from the code as typed, blanks included.
    const QString prefijo = codigo.left(2);
    // Items are matched from index 1 on by their first two characters. A code starting "12"
    // selects the first item whose text starts "12" and locks the combo; with no match the
    // province is freed.
    for (int i = 1; i < cmbProv->count(); ++i) {
        if (cmbProv->itemText(i).left(2) == prefijo) {
            cmbProv->setCurrentIndex(i);
            cmbProv->setEnabled(false);
            return;
        }
    }
    provinciaLibre();
}

void PanelFiltro::cmdListarCentro_Click() {
    gral.gLovValor.clear();
    gral.gLovTipo = QStringLiteral("1");
    // The picker answers through a callback. The QPointer becomes null if the panel is destroyed
    // meanwhile, and the callback then does nothing.
    QPointer<PanelFiltro> yo(this);
    mnLovValor_(gral.gLovValor, [yo](Entero r) {
        if (!yo)
            return;
        if (r != 0) {
            yo->txtCenCodigo->setFocus();
            return;
        }
        // setText raises no focus-out, so the lookup is run directly on the picked code.
        yo->txtCenCodigo->setText(gral.gLovValor);
        yo->txtCenCodigo_LostFocus();
    });
}

void PanelFiltro::limpiar() {
    txtCenCodigo->clear();
    txtCenDesc->clear();
    // Setting course and modality back to their first entries fires their rules whenever the index
    // actually changes.
    for (QComboBox *c : {cmbCurso, cmbGrupo, cmbModalidad, cmbOpcion, cmbProv})
        c->setCurrentIndex(0);
    cmbProv->setEnabled(true);
    txtFecha1->clear();
    txtFecha2->clear();
    limpiarActivar(txtConcello);
}

Filtro PanelFiltro::filtro() const {
    Filtro f;
    f.centro = txtCenCodigo->text();
    f.curso = cmbCurso->currentText();
    f.grupo = cmbGrupo->currentText();
    f.modalidad = cmbModalidad->currentText();
    f.opcion = cmbOpcion->currentText();
    // displayText keeps the input mask's '_' blanks and slashes, so an untouched date box gives
    // its empty template rather than an empty string.
    f.fecha1 = txtFecha1->displayText();
    f.fecha2 = txtFecha2->displayText();
    f.provincia = cmbProv->currentText();
    f.concello = txtConcello->text();
    return f;
}

QString PanelFiltro::nombreCentro() const {
    return txtCenDesc->text();
}

} // namespace lumven::consultas
