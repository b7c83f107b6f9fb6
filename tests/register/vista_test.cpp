// The student view and the password box on their own.

#include "model/Passwords.h"
#include "support/VentanasRegistro.h"

#include <QLabel>

using namespace lumven;
using namespace lumven::test;

namespace {

using Vista = VentanaTest;

} // namespace

// The panel is disabled, so all its fields are read-only and only cmdSalir outside it responds.
TEST_F(Vista, ShowsTheStudentReadOnly) {
    frmAlumno *v = abrirVista(alumnoGuardado("4º ESO"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Datos do alumno");
    EXPECT_EQ(v->size(), QSize(562, 311));
    EXPECT_FALSE(v->pnlpanel->isEnabled());
    EXPECT_TRUE(v->cmdSalir->isEnabled());
    EXPECT_EQ(v->txtDNI1->text(), "12345678A");
    EXPECT_EQ(v->txtCodigo->text(), "2016001");
    EXPECT_EQ(v->txtApel1->text(), "NÚÑEZ");
    EXPECT_EQ(v->txtApel2->text(), "PÉREZ");
    EXPECT_EQ(v->txtNombre->text(), "ANA");
    EXPECT_EQ(v->txtFechaNac->displayText(), "15/06/2000");
    EXPECT_EQ(v->txtEdad->text(), "16");
    EXPECT_EQ(v->txtCenCodigo->text(), kCentro);
    EXPECT_EQ(v->txtCenDesc->text(), kNombreCentro); // read from CENTROS, not from gAlumno
    EXPECT_EQ(v->cmbCurso->currentText(), "4º ESO");
    EXPECT_EQ(v->cmbGrupo->currentText(), "H");
    // For 4º ESO, the modality and option lists have no selection (-1).
    EXPECT_EQ(v->cmbModalidad->currentIndex(), -1);
    EXPECT_EQ(v->cmbOpcion->currentIndex(), -1);
    EXPECT_FALSE(v->lblModalidad->isEnabledTo(v->pnlpanel));
    EXPECT_FALSE(v->lblOpcion->isEnabledTo(v->pnlpanel));
    EXPECT_TRUE(v->cmbCurso->isEnabledTo(v->pnlpanel));
    EXPECT_FALSE(v->cmbCurso->isEnabled()); // nothing can be reached
    EXPECT_EQ(v->txtFechaAct->displayText(), "02/10/2016");
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    // gCentro is given a marker value so that any write to it when the view closes would show.
    gral.gCentro = "sen cambios";
    pulsar(v, "cmdSalir");
    EXPECT_FALSE(ui::Carga<frmAlumno>::cargado());
    EXPECT_EQ(gral.gCentro, "sen cambios");
}

TEST_F(Vista, CourseRuleOfTheView) {
    struct Caso {
        const char *curso, *modalidad, *opcion;
        bool modActiva, opcActiva;
        const char *modVista, *opcVista;
    };
    // A stored " " shows as an empty list text. The enabled flags are the view's course rule: both
    // lists in 2º, only modality in 1º, neither elsewhere or with no course.
    const Caso casos[] = {
        // Artes in 2º: the option list is enabled here, with nothing chosen.
        {"2º Bacharelato", "Artes", " ", true, true, "Artes", ""},
        {"2º Bacharelato", "Tecnoloxía", "Opción A", true, true, "Tecnoloxía", "Opción A"},
        // First year: the stored option is shown in a greyed list.
        {"1º Bacharelato", "Humanidades e Ciencias Sociais", "Opción B", true, false,
         "Humanidades e Ciencias Sociais", "Opción B"},
        {"3º ESO", " ", " ", false, false, "", ""},
        {"", " ", " ", false, false, "", ""},
    };
    for (const Caso &c : casos) {
        frmAlumno *v = abrirVista(alumnoGuardado(QString::fromUtf8(c.curso), QString::fromUtf8(c.modalidad),
                                                 QString::fromUtf8(c.opcion)));
        // que names the failing case in each message.
        const std::string que = std::string(c.curso) + "/" + c.modalidad;
        EXPECT_EQ(v->cmbModalidad->isEnabledTo(v->pnlpanel), c.modActiva) << que;
        EXPECT_EQ(v->cmbOpcion->isEnabledTo(v->pnlpanel), c.opcActiva) << que;
        EXPECT_EQ(v->cmbModalidad->currentText(), QString::fromUtf8(c.modVista)) << que;
        EXPECT_EQ(v->cmbOpcion->currentText(), QString::fromUtf8(c.opcVista)) << que;
        // Each view is closed before the next one opens.
        pulsar(v, "cmdSalir");
    }
}

// An unregistered school code gives exactly one box and leaves both school fields empty. An empty
// birth date leaves the mask "__/__/____" and no age.
TEST_F(Vista, UnknownSchoolAndBadBirthDate) {
    TDatosAlumno a = alumnoGuardado("4º ESO");
    a.CenCod = "99999999";
    a.FechaNac = "";
    frmAlumno *v = abrirVista(a);
    EXPECT_EQ(textosCajas(), QStringList({"O centro non está dado de alta."}));
    EXPECT_EQ(v->txtCenCodigo->text(), "");
    EXPECT_EQ(v->txtCenDesc->text(), "");
    EXPECT_EQ(v->txtEdad->text(), "");
    EXPECT_EQ(v->txtFechaNac->displayText(), "__/__/____");
    pulsar(v, "cmdSalir");

    // An empty school code is sought too.
    ui::MessageBox::clearRecord();
    // An empty code raises the same box as an unknown one. An impossible date such as 31/02/2000
    // also yields no age.
    a.CenCod = "";
    a.FechaNac = "31/02/2000";
    v = abrirVista(a);
    EXPECT_EQ(textosCajas(), QStringList({"O centro non está dado de alta."}));
    EXPECT_EQ(v->txtEdad->text(), "");
}

// In modes 2 and 8, an entry is accepted when it matches the stored password after trimming and
// ignoring case (" lua " matches LUA). A mismatch, an empty entry or no stored password keeps the
// box open and clears the entry. Mode 3 does nothing.
TEST_F(Vista, PasswordBoxModes) {
    struct Caso {
        Entero modo;
        const char *guardada; // stored password ("" none)
        const char *escrita;
        bool cierra;
        Entero acceso;
    };
    const Caso casos[] = {
        {2, "LUA", "LUA", true, 1},  {8, "LUA", " lua ", true, 1}, {2, "LUA", "LU", false, 0},
        {8, "LUA", "", false, 0},    {2, "", "", false, 0},        {8, "", "   ", false, 0},
        {3, "LUA", "LUA", false, 7}, // another mode: nothing happens
    };
    for (const Caso &c : casos) {
        gral.gModo = c.modo;
        // Starting gAcceso at 7 shows whether the box touched it: a refusal sets 0 and an
        // acceptance sets 1.
        gral.gAcceso = 7;
        // An empty stored value stays an empty QString rather than a hash.
        gral.gAlumno.Password = *c.guardada ? passwords::hashPassword(c.guardada) : QString();
        bool aceptado = false, cerrado = false;
        frmBloqueo::mostrar(QString(), [&](bool ok) { cerrado = true, aceptado = ok; });
        frmBloqueo *b = ui::Carga<frmBloqueo>::instancia();
        ASSERT_TRUE(b);
        escribir(b, "txtBloqueo", c.escrita);
        pulsar(b, "cmdAceptar");
        const std::string que = std::to_string(c.modo) + " " + c.guardada + "/" + c.escrita;
        EXPECT_EQ(cerrado, c.cierra) << que;
        EXPECT_EQ(aceptado, c.cierra) << que;
        EXPECT_EQ(gral.gAcceso, c.acceso) << que;
        EXPECT_EQ(ui::Carga<frmBloqueo>::cargado(), !c.cierra) << que;
        // Mode 3 is left out of the cleared-entry check because no handling runs in that mode.
        if (!c.cierra && c.modo != 3)
            EXPECT_EQ(b->txtBloqueo->text(), "") << que;
        // The form is unloaded so that the next case gets a fresh instance.
        ui::Carga<frmBloqueo>::unload();
    }
}

// Escape cancels in mode 1. The callback gets false, gAcceso becomes 0 and the old password is
// kept character for character.
TEST_F(Vista, CancellingTheNewPasswordKeepsTheOldOne) {
    gral.gModo = 1;
    gral.gAlumno.Password = "ANTERIOR";
    bool aceptado = true;
    frmBloqueo::mostrar(QStringLiteral("Contrasinal para restrinxi-lo acceso ó cuestionario"),
                        [&](bool ok) { aceptado = ok; });
    frmBloqueo *b = ui::Carga<frmBloqueo>::instancia();
    ASSERT_TRUE(b);
    escribir(b, "txtBloqueo", "nova");
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(gral.gAcceso, 0);
    EXPECT_EQ(gral.gAlumno.Password, "ANTERIOR");
    EXPECT_FALSE(ui::Carga<frmBloqueo>::cargado());

    // Shown again, it starts from its design.
    frmBloqueo::mostrar(QString(), nullptr);
    EXPECT_EQ(ui::Carga<frmBloqueo>::instancia()->windowTitle(), "Desbloqueo do cuestionario");
    EXPECT_EQ(ui::Carga<frmBloqueo>::instancia()->txtBloqueo->text(), "");
}
