// Locking and unlocking a container's controls, control kinds, and centring a window.
#include "widgets/ui/Formularios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumven;

namespace {

// GRIS is the text colour locking gives to labels and plain text controls. NEGRO is what unlocking
// gives them, whatever their colour was before.
const QColor GRIS(192, 192, 192);
const QColor NEGRO(0, 0, 0);

// Labels draw with WindowText and other controls with Text, so each is read from the palette role
// it actually uses.
QColor colorTexto(const QWidget *w) {
    return qobject_cast<const QLabel *>(w) ? w->palette().color(QPalette::Active, QPalette::WindowText)
                                           : w->palette().color(QPalette::Active, QPalette::Text);
}

// Each widget is created with a parent, which owns it and deletes it. The name is what failure
// messages print.
template <class W> W *crear(QWidget *padre, const char *nombre) {
    auto *w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// A window laid out like the register: a control before the data panel, the panel with a
// frame that holds a second frame (course data) followed by the student's boxes, and a
// button after the panel.
struct VentanaRegistro {
    // Only frm is held by value. The pointers below point at its children and are freed with it.
    QWidget frm;
    QPushButton *cmdBuscar;
    QLineEdit *txtBuscar;
    QFrame *pnlpanel;
    QGroupBox *fraAlumno;
    QGroupBox *fraCurso;
    QLabel *lblCurso;
    QComboBox *cmbCurso;
    QLineEdit *txtFecha; // masked date box
    QLabel *lblNombre;
    QLineEdit *txtNombre;
    QListWidget *lstAlumnos;
    QPushButton *cmdLov;
    QCheckBox *chkNotas;
    QTabWidget *tabs;
    QPushButton *cmdAceptar;

    // The creation order here is the order controlesDe must return, container before contents.
    VentanaRegistro() {
        cmdBuscar = crear<QPushButton>(&frm, "cmdBuscar");
        txtBuscar = crear<QLineEdit>(&frm, "txtBuscar");
        pnlpanel = crear<QFrame>(&frm, "pnlpanel");
        fraAlumno = crear<QGroupBox>(pnlpanel, "fraAlumno");
        fraCurso = crear<QGroupBox>(fraAlumno, "fraCurso");
        lblCurso = crear<QLabel>(fraCurso, "lblCurso");
        cmbCurso = crear<QComboBox>(fraCurso, "cmbCurso");
        cmbCurso->setEditable(true); // its own line edit must not count as a control
        txtFecha = crear<QLineEdit>(fraCurso, "txtFecha");
        // The input mask makes this a masked box, which locking disables without greying its text.
        txtFecha->setInputMask("99/99/9999;_");
        lblNombre = crear<QLabel>(fraAlumno, "lblNombre");
        txtNombre = crear<QLineEdit>(fraAlumno, "txtNombre");
        lstAlumnos = crear<QListWidget>(fraAlumno, "lstAlumnos");
        cmdLov = crear<QPushButton>(fraAlumno, "cmdLov");
        chkNotas = crear<QCheckBox>(fraAlumno, "chkNotas");
        tabs = crear<QTabWidget>(fraAlumno, "tabs");
        tabs->addTab(new QLabel("dentro"), "un");
        cmdAceptar = crear<QPushButton>(&frm, "cmdAceptar");
        // A designed colour that unlocking does not bring back.
        QPalette p = lblNombre->palette();
        // lblNombre gets a designed blue colour, which the unlock test shows is not restored.
        p.setColor(QPalette::WindowText, Qt::blue);
        lblNombre->setPalette(p);
        // txtBuscar is disabled before any locking, to check that a control outside the container
        // keeps its own state.
        txtBuscar->setEnabled(false);
    }

    // Every control inside pnlpanel, without the panel itself.
    std::vector<QWidget *> dentro() const {
        return {fraAlumno, fraCurso,   lblCurso, cmbCurso, txtFecha, lblNombre,
                txtNombre, lstAlumnos, cmdLov,   chkNotas, tabs};
    }
};

// Gives the index of w in the list, or the list's size when w is not in it.
int posicion(const std::vector<QWidget *> &lista, const QWidget *w) {
    return static_cast<int>(std::find(lista.begin(), lista.end(), w) - lista.begin());
}

} // namespace

// Each kind of widget maps to a fixed code, and unknown kinds give 0. A plain QWidget and a QFrame
// both give 17, and a "tipoControl" property, when set, takes precedence over the class.
TEST(ObtenerTipoControl, KindsOfQtWidgets) {
    QWidget frm;
    struct {
        QWidget *w;
        Entero codigo;
    } casos[] = {
        {new QCheckBox(&frm), 1},
        {new QPushButton(&frm), 3},
        {new QListWidget(&frm), 10},
        {new QLineEdit(&frm), 11},
        {new QPlainTextEdit(&frm), 11},
        {new QComboBox(&frm), 12},
        {new QLabel(&frm), 13},
        {new QGroupBox(&frm), 15},
        {new QFrame(&frm), 17},
        {new QWidget(&frm), 17},
        {new QScrollBar(Qt::Horizontal, &frm), 23},
        {new QScrollBar(Qt::Vertical, &frm), 24},
        {new QRadioButton(&frm), 0},
        {new QTreeWidget(&frm), 0},
        {new QTabWidget(&frm), 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Obtener_Tipo_Control(c.w), c.codigo) << c.w->metaObject()->className();

    auto *mascara = new QLineEdit(&frm);
    mascara->setInputMask("99/99/9999");
    EXPECT_EQ(Obtener_Tipo_Control(mascara), 0);
    auto *imagen = new QLabel(&frm);
    QPixmap px(4, 4);
    px.fill(Qt::red);
    imagen->setPixmap(px);
    EXPECT_EQ(Obtener_Tipo_Control(imagen), 28);
    auto *declarado = new QListWidget(&frm);
    declarado->setProperty("tipoControl", 7); // a file list box
    EXPECT_EQ(Obtener_Tipo_Control(declarado), 7);
    EXPECT_EQ(Obtener_Tipo_Control(nullptr), 0);
}

// The list is a depth-first walk of frm in creation order. Neither the tab page's label nor the
// editable combo's own line edit appears in it.
TEST(BloquearContenedor, ControlListKeepsContainersBeforeTheirContents) {
    VentanaRegistro v;
    const auto lista = controlesDe(v.frm);
    const std::vector<QWidget *> esperada{v.cmdBuscar,  v.txtBuscar, v.pnlpanel, v.fraAlumno, v.fraCurso,
                                          v.lblCurso,   v.cmbCurso,  v.txtFecha, v.lblNombre, v.txtNombre,
                                          v.lstAlumnos, v.cmdLov,    v.chkNotas, v.tabs,      v.cmdAceptar};
    EXPECT_EQ(lista, esperada);
}

TEST(BloquearContenedor, LocksEverythingInsideAndTheContainerLast) {
    VentanaRegistro v;
    v.frm.show();
    // ultimo gets an index into controlesDe's list. Here that is tabs, at index 13 of 15.
    Entero ultimo = 0;
    Bloquear_Contenedor(v.frm, v.pnlpanel, ultimo);

    for (QWidget *w : v.dentro())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(v.pnlpanel->isEnabled());
    // Disabled one by one, not only through the panel.
    EXPECT_TRUE(v.txtNombre->testAttribute(Qt::WA_Disabled));
    EXPECT_TRUE(v.fraCurso->testAttribute(Qt::WA_Disabled));
    for (QWidget *w : std::vector<QWidget *>{v.lblCurso, v.cmbCurso, v.lblNombre, v.txtNombre, v.lstAlumnos})
        EXPECT_EQ(colorTexto(w), GRIS) << w->objectName().toStdString();
    // The greyed text is what a disabled control draws with.
    EXPECT_EQ(v.lblNombre->palette().color(QPalette::Disabled, QPalette::WindowText), GRIS);
    // Masked boxes, buttons and check boxes are only disabled.
    EXPECT_NE(colorTexto(v.txtFecha), GRIS);
    // A button's text colour is left as it was.
    EXPECT_NE(v.cmdLov->palette().color(QPalette::ButtonText), GRIS);

    // Before and after the container: untouched.
    EXPECT_TRUE(v.cmdBuscar->isEnabled());
    EXPECT_FALSE(v.txtBuscar->isEnabled()); // was disabled, stays so
    EXPECT_TRUE(v.cmdAceptar->isEnabled());
    EXPECT_NE(colorTexto(v.txtBuscar), GRIS);
    // The walk stopped at cmdAceptar: ultimo is the last control inside.
    EXPECT_EQ(ultimo, posicion(controlesDe(v.frm), v.tabs));
}

TEST(BloquearContenedor, UnlockEnablesAllWithBlackText) {
    VentanaRegistro v;
    Entero ultimo = 0;
    Bloquear_Contenedor(v.frm, v.pnlpanel, ultimo);
    // Unlocking is given the same ultimo that locking set.
    Desbloquear_Contenedor(v.frm, v.pnlpanel, ultimo);

    for (QWidget *w : v.dentro())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(v.pnlpanel->isEnabled());
    // Every one of them comes back black, including lblNombre, which was blue before.
    for (QWidget *w : std::vector<QWidget *>{v.lblCurso, v.cmbCurso, v.lblNombre, v.txtNombre, v.lstAlumnos})
        EXPECT_EQ(colorTexto(w), NEGRO) << w->objectName().toStdString();
    EXPECT_FALSE(v.txtBuscar->isEnabled());
}

TEST(BloquearContenedor, NestedFrameAloneLeavesTheRestOfTheFrame) {
    VentanaRegistro v;
    Entero ultimo = 0;
    // Only fraCurso's three controls are locked, so ultimo is txtFecha's index, 7.
    Bloquear_Contenedor(v.frm, v.fraCurso, ultimo);
    EXPECT_FALSE(v.fraCurso->isEnabled());
    EXPECT_FALSE(v.cmbCurso->isEnabled());
    EXPECT_EQ(colorTexto(v.lblCurso), GRIS);
    EXPECT_TRUE(v.fraAlumno->isEnabled());
    EXPECT_TRUE(v.txtNombre->isEnabled());
    EXPECT_EQ(colorTexto(v.lblNombre), QColor(Qt::blue));
    EXPECT_EQ(ultimo, posicion(controlesDe(v.frm), v.txtFecha));
}

// A container that is not on the window, or a null one, changes nothing, and ultimo keeps its
// value of 42.
TEST(BloquearContenedor, ContainerNotOnTheWindowChangesNothing) {
    VentanaRegistro v;
    QFrame ajeno;
    for (const QWidget *contenedor :
         {static_cast<const QWidget *>(&ajeno), static_cast<const QWidget *>(nullptr)}) {
        Entero ultimo = 42;
        Bloquear_Contenedor(v.frm, contenedor, ultimo);
        EXPECT_EQ(ultimo, 42);
        for (QWidget *w : v.dentro())
            EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(colorTexto(v.lblNombre), QColor(Qt::blue));
    }
}

// The panel's contents run to the end of the list, with no control after them to stop at, so
// ultimo keeps its 0.
TEST(BloquearContenedor, ContentsRunningToTheEndLeaveUltimoAlone) {
    QWidget frm;
    auto *antes = new QLabel("antes", &frm);
    auto *panel = new QFrame(&frm);
    auto *txt = new QLineEdit(panel);
    Entero ultimo = 0;
    Bloquear_Contenedor(frm, panel, ultimo);
    EXPECT_EQ(ultimo, 0);
    EXPECT_FALSE(txt->isEnabled());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(antes->isEnabled());
    EXPECT_NE(colorTexto(antes), GRIS);
}

// x is the screen's x plus (screen width - window width) / 2 in integer division, so an odd
// difference such as the one a 301-wide window can leave drops half a pixel.
TEST(CentrarFormulario, MiddleOfTheScreenTowardZero) {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    struct {
        int ancho, alto;
    } casos[] = {{300, 200}, {301, 201}, {pantalla.width() + 101, pantalla.height() + 51}};
    for (const auto &c : casos) {
        QWidget w;
        w.resize(c.ancho, c.alto);
        Centrar_Formulario(w);
        EXPECT_EQ(w.x(), pantalla.x() + (pantalla.width() - c.ancho) / 2);
        EXPECT_EQ(w.y(), pantalla.y() + (pantalla.height() - c.alto) / 2);
    }
    // A window larger than the screen gets a negative offset from the screen's corner.
    QWidget grande;
    grande.resize(pantalla.width() + 101, pantalla.height() + 51);
    Centrar_Formulario(grande);
    EXPECT_EQ(grande.x(), pantalla.x() - 50); // -101 / 2 drops the half toward zero
    EXPECT_EQ(grande.y(), pantalla.y() - 25);
}
