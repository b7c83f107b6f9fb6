// The catalogue of study and career outlets and its two windows.
#include "app/results/Salidas.h"
#include "app/results/frmFichas.h"
#include "app/results/frmFichasMilitar.h"
#include "support/ApoyoIntereses.h"
#include "support/ControlesPasos.h"

#include <QLabel>
#include <QTreeWidget>

namespace lumven::test {
namespace {

// Each top-level node as "text: child, child", each child's own children in brackets.
QStringList arbol(const QTreeWidget &t) {
    // Flattens a tree to one string per top node, looking two levels below it; deeper nodes are
    // ignored. A top node without children gives its text followed by ": ", as in "Óptica: ".
    QStringList filas;
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *n = t.topLevelItem(i);
        QStringList hijos;
        for (int j = 0; j < n->childCount(); ++j) {
            const QTreeWidgetItem *h = n->child(j);
            QStringList nietos;
            for (int m = 0; m < h->childCount(); ++m)
                nietos << h->child(m)->text(0);
            // A child with children of its own gives, for example, "Enfermaría [enfermaría,
            // Fisioterapia]".
            hijos << (nietos.isEmpty() ? h->text(0) : h->text(0) + " [" + nietos.join(", ") + "]");
        }
        filas << n->text(0) + ": " + hijos.join(", ");
    }
    return filas;
}

// The fixture replaces the catalogue with a small known set, so the expected trees can be written
// in full.
class Salidas : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        // The installed rows are deleted first so they do not mix with the ones inserted here.
        for (const char *t : {"RESUL_AREAS", "RESUL_FAMILIAS", "RESUL_GRUPOS", "RESUL_ELEMENTOS"})
            gral.gBD.exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        gral.gBD.exec("INSERT INTO RESUL_AREAS VALUES (3, 'Biosanitario'), (11, 'Militar e de seguridade')");
        // The family with kind 'X' and the group under it show in neither tree. Two families named
        // 'Sanidade' (codes 1 and 7) give two top nodes, one of them empty.
        gral.gBD.exec("INSERT INTO RESUL_FAMILIAS VALUES (3, 1, 'F', 'Sanidade'), (3, 4, 'F', 'química'), "
                      "(3, 6, 'F', 'Óptica'), (3, 7, 'F', 'Sanidade'), (3, 2, 'U', 'Ciencias da Saúde'), "
                      "(3, 3, 'X', 'Oculta'), "
                      "(11, 2, 'F', 'Escala superior'), (11, 1, 'F', 'Tropa e mariñeiría'), (11, 3, 'U', "
                      "'Universidade')");
        gral.gBD.exec("INSERT INTO RESUL_GRUPOS VALUES (3, 2, 2, 'Medicina'), (3, 2, 1, 'Enfermaría'), "
                      "(3, 3, 1, 'Grupo oculto'), (11, 3, 1, 'Grupo militar')");
        // 'Ázimo' names a group that has no row, yet it is still listed under its family. FP
        // studies are placed by family whatever their group.
        gral.gBD.exec(
            "INSERT INTO RESUL_ELEMENTOS VALUES (3, 1, 0, 1, 'Técnico en Farmacia'), "
            "(3, 1, 0, 2, 'anatomía patolóxica'), (3, 1, 5, 3, 'Ázimo'), (3, 2, 1, 10, 'Fisioterapia'), "
            "(3, 2, 1, 11, 'enfermaría'), (3, 3, 1, 1, 'Elemento oculto'), "
            "(11, 1, 0, 1, 'Soldado'), (11, 1, 0, 2, 'Cabo'), (11, 3, 1, 1, 'Enxeñaría militar')");
    }
    // Both windows are unloaded so that an instance left by one test is never found by the next.
    void TearDown() override {
        ui::Carga<frmFichas>::unload();
        ui::Carga<frmFichasMilitar>::unload();
        PruebaVentanas::TearDown();
    }
};

TEST_F(Salidas, AreaOrdinaria) {
    Mostrar_Salidas_Area(4); // row 4 is area 3
    frmFichas *w = ui::Carga<frmFichas>::instancia();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Área 3: Biosanitario"));
    // Families by name ignoring case and accents; each family's studies by name, whatever group.
    EXPECT_EQ(arbol(*w->findChild<QTreeWidget *>("trFP")),
              (QStringList{"Óptica: ", "química: ",
                           "Sanidade: anatomía patolóxica, Ázimo, Técnico en Farmacia", "Sanidade: "}));
    // University branches: groups by code, each with its degrees by name; a group without any.
    EXPECT_EQ(arbol(*w->findChild<QTreeWidget *>("trUNIV")),
              (QStringList{"Ciencias da Saúde: Enfermaría [enfermaría, Fisioterapia], Medicina"}));
    const auto *fp = w->findChild<QTreeWidget *>("trFP");
    // The node at index 2 is the 'Sanidade' that has studies. It is shown expanded, while its
    // children stay collapsed.
    EXPECT_TRUE(fp->topLevelItem(2)->isExpanded());
    EXPECT_FALSE(fp->topLevelItem(2)->child(0)->isExpanded());
    EXPECT_EQ(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("Ensino Universitario"));
}

TEST_F(Salidas, AreaMilitarSoFamiliasFPorCodigo) {
    auto &w = ventanaIntereses();
    // Row 12 of the integration grid is area 11, in line with row 4 being area 3. Area 11 opens
    // the military window instead of the ordinary one.
    emit controles(w).vaSpread2->click(1, 12);
    frmFichasMilitar *m = ui::Carga<frmFichasMilitar>::instancia();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Área 11: Militar e de seguridade"));
    // Military families go by code, so code 1 comes before code 2 whatever their names. The 'U'
    // family is not shown.
    EXPECT_EQ(arbol(*m->findChild<QTreeWidget *>("trFP")),
              (QStringList{"Tropa e mariñeiría: Cabo, Soldado", "Escala superior: "}));
    EXPECT_EQ(m->findChild<QLabel *>("Label5")->text(), QStringLiteral("  civil, etc."));
    EXPECT_EQ(ui::Carga<frmFichas>::instancia(), nullptr);
}

TEST_F(Salidas, SoAColumnaDasAreasAbreFichas) {
    auto &w = ventanaIntereses();
    // The heading row (1, 1) and cells outside column 1 open nothing.
    emit controles(w).vaSpread2->click(1, 1);
    emit controles(w).vaSpread2->click(2, 4);
    emit controles(w).vaSpread2->click(5, 12);
    EXPECT_EQ(ui::Carga<frmFichas>::instancia(), nullptr);
    EXPECT_EQ(ui::Carga<frmFichasMilitar>::instancia(), nullptr);
    // Row 13 is area 12, which has no catalogue rows in this fixture. A window still opens, with
    // no title and empty trees.
    emit controles(w).vaSpread2->click(1, 13);
    ASSERT_NE(ui::Carga<frmFichas>::instancia(), nullptr);
    // Area 12 has no row here: no title, empty trees.
    EXPECT_EQ(ui::Carga<frmFichas>::instancia()->findChild<QTreeWidget *>("trFP")->topLevelItemCount(), 0);
}

TEST_F(Salidas, AbrirDuasVecesNonDobraNodos) {
    Mostrar_Salidas_Area(4);
    QPushButton *sair = ui::Carga<frmFichas>::instancia()->findChild<QPushButton *>("cmdSalir");
    QTest::mouseClick(sair, Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmFichas>::cargado());
    // Pending deferred deletions are run so the closed window is really destroyed before the next
    // call opens a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Mostrar_Salidas_Area(4);
    Mostrar_Salidas_Area(4); // even over a window left open
    // Four FP nodes, the same as one fill, so refilling a window replaces its nodes instead of
    // adding to them.
    EXPECT_EQ(ui::Carga<frmFichas>::instancia()->findChild<QTreeWidget *>("trFP")->topLevelItemCount(), 4);
    EXPECT_EQ(ui::Carga<frmFichas>::instancia()->findChild<QTreeWidget *>("trUNIV")->topLevelItemCount(), 1);
}

TEST_F(Salidas, SenCatalogoUnAvisoENingunhaVentana) {
    // Removing one catalogue table makes the read fail. The result is a single error message and
    // no window.
    gral.gBD.exec("DROP TABLE RESUL_GRUPOS");
    Mostrar_Salidas_Area(4);
    EXPECT_FALSE(ui::Carga<frmFichas>::cargado());
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(ui::MessageBox::mostradas()[0].texto.startsWith("Error número: "));
    EXPECT_TRUE(ui::MessageBox::mostradas()[0].texto.endsWith(" lendo o catálogo de saídas profesionais."));
}

TEST(SalidasInstaladas, CadaAreaTenTituloESaidas) {
    // Against the installed catalogue, each of the twelve areas must have a description and at
    // least one FP outlet. Area 11 is read with the military reader.
    FreshDatabase fresca;
    for (int a = 1; a <= 12; ++a) {
        const SalidasArea s = a == 11 ? leerSalidasMilitares(gral.gBD, a) : leerSalidasArea(gral.gBD, a);
        EXPECT_TRUE(s.descripcion.has_value()) << a;
        EXPECT_FALSE(s.fp.empty()) << a;
    }
}

} // namespace
} // namespace lumven::test
