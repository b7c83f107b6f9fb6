// The step windows' shared pieces on a real window offscreen: the twelve-area score panel and
// the bottom row of buttons.
#include "app/steps/comun/BotonesPaso.h"
#include "app/steps/comun/PanelAreas.h"
#include "db/Database.h"
#include "model/Numeros.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <stdexcept>

using namespace lumven;

namespace {

// Text colour of an area whose shown score reaches 7.
const QColor kAzulOscuro(0, 0, 80);
// Text colour of every other area, including a blank box.
const QColor kGris(128, 128, 128);

// The colour is read from the Disabled group of the widget's own foreground role, which serves
// both QLabel and QLineEdit.
QColor colorTexto(const QWidget *w) {
    return w->palette().color(QPalette::Disabled, w->foregroundRole());
}

// Area k's label sits at y = 20 k with the box beside it at x = 220; for area 3 that is label (10,
// 60, 200, 18) and box (220, 60, 60, 18). The formatter decides how scores are written.
DisenoPanelAreas diseno(QString (*formato)(double)) {
    DisenoPanelAreas d;
    d.etiqueta = [](int k) { return QRect(10, 20 * k, 200, 18); };
    d.caja = [](int k) { return QRect(220, 20 * k, 60, 18); };
    d.formato = formato;
    return d;
}

// Each test builds its panel or buttons on this bare parent, made fresh for every test.
class Comun : public test::PruebaVentanas {
  protected:
    QWidget ventana;
};

TEST_F(Comun, PanelAreasBuildsEachLabelBeforeItsBoxWithTheTableTexts) {
    DisenoPanelAreas d = diseno(Formatear_Numero);
    d.rotulo = &RotulosArea::intereses;
    const PanelAreas panel(ventana, d);
    QWidget *anterior = nullptr;
    // Areas run from 1 to kNumAreas; slot 0 stays null, as the last check shows.
    for (int k = 1; k <= kNumAreas; ++k) {
        // Found by object name, so the names p5CPk and MaskCPk are part of what the panel must
        // keep.
        QLabel *l = ventana.findChild<QLabel *>(QStringLiteral("p5CP%1").arg(k));
        QLineEdit *c = ventana.findChild<QLineEdit *>(QStringLiteral("MaskCP%1").arg(k));
        ASSERT_TRUE(l && c) << k;
        EXPECT_EQ(l, panel.p5CP[k]);
        EXPECT_EQ(c, panel.MaskCP[k]);
        EXPECT_EQ(l->parentWidget(), &ventana);
        // The label text comes from the intereses column of rotulosAreas, chosen through d.rotulo.
        EXPECT_EQ(l->text(), QString::fromUtf8(rotulosAreas()[k].intereses)) << k;
        EXPECT_EQ(l->geometry(), QRect(10, 20 * k, 200, 18));
        EXPECT_EQ(c->geometry(), QRect(220, 20 * k, 60, 18));
        EXPECT_TRUE(l->font().bold());
        EXPECT_TRUE(c->font().bold());
        EXPECT_TRUE(c->isReadOnly());
        EXPECT_FALSE(c->hasFrame());
        EXPECT_EQ(c->text(), QString());
        EXPECT_EQ(colorTexto(l), kGris);
        EXPECT_EQ(colorTexto(c), kGris);
        // Tab order alternates label and box: the box of area k is followed by the label of area
        // k+1.
        if (anterior)
            EXPECT_EQ(anterior->nextInFocusChain(), l) << k;
        EXPECT_EQ(l->nextInFocusChain(), c) << k;
        anterior = c;
    }
    EXPECT_EQ(panel.p5CP[9]->text(), QStringLiteral("9 Lingüístico - Literario"));
    EXPECT_EQ(panel.p5CP[0], nullptr);
}

// Every default is overridden: fonts are used as given, without bold, and the background colour
// goes to the Base role in all three palette groups.
TEST_F(Comun, PanelAreasTakesTheFontsAndBackgroundItIsGiven) {
    DisenoPanelAreas d = diseno(Formatear_Numero);
    d.fuenteEtiquetas = QFont(QStringLiteral("DejaVu Sans"), 11);
    d.fuenteCajas = QFont(QStringLiteral("DejaVu Sans"), 9);
    d.fondoCajas = [](const QWidget &) { return QColor(192, 192, 192); };
    // With soloLectura false, the boxes stay editable.
    d.soloLectura = false;
    const PanelAreas panel(ventana, d);
    EXPECT_EQ(panel.p5CP[1]->font().pointSize(), 11);
    EXPECT_FALSE(panel.p5CP[1]->font().bold());
    EXPECT_EQ(panel.MaskCP[12]->font().pointSize(), 9);
    EXPECT_FALSE(panel.MaskCP[12]->isReadOnly());
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(panel.MaskCP[5]->palette().color(grupo, QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(panel.p5CP[1]->text(), QStringLiteral("1 Medio Ambiente e Agropecuario"));
}

// Dark blue from 7 up by the number shown: 6.996 is shown "7.00" and is blue, 6.99 is not;
// a score that is 7 only in exact arithmetic is 7.
TEST_F(Comun, PanelAreasColoursByTheScoreShown) {
    struct Caso {
        QString (*formato)(double);
        double puntos;
        const char *texto;
        QColor color;
    };
    // Formatear_Numero writes two decimals, so 6.996 reads "7.00" and is blue. textoGeneral writes
    // 6.996 as it is, so it stays grey, while 6.999999999999998 reads "7" and is blue; the colour
    // follows the text, not the raw score.
    const Caso casos[] = {
        {Formatear_Numero, 6.99, "6.99", kGris},
        {Formatear_Numero, 7, "7.00", kAzulOscuro},
        {Formatear_Numero, 6.996, "7.00", kAzulOscuro},
        {Formatear_Numero, 0, "0.00", kGris},
        {Formatear_Numero, 10, "10.00", kAzulOscuro},
        {textoGeneral, 6.99, "6.99", kGris},
        {textoGeneral, 7, "7", kAzulOscuro},
        {textoGeneral, 6.999999999999998, "7", kAzulOscuro},
        {textoGeneral, 6.996, "6.996", kGris},
        {textoGeneral, 8.75, "8.75", kAzulOscuro},
    };
    for (const Caso &caso : casos) {
        // A fresh parent for each case, so no colour from one case carries into the next.
        QWidget padre;
        PanelAreas panel(padre, diseno(caso.formato));
        std::array<double, kNumAreas + 1> puntos{};
        // Only area 4 gets the score; area 3 stays at 0 and must stay grey.
        puntos[4] = caso.puntos;
        panel.mostrar(puntos);
        EXPECT_EQ(panel.MaskCP[4]->text(), QString::fromLatin1(caso.texto)) << caso.puntos;
        EXPECT_EQ(colorTexto(panel.MaskCP[4]), caso.color) << caso.puntos;
        EXPECT_EQ(colorTexto(panel.p5CP[4]), caso.color) << caso.puntos;
        EXPECT_EQ(colorTexto(panel.MaskCP[3]), kGris);
    }
}

TEST_F(Comun, PanelAreasGreysABlankBoxAgain) {
    PanelAreas panel(ventana, diseno(Formatear_Numero));
    std::array<double, kNumAreas + 1> puntos{};
    // Every area at 9, so every box starts dark blue.
    puntos.fill(9);
    panel.mostrar(puntos);
    EXPECT_EQ(colorTexto(panel.MaskCP[7]), kAzulOscuro);
    // Texts changed behind the panel: colorear reads each box's text again, so both a blank box
    // and a non-number like "abc" turn grey.
    panel.MaskCP[7]->setText(QString());
    panel.MaskCP[8]->setText(QStringLiteral("abc"));
    panel.colorear();
    EXPECT_EQ(colorTexto(panel.MaskCP[7]), kGris);
    EXPECT_EQ(colorTexto(panel.p5CP[7]), kGris);
    EXPECT_EQ(colorTexto(panel.MaskCP[8]), kGris);
    // An untouched box stays blue, so colorear does not reset the other areas.
    EXPECT_EQ(colorTexto(panel.MaskCP[9]), kAzulOscuro);
}

TEST_F(Comun, BotonesPasoBuildsTheButtonsGivenWhereTheyAreGiven) {
    // All seven kinds with their rectangles; Alumno is given no handler and still gets its button.
    const BotonesPaso botones(ventana,
                              {{BotonPaso::Atras, QRect(8, 535, 84, 30), [] {}},
                               {BotonPaso::Siguiente, QRect(96, 535, 84, 30), [] {}},
                               {BotonPaso::Alumno, QRect(184, 535, 84, 30)},
                               {BotonPaso::Imprimir, QRect(300, 535, 84, 30), [] {}},
                               {BotonPaso::ImprimirResultado, QRect(400, 535, 84, 30), [] {}},
                               {BotonPaso::Grabar, QRect(500, 535, 84, 30), [] {}},
                               {BotonPaso::Salir, QRect(600, 535, 84, 30), [] {}}},
                              QFont(QStringLiteral("MS Sans Serif"), 10));
    // Object names and captions in enum order 0 to 6, the order the loop below casts i to.
    const std::pair<const char *, const char *> esperado[] = {{"cmdAtras", "<<"},
                                                              {"cmdSgte", ">>"},
                                                              {"Command1", "&Alumno"},
                                                              {"cmdImpP", "&Imprimir"},
                                                              {"cmdImpR", "Imprimir &Resultado"},
                                                              {"cmdGrabar", "&Gravar"},
                                                              {"cmdCancelar", "&Saír"}};
    QWidget *anterior = nullptr;
    for (int i = 0; i < 7; ++i) {
        QPushButton *b = botones.boton(static_cast<BotonPaso>(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->objectName(), QLatin1String(esperado[i].first));
        EXPECT_EQ(b->text(), QString::fromUtf8(esperado[i].second));
        EXPECT_EQ(b->parentWidget(), &ventana);
        if (static_cast<BotonPaso>(i) == BotonPaso::ImprimirResultado) // too long for 84 px in 10 points
            EXPECT_EQ(b->font().family(), QStringLiteral("Liberation Sans Narrow"));
        else
            EXPECT_EQ(b->font().pointSize(), 10);
        // Tab order follows enum order, not the order of the rectangles.
        if (anterior)
            EXPECT_EQ(anterior->nextInFocusChain(), b) << i;
        anterior = b;
    }
    EXPECT_EQ(botones.boton(BotonPaso::Alumno)->geometry(), QRect(184, 535, 84, 30));
}

TEST_F(Comun, BotonesPasoLeavesOutTheButtonsAStepHasNot) {
    const QFont fuente = ventana.font();
    // Only two of the seven kinds are given, so the others come back null and no button is made
    // for them. With no font argument, the window's own font is used.
    const BotonesPaso botones(ventana, {{BotonPaso::Siguiente, QRect(40, 540, 110, 34), [] {}},
                                        {BotonPaso::Salir, QRect(640, 540, 110, 34), [] {}}});
    EXPECT_EQ(botones.boton(BotonPaso::Atras), nullptr);
    EXPECT_EQ(botones.boton(BotonPaso::ImprimirResultado), nullptr);
    EXPECT_EQ(ventana.findChildren<QPushButton *>().size(), 2);
    EXPECT_EQ(botones.boton(BotonPaso::Siguiente)->font(), fuente);
}

// Each click reaches its own handler once; a handler that fails shows its one box and the
// next click works again.
TEST_F(Comun, BotonesPasoSendsEachClickOnceThroughTheGuard) {
    std::map<BotonPaso, int> pulsados;
    bool fallar = true;
    // contar returns a handler that counts clicks for b; pulsados is captured by reference, so the
    // test sees the counts.
    const auto contar = [&](BotonPaso b) { return [&pulsados, b] { ++pulsados[b]; }; };
    const BotonesPaso botones(
        ventana, {{BotonPaso::Atras, QRect(0, 0, 50, 20), contar(BotonPaso::Atras)},
                  {BotonPaso::Siguiente, QRect(50, 0, 50, 20), contar(BotonPaso::Siguiente)},
                  {BotonPaso::Alumno, QRect(100, 0, 50, 20), contar(BotonPaso::Alumno)},
                  {BotonPaso::Imprimir, QRect(150, 0, 50, 20), contar(BotonPaso::Imprimir)},
                  {BotonPaso::ImprimirResultado, QRect(200, 0, 50, 20), contar(BotonPaso::ImprimirResultado)},
                  {BotonPaso::Grabar, QRect(250, 0, 50, 20),
                   [&] {
                       ++pulsados[BotonPaso::Grabar];
                       // A database error is shown as "Error número: 3022, Clave duplicada" with
                       // the exclamation icon.
                       if (fallar)
                           throw db::DbError(3022, QStringLiteral("Clave duplicada"));
                   }},
                  {BotonPaso::Salir, QRect(300, 0, 50, 20), [&] {
                       ++pulsados[BotonPaso::Salir];
                       // Any other exception is shown as its own text alone.
                       if (fallar)
                           throw std::runtime_error("sen memoria");
                   }}});
    // Sized and shown so all seven buttons, laid across 350 px, can take mouse clicks.
    ventana.resize(400, 40);
    ventana.show();
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(botones.boton(static_cast<BotonPaso>(i)), Qt::LeftButton);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pulsados[static_cast<BotonPaso>(i)], 1) << i;
    const auto &cajas = ui::MessageBox::mostradas();
    // Exactly two boxes, one for each throwing handler; the five counting handlers show none.
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_EQ(cajas[0].texto, QStringLiteral("Error número: 3022, Clave duplicada"));
    EXPECT_EQ(cajas[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas[1].texto, QStringLiteral("sen memoria"));
    // With fallar off, the same two buttons run again and add no box, so a failure leaves nothing
    // stuck.
    fallar = false;
    QTest::mouseClick(botones.boton(BotonPaso::Grabar), Qt::LeftButton);
    QTest::mouseClick(botones.boton(BotonPaso::Salir), Qt::LeftButton);
    EXPECT_EQ(pulsados[BotonPaso::Grabar], 2);
    EXPECT_EQ(pulsados[BotonPaso::Salir], 2);
    EXPECT_EQ(ui::MessageBox::mostradas().size(), 2u);
}

} // namespace
