// The student data panel as the register and the student view each build it: places, tab
// order, fonts, length limits, and the stored student shown whole in the view.

#include "support/VentanasRegistro.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture for the data-panel tests. Each test starts with a freshly opened register window, and a
// test opens the student view itself when it needs it, with the student it chooses.
class Panel : public VentanaTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first so that its preparation is in place before the register window
        // is built.
        VentanaTest::SetUp();
        registro = abrirRegistro();
        // A fatal failure here makes gtest skip the test body, so the tests never dereference a
        // null register.
        ASSERT_TRUE(registro);
    }

    // The label of `panel` with that text.
    static QLabel *rotulo(QWidget *panel, const QString &texto) {
        // findChildren searches the whole tree under the panel, so a label inside either frame is
        // found. If two labels share a text, the first one found is returned.
        for (QLabel *l : panel->findChildren<QLabel *>())
            if (l->text() == texto)
                return l;
        // A missing label is a non-fatal failure. The null return lets the caller's own ASSERT
        // stop the test.
        ADD_FAILURE() << "no label " << texto.toStdString();
        return nullptr;
    }

    frmDatosPersona *registro = nullptr;
    // Stays null until a test opens the view.
    frmAlumno *vista = nullptr;
};

} // namespace

// In pixels on each window; the view has no school list button and its age and school boxes
// stand further right.
TEST_F(Panel, EachWindowPlacesItsControls) {
    // The assignment inside ASSERT_TRUE stores the view in the fixture and stops the test if it
    // could not open.
    ASSERT_TRUE(vista = abrirVista(alumnoGuardado(QStringLiteral("4º ESO"))));
    // One control's expected geometry (x, y, width, height, relative to its parent) on each
    // window.
    struct Caso {
        const char *control;
        QRect enRegistro, enVista; // a null rectangle: not on that window
    };
    // The age and school-name boxes move 16 px right in the view. The school-name box is also 16
    // px narrower, so its right edge stays put: 320 + 207 = 527 and 336 + 191 = 527.
    const Caso casos[] = {
        {"pnlpanel", {0, 168, 561, 329}, {0, 0, 561, 267}},
        {"fraAlumno", {8, 64, 545, 259}, {8, 4, 545, 259}},
        {"txtDNI1", {128, 24, 127, 20}, {128, 24, 127, 20}},
        {"txtCodigo", {128, 48, 127, 20}, {128, 48, 127, 20}},
        {"txtApel1", {128, 72, 127, 20}, {128, 72, 127, 20}},
        {"txtApel2", {264, 72, 127, 20}, {264, 72, 127, 20}},
        {"txtNombre", {400, 72, 127, 20}, {400, 72, 127, 20}},
        {"txtFechaNac", {128, 96, 73, 20}, {128, 96, 73, 20}},
        {"txtEdad", {320, 96, 49, 20}, {336, 96, 49, 20}},
        {"txtCenCodigo", {128, 120, 63, 20}, {128, 120, 63, 20}},
        {"cmdListarCentro", {192, 120, 23, 20}, {}},
        {"txtCenDesc", {320, 120, 207, 20}, {336, 120, 191, 20}},
        {"fraCuestionario", {24, 144, 500, 105}, {24, 144, 500, 105}},
        {"cmbCurso", {104, 24, 169, 21}, {104, 24, 169, 21}},
        {"cmbGrupo", {344, 24, 129, 21}, {344, 24, 129, 21}},
        {"cmbModalidad", {104, 48, 169, 21}, {104, 48, 169, 21}},
        {"cmbOpcion", {344, 48, 129, 21}, {344, 48, 129, 21}},
        {"txtFechaAct", {200, 72, 73, 20}, {200, 72, 73, 20}},
    };
    // Each control is checked twice, once against each window, by pairing the window with its
    // expected rectangle.
    for (const Caso &c : casos)
        for (auto [ventana, esperado] :
             {std::pair<QWidget *, QRect>{registro, c.enRegistro}, {vista, c.enVista}}) {
            // findChild searches recursively by object name, so controls nested in the frames are
            // found.
            auto *w = ventana->findChild<QWidget *>(QLatin1String(c.control));
            const std::string que = ventana->objectName().toStdString() + " " + c.control;
            // A default-constructed QRect is null, which marks a control that must be absent, such
            // as cmdListarCentro in the view.
            if (esperado.isNull()) {
                EXPECT_FALSE(w) << que;
                continue;
            }
            // Fatal, so geometry() is never read through a null pointer.
            ASSERT_TRUE(w) << que;
            EXPECT_EQ(w->geometry(), esperado) << que;
        }

    // The labels' places (their size is their text's).
    struct Rotulo {
        const char *texto;
        QPoint enRegistro, enVista;
    };
    // The labels move with their boxes. For example, "Idade actual" is at 232 in the register and
    // 248 in the view, the same 16 px as txtEdad. The comma sits at x 395, between txtApel2
    // (ending at 264 + 127 = 391) and txtNombre (at 400).
    const Rotulo rotulos[] = {
        {"D.N.I.", {24, 24}, {24, 24}},
        {"Código do alumno", {24, 48}, {24, 48}},
        {"Apelidos e nome", {24, 72}, {24, 72}},
        {",", {395, 73}, {395, 73}},
        {"Data nacemento", {24, 96}, {24, 96}},
        {"Idade actual", {232, 96}, {248, 96}},
        {"Código do centro", {24, 120}, {24, 120}},
        {"Nome do centro", {232, 120}, {248, 120}},
        {"Curso", {32, 24}, {32, 24}},
        {"Grupo", {296, 24}, {296, 24}},
        {"Modalidade", {32, 48}, {32, 48}},
        {"Opción", {296, 48}, {296, 48}},
        {"Data do cuestionario", {32, 72}, {32, 72}},
    };
    for (const Rotulo &r : rotulos) {
        // The texts carry accented letters, so they are read as UTF-8 to compare with the labels'
        // QString text.
        const QString texto = QString::fromUtf8(r.texto);
        QLabel *enRegistro = rotulo(registro->pnlpanel, texto), *enVista = rotulo(vista->pnlpanel, texto);
        // One check covers both windows. rotulo has already reported whichever label was missing.
        ASSERT_TRUE(enRegistro && enVista) << r.texto;
        EXPECT_EQ(enRegistro->pos(), r.enRegistro) << r.texto;
        EXPECT_EQ(enVista->pos(), r.enVista) << r.texto;
        // The register's label must sit in the same frame as the view's label. The view label's
        // parent name picks which register frame is expected.
        EXPECT_EQ(enRegistro->parent(), enVista->parent()->objectName() == "fraAlumno"
                                            ? registro->fraAlumno
                                            : registro->fraCuestionario)
            << r.texto;
    }
}

TEST_F(Panel, TabOrderAndFonts) {
    ASSERT_TRUE(vista = abrirVista(alumnoGuardado(QStringLiteral("4º ESO"))));
    // Returns the panel's entry controls in focus-chain order, which is the order Tab visits the
    // focusable ones.
    const auto orden = [](QWidget *ventana) {
        // Only these names are kept, so the search panel, the buttons and any other widget of the
        // window drop out of the comparison.
        const QStringList entradas{"txtDNI1",         "txtCodigo",   "txtApel1",   "txtApel2",
                                   "txtNombre",       "txtFechaNac", "txtEdad",    "txtCenCodigo",
                                   "cmdListarCentro", "txtCenDesc",  "cmbCurso",   "cmbGrupo",
                                   "cmbModalidad",    "cmbOpcion",   "txtFechaAct"};
        QStringList l;
        // The focus chain is circular: the walk starts after the window and ends when it comes
        // back to it.
        for (QWidget *w = ventana->nextInFocusChain(); w != ventana; w = w->nextInFocusChain())
            if (entradas.contains(w->objectName()))
                l << w->objectName();
        return l;
    };
    // In the register, the school-list button sits in the chain between the school code and the
    // school name.
    EXPECT_EQ(orden(registro).join(' '), "txtDNI1 txtCodigo txtApel1 txtApel2 txtNombre txtFechaNac txtEdad "
                                         "txtCenCodigo cmdListarCentro txtCenDesc cmbCurso cmbGrupo "
                                         "cmbModalidad cmbOpcion txtFechaAct");
    // The same order without cmdListarCentro, which the view does not have.
    EXPECT_EQ(orden(vista).join(' '), "txtDNI1 txtCodigo txtApel1 txtApel2 txtNombre txtFechaNac txtEdad "
                                      "txtCenCodigo txtCenDesc cmbCurso cmbGrupo cmbModalidad cmbOpcion "
                                      "txtFechaAct");

    // The frames' titles and the comma bold; every other control of the panel regular.
    for (PanelDatosAlumno *p :
         {static_cast<PanelDatosAlumno *>(registro), static_cast<PanelDatosAlumno *>(vista)})
        for (QWidget *w : p->fraAlumno->findChildren<QWidget *>())
            if (w->parent() == p->fraAlumno || w->parent() == p->fraCuestionario) {
                // Null for any control that is not a label.
                auto *l = qobject_cast<QLabel *>(w);
                // fraCuestionario is itself a direct child of fraAlumno, so its own font is
                // checked here along with the frames' other direct children.
                const bool negrita = w == p->fraCuestionario || (l && l->text() == ",");
                EXPECT_EQ(w->font().family(), "MS Sans Serif") << w->objectName().toStdString();
                // 8.25 is exactly representable in binary floating point, so the exact comparison
                // holds.
                EXPECT_EQ(w->font().pointSizeF(), 8.25) << w->objectName().toStdString();
                EXPECT_EQ(w->font().bold(), negrita) << w->objectName().toStdString();
            }
    // findChildren does not return fraAlumno itself, so its bold title is checked separately.
    EXPECT_TRUE(registro->fraAlumno->font().bold());
    EXPECT_TRUE(vista->fraAlumno->font().bold());
}

// The register limits what can be typed; the view shows what is stored, whole.
TEST_F(Panel, LengthLimitsAreTheRegistersOnly) {
    // A student stored with texts longer than the register lets one type.
    TDatosAlumno a = alumnoGuardado(QStringLiteral("4º ESO"));
    // 15 characters against the register's limit of 11. The stored code (17 characters) exceeds
    // its limit of 15 as well, and both surnames and the name exceed 30.
    a.Dni = "123456789012345";
    a.Codigo = "2016-0001-LUGO-XX";
    a.Apel1 = "FERNÁNDEZ DE LA FUENTE Y CASTRO-VILLAR";
    a.Apel2 = "RODRÍGUEZ DE LA TORRE DE MONCORVO";
    a.Nombre = "MARÍA DEL CARMEN ESPERANZA DOLORES";

    // In the register those texts are cut at its limits as they are typed.
    QTest::mouseClick(registro->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    escribir(registro, "txtCodAlumno", "2099");
    pulsar(registro, "cmdBuscar");
    // Empties the record of message boxes kept so far.
    ui::MessageBox::clearRecord();
    pulsar(registro, "cmdNuevo");
    escribir(registro, "txtDNI1", a.Dni);
    escribir(registro, "txtApel1", a.Apel1);
    escribir(registro, "txtNombre", a.Nombre);
    // Ten characters typed into a box limited to 8. Only the first eight remain, and the test
    // expects them to equal kCentro.
    escribir(registro, "txtCenCodigo", "1500501199");
    EXPECT_EQ(registro->txtDNI1->text(), "12345678901");
    EXPECT_EQ(registro->txtCodigo->text(), "2099"); // the search's code, not editable
    EXPECT_FALSE(registro->txtCodigo->isEnabled());
    // left(30) keeps the first 30 characters, the register's limit for surnames and name.
    EXPECT_EQ(registro->txtApel1->text(), a.Apel1.left(30));
    EXPECT_EQ(registro->txtNombre->text(), a.Nombre.left(30));
    EXPECT_EQ(registro->txtCenCodigo->text(), kCentro);
    // In the register, the school name is read-only. In the view it is not, as checked further on.
    EXPECT_TRUE(registro->txtCenDesc->isReadOnly());
    pulsar(registro, "cmdCancelar");

    // The view is opened with the long texts stored unchanged.
    ASSERT_TRUE(vista = abrirVista(a));
    EXPECT_EQ(vista->txtDNI1->text(), a.Dni);
    EXPECT_EQ(vista->txtCodigo->text(), a.Codigo);
    EXPECT_EQ(vista->txtApel1->text(), a.Apel1);
    EXPECT_EQ(vista->txtApel2->text(), a.Apel2);
    EXPECT_EQ(vista->txtNombre->text(), a.Nombre);
    EXPECT_EQ(vista->txtCenDesc->text(), kNombreCentro);
    EXPECT_FALSE(vista->txtCenDesc->isReadOnly());
    // The view never builds the school-list button, so its member stays null.
    EXPECT_EQ(vista->cmdListarCentro, nullptr);

    struct Caso {
        const char *caja;
        int enRegistro; // Qt's default, 32767, where there is no limit
    };
    // The code box allows 15 characters in the register, yet the view shows the stored
    // 17-character code whole.
    const Caso casos[] = {
        {"txtDNI1", 11},   {"txtCodigo", 15},   {"txtApel1", 30},      {"txtApel2", 30},
        {"txtNombre", 30}, {"txtCenCodigo", 8}, {"txtCenDesc", 32767}, {"txtEdad", 32767},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(en<QLineEdit>(registro, c.caja)->maxLength(), c.enRegistro) << c.caja;
        // In the view every box keeps Qt's default limit, so nothing stored is cut.
        EXPECT_EQ(en<QLineEdit>(vista, c.caja)->maxLength(), 32767) << c.caja;
    }
}

// A database failure while the school is sought: the box with the window's caption, and the
// school boxes as they were, in the register and in the view alike.
TEST_F(Panel, ASchoolLookupThatFailsKeepsTheBoxes) {
    // The same steps as the previous test reach "&Novo" in the register.
    QTest::mouseClick(registro->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    escribir(registro, "txtCodAlumno", "2099");
    pulsar(registro, "cmdBuscar");
    pulsar(registro, "cmdNuevo");
    escribir(registro, "txtCenCodigo", kCentro);
    salirDe(registro, "txtCenCodigo");
    // A successful lookup first, so gCentro holds a known value before the failure.
    ASSERT_EQ(gral.gCentro, kNombreCentro);

    // With the table gone, every later school lookup ends in a database error.
    gral.gBD.exec("DROP TABLE CENTROS");
    // Every box shown since the last check is that failure's (the test's leaving of a box
    // may run its check twice).
    const auto fallo = [](const QString &titulo) {
        // In a lambda, ASSERT only returns from the lambda. The test goes on, with the failure
        // recorded.
        ASSERT_FALSE(ui::MessageBox::mostradas().empty());
        for (const ui::CajaMostrada &caja : ui::MessageBox::mostradas()) {
            EXPECT_TRUE(caja.texto.startsWith("Error número: ")) << caja.texto.toStdString();
            EXPECT_TRUE(caja.texto.endsWith(" buscando datos do centro.")) << caja.texto.toStdString();
            EXPECT_EQ(caja.icono, ui::Icono::Exclamacion);
            EXPECT_EQ(caja.titulo, titulo);
        }
        // The wait cursor must not stay on after the error box.
        EXPECT_FALSE(ui::cursorEnEspera());
        // Cleared so that the next call sees only its own boxes.
        ui::MessageBox::clearRecord();
    };
    ui::MessageBox::clearRecord();
    // A sentinel value; the failed lookup must leave it untouched.
    gral.gCentro = "sen cambios";
    escribir(registro, "txtCenCodigo", "27005011");
    salirDe(registro, "txtCenCodigo");
    fallo("Alumnos e cuestionarios dos alumnos");
    // The typed code stays, and the school name keeps the earlier successful lookup's text.
    EXPECT_EQ(registro->txtCenCodigo->text(), "27005011");
    EXPECT_EQ(registro->txtCenDesc->text(), kNombreCentro);
    EXPECT_EQ(gral.gCentro, "sen cambios");
    pulsar(registro, "cmdCancelar");
    ui::MessageBox::clearRecord();

    // The view opens with all the rest filled.
    ASSERT_TRUE(vista = abrirVista(alumnoGuardado(QStringLiteral("4º ESO"))));
    // Exactly one box appears while the view opens: its own school lookup.
    EXPECT_EQ(ui::MessageBox::mostradas().size(), 1u);
    // Here the box carries the view's caption, not the register's.
    fallo("Datos do alumno");
    EXPECT_EQ(vista->txtCenCodigo->text(), kCentro);
    // Unlike the register, the view shows an empty school name after the failure, while every
    // other box is filled.
    EXPECT_EQ(vista->txtCenDesc->text(), "");
    EXPECT_EQ(vista->txtEdad->text(), "16");
    EXPECT_EQ(vista->cmbCurso->currentText(), "4º ESO");
    EXPECT_EQ(vista->txtFechaAct->displayText(), "02/10/2016");
    EXPECT_EQ(gral.gCentro, "sen cambios");
}
