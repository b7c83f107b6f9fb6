// The two statistics windows driven as a person would, offscreen: the panel's rules, the
// school lookup and picker, "&Limpar", the buttons, the searches, the prints, the failures.
#include "app/queries/PanelFiltro.h"
#include "app/queries/frmConResultados.h"
#include "app/queries/frmConsulta.h"
#include "app/register/frmLovs.h"
#include "app/shell/frmMain.h"
#include "print/RecordingPrinter.h"
#include "support/DatosConsultas.h"
#include "support/VentanasRegistro.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;
using namespace lumven::test;

namespace {

// Every test gets the query data loaded, the clock pinned, and printing routed to a
// RecordingPrinter, so print jobs are inspected instead of produced.
class Ventanas : public VentanaTest {
  protected:
    void SetUp() override {
        VentanaTest::SetUp();
        datosConsultas();
        ui::Clock::fix(QDateTime(QDate(2016, 10, 20), QTime(9, 5)));
        print::setImpresora(&rp);
    }
    void TearDown() override {
        // Each window is unloaded before the printer is cleared and the base fixture tears down.
        ui::Carga<frmConsulta>::unload();
        ui::Carga<frmConResultados>::unload();
        ui::Carga<frmMain>::unload();
        print::setImpresora(nullptr);
        VentanaTest::TearDown();
    }

    // Loads the window or reuses it, shows it modally through mostrarModal (which returns here),
    // and drains events so it is laid out before any check.
    template <class W> W *abrir() {
        W &w = ui::Carga<W>::ensureLoaded();
        ui::mostrarModal(w);
        QApplication::processEvents();
        return &w;
    }

    // Each row becomes its column texts joined by '|', which lets a whole list be compared as a
    // list of strings.
    static QStringList celdas(QTreeWidget *lista) {
        QStringList l;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QStringList fila;
            for (int c = 0; c < lista->columnCount(); ++c)
                fila << lista->topLevelItem(i)->text(c);
            l << fila.join('|');
        }
        return l;
    }
    // Each recorded message box becomes "text [title]", so a single comparison checks both its
    // wording and which window raised it.
    static QStringList cajas() {
        QStringList l;
        for (const auto &c : ui::MessageBox::mostradas())
            l << c.texto + " [" + c.titulo + "]";
        return l;
    }

    print::RecordingPrinter rp;
};

// What the panel shows: enabled and text of modality and option, province and council.
struct EstadoPanel {
    bool modalidadActiva;
    QString modalidad;
    bool opcionActiva;
    QString opcion;
};

// The combo and its label must be enabled or disabled together.
void esperarPanel(const PanelFiltro &p, const EstadoPanel &e) {
    EXPECT_EQ(p.cmbModalidad->isEnabled(), e.modalidadActiva);
    EXPECT_EQ(p.lblModalidad->isEnabled(), e.modalidadActiva);
    EXPECT_EQ(p.cmbModalidad->currentText(), e.modalidad);
    EXPECT_EQ(p.cmbOpcion->isEnabled(), e.opcionActiva);
    EXPECT_EQ(p.lblOpcion->isEnabled(), e.opcionActiva);
    EXPECT_EQ(p.cmbOpcion->currentText(), e.opcion);
}

// This is the state after loading or after "&Limpar". displayText is used for the dates because it
// shows the input mask's placeholders where text would be empty.
void esperarInicial(const PanelFiltro &p) {
    esperarPanel(p, {false, "Todos", false, "Todos"});
    EXPECT_EQ(p.cmbCurso->currentText(), "Todos");
    EXPECT_EQ(p.cmbGrupo->currentText(), "Todos");
    EXPECT_EQ(p.cmbProv->currentText(), "Todas");
    EXPECT_TRUE(p.cmbProv->isEnabled());
    EXPECT_TRUE(p.txtConcello->isEnabled());
    EXPECT_EQ(p.txtCenCodigo->text(), "");
    EXPECT_EQ(p.txtCenDesc->text(), "");
    EXPECT_FALSE(p.txtCenDesc->isEnabled());
    EXPECT_EQ(p.txtConcello->text(), "");
    EXPECT_EQ(p.txtFecha1->displayText(), "__/__/____");
    EXPECT_EQ(p.txtFecha2->displayText(), "__/__/____");
}

// Item texts in combo order, first entry included.
QStringList entradas(const QComboBox *c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

TEST_F(Ventanas, BothWindowsAfterLoading) {
    frmConsulta *c = abrir<frmConsulta>();
    EXPECT_EQ(c->windowTitle(), "Consulta dos cuestionarios realizados");
    EXPECT_EQ(c->size(), QSize(543, 481));
    esperarInicial(*c->panel);
    EXPECT_EQ(entradas(c->panel->cmbProv),
              (QStringList{"Todas", "15 - A Coruña", "27 - Lugo", "32 - Ourense", "36 - Pontevedra"}));
    EXPECT_EQ(entradas(c->panel->cmbCurso),
              (QStringList{"Todos", "3º ESO", "4º ESO", "1º Bacharelato", "2º Bacharelato"}));
    EXPECT_EQ(entradas(c->panel->cmbGrupo).size(), 11);
    EXPECT_EQ(entradas(c->panel->cmbModalidad), (QStringList{"Todos", kCiencias, kTecno, kHuman, "Artes"}));
    EXPECT_EQ(entradas(c->panel->cmbOpcion), (QStringList{"Todos", kOpA, kOpB}));
    EXPECT_FALSE(c->cmdDetalle->isEnabled());
    EXPECT_FALSE(c->cmdImprimir->isEnabled());
    EXPECT_TRUE(c->cmdBuscar->isEnabled());
    EXPECT_EQ(c->lstAlumnos->headerItem()->text(5), "alumnos");
    EXPECT_EQ(c->lstDetalle->headerItem()->text(2), "Data cuestionario");
    EXPECT_EQ(c->panel->cmdListarCentro->toolTip(), " Lista de Valores  ");
    // "Salir" unloads the window rather than only hiding it.
    pulsar(c, "cmdSalir");
    EXPECT_FALSE(ui::Carga<frmConsulta>::cargado());

    frmConResultados *r = abrir<frmConResultados>();
    EXPECT_EQ(r->windowTitle(), "Consulta dos resultados obtidos dos cuestionarios");
    EXPECT_EQ(r->size(), QSize(543, 454));
    esperarInicial(*r->panel);
    EXPECT_FALSE(r->cmdImprimir->isEnabled());
    EXPECT_EQ(r->lstAlumnos->columnCount(), 16);
    EXPECT_EQ(r->lstAlumnos->headerItem()->text(15), "Media 12");
    EXPECT_EQ(r->fraMedias->title(), " Medias ");
    // The twelve labels are the only QLabels inside the frame.
    EXPECT_EQ(r->fraMedias->findChildren<QLabel *>().size(), 12);
    // The key, down each of four columns of three.
    QStringList clave;
    for (const QLabel *l : r->fraMedias->findChildren<QLabel *>())
        clave << l->text();
    EXPECT_EQ(
        clave,
        QStringList({QString::fromUtf8("1. Med.Ambiente-Agrop."), QString::fromUtf8("2. Artístico"),
                     "3. Biosanitario", QString::fromUtf8("4. Científico-Experiment."),
                     QString::fromUtf8("5. Científico-Técnico"), QString::fromUtf8("6. Económ.-Administrat."),
                     "7. Educativo", QString::fromUtf8("8. Humaníst.-Social"),
                     QString::fromUtf8("9. Lingüístico-Literario"), QString::fromUtf8("10. Mecánico-Técnico"),
                     "11. Militar e Seguridade", QString::fromUtf8("12. Informática e Novas Tec.")}));
    const QList<QLabel *> etiquetas = r->fraMedias->findChildren<QLabel *>();
    // The fourth label lies 120 pixels to the right of the first, on the same line: three labels
    // go down each column, so label 4 begins the second column.
    EXPECT_EQ(etiquetas[3]->geometry().topLeft(), QPoint(etiquetas[0]->x() + 120, etiquetas[0]->y()));
}

// The key to the averages: twelve labels in one face and size, each on one line in its box.
TEST_F(Ventanas, TheAveragesKeyInOneFontThatFitsEveryLabel) {
    frmConResultados *r = abrir<frmConResultados>();
    const QList<QLabel *> claves = r->fraMedias->findChildren<QLabel *>();
    ASSERT_EQ(claves.size(), 12);
    // The first label's font is the reference that every other label must match.
    const QFont f = claves.front()->font();
    EXPECT_FALSE(f.bold());
    for (QLabel *l : claves) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_EQ(l->font().family(), f.family());
        EXPECT_EQ(l->font().pointSizeF(), f.pointSizeF());
        EXPECT_FALSE(l->wordWrap());
        // The text's width in the label's own font must not exceed the label's width, so each
        // caption fits on one line.
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
    }
    EXPECT_EQ(r->findChild<QLabel *>(QStringLiteral("lblMedia11"))->text(),
              QStringLiteral("11. Militar e Seguridade"));
}

TEST_F(Ventanas, TheCourseAndModalityRules) {
    // A step picks one text in one combo and then checks the panel state expected afterwards.
    struct Paso {
        const char *combo;
        QString texto;
        EstadoPanel despues;
    };
    struct Caso {
        const char *nombre;
        std::vector<Paso> pasos;
    };
    // Taken together the cases show that the modality is enabled only for Bacharelato courses and
    // the option only for 2º Bacharelato, never with Artes; moving from 2º to 1º keeps the
    // modality but resets the option, and moving to 3º ESO resets both.
    const std::vector<Caso> casos{
        {"1º Bacharelato, then a modality",
         {{"cmbCurso", k1B, {true, "Todos", false, "Todos"}},
          {"cmbModalidad", kTecno, {true, kTecno, true, "Todos"}}}},
        {"2º Bacharelato and Artes",
         {{"cmbCurso", k2B, {true, "Todos", true, "Todos"}},
          {"cmbOpcion", kOpB, {true, "Todos", true, kOpB}},
          {"cmbModalidad", "Artes", {true, "Artes", false, "Todos"}},
          {"cmbModalidad", kHuman, {true, kHuman, true, "Todos"}}}},
        {"2º Bacharelato back to 3º ESO",
         {{"cmbCurso", k2B, {true, "Todos", true, "Todos"}},
          {"cmbModalidad", kTecno, {true, kTecno, true, "Todos"}},
          {"cmbOpcion", kOpA, {true, kTecno, true, kOpA}},
          {"cmbCurso", k3E, {false, "Todos", false, "Todos"}}}},
        {"2º to 1º Bacharelato keeps the modality",
         {{"cmbCurso", k2B, {true, "Todos", true, "Todos"}},
          {"cmbModalidad", kTecno, {true, kTecno, true, "Todos"}},
          {"cmbOpcion", kOpA, {true, kTecno, true, kOpA}},
          {"cmbCurso", k1B, {true, kTecno, false, "Todos"}}}},
        {"Artes, then 2º Bacharelato enables the option",
         {{"cmbCurso", k1B, {true, "Todos", false, "Todos"}},
          {"cmbModalidad", "Artes", {true, "Artes", false, "Todos"}},
          {"cmbCurso", k2B, {true, "Artes", true, "Todos"}}}},
    };
    frmConResultados *w = abrir<frmConResultados>();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleaning between cases, and checking it, makes every case start from the initial panel.
        pulsar(w, "cmdLimpiar");
        esperarInicial(*w->panel);
        for (const Paso &p : c.pasos) {
            SCOPED_TRACE(p.texto.toStdString());
            elegir(w, p.combo, p.texto);
            esperarPanel(*w->panel, p.despues);
        }
    }
    // Artes with 2º Bacharelato sets no option condition.
    pulsar(w, "cmdLimpiar");
    elegir(w, "cmbCurso", k2B);
    elegir(w, "cmbOpcion", kOpB);
    elegir(w, "cmbModalidad", "Artes");
    // Only two conditions come out, numbered 2 and 4; the option picked before Artes contributes
    // none.
    const auto cs = condicionesFiltro(w->panel->filtro());
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(cs[0].numero, 2);
    EXPECT_EQ(cs[1].numero, 4);
}

TEST_F(Ventanas, TheSchoolLookup) {
    // Two extra schools: one whose code begins with no listed province, and one with an empty
    // council.
    centro("99000001", "Centro de fóra", "Nenures", "99001");
    centro("15999009", "IES Sen Concello", "", "15999");
    struct Caso {
        const char *nombre;
        QString codigo;
        QString nombreCentro, codigoDespues, concello;
        bool concelloActivo;
        QString provincia;
        bool provinciaActiva;
        bool aviso;
    };
    // A school that is found fills in its name and council and locks the province and council.
    // Leading blanks still find the name but leave province and council free and empty. A blank or
    // unknown code empties the box and raises the warning.
    const std::vector<Caso> casos{
        {"found in A Coruña", "15005011", "IES Eusebio da Guarda", "15005011", "A Coruña", false,
         "15 - A Coruña", false, false},
        {"found in Lugo", "27005011", "IES Lucus Augusti", "27005011", "Lugo", false, "27 - Lugo", false,
         false},
        {"two leading blanks", "  15005011", "IES Eusebio da Guarda", "  15005011", "", true, "Todas", true,
         false},
        {"only blanks", "   ", "", "", "", true, "Todas", true, true},
        {"not in CENTROS", "15000000", "", "", "", true, "Todas", true, true},
        {"no province", "99000001", "Centro de fóra", "99000001", "", true, "Todas", true, false},
        {"empty council", "15999009", "IES Sen Concello", "15999009", "", true, "15 - A Coruña", false,
         false},
    };
    frmConsulta *w = abrir<frmConsulta>();
    PanelFiltro &p = *w->panel;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pulsar(w, "cmdLimpiar");
        ui::MessageBox::clearRecord();
        // The council is filled first, so each case shows whether the lookup clears or replaces
        // it.
        escribir(w, "txtConcello", "algo");
        escribir(w, "txtCenCodigo", c.codigo);
        // Leaving the box is what runs the lookup.
        salirDe(w, "txtCenCodigo");
        EXPECT_EQ(p.txtCenDesc->text(), c.nombreCentro);
        EXPECT_EQ(p.txtCenCodigo->text(), c.codigoDespues);
        EXPECT_EQ(p.txtConcello->text(), c.concello);
        EXPECT_EQ(p.txtConcello->isEnabled(), c.concelloActivo);
        EXPECT_EQ(p.cmbProv->currentText(), c.provincia);
        EXPECT_EQ(p.cmbProv->isEnabled(), c.provinciaActiva);
        EXPECT_EQ(cajas(), c.aviso ? QStringList{"O centro non está dado de alta. [" + w->windowTitle() + "]"}
                                   : QStringList{});
    }
    // Emptying the box frees province and council.
    escribir(w, "txtCenCodigo", "27005011");
    salirDe(w, "txtCenCodigo");
    escribir(w, "txtCenCodigo", "");
    salirDe(w, "txtCenCodigo");
    EXPECT_EQ(p.txtCenDesc->text(), "");
    EXPECT_EQ(p.cmbProv->currentText(), "Todas");
    EXPECT_TRUE(p.cmbProv->isEnabled());
    EXPECT_EQ(p.txtConcello->text(), "");
    EXPECT_TRUE(p.txtConcello->isEnabled());
}

TEST_F(Ventanas, ALookupThatFailsKeepsThePanel) {
    frmConResultados *w = abrir<frmConResultados>();
    escribir(w, "txtConcello", "Vigo");
    // With CENTROS dropped, the lookup's query fails inside the handler.
    gral.gBD.exec("DROP TABLE CENTROS");
    ui::MessageBox::clearRecord();
    w->panel->txtCenCodigo->setText("15005011");
    // The lost-focus handler is called directly here rather than through salirDe.
    w->panel->txtCenCodigo_LostFocus();
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    const auto &caja = ui::MessageBox::mostradas()[0];
    // Only the start and end of the message are fixed; the number and text in between come from
    // the database error.
    EXPECT_TRUE(caja.texto.startsWith("Error número: ")) << caja.texto.toStdString();
    EXPECT_TRUE(caja.texto.endsWith(" buscando datos do centro.")) << caja.texto.toStdString();
    EXPECT_EQ(caja.icono, ui::Icono::Exclamacion);
    EXPECT_EQ(caja.titulo, w->windowTitle());
    EXPECT_EQ(w->panel->txtCenCodigo->text(), "15005011");
    EXPECT_EQ(w->panel->txtConcello->text(), "Vigo");
    // After the failure the busy pointer has been restored.
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Ventanas, TheSchoolPicker) {
    frmConsulta *w = abrir<frmConsulta>();
    escribir(w, "txtCenCodigo", "27005011");
    // Closed without a pick: the box keeps its text and takes the focus.
    w->panel->cmdListarCentro_Click();
    QApplication::processEvents();
    frmLovs *lovs = ui::Carga<frmLovs>::instancia();
    ASSERT_TRUE(lovs);
    // gLovTipo "1" is what the picker is opened with for the school list.
    EXPECT_EQ(gral.gLovTipo, "1");
    EXPECT_EQ(lovs->windowTitle(), "Lista de Centros");
    pulsar(lovs, "Salir_cmd");
    EXPECT_FALSE(ui::Carga<frmLovs>::cargado());
    EXPECT_EQ(w->panel->txtCenCodigo->text(), "27005011");
    EXPECT_EQ(gral.gLovValor, "");
    // With no active window there may be no focus widget at all, so that outcome is accepted as
    // well.
    EXPECT_TRUE(w->panel->txtCenCodigo->hasFocus() || QApplication::focusWidget() == nullptr);

    // A school picked: its code in the box and the lookup run at once.
    w->panel->cmdListarCentro_Click();
    QApplication::processEvents();
    lovs = ui::Carga<frmLovs>::instancia();
    ASSERT_TRUE(lovs);
    // Selecting the first row and pressing "cmdSelec" writes the code into the box, and the lookup
    // runs without the box losing focus.
    clicFila(lovs->Lovs_lst, 0);
    pulsar(lovs, "cmdSelec");
    EXPECT_EQ(w->panel->txtCenCodigo->text(), "15005011");
    EXPECT_EQ(w->panel->txtCenDesc->text(), "IES Eusebio da Guarda");
    EXPECT_EQ(w->panel->cmbProv->currentText(), "15 - A Coruña");
    EXPECT_FALSE(w->panel->cmbProv->isEnabled());
    // The window's own picker call says whether something was picked.
    Entero r = -1;
    // Clearing gLovValor keeps the earlier pick's value out of this call.
    gral.gLovValor.clear();
    w->mnLov_Valor(QString(), [&r](Entero v) { r = v; });
    pulsar(ui::Carga<frmLovs>::instancia(), "Salir_cmd");
    EXPECT_EQ(r, 1);
}

TEST_F(Ventanas, CountSearchDetailAndTheirButtons) {
    frmConsulta *w = abrir<frmConsulta>();
    // A click on the empty list enables nothing.
    QTest::mouseClick(w->lstAlumnos->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(w->cmdDetalle->isEnabled());
    EXPECT_FALSE(w->cmdImprimir->isEnabled());

    pulsar(w, "cmdBuscar");
    // The columns are school code, school name, council, course, group and questionnaire count.
    EXPECT_EQ(celdas(w->lstAlumnos),
              (QStringList{"15005011|IES Eusebio da Guarda|A Coruña|2º Bacharelato|B|3",
                           "15005011|IES Eusebio da Guarda|A Coruña|3º ESO|A|3",
                           "27005011|IES Lucus Augusti|Lugo|4º ESO|C|1"}));
    // The detail button waits for a row to be clicked; clicking one enables both detail and print.
    EXPECT_FALSE(w->cmdDetalle->isEnabled());
    clicFila(w->lstAlumnos, 1);
    EXPECT_TRUE(w->cmdDetalle->isEnabled());
    EXPECT_TRUE(w->cmdImprimir->isEnabled());
    pulsar(w, "cmdDetalle");
    // "cmdDetalle" disables itself once the detail is filled, so the same row can't be listed
    // twice in a row.
    EXPECT_FALSE(w->cmdDetalle->isEnabled());
    EXPECT_EQ(celdas(w->lstDetalle),
              (QStringList{"A1|Castro Pena, Ana|05/03/2002", "A1|Castro Pena, Ana|03/05/2002",
                           "A2|Álvarez Río, Brais|10/01/2003"}));

    // A second search replaces the counts and leaves the detail until the list is clicked.
    escribir(w, "txtFecha1", "05/03/2002");
    escribir(w, "txtFecha2", "05/03/2002");
    pulsar(w, "cmdBuscar");
    EXPECT_EQ(celdas(w->lstAlumnos), QStringList{"15005011|IES Eusebio da Guarda|A Coruña|3º ESO|A|1"});
    // The search doesn't clear the old detail; only clicking a row does.
    EXPECT_EQ(w->lstDetalle->topLevelItemCount(), 3);
    EXPECT_TRUE(w->cmdImprimir->isEnabled());
    clicFila(w->lstAlumnos, 0);
    EXPECT_EQ(w->lstDetalle->topLevelItemCount(), 0);
    EXPECT_TRUE(w->cmdDetalle->isEnabled());
    pulsar(w, "cmdDetalle");
    EXPECT_EQ(celdas(w->lstDetalle), QStringList{"A1|Castro Pena, Ana|05/03/2002"});
    // A double click enables the detail again.
    QTreeWidgetItem *item = w->lstAlumnos->topLevelItem(0);
    // Double-clicking a row has the same effect as a single click on the detail button's state.
    QTest::mouseDClick(w->lstAlumnos->viewport(), Qt::LeftButton, {},
                       w->lstAlumnos->visualItemRect(item).center());
    EXPECT_TRUE(w->cmdDetalle->isEnabled());
    // A clean run raises no boxes and leaves the normal pointer.
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Ventanas, CleaningEmptiesListsAndResetsThePanel) {
    frmConsulta *w = abrir<frmConsulta>();
    escribir(w, "txtCenCodigo", "15005011");
    salirDe(w, "txtCenCodigo");
    elegir(w, "cmbCurso", k2B);
    elegir(w, "cmbModalidad", kTecno);
    elegir(w, "cmbOpcion", kOpB);
    elegir(w, "cmbGrupo", "B");
    escribir(w, "txtFecha1", "01/01/2000");
    escribir(w, "txtFecha2", "01/01/2010");
    pulsar(w, "cmdBuscar");
    // Every filter combined leaves exactly one row.
    ASSERT_EQ(w->lstAlumnos->topLevelItemCount(), 1);
    clicFila(w->lstAlumnos, 0);
    pulsar(w, "cmdDetalle");
    EXPECT_EQ(w->lstDetalle->topLevelItemCount(), 3); // the detail ignores modality and option
    clicFila(w->lstAlumnos, 0);
    pulsar(w, "cmdLimpiar");
    esperarInicial(*w->panel);
    EXPECT_EQ(w->lstAlumnos->topLevelItemCount(), 0);
    EXPECT_EQ(w->lstDetalle->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdDetalle->isEnabled());
    EXPECT_FALSE(w->cmdImprimir->isEnabled());
    // After cleaning, the panel's filter produces no conditions at all.
    EXPECT_TRUE(condicionesFiltro(w->panel->filtro()).empty());
}

TEST_F(Ventanas, AnImpossibleDateEndsTheSearchWithTheBox) {
    frmConsulta *w = abrir<frmConsulta>();
    pulsar(w, "cmdBuscar");
    ASSERT_EQ(w->lstAlumnos->topLevelItemCount(), 3);
    clicFila(w->lstAlumnos, 0);
    // An impossible day is accepted by the mask but rejected at search time: the list is emptied
    // and one box quotes the bad date with error 3464.
    escribir(w, "txtFecha1", "31/02/2003");
    pulsar(w, "cmdBuscar");
    EXPECT_EQ(w->lstAlumnos->topLevelItemCount(), 0);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    const auto &caja = ui::MessageBox::mostradas()[0];
    EXPECT_EQ(caja.texto,
              "Error número: 3464, La fecha \"31/02/2003\" no es válida lendo datos da consulta.");
    EXPECT_EQ(caja.icono, ui::Icono::Exclamacion);
    EXPECT_EQ(caja.titulo, "Consulta dos cuestionarios realizados");
    EXPECT_FALSE(ui::cursorEnEspera());

    frmConResultados *r = abrir<frmConResultados>();
    // An impossible month in the results window is reported the same way, and "&Imprimir" stays
    // disabled.
    escribir(r, "txtFecha2", "05/13/2003");
    pulsar(r, "cmdBuscar");
    EXPECT_EQ(r->lstAlumnos->topLevelItemCount(), 0);
    EXPECT_FALSE(r->cmdImprimir->isEnabled());
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 2u);
    EXPECT_TRUE(ui::MessageBox::mostradas()[1].texto.endsWith(" lendo datos da consulta."));
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Ventanas, TheCountWindowPrintsTheSchoolOfTheSelectedRow) {
    // These working values must survive the print unchanged.
    gral.gCentro = "Centro do rexistro";
    gral.gFecha = "01/02/2016";
    frmConsulta *w = abrir<frmConsulta>();
    escribir(w, "txtFecha1", "01/01/2004"); // the list ignores the panel
    pulsar(w, "cmdBuscar");
    ASSERT_EQ(w->lstAlumnos->topLevelItemCount(), 1);
    clicFila(w->lstAlumnos, 0);
    pulsar(w, "cmdImprimir");
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    // en looks up what was printed at a position; has_value guards the dereferences that follow.
    EXPECT_TRUE(rp.en(1, 2, 2).has_value());
    EXPECT_EQ(rp.en(1, 2, 2)->texto, "IES Eusebio da Guarda");
    EXPECT_EQ(rp.en(1, 37, 50)->texto, "B2");
    // The printed list of questionnaires ignores the date typed into the panel.
    EXPECT_EQ(rp.en(1, 37, 75)->texto, "A1"); // six questionnaires, all dates
    // The working questionnaire's school and date are left as they were.
    EXPECT_EQ(gral.gCentro, "Centro do rexistro");
    EXPECT_EQ(gral.gFecha, "01/02/2016");
    EXPECT_FALSE(ui::cursorEnEspera());

    // The recording printer is made to fail partway through: the job is counted as cancelled and
    // the box reports error 482.
    rp.fallarDespuesDe(10);
    pulsar(w, "cmdImprimir");
    EXPECT_EQ(rp.trabajosCancelados(), 1);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              "Error número: 482, Error de impresora lendo datos da consulta.");
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(Ventanas, TheAveragesWindowListsAndPrints) {
    frmConResultados *w = abrir<frmConResultados>();
    escribir(w, "txtCenCodigo", "15005011");
    salirDe(w, "txtCenCodigo");
    elegir(w, "cmbCurso", k3E);
    pulsar(w, "cmdBuscar");
    ASSERT_EQ(w->lstAlumnos->topLevelItemCount(), 1);
    QTreeWidgetItem *f = w->lstAlumnos->topLevelItem(0);
    EXPECT_EQ(f->text(0), "3º ESO");
    EXPECT_EQ(f->text(2), "");
    EXPECT_EQ(f->text(3), "");
    // The list shows the full value (20/3 printed as 6.66666666666667) aligned to the right, while
    // the print rounds it to two decimals.
    EXPECT_EQ(f->text(4), "6.66666666666667");
    EXPECT_EQ(f->text(15), "6");
    EXPECT_EQ(f->textAlignment(4) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(w->cmdImprimir->isEnabled());

    // Printed with the panel's school in the header and two decimals.
    gral.gCentro = "IES Lucus Augusti";
    pulsar(w, "cmdImprimir");
    EXPECT_EQ(rp.trabajosTerminados(), 1);
    EXPECT_EQ(rp.en(1, 2, 2)->texto, "IES Eusebio da Guarda");
    EXPECT_EQ(rp.en(1, 100, 29)->texto, "6.67");
    // Averages are printed in landscape; after the failure below, the printer is back in portrait.
    EXPECT_EQ(rp.en(1, 2, 2)->orientacion, print::Orientacion::Horizontal);

    // A search that finds nothing leaves "&Imprimir" enabled over an empty list.
    escribir(w, "txtFecha1", "01/01/2010");
    pulsar(w, "cmdBuscar");
    EXPECT_EQ(w->lstAlumnos->topLevelItemCount(), 0);
    EXPECT_TRUE(w->cmdImprimir->isEnabled());
    pulsar(w, "cmdImprimir");
    EXPECT_EQ(rp.trabajosTerminados(), 2);
    EXPECT_FALSE(rp.en(1, 5, 29).has_value());
    EXPECT_EQ(rp.en(1, 2, 175)->texto, "Medias");

    // A printer failure: the box, the pointer back, portrait again.
    rp.fallarDespuesDe(3);
    pulsar(w, "cmdImprimir");
    EXPECT_EQ(rp.trabajosCancelados(), 1);
    EXPECT_EQ(rp.orientation(), print::Orientacion::Vertical);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].titulo, w->windowTitle());
    EXPECT_FALSE(ui::cursorEnEspera());

    // Only cleaning disables "&Imprimir" again.
    pulsar(w, "cmdLimpiar");
    EXPECT_FALSE(w->cmdImprimir->isEnabled());
    EXPECT_EQ(w->lstAlumnos->topLevelItemCount(), 0);
}

TEST_F(Ventanas, TheMainMenuOpensBoth) {
    frmMain &m = ui::Carga<frmMain>::ensureLoaded();
    // Each menu item, looked up by name, opens its window shown and application-modal.
    m.item("mnuNumAlumnos")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(ui::Carga<frmConsulta>::cargado());
    EXPECT_TRUE(ui::Carga<frmConsulta>::instancia()->isVisible());
    EXPECT_EQ(ui::Carga<frmConsulta>::instancia()->windowModality(), Qt::ApplicationModal);
    pulsar(ui::Carga<frmConsulta>::instancia(), "cmdSalir");
    m.item("mnuConResultados")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(ui::Carga<frmConResultados>::cargado());
    EXPECT_TRUE(ui::Carga<frmConResultados>::instancia()->isVisible());
}
