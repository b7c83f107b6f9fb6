// The three step windows, offscreen: their bottom rows and area score panels where the windows
// have always put them, in the same tab order.
#include "app/register/frmAlumno.h"
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "support/Controles.h"
#include "support/PruebaVentanas.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <vector>

using namespace lumven;

namespace {

// One control to find by object name, with its expected caption (empty for a box) and its geometry
// on its parent.
struct Control {
    const char *nombre;
    const char *texto;
    QRect geometria;
};

// A step window: its class name for the trace, how to load it, its buttons, and four panel
// controls.
struct Paso {
    const char *ventana;
    std::function<QWidget &()> cargar;
    std::vector<Control> botones; // in tab order
    std::vector<Control> panel;   // the first and last area, label and box, on their parent
};

const std::vector<Paso> &pasos() {
    // Built once, on first call. The rows differ: frmAptitudes has no cmdAtras, and
    // frmInteresesProfesionales has no cmdSgte but has cmdImpR and writes its area names in lower
    // case.
    static const std::vector<Paso> p = {
        {"frmAptitudes",
         [] { return std::ref<QWidget>(ui::Carga<frmAptitudes>::ensureLoaded()); },
         {{"cmdSgte", ">>", {40, 540, 110, 34}},
          {"Command1", "&Alumno", {190, 540, 110, 34}},
          {"cmdImpP", "&Imprimir", {340, 540, 110, 34}},
          {"cmdGrabar", "&Gravar", {490, 540, 110, 34}},
          {"cmdCancelar", "&Saír", {640, 540, 110, 34}}},
         {{"p5CP1", "1 Medio Ambiente e Agropecuario", {60, 50, 330, 16}},
          {"MaskCP1", "", {420, 50, 100, 16}},
          {"p5CP12", "12 Informática e Novas Tecnoloxías", {60, 226, 330, 16}},
          {"MaskCP12", "", {420, 226, 100, 16}}}},
        {"frmDatosAcademicos",
         [] { return std::ref<QWidget>(ui::Carga<frmDatosAcademicos>::ensureLoaded()); },
         {{"cmdAtras", "<<", {8, 535, 84, 30}},
          {"cmdSgte", ">>", {96, 535, 84, 30}},
          {"Command1", "&Alumno", {184, 535, 84, 30}},
          {"cmdImpP", "&Imprimir", {519, 535, 84, 30}},
          {"cmdGrabar", "&Gravar", {611, 535, 84, 30}},
          {"cmdCancelar", "&Saír", {703, 535, 84, 30}}},
         {{"p5CP1", "1 Medio Ambiente e Agropecuario", {16, 38, 270, 22}},
          {"MaskCP1", "", {290, 38, 60, 22}},
          {"p5CP12", "12 Informática e Novas Tecnoloxías", {386, 173, 270, 22}},
          {"MaskCP12", "", {660, 173, 60, 22}}}},
        {"frmInteresesProfesionales",
         [] { return std::ref<QWidget>(ui::Carga<frmInteresesProfesionales>::ensureLoaded()); },
         {{"cmdAtras", "<<", {16, 536, 41, 33}},
          {"Command1", "&Alumno", {128, 536, 81, 33}},
          {"cmdImpP", "&Imprimir", {400, 536, 81, 33}},
          {"cmdImpR", "Imprimir &Resultado", {496, 536, 81, 33}},
          {"cmdGrabar", "&Gravar", {592, 536, 81, 33}},
          {"cmdCancelar", "&Saír", {688, 536, 81, 33}}},
         {{"p5CP1", "1 Medio ambiente e agropecuario", {40, 40, 233, 19}},
          {"MaskCP1", "", {269, 38, 44, 19}},
          {"p5CP12", "12 Informática e novas tecnoloxías", {400, 160, 233, 19}},
          {"MaskCP12", "", {645, 161, 44, 19}}}},
    };
    return p;
}

class VentanasPasos : public test::PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        // Fixed student data in gral before any window loads, so every run loads the three windows
        // in the same state.
        gral.gCodigo = QStringLiteral("C0001");
        gral.gFecha = QStringLiteral("05/03/2002");
        gral.gModo = modo::Nuevo;
        gral.gAlumno.Etapa = QStringLiteral("E");
        gral.gAlumno.CenCod = QStringLiteral("15005011");
    }
};

TEST_F(VentanasPasos, ButtonRowsAndScorePanelsStayWhereTheyWere) {
    for (const Paso &paso : pasos()) {
        SCOPED_TRACE(paso.ventana);
        QWidget &w = paso.cargar();
        QWidget *anterior = nullptr;
        for (const Control &c : paso.botones) {
            QPushButton *b = test::en<QPushButton>(&w, c.nombre);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), QString::fromUtf8(c.texto)) << c.nombre;
            EXPECT_EQ(b->geometry(), c.geometria) << c.nombre;
            EXPECT_EQ(b->parentWidget(), &w) << c.nombre;
            if (anterior)
                EXPECT_EQ(anterior->nextInFocusChain(), b) << c.nombre;
            anterior = b;
        }
        // No push buttons beyond the listed ones, so a stray button fails the test.
        EXPECT_EQ(w.findChildren<QPushButton *>().size(), paso.botones.size());
        for (const Control &c : paso.panel) {
            QWidget *control = test::en<QWidget>(&w, c.nombre);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), c.geometria) << c.nombre;
            // Only labels have a caption to compare; boxes are checked for place and disabled
            // state only.
            if (auto *l = qobject_cast<QLabel *>(control))
                EXPECT_EQ(l->text(), QString::fromUtf8(c.texto));
            EXPECT_FALSE(control->isEnabled()) << c.nombre; // the panel takes no typing
        }
    }
}

// Every caption of a step's row stands on one line within its button; only a caption that does
// not fit in the row's face ("Imprimir &Resultado") takes the narrow one.
TEST_F(VentanasPasos, EveryButtonCaptionFitsItsButtonOnOneLine) {
    for (const Paso &paso : pasos()) {
        SCOPED_TRACE(paso.ventana);
        QWidget &w = paso.cargar();
        for (const Control &c : paso.botones) {
            QPushButton *b = test::en<QPushButton>(&w, c.nombre);
            ASSERT_NE(b, nullptr);
            QString texto = b->text();
            // The & marks a mnemonic and is not drawn, so it is removed before measuring.
            texto.remove(QLatin1Char('&'));
            EXPECT_FALSE(texto.contains(QLatin1Char('\n'))) << c.nombre;
            // The style's contents rectangle for the button's own size gives the width left for
            // text after the margins; the caption's advance in the button's font must not exceed
            // it.
            QStyleOptionButton o;
            o.initFrom(b);
            o.rect = QRect(QPoint(), b->size());
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(texto),
                      b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width())
                << c.nombre;
        }
    }
    // Besides fitting, the interests window keeps MS Sans Serif 9.75 for an ordinary button and
    // gives cmdImpR the narrow family at no less than 8 and under 9.75 points.
    QWidget &intereses = ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    const QFont gravar = test::en<QPushButton>(&intereses, "cmdGrabar")->font();
    const QFont resultado = test::en<QPushButton>(&intereses, "cmdImpR")->font();
    EXPECT_EQ(gravar.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(gravar.pointSizeF(), 9.75);
    EXPECT_EQ(resultado.family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_LT(resultado.pointSizeF(), 9.75);
    EXPECT_GE(resultado.pointSizeF(), 8.0);
}

// "&Alumno" shows the student view from every step, with no box.
TEST_F(VentanasPasos, AlumnoShowsTheStudentViewFromEveryStep) {
    for (const Paso &paso : pasos()) {
        SCOPED_TRACE(paso.ventana);
        QWidget &w = paso.cargar();
        // Shown so the mouse click reaches the button.
        w.show();
        QTest::mouseClick(test::en<QPushButton>(&w, "Command1"), Qt::LeftButton);
        ASSERT_TRUE(ui::Carga<frmAlumno>::cargado());
        EXPECT_TRUE(ui::Carga<frmAlumno>::instancia()->isVisible());
        // Any box at all is a failure, and its text is reported.
        for (const auto &c : ui::MessageBox::mostradas())
            ADD_FAILURE() << c.texto.toStdString();
        // Unloaded so the next step's click must load the student view again.
        ui::Carga<frmAlumno>::unload();
    }
}

} // namespace
