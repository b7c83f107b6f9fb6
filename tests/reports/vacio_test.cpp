// The blank questionnaire: one copy against its layout, and the copies dialog.
#include "app/shell/frmImprimir.h"
#include "app/shell/frmMain.h"
#include "model/ModuleState.h"
#include "print/RecordingPrinter.h"
#include "reports/CuestionarioVacio.h"
#include "reports/Trabajo.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <tuple>

namespace lumven::test {
namespace {

using print::Operacion;

// Installs the test's own RecordingPrinter once the base setup has run. It is removed after the
// base teardown, so no printer pointer to the member outlives the test.
class Vacio : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        print::setImpresora(&rec);
    }
    void TearDown() override {
        PruebaVentanas::TearDown();
        print::setImpresora(nullptr);
    }
    // ASSERT_TRUE inside a void helper only leaves the helper; the calling test goes on to its own
    // checks.
    void unaCopia() {
        ASSERT_TRUE(informes::imprimirTrabajo(rec, [](print::Printer &p) {
            informes::Imprimir_Cuestionario_Vacio(p,
                                                  {QStringLiteral("IES Sar"), QStringLiteral("05/03/2002")});
        }));
    }
    frmImprimir &dialogo() { return ui::Carga<frmImprimir>::ensureLoaded(); }
    // Types the number of copies into the box and clicks Aceptar.
    void aceptarCon(const QString &copias) {
        dialogo().txtNumero->setText(copias);
        QTest::mouseClick(dialogo().cmdAceptar, Qt::LeftButton);
    }
    // The highest job number among the recorded operations, which is 0 when nothing was recorded.
    // Jobs are numbered from 1, so this is the number of jobs begun.
    int trabajos() const {
        int n = 0;
        for (const Operacion &o : rec.operaciones())
            n = std::max(n, o.trabajo);
        return n;
    }

    print::RecordingPrinter rec;
};

// One expected text: its page, position, point size, bold and underline, and its exact wording.
struct Item {
    int pagina, x, y;
    double puntos;
    bool negrita, subrayado;
    const char *texto;
};

// One copy is a single finished job of 13 pages with no pictures.
TEST_F(Vacio, OneCopyFollowsItsLayout) {
    unaCopia();
    EXPECT_EQ(rec.paginas(), 13);
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.de(Operacion::FinDocumento).size(), 1u);
    EXPECT_TRUE(rec.de(Operacion::Imagen).empty());
    // A sample from each page, down to the trailing spaces that pad some labels and column
    // headings.
    const Item items[] = {
        // page 1
        {1, 60, 10, 14, true, true, "DATOS DO ALUMNO"},
        {1, 14, 24, 10, true, true, "Datos do alumno e data do cuestionario"},
        {1, 25, 34, 10, true, false, "DNI ............................... "},
        {1, 70, 34, 10, false, false, "_______________"},
        {1, 130, 44, 10, false, false, " , "},
        {1, 133, 44, 10, false, false, "____________________"},
        {1, 70, 54, 10, false, false, "__/__/____"},
        {1, 135, 59, 10, false, false, "____________________________"},
        {1, 100, 69, 10, true, false, "Opción .................... "},
        {1, 25, 79, 10, true, false, "Data do cuestionario ....."},
        {1, 70, 79, 10, false, false, "__/__/____"},
        // pages 2 to 4
        {2, 55, 10, 14, true, true, "ESCALA DE APTITUDES"},
        {2, 40, 32, 8, true, false,
         "1  Moi Pouco          2  Algo          3  Regular          4 Bastante          5  Moi ben"},
        {2, 14, 39, 8, false, false,
         "* Por escrito: Suma os números rodeados e anota o resultado na casiña de Total de cada aptitude"},
        {2, 12, 54, 12, true, false, "1.- Habilidades manuais ou mecánicas."},
        {2, 16, 61, 10, true, false, "a. Amaño electrodomésticos ou xoguetes"},
        {2, 12, 222, 12, true, false, "4.- Habilidades para o cálculo."},
        {2, 135, 264, 10, true, false, "Total  : "},
        {2, 150, 264, 10, true, false, "_____"},
        {3, 12, 10, 12, true, false, "5.-Razoamento."},
        {3, 16, 17, 10, true, false, "a.Distingo semellanzas e diferencias entre conceptos"},
        {3, 12, 178, 12, true, false, "8.- Habilidades sociais."},
        {3, 150, 220, 10, true, false, "_____"},
        {4, 12, 8, 12, true, true, "Puntuacións por aptitude"},
        {4, 12, 15, 10, true, false, "1. Habilidades manuais e/ou mecánicas"},
        {4, 12, 64, 10, true, false, "8.Habilidades sociais"},
        {4, 110, 64, 10, true, false, "_____"},
        // page 5
        {5, 60, 10, 14, true, true, "HISTORIAL ACADÉMICO"},
        {5, 26, 20, 12, false, false,
         "Notas medias do primeiro ciclo (2º ESO), 3º e 4º da ESO nalgunhas áreas "},
        {5, 160, 32, 10, true, true, "Nota Media"},
        {5, 14, 37, 10, true, false, "Ciencias da natureza ................... "},
        {5, 92, 37, 10, false, false, "__"},
        {5, 14, 82, 10, false, false, "*2ª Lingua estranxeira .......... "},
        {5, 14, 87, 10, true, false, "Música ............................... "},
        {5, 14, 142, 10, false, false, "* Bioloxía e xeoloxía .................... "},
        {5, 168, 142, 10, false, false, "__"},
        {5, 14, 162, 7, false, false,
         " P.e : se o alumno estudia no conservatorio, desenvolve deporte de competición ou ten unha "
         "determinada "
         "afección que realiza ben ou moi ben."},
        {5, 14, 174, 12, true, false, "Medio Ambiente e Agropecuario           "},
        {5, 100, 251, 12, true, false, "_____"},
        {5, 14, 263, 8, false, false,
         "Lingua Estranxeira teñen un importante peso na maioría dos campos profesionais"},
        // page 6
        {6, 75, 10, 14, true, true, "HISTORIAL ACADÉMICO"},
        {6, 75, 20, 12, false, false, "CUALIFICACIÓNS DO BACHARELATO"},
        {6, 12, 30, 12, true, true,
         "                            1º Bacharelato                              "},
        {6, 110, 30, 12, true, true,
         "                          2º Bacharelato                              "},
        {6, 12, 35, 9, false, false, "Educación Física   "},
        {6, 110, 35, 9, false, false, "Historia         "},
        {6, 12, 150, 9, false, false, "Relixión/Actividades de estudio"},
        {6, 90, 150, 9, false, false, "_____"},
        {6, 110, 145, 9, false, false, "Técnicas de expr.Graf-Plást."},
        {6, 110, 155, 9, false, false, "2ª Lingua estranxeira II"},
        {6, 110, 210, 9, false, false, "Xeoloxía             "},
        {6, 180, 210, 9, false, false, "_____"},
        {6, 110, 229, 12, true, false, "Humanístico-Social e de servic."},
        {6, 12, 271, 12, true, false, "Educativo                                     "},
        {6, 90, 271, 12, true, false, "_____"},
        // page 7
        {7, 12, 10, 12, true, true,
         "Integración de autoavaliacións de Aptitudes - Rendemento académico                                 "
         "       "},
        {7, 12, 17, 12, true, true, "Áreas ou Campos Profesionais     "},
        {7, 170, 17, 12, true, true, "Media"},
        {7, 12, 101, 10, true, false, "Informática e novas tecnoloxías"},
        {7, 170, 101, 10, true, false, "_____"},
        // pages 8 to 11
        {8, 50, 10, 14, true, true, "Cuestionario de Intereses Profesionais"},
        {8, 12, 109, 10, true, false, "1.- Coidar animais.// Cultivar hortalizas, flores ou árbores"},
        {8, 190, 109, 10, true, false, "_____"},
        {9, 12, 10, 9, true, false, "24.- Aumenta-los meus coñecementos de informática e telecomunicacións"},
        {9, 190, 10, 9, true, false, "_____"},
        {11, 12, 192, 10, true, false, "120.- Traballar nunha empresa de telecomunicacións"},
        // page 12
        {12, 12, 10, 12, true, true, "Resultados cuestionario Intereses Profesionais"},
        {12, 12, 24, 10, true, false, "Medio ambiente - Agropecuario"},
        {12, 110, 101, 10, true, false, "_____"},
        // page 13
        {13, 12, 10, 12, true, false, "NOME :"},
        {13, 12, 31, 12, true, true, "Integración de autoavaliacións de Aptitudes - Rendemento - Intereses"},
        {13, 12, 38, 12, true, true, "Áreas ou Campos Profesionais     "},
        {13, 175, 38, 12, true, true, "Med. Total"},
        {13, 12, 45, 10, true, false, "Medio ambiente - Agropecuario"},
        {13, 180, 122, 10, true, false, "_____"},
        {13, 80, 172, 12, true, false, "Observacións"},
    };
    // Each item must be at its exact position and have the listed text, size, bold and underline,
    // and never italic.
    for (const Item &i : items) {
        const auto o = rec.en(i.pagina, i.x, i.y);
        ASSERT_TRUE(o.has_value()) << i.pagina << " " << i.x << " " << i.y;
        EXPECT_EQ(o->texto, QString::fromUtf8(i.texto)) << i.pagina << " " << i.x << " " << i.y;
        EXPECT_EQ(o->puntos, i.puntos) << i.texto;
        EXPECT_EQ(o->negrita, i.negrita) << i.texto;
        EXPECT_EQ(o->subrayado, i.subrayado) << i.texto;
        EXPECT_FALSE(o->cursiva) << i.texto;
    }
    // Every item counted: the header's three texts on every page, the start's blank on page 1.
    const int textos[] = {0, 33, 61, 55, 20, 150, 149, 56, 68, 73, 73, 57, 28, 71};
    for (int pagina = 1; pagina <= 13; ++pagina) {
        EXPECT_EQ(static_cast<int>(rec.textosEnPagina(pagina).size()), textos[pagina]) << pagina;
        // The header prints the school at (2, 2) and "Confidencial" with the date in
        // two-digit-year form at (164, 2): 05/03/2002 becomes 05/03/02.
        EXPECT_EQ(rec.en(pagina, 2, 2)->texto, QStringLiteral("IES Sar")) << pagina;
        EXPECT_EQ(rec.en(pagina, 164, 2)->texto, QStringLiteral("Confidencial 05/03/02")) << pagina;
    }
    // Page 6's second-year line 24 stays empty.
    EXPECT_FALSE(rec.en(6, 110, 150).has_value());
    // Both the label and the blank are missing, though first year has both at y 150.
    EXPECT_FALSE(rec.en(6, 180, 150).has_value());
    // The three lines: page 5, page 6 and the statements' rule on page 8.
    const auto lineas = rec.de(Operacion::Linea);
    ASSERT_EQ(lineas.size(), 3u);
    const double esperadas[3][5] = {{5, 14, 169, 190, 169}, {6, 14, 224, 190, 224}, {8, 12, 99, 195, 99}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lineas[i].pagina, esperadas[i][0]);
        EXPECT_EQ(lineas[i].x, esperadas[i][1]);
        EXPECT_EQ(lineas[i].y, esperadas[i][2]);
        EXPECT_EQ(lineas[i].x2, esperadas[i][3]);
        EXPECT_EQ(lineas[i].y2, esperadas[i][4]);
    }
    // 120 blank answers.
    int blancos = 0;
    for (const Operacion &o : rec.textos())
        blancos += o.x == 190 && o.texto == QStringLiteral("_____");
    EXPECT_EQ(blancos, 120);
}

// Each copy asked for is its own finished job. An empty box prints nothing, like "0", and after
// every run the dialog is unloaded and no override cursor remains.
TEST_F(Vacio, CopiesAreSeparateJobs) {
    struct Caso {
        const char *caja;
        int trabajos;
    };
    const Caso casos[] = {{"0", 0}, {"1", 1}, {"9", 9}, {"", 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja);
        rec.reiniciar();
        aceptarCon(QString::fromUtf8(c.caja));
        EXPECT_EQ(rec.trabajosTerminados(), c.trabajos);
        EXPECT_EQ(trabajos(), c.trabajos);
        for (int t = 1; t <= c.trabajos; ++t)
            EXPECT_EQ(rec.buscarTodos(QStringLiteral("DATOS DO ALUMNO"))[size_t(t - 1)].trabajo, t);
        if (c.trabajos)
            EXPECT_EQ(rec.paginas(), 13);
        EXPECT_FALSE(ui::Carga<frmImprimir>::cargado());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

// The header prints the current school trimmed and the date shortened. An empty school prints
// empty, and an empty date leaves "Confidencial " with its trailing space.
TEST_F(Vacio, HeadersShowTheSchoolAndDateAsTheyStand) {
    for (const auto &[centro, fecha, impresa] :
         {std::tuple{"", "", "Confidencial "},
          std::tuple{"  IES Sar ", "05/03/2002", "Confidencial 05/03/02"}}) {
        rec.reiniciar();
        gral.gCentro = QString::fromUtf8(centro);
        gral.gFecha = QString::fromUtf8(fecha);
        aceptarCon(QStringLiteral("1"));
        for (int pagina = 1; pagina <= 13; ++pagina) {
            EXPECT_EQ(rec.en(pagina, 2, 2)->texto, QString::fromUtf8(centro).trimmed()) << pagina;
            EXPECT_EQ(rec.en(pagina, 164, 2)->texto, QString::fromUtf8(impresa)) << pagina;
        }
    }
}

// The dialog opens with "1" and a mask of one digit shown with '_' as its blank. Integer division
// gives the size 373 × 98.
TEST_F(Vacio, DialogOpensWithOneAndCancelPrintsNothing) {
    frmImprimir &w = dialogo();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Impresión dos cuestionarios baleiros"));
    EXPECT_EQ(w.txtNumero->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtNumero->inputMask(), QStringLiteral("9;_"));
    EXPECT_EQ(w.cmdAceptar->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(w.cmdCancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(w.size(), QSize(5595 / 15, 1470 / 15));
    EXPECT_EQ(w.Label1->pos(), QPoint(8, 16));
    EXPECT_LE(w.Label1->geometry().right(), w.txtNumero->geometry().left()); // the label stops before the box
    EXPECT_EQ(w.txtNumero->geometry(), QRect(344, 16, 17, 25));
    // One digit only.
    w.txtNumero->clear();
    // "a" is refused, "7" fills the one position and "5" finds no place left, so the box holds
    // "7".
    QTest::keyClicks(w.txtNumero, QStringLiteral("a75"));
    EXPECT_EQ(w.txtNumero->text(), QStringLiteral("7"));
    QTest::mouseClick(w.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmImprimir>::cargado());
    EXPECT_TRUE(rec.operaciones().empty());
    // Destroys the cancelled dialog so the next dialogo() builds a new one. Its box starts again
    // at "1", not the "7" typed above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogo().txtNumero->text(), QStringLiteral("1"));
}

// The failure threshold is one copy's operation count plus 40. The first copy finishes, the second
// is cancelled after it has started, and the third is never started. One box is shown, and the
// dialog and wait cursor are gone.
TEST_F(Vacio, PrinterFailureInCopyTwoAbandonsTheRest) {
    unaCopia();
    const int porCopia = static_cast<int>(rec.operaciones().size());
    rec.reiniciar();
    rec.fallarDespuesDe(porCopia + 40);
    aceptarCon(QStringLiteral("3"));
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.trabajosCancelados(), 1);
    EXPECT_EQ(trabajos(), 2);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              QStringLiteral("Error número: 482, Error de impresora imprimindo o informe."));
    EXPECT_FALSE(ui::Carga<frmImprimir>::cargado());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The main-menu entry is enabled, and triggering it loads the copies dialog.
TEST_F(Vacio, MainMenuOpensTheDialog) {
    frmMain &m = ui::Carga<frmMain>::ensureLoaded();
    EXPECT_TRUE(m.item(QStringLiteral("mnuImprimirCuestionario"))->isEnabled());
    m.item(QStringLiteral("mnuImprimirCuestionario"))->trigger();
    EXPECT_TRUE(ui::Carga<frmImprimir>::cargado());
}

} // namespace
} // namespace lumven::test
