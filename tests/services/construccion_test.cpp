// The shared window-building helpers: twips, the designed fonts and how they are drawn, and
// the labels, buttons and boxes built with them.
#include "widgets/ui/Formularios.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace lumven;

namespace {

TEST(Twips, FifteenToAPixelRoundedToTheNearest) {
    struct Caso {
        int twips, pixeles;
    };
    for (const Caso c :
         {Caso{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {495, 33}, {1215, 81}, {8430, 562}})
        EXPECT_EQ(tw(c.twips), c.pixeles) << c.twips;
    EXPECT_EQ(twips(120, 7440, 1215, 495), QRect(8, 496, 81, 33));
}

TEST(Fuentes, MsSansSerifKeepsItsNameAndIsDrawnWithLiberationSans) {
    struct Caso {
        double puntos;
        bool negrita, subrayado;
    };
    for (const Caso c :
         {Caso{8.25, false, false}, {8.25, true, false}, {9.75, false, true}, {13.5, true, true}}) {
        const QFont f = ui::fuenteSansSerif(c.puntos, c.negrita, c.subrayado);
        EXPECT_EQ(f.family(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.puntos);
        EXPECT_EQ(f.bold(), c.negrita);
        EXPECT_EQ(f.underline(), c.subrayado);
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << c.puntos;
    }
    // A regular font stays regular inside a bold frame.
    EXPECT_TRUE(ui::fuenteSansSerif(8.25).resolveMask() & QFont::WeightResolved);
}

TEST(Fuentes, TheButtonFaceIsTheNarrowOneAndHoldsTheLongestCaption) {
    const QFont boton = ui::fuenteBoton();
    EXPECT_EQ(QFontInfo(boton).family(), "Liberation Sans Narrow");
    EXPECT_DOUBLE_EQ(boton.pointSizeF(), 9.75);
    EXPECT_FALSE(boton.bold());
    // "&Borrar Cuestion." fits a 1215-twip button only in the narrow face.
    const QString texto = QStringLiteral("Borrar Cuestion.");
    EXPECT_LT(QFontMetrics(boton).horizontalAdvance(texto), tw(1215));
    EXPECT_GT(QFontMetrics(ui::fuenteSansSerif(9.75)).horizontalAdvance(texto), tw(1215));

    const QFont estrecha = ui::fuenteEstrecha(8.25, true);
    EXPECT_EQ(QFontInfo(estrecha).family(), "Liberation Sans Narrow");
    EXPECT_TRUE(estrecha.bold());
}

TEST(Fuentes, AFontShrinksByQuarterPointsUntilEveryTextFitsAndNeverBelowSix) {
    const QFont base = ui::fuenteSansSerif(9.75, true);
    const QStringList textos{QStringLiteral("Áreas ou Campos Profesionais"), QStringLiteral("Ciencias")};
    const int ancho = QFontMetrics(base).horizontalAdvance(textos[0]);

    // Fits as designed: unchanged.
    EXPECT_DOUBLE_EQ(ui::fuenteQueCabe(base, textos, ancho).pointSizeF(), 9.75);

    // Too narrow: the largest quarter-point size at which both fit.
    const int estrecho = ancho * 3 / 4;
    const QFont cabe = ui::fuenteQueCabe(base, textos, estrecho);
    EXPECT_LT(cabe.pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(cabe.pointSizeF() * 4, std::round(cabe.pointSizeF() * 4));
    EXPECT_LE(QFontMetrics(cabe).horizontalAdvance(textos[0]), estrecho);
    QFont mayor = cabe;
    mayor.setPointSizeF(cabe.pointSizeF() + 0.25);
    EXPECT_GT(QFontMetrics(mayor).horizontalAdvance(textos[0]), estrecho);
    EXPECT_EQ(cabe.family(), base.family());
    EXPECT_TRUE(cabe.bold());

    // Nothing fits: 6 points is the floor.
    EXPECT_DOUBLE_EQ(ui::fuenteQueCabe(base, textos, 5).pointSizeF(), 6);
}

TEST(Controles, LabelsButtonsAndBoxesCarryTheirNamePlaceAndFont) {
    QWidget ventana;
    ui::prepararVentana(ventana, 4950, 1320);
    EXPECT_EQ(ventana.size(), QSize(330, 88));
    EXPECT_EQ(ventana.minimumSize(), ventana.maximumSize());
    EXPECT_EQ(ventana.font(), ui::fuenteSansSerif(8.25));
    EXPECT_TRUE(ventana.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(ventana.windowFlags() & Qt::WindowCloseButtonHint);

    // Sized to its text in the font it is given.
    const QFont grande = ui::fuenteSansSerif(12);
    QLabel *titulo =
        ui::etiqueta(&ventana, "Label1", QStringLiteral("Formación Profesional"), 240, 120, grande);
    EXPECT_EQ(titulo->objectName(), "Label1");
    EXPECT_EQ(titulo->pos(), QPoint(16, 8));
    EXPECT_EQ(titulo->font(), grande);
    EXPECT_EQ(titulo->size(), titulo->sizeHint());

    // Without a font of its own a label follows its window's font, and keeps a label's usual
    // alignment.
    QLabel *simple = ui::etiqueta(&ventana, "lblSimple", QStringLiteral("Curso"), twips(480, 360, 1000, 255));
    EXPECT_EQ(simple->geometry(), QRect(32, 24, 67, 17));
    EXPECT_EQ(simple->alignment(), QLabel().alignment());
    ventana.setFont(ui::fuenteSansSerif(10));
    EXPECT_DOUBLE_EQ(simple->font().pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(titulo->font().pointSizeF(), 12);

    QLabel *centrada = ui::etiqueta(&ventana, "lblCentro", QStringLiteral("LUMVEN"), QRect(0, 6, 200, 34),
                                    ui::fuenteSansSerif(18, true), Qt::AlignCenter);
    EXPECT_EQ(centrada->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(centrada->font().bold());
    EXPECT_EQ(centrada->textFormat(), Qt::AutoText);
    const QString marcado = QStringLiteral("<b>//</b>");
    EXPECT_EQ(ui::etiqueta(&ventana, "p5Texto4", marcado, QRect(), QFont(), {}, Qt::PlainText)->textFormat(),
              Qt::PlainText);

    QPushButton *b = ui::boton(&ventana, "cmdAceptar", QStringLiteral("&Aceptar"), twips(240, 720, 1215, 495),
                               ui::fuenteSansSerif(9.75));
    EXPECT_EQ(b->objectName(), "cmdAceptar");
    EXPECT_EQ(b->text(), "&Aceptar");
    EXPECT_EQ(b->geometry(), QRect(16, 48, 81, 33));
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 9.75);

    QPushButton *comando = ui::botonComando(&ventana, "cmdSalir", QStringLiteral("&Saír"), 7080, 7440);
    EXPECT_EQ(comando->geometry(), QRect(472, 496, 81, 33));
    EXPECT_EQ(comando->font(), ui::fuenteBoton());
    EXPECT_FALSE(comando->autoDefault());

    QLineEdit *limitada = ui::caja(&ventana, "txtDNI", twips(3255, 120, 2300, 285), 11);
    EXPECT_EQ(limitada->objectName(), "txtDNI");
    EXPECT_EQ(limitada->geometry(), QRect(217, 8, 153, 19));
    EXPECT_EQ(limitada->maxLength(), 11);
    EXPECT_EQ(ui::caja(&ventana, "txtLibre", QRect(0, 0, 10, 10))->maxLength(), QLineEdit().maxLength());
}

// A box that has the focus when it is destroyed loses it in the widget's own destructor, when it
// is a line edit no more: nothing is done to it then, and the boxes left keep their behaviour.
TEST(Controles, AFocusedBoxIsDestroyedUntouched) {
    QWidget ventana;
    ventana.resize(200, 80);
    QLineEdit *queda = ui::caja(&ventana, "txtNombre", QRect(0, 30, 100, 20));
    QLineEdit *c = ui::caja(&ventana, "txtApel1", QRect(0, 0, 100, 20));
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    const QString largo = QStringLiteral("Fernandez de la Fuente y Castr"); // typed: plain letters
    c->setFocus();
    QTest::keyClicks(c, largo);
    ASSERT_TRUE(c->hasFocus());
    ASSERT_EQ(c->cursorPosition(), largo.size());
    // The box's own signals are silent by then; the text control inside it, still whole until the
    // box's children go, shows any move of the cursor.
    const QList<QObject *> fillos = c->children();
    const auto control = std::find_if(fillos.begin(), fillos.end(), [](const QObject *o) {
        return o->metaObject()->indexOfSignal("cursorPositionChanged(int,int)") >= 0;
    });
    ASSERT_NE(control, fillos.end());
    QSignalSpy movida(*control, SIGNAL(cursorPositionChanged(int, int)));
    delete c;
    EXPECT_EQ(movida.size(), 0);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);

    queda->setFocus();
    QTest::keyClicks(queda, largo);
    ASSERT_EQ(queda->cursorPosition(), largo.size());
    queda->clearFocus();
    EXPECT_EQ(queda->cursorPosition(), 0);
}

TEST(Controles, TextAndBackgroundColoursHoldInEveryState) {
    QWidget ventana;
    QLabel *l = ui::etiqueta(&ventana, "lblVersion", QStringLiteral("LUMVEN"), QRect(0, 0, 50, 20));
    ponerColorTexto(l, QColor(0, 0, 128));
    ui::ponerColorFondo(&ventana, QColor(192, 192, 192));
    QLabel *titulo = ui::etiqueta(&ventana, "p4Titulo1", QStringLiteral("HISTORIAL"), QRect(0, 20, 50, 20));
    ui::ponerColores(titulo, Qt::white, QColor(0, 64, 128));
    QLineEdit *caja = ui::caja(&ventana, "MaskCP1", QRect(0, 40, 50, 20));
    ui::ponerColorFondoCaja(caja, QColor(192, 192, 192));
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(l->palette().color(grupo, QPalette::WindowText), QColor(0, 0, 128)) << grupo;
        EXPECT_EQ(l->palette().color(grupo, QPalette::Text), QColor(0, 0, 128)) << grupo;
        EXPECT_EQ(ventana.palette().color(grupo, QPalette::Window), QColor(192, 192, 192)) << grupo;
        EXPECT_EQ(titulo->palette().color(grupo, QPalette::WindowText), QColor(Qt::white)) << grupo;
        EXPECT_EQ(titulo->palette().color(grupo, QPalette::Window), QColor(0, 64, 128)) << grupo;
        EXPECT_EQ(titulo->palette().color(grupo, QPalette::Base), QColor(0, 64, 128)) << grupo;
        EXPECT_EQ(caja->palette().color(grupo, QPalette::Base), QColor(192, 192, 192)) << grupo;
    }
    // A background is painted by the control itself; a box's is painted as a box's.
    EXPECT_TRUE(ventana.autoFillBackground());
    EXPECT_TRUE(titulo->autoFillBackground());
    EXPECT_FALSE(l->autoFillBackground());
    EXPECT_FALSE(caja->autoFillBackground());
    // The window's background reaches its controls; a box's own background stays its own.
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(ui::caja(&ventana, "txtLibre", QRect())->palette().color(QPalette::Base),
              QLineEdit().palette().color(QPalette::Base));
}

} // namespace
