// The register's questionnaire actions: new, modify, delete and the hand-over, for the
// administrator and the guest, with the questionnaire password box.

#include "model/Passwords.h"
#include "support/VentanasRegistro.h"

#include <QLabel>

using namespace lumven;
using namespace lumven::test;

namespace {

// Every test starts with two students and the register open in w; student 2016001 has two
// questionnaires, 02/10/2016 with password LUA and 01/10/2015 with SOL, listed oldest first, so
// row 0 is 2015 and row 1 is 2016.
class Cuestionarios : public VentanaTest {
  protected:
    void SetUp() override {
        VentanaTest::SetUp();
        insertarAlumno({"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA", "15/06/2000"});
        insertarAlumno({"33333333C", "2017009", "SOUTO", "VILA", "XAN", "20/12/2001"});
        // Passwords go in as hashes, the form the window reads; guest tests later answer "  lua "
        // or "sol" and still open them.
        insertarCuestionario("2016001", "02/10/2016", passwords::hashPassword("LUA"), "2º Bacharelato", "J",
                             "Tecnoloxía", "Opción B");
        insertarCuestionario("2016001", "01/10/2015", passwords::hashPassword("SOL"), "1º Bacharelato", "C",
                             "Ciencias da Natureza e da Saúde", "Opción A");
        // Answer rows for both dates, so the deletion tests can check every questionnaire table:
        // rows of the deleted date must go while the other date keeps one row per table.
        insertarRespuestas("2016001", "02/10/2016");
        insertarRespuestas("2016001", "01/10/2015");
        w = abrirRegistro();
        ASSERT_TRUE(w);
    }

    // Back in the register after a hand-over, the steps left.
    frmDatosPersona *abrirDeNuevo() {
        // Every step window is unloaded and the deferred deletions are delivered, so no step stays
        // loaded; the record is emptied so that textosCajas holds only boxes shown after the
        // reopening.
        ui::Carga<frmAptitudes>::unload();
        ui::Carga<frmDatosAcademicos>::unload();
        ui::Carga<frmInteresesProfesionales>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::MessageBox::clearRecord();
        return w = abrirRegistro();
    }

    // Picks search by code with a real click, types the code and searches; an unknown code ends in
    // a message box that ultimaCaja can read.
    void buscarCodigo(const QString &codigo) {
        QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
        escribir(w, "txtCodAlumno", codigo);
        pulsar(w, "cmdBuscar");
    }

    // Searches by identity card without touching the radio buttons; a prefix such as "1234"
    // already finds 12345678A.
    void buscarDni(const QString &dni) {
        escribir(w, "txtDNI", dni);
        pulsar(w, "cmdBuscar");
    }

    // Fills the questionnaire frame of a new questionnaire.
    void cubrirCuestionario(const char *curso = "4º ESO", const char *grupo = "H") {
        elegir(w, "cmbCurso", QString::fromUtf8(curso));
        elegir(w, "cmbGrupo", QString::fromUtf8(grupo));
    }

    // Null when the password box is not loaded, so EXPECT_FALSE(caja()) checks that the box has
    // closed.
    static frmBloqueo *caja() { return ui::Carga<frmBloqueo>::instancia(); }

    // The ASSERT ends only this helper when no box is shown; the calling test goes on and fails at
    // its own checks.
    static void contestar(const QString &texto) {
        ASSERT_TRUE(caja());
        escribir(caja(), "txtBloqueo", texto);
        pulsar(caja(), "cmdAceptar");
    }

    // An empty optional means no questionnaire has that code and date; tests that dereference it
    // expect one to exist.
    static std::optional<DatosCuestionario> leer(const QString &codigo, const QString &fecha) {
        return Leer_Cuestionario(gral.gBD, codigo, fecha);
    }

    // ALUMNOS_FECHAS holds one row per questionnaire, so this counts the student's questionnaires.
    int cuestionariosDe(const QString &codigo) {
        return contar("SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS WHERE CODIGO = ?", {codigo});
    }

    // Replaced by abrirDeNuevo, since the register is closed on each hand-over.
    frmDatosPersona *w = nullptr;
};

} // namespace

TEST_F(Cuestionarios, AdministratorsNewQuestionnaireIsHandedOver) {
    // Leftovers of an earlier questionnaire; the checks at the end require the hand-over to have
    // cleared all of them.
    gral.gConNotasESO = true;
    gral.gPaso1Hecho = true;
    gral.gResumen.Puntos[4] = 6.5;
    gral.gResumen.Observ = "de antes";
    gral.gPuntosIntereses.Puntos[12] = 9;

    buscarDni("1234");
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(gral.gModo, 1);
    EXPECT_EQ(w->txtFechaAct->displayText(), kHoyTexto);
    // The found student's own code and identity-card number, never the search text.
    EXPECT_EQ(w->txtDNI1->text(), "12345678A");
    EXPECT_FALSE(w->txtDNI1->isEnabled());
    EXPECT_EQ(w->txtCodigo->text(), "2016001");
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    EXPECT_FALSE(w->lstAlumnos->isEnabled());
    cubrirCuestionario("2º Bacharelato", "J");
    elegir(w, "cmbModalidad", "Artes");
    // Blanks around the name are trimmed before storing: "  Ana María " is saved as "Ana María".
    escribir(w, "txtNombre", "  Ana María ");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");

    // Exactly one box, the confirming question, and for the administrator no password request
    // after it.
    EXPECT_EQ(textosCajas(), QStringList({"¿Está seguro de que desexa rexistra-los datos do alumno e un novo "
                                          "cuestionario do alumno?"}));
    EXPECT_EQ(ui::MessageBox::mostradas().back().icono, ui::Icono::Pregunta);
    EXPECT_TRUE(enPasoAptitudes());
    EXPECT_FALSE(caja()); // the administrator never sees the password box

    const auto q = leer("2016001", kHoyTexto);
    ASSERT_TRUE(q);
    // A blank " " is stored for the missing option, and the password is the administrator's
    // questionnaire password, which must verify against kQuestionnairePassword.
    EXPECT_EQ(*q,
              (DatosCuestionario{"2º Bacharelato", "J", "Artes", " ", gral.gPasswordCuestionarioOrientador}));
    EXPECT_TRUE(passwords::verifyPassword(q->Password, FreshDatabase::kQuestionnairePassword));
    // Two questionnaires from the fixture plus the new one of today.
    EXPECT_EQ(cuestionariosDe("2016001"), 3);
    const ResultadoBusqueda hallado =
        buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016001", {}, {}, true});
    ASSERT_EQ(hallado.filas.size(), 1u);
    const TDatosAlumno &a = hallado.ultimo;
    EXPECT_EQ(a.Dni, "12345678A");
    EXPECT_EQ(a.Nombre, "Ana María");
    EXPECT_EQ(a.Curso, "2º Bacharelato");

    EXPECT_EQ(gral.gModo, 1);
    EXPECT_EQ(gral.gCodigo, "2016001");
    EXPECT_EQ(gral.gFecha, kHoyTexto);
    EXPECT_EQ(gral.gDNI, "12345678A");
    // "2º Bacharelato" gives course code "2B" and stage "B".
    EXPECT_EQ(gral.gCursoCod, "2B");
    EXPECT_EQ(gral.gAlumno.Nombre, "Ana María");
    EXPECT_EQ(gral.gAlumno.FechaNac, "15/06/2000");
    EXPECT_EQ(gral.gAlumno.CenCod, kCentro);
    EXPECT_EQ(gral.gAlumno.CenNom, kNombreCentro);
    EXPECT_EQ(gral.gAlumno.Modalidad, "Artes");
    // Stored as " ", the missing option is "" in memory.
    EXPECT_EQ(gral.gAlumno.Opcion, "");
    EXPECT_EQ(gral.gAlumno.Etapa, "B");
    EXPECT_FALSE(gral.gConNotasESO);
    EXPECT_FALSE(gral.gPaso1Hecho); // every questionnaire starts with no step done
    EXPECT_EQ(gral.gResumen.Puntos, (std::array<double, 13>{}));
    EXPECT_EQ(gral.gResumen.Observ, "");
    EXPECT_EQ(gral.gPuntosIntereses.Puntos, (std::array<double, 13>{}));
}

// The code typed in a failed search becomes the new student's code, locked; a code typed by hand
// that is already in use is refused and nothing is written.
TEST_F(Cuestionarios, ANewStudentTakesTheTypedCodeButNeverOneInUse) {
    buscarCodigo("2099");
    ASSERT_EQ(ultimaCaja()->texto, "O alumno non está dado de alta.");
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(w->txtCodigo->text(), "2099");
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    for (auto [caja, texto] : {std::pair{"txtDNI1", "5"},
                               {"txtApel1", "Vidal"},
                               {"txtApel2", "Mato"},
                               {"txtNombre", "Sara"},
                               {"txtFechaNac", "01022001"},
                               {"txtCenCodigo", "36005022"}})
        escribir(w, caja, texto);
    salirDe(w, "txtCenCodigo");
    cubrirCuestionario();
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_TRUE(enPasoAptitudes());
    EXPECT_EQ(gral.gCursoCod, "4E");
    EXPECT_EQ(gral.gAlumno.Etapa, "E");
    // The centre's name comes from the code checked when the focus left txtCenCodigo.
    EXPECT_EQ(gral.gCentro, "IES Ricardo Mella");
    EXPECT_EQ(leer("2099", kHoyTexto)->Grupo, "H");

    // Searched by surnames, not found, and given the code of another student: refused.
    abrirDeNuevo();
    // A surname search that finds nobody leaves the code box editable, unlike a search by code.
    QTest::mouseClick(w->optNombre, Qt::LeftButton, {}, QPoint(5, 5));
    escribir(w, "txtBApel1", "Castro");
    pulsar(w, "cmdBuscar");
    pulsar(w, "cmdNuevo");
    EXPECT_TRUE(w->txtCodigo->isEnabled());
    for (auto [caja, texto] : {std::pair{"txtCodigo", "2016001"},
                               {"txtApel1", "Castro"},
                               {"txtApel2", "Rey"},
                               {"txtNombre", "Uxía"},
                               {"txtFechaNac", "01022001"},
                               {"txtCenCodigo", "36005022"}})
        escribir(w, caja, texto);
    cubrirCuestionario();
    ui::MessageBox::clearRecord();
    pulsar(w, "cmdAceptar");
    // Only this refusal is shown: no question, no hand-over, and the existing student keeps name
    // "ANA" with two questionnaires.
    EXPECT_EQ(textosCajas(), QStringList({"Xa existe un alumno co código 2016001."}));
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016001", {}, {}, true}).ultimo.Nombre,
              "ANA");
    EXPECT_EQ(cuestionariosDe("2016001"), 2);

    // With a free code it saves.
    escribir(w, "txtCodigo", "2100");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_TRUE(enPasoAptitudes());
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2100", {}, {}, true}).ultimo.Nombre, "Uxía");
}

TEST_F(Cuestionarios, NewIsRefusedWhenTheStudentHasAQuestionnaireToday) {
    // A questionnaire of today already stored with no password.
    insertarCuestionario("2016001", kHoyTexto, "");
    buscarCodigo("2016001");
    ui::MessageBox::clearRecord();
    // gModo is set beforehand to show that the refusal leaves it unchanged.
    gral.gModo = 5;
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(textosCajas(),
              QStringList({"Non se poden rexistrar dous cuestionarios na mesma data. Seleccione "
                           "'Modificar'."}));
    EXPECT_EQ(gral.gModo, 5);
    // After the refusal "Nuevo" stays available and "Aceptar" stays disabled: no new questionnaire
    // is open.
    EXPECT_TRUE(w->cmdNuevo->isEnabled());
    EXPECT_FALSE(w->cmdAceptar->isEnabled());
}

TEST_F(Cuestionarios, ANewQuestionnaireNeverOverwritesOneOfTheSameDay) {
    buscarCodigo("2016001");
    pulsar(w, "cmdNuevo");
    cubrirCuestionario();
    // Stored meanwhile (not in the list on screen): the key is checked in the database.
    insertarCuestionario("2016001", kHoyTexto, "GUARDADO", "3º ESO", "A");
    ui::MessageBox::clearRecord();
    pulsar(w, "cmdAceptar");
    EXPECT_EQ(textosCajas(),
              QStringList({"Non se poden rexistrar dous cuestionarios na mesma data. Seleccione "
                           "'Modificar'."}));
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    // The stored row keeps its password, course and group; blanks stand for the empty modality and
    // option.
    EXPECT_EQ(*leer("2016001", kHoyTexto), (DatosCuestionario{"3º ESO", "A", " ", " ", "GUARDADO"}));
}

TEST_F(Cuestionarios, ValidationMessages) {
    buscarCodigo("2016001");
    pulsar(w, "cmdNuevo");
    struct Caso {
        std::function<void()> preparar;
        const char *mensaje; // nullptr: it saves
    };
    const QString requerido = "Algún dos campos requeridos non está cubierto";
    // Each failing case shows one exclamation box with the expected text and leaves the register
    // loaded.
    auto probar = [&](const QString &esperado) {
        ui::MessageBox::clearRecord();
        pulsar(w, "cmdAceptar");
        ASSERT_TRUE(ultimaCaja()) << esperado.toStdString();
        EXPECT_EQ(ultimaCaja()->texto, esperado);
        EXPECT_EQ(ultimaCaja()->icono, ui::Icono::Exclamacion);
        EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    };
    probar(requerido); // no course, no group
    cubrirCuestionario();
    // A value of blanks only counts as empty.
    escribir(w, "txtApel2", "   ");
    probar(requerido); // a surname of blanks
    escribir(w, "txtApel2", "PÉREZ");
    escribir(w, "txtFechaNac", "");
    probar(requerido);
    // Half a date is not stored: leaving the box refuses it, and so does "&Aceptar" reached
    // by its accelerator, which leaves the focus where it is.
    escribir(w, "txtFechaNac", "1506");
    ui::MessageBox::clearRecord();
    // A mouse click moves the focus off the half date, so its lost-focus check shows the date
    // message first and then the save's own check adds the required-fields message.
    pulsar(w, "cmdAceptar");
    EXPECT_EQ(textosCajas(), QStringList({"Introduza unha data válida.", requerido}));
    escribir(w, "txtFechaNac", "1506");
    ui::MessageBox::clearRecord();
    // click() leaves the focus in the date box, so only the date message appears and the focus
    // stays there.
    w->cmdAceptar->click(); // as its accelerator: no focus change
    EXPECT_EQ(textosCajas(), QStringList({"Introduza unha data válida."}));
    EXPECT_TRUE(w->txtFechaNac->hasFocus());
    escribir(w, "txtFechaNac", "15062000");
    // The first year of Bacharelato needs a modality, and with Tecnoloxía in the second year an
    // option is also needed; Artes needs none.
    elegir(w, "cmbCurso", "1º Bacharelato");
    probar("Debe indicar unha modalidade");
    elegir(w, "cmbCurso", "2º Bacharelato");
    elegir(w, "cmbModalidad", "Tecnoloxía");
    probar("Debe indicar unha opción");
    elegir(w, "cmbModalidad", "Artes");
    // An empty identity-card number still passes validation.
    escribir(w, "txtDNI1", "");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    pulsar(w, "cmdAceptar"); // valid; the question cancelled
    // The course code is set before the question, so it is "2B" even though cancelling stored
    // nothing.
    EXPECT_EQ(gral.gCursoCod, "2B");
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    EXPECT_FALSE(leer("2016001", kHoyTexto));
}

TEST_F(Cuestionarios, AdministratorModifiesTheOpenedQuestionnaire) {
    // Set beforehand to show that opening a questionnaire for modification clears every step flag.
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 1); // 02/10/2016
    pulsar(w, "cmdModificar");
    EXPECT_FALSE(caja());
    EXPECT_EQ(gral.gModo, 2);
    // The administrator gets access without the password box.
    EXPECT_EQ(gral.gAcceso, 1);
    EXPECT_EQ(gral.gFecha, "02/10/2016");
    EXPECT_EQ(w->txtFechaAct->displayText(), "02/10/2016");
    EXPECT_EQ(w->cmbCurso->currentText(), "2º Bacharelato");
    EXPECT_EQ(w->cmbGrupo->currentText(), "J");
    EXPECT_EQ(w->cmbModalidad->currentText(), "Tecnoloxía");
    EXPECT_EQ(w->cmbOpcion->currentText(), "Opción B");
    EXPECT_TRUE(w->cmbOpcion->isEnabled());
    // The key is fixed while the questionnaire is open.
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    EXPECT_FALSE(w->lstAlumnos->isEnabled());
    EXPECT_FALSE(w->cmdNuevo->isEnabled());
    EXPECT_FALSE(w->cmdBorrar->isEnabled());
    EXPECT_TRUE(w->cmdModificar->isEnabled());
    // With the list disabled the click does not move the selection, which stays on 02/10/2016.
    clicFila(w->lstAlumnos, 0);
    EXPECT_EQ(w->lstAlumnos->currentItem()->text(0), "02/10/2016");
    EXPECT_TRUE(w->cmdAceptar->isEnabled());

    elegir(w, "cmbGrupo", "A");
    elegir(w, "cmbOpcion", "Opción A");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_EQ(textosCajas().back(), "¿Está seguro de que desexa modifica-los datos do alumno e os datos do "
                                    "cuestionario seleccionado?");
    EXPECT_TRUE(enPasoAptitudes());
    const auto q = leer("2016001", "02/10/2016");
    EXPECT_EQ(q->Grupo, "A");
    EXPECT_EQ(q->Opcion, "Opción A");
    // Modifying keeps the stored hash, so LUA still opens it.
    EXPECT_TRUE(passwords::verifyPassword(q->Password, "LUA")); // keeps its own password
    EXPECT_EQ(leer("2016001", "01/10/2015")->Grupo, "C");       // the other one untouched
    EXPECT_EQ(gral.gModo, 2);
    EXPECT_EQ(gral.gCodigo, "2016001");
    EXPECT_EQ(gral.gFecha, "02/10/2016");
    EXPECT_EQ(gral.gCursoCod, "2B");
    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);

    // Opened again, it shows the new values.
    abrirDeNuevo();
    // Reopened and searched again, row 1 is still 02/10/2016, now showing the new group and
    // option.
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 1);
    pulsar(w, "cmdModificar");
    EXPECT_EQ(w->cmbGrupo->currentText(), "A");
    EXPECT_EQ(w->cmbOpcion->currentText(), "Opción A");
}

TEST_F(Cuestionarios, ModifyShowsStoredBlanksAsNothingChosen) {
    // The first has a stored option that its course and modality do not allow; the second has
    // blanks for modality and option.
    insertarCuestionario("2016001", "03/10/2016", "", "1º Bacharelato", "J", "Tecnoloxía", "Opción A");
    insertarCuestionario("2016001", "04/10/2016", "", "4º ESO", "J", " ", " ");
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 2);
    pulsar(w, "cmdModificar");
    EXPECT_EQ(w->cmbModalidad->currentText(), "Tecnoloxía");
    EXPECT_EQ(w->cmbOpcion->currentIndex(), -1); // first year, not Humanities: no option
    EXPECT_FALSE(w->cmbOpcion->isEnabled());
    // Cancelling and searching again refreshes the list, so row 3 is the 04/10/2016 questionnaire.
    pulsar(w, "cmdCancelar");
    pulsar(w, "cmdBuscar");
    clicFila(w->lstAlumnos, 3);
    pulsar(w, "cmdModificar");
    EXPECT_EQ(w->cmbGrupo->currentText(), "J");
    // A stored blank selects nothing, and the modality box is disabled for "4º ESO".
    EXPECT_EQ(w->cmbModalidad->currentIndex(), -1);
    EXPECT_EQ(w->cmbOpcion->currentIndex(), -1);
    EXPECT_FALSE(w->cmbModalidad->isEnabled());
}

TEST_F(Cuestionarios, GuestOpensAQuestionnaireOnlyWithItsPassword) {
    comoInvitado();
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 1);
    pulsar(w, "cmdModificar");
    ASSERT_TRUE(caja());
    EXPECT_EQ(caja()->windowTitle(), "Desbloqueo do cuestionario");
    EXPECT_EQ(caja()->lblContra->text(), "Indique o contrasinal persoal do cuestionario:");
    EXPECT_EQ(caja()->txtBloqueo->echoMode(), QLineEdit::Password);

    // Another questionnaire's password does not open it; the box stays, emptied.
    contestar("SOL");
    ASSERT_TRUE(caja());
    EXPECT_EQ(ultimaCaja()->texto,
              "O contrasinal indicado non coincide co do cuestionario. Non terá acceso ó "
              "mesmo.");
    EXPECT_EQ(ultimaCaja()->icono, ui::Icono::Informacion);
    EXPECT_EQ(ultimaCaja()->titulo, "Desbloqueo do cuestionario");
    EXPECT_EQ(caja()->txtBloqueo->text(), "");
    EXPECT_EQ(gral.gAcceso, 0);
    EXPECT_FALSE(w->cmdAceptar->isEnabled());

    // Blanks and letter case do not matter: "  lua " opens the questionnaire stored with LUA, the
    // box closes and access becomes 1.
    contestar("  lua ");
    EXPECT_FALSE(caja());
    EXPECT_EQ(gral.gAcceso, 1);
    EXPECT_TRUE(w->cmdAceptar->isEnabled());
    EXPECT_EQ(w->cmbGrupo->currentText(), "J");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_TRUE(enPasoAptitudes());
    EXPECT_TRUE(passwords::verifyPassword(leer("2016001", "02/10/2016")->Password, "LUA"));
}

TEST_F(Cuestionarios, GuestCancelsThePasswordBox) {
    comoInvitado();
    buscarCodigo("2016001");
    pulsar(w, "cmdModificar");
    ASSERT_TRUE(caja());
    // Cancelling leaves no access: "Aceptar" and the student's boxes stay disabled.
    pulsar(caja(), "cmdCancelar");
    EXPECT_FALSE(caja());
    EXPECT_EQ(gral.gAcceso, 0);
    EXPECT_FALSE(w->cmdAceptar->isEnabled());
    EXPECT_FALSE(w->txtApel1->isEnabled());
}

TEST_F(Cuestionarios, AQuestionnaireWithoutPasswordIsTheAdministratorsAlone) {
    insertarCuestionario("2016001", "03/10/2016", ""); // merged from another file
    comoInvitado();
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 2);
    // Both buttons show the same information box instead of the password box, and neither grants
    // access or deletes.
    for (const char *boton : {"cmdModificar", "cmdBorrar"}) {
        ui::MessageBox::clearRecord();
        pulsar(w, boton);
        EXPECT_FALSE(caja()) << boton;
        EXPECT_EQ(gral.gAcceso, 0) << boton;
        EXPECT_EQ(textosCajas(),
                  QStringList({"O cuestionario non ten contrasinal. Só o orientador pode acceder a "
                               "el."}))
            << boton;
    }
    EXPECT_FALSE(w->cmdAceptar->isEnabled());
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016001", "03/10/2016"), 1);

    // Even if the box were shown, an empty or blank entry matches nothing.
    gral.gAlumno.Password.clear();
    gral.gModo = 2;
    gral.gAcceso = 0;
    frmBloqueo::mostrar(QString(), nullptr);
    contestar("   ");
    EXPECT_TRUE(caja());
    EXPECT_EQ(gral.gAcceso, 0);
}

TEST_F(Cuestionarios, GuestGivesANewQuestionnaireItsPassword) {
    comoInvitado();
    buscarCodigo("2017009");
    pulsar(w, "cmdNuevo");
    cubrirCuestionario();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    ASSERT_TRUE(caja());
    EXPECT_EQ(caja()->windowTitle(), "Contrasinal para restrinxi-lo acceso ó cuestionario");
    // The box takes at most 8 characters: of "123456789" the ninth is dropped.
    EXPECT_EQ(caja()->txtBloqueo->maxLength(), 8);
    QTest::keyClicks(caja()->txtBloqueo, "123456789");
    EXPECT_EQ(caja()->txtBloqueo->text(), "12345678");

    // Blanks only are refused with the 1-8 characters message; the box stays open for another
    // answer.
    contestar("   ");
    EXPECT_EQ(ultimaCaja()->texto, "Debe indicar un contrasinal de 1-8 caracteres.");
    EXPECT_EQ(ultimaCaja()->titulo, "Contrasinal para restrinxi-lo acceso ó cuestionario");
    EXPECT_TRUE(caja());

    // " mar " is stored as a hash that verifies against "MAR", and the same hash is kept in
    // gral.gAlumno.Password.
    contestar(" mar ");
    EXPECT_FALSE(caja());
    EXPECT_TRUE(enPasoAptitudes());
    const QString guardado = leer("2017009", kHoyTexto)->Password;
    EXPECT_TRUE(passwords::isHash(guardado));
    EXPECT_FALSE(guardado.contains("MAR"));
    EXPECT_TRUE(passwords::verifyPassword(guardado, "MAR"));
    EXPECT_EQ(gral.gAlumno.Password, guardado);
}

TEST_F(Cuestionarios, GuestWhoCancelsTheNewPasswordSavesNothing) {
    comoInvitado();
    // An earlier questionnaire's password left in memory, which must not be saved for this one.
    gral.gAlumno.Password = passwords::hashPassword("VELLO");
    buscarCodigo("2017009");
    pulsar(w, "cmdNuevo");
    cubrirCuestionario();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    ASSERT_TRUE(caja());
    pulsar(caja(), "cmdCancelar");
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    EXPECT_FALSE(leer("2017009", kHoyTexto));
    // 2017009 had no questionnaire, so a count of 0 shows nothing was added.
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM ALUMNOS_FECHAS WHERE CODIGO = '2017009'"), 0);
    EXPECT_TRUE(w->cmdAceptar->isEnabled()); // still editing: it can be accepted again
}

TEST_F(Cuestionarios, AdministratorDeletesOneQuestionnaire) {
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 1);
    // Cancelling the question deletes nothing, and "Borrar" stays disabled until a row is clicked
    // again.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    pulsar(w, "cmdBorrar");
    EXPECT_EQ(textosCajas(), QStringList({"¿Está seguro de que desexa borrar tódolos datos do cuestionario "
                                          "seleccionado do alumno?"}));
    EXPECT_FALSE(w->cmdBorrar->isEnabled());
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016001", "02/10/2016"), 1);

    clicFila(w->lstAlumnos, 1);
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdBorrar");
    // Only the chosen date's rows go from every questionnaire table; the list, the buttons and the
    // course code reflect that nothing is selected.
    EXPECT_EQ(gral.gModo, 8);
    for (const QString &t : tablasCuestionario()) {
        EXPECT_EQ(filasCuestionario(t, "2016001", "02/10/2016"), 0) << t.toStdString();
        EXPECT_EQ(filasCuestionario(t, "2016001", "01/10/2015"), 1) << t.toStdString();
    }
    EXPECT_EQ(filas(w->lstAlumnos), QStringList({"01/10/2015"}));
    EXPECT_FALSE(w->cmdBorrar->isEnabled());
    EXPECT_FALSE(w->cmdModificar->isEnabled());
    EXPECT_TRUE(w->cmdNuevo->isEnabled());
    EXPECT_EQ(gral.gCursoCod, "");
}

TEST_F(Cuestionarios, GuestDeletesOnlyWithThePassword) {
    comoInvitado();
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 0); // 01/10/2015, password SOL
    // Set beforehand to show that cancelling the password box clears it.
    gral.gCursoCod = "1B";
    pulsar(w, "cmdBorrar");
    // LUA belongs to the other questionnaire, so the box stays and is then cancelled; the 2015
    // questionnaire keeps its rows.
    contestar("LUA");
    pulsar(caja(), "cmdCancelar");
    EXPECT_EQ(gral.gCursoCod, "");
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016001", "01/10/2015"), 1);

    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdBorrar");
    // "sol" in small letters matches SOL, the box closes and the 2015 rows go from every table.
    contestar("sol");
    EXPECT_FALSE(caja());
    for (const QString &t : tablasCuestionario())
        EXPECT_EQ(filasCuestionario(t, "2016001", "01/10/2015"), 0) << t.toStdString();
    EXPECT_EQ(filas(w->lstAlumnos), QStringList({"02/10/2016"}));
}

TEST_F(Cuestionarios, AFailedDeletionIsReportedAndKeepsEverything) {
    buscarCodigo("2016001");
    clicFila(w->lstAlumnos, 1);
    // With PUNTOS_RESUMEN renamed the deletion fails; the question and then a numbered error box
    // are shown.
    gral.gBD.exec("ALTER TABLE PUNTOS_RESUMEN RENAME TO OTRA");
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdBorrar");
    ASSERT_EQ(textosCajas().size(), 2);
    EXPECT_TRUE(textosCajas()[1].startsWith("Error número: "));
    EXPECT_TRUE(textosCajas()[1].endsWith(" borrando datos do cuestionario."));
    // The first four questionnaire tables still hold the row and the list still shows both dates,
    // so the failure removed nothing there.
    for (const QString &t : tablasCuestionario().mid(0, 4))
        EXPECT_EQ(filasCuestionario(t, "2016001", "02/10/2016"), 1) << t.toStdString();
    EXPECT_EQ(filas(w->lstAlumnos), QStringList({"01/10/2015", "02/10/2016"}));
}

TEST_F(Cuestionarios, HomonymsWaitForTheChosenStudent) {
    // Same surnames and name as 2016001 but another code.
    insertarAlumno({"1", "2016005", "NÚÑEZ", "PÉREZ", "ANA"});
    QTest::mouseClick(w->optNombre, Qt::LeftButton, {}, QPoint(5, 5));
    // The search ignores accents and letter case, so "nuñez" finds both homonyms.
    escribir(w, "txtBApel1", "nuñez"); // no accent, small letters
    pulsar(w, "cmdBuscar");
    ASSERT_TRUE(w->lstPersonas->isVisible());
    EXPECT_EQ(w->txtCodigo->text(), "2016005"); // the last one read
    EXPECT_FALSE(w->cmdNuevo->isEnabled());
    // "Nuevo" is disabled while the homonym list waits, so this click opens nothing.
    pulsar(w, "cmdNuevo");
    EXPECT_FALSE(w->cmdAceptar->isEnabled());

    // Row 0 is student 2016001; only after "Elegir" does "Nuevo" use that student's code.
    clicFila(w->lstPersonas, 0);
    pulsar(w, "cmdElegir");
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(w->txtCodigo->text(), "2016001");
    cubrirCuestionario();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016001", kHoyTexto), 1);
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016005", kHoyTexto), 0);
}

TEST_F(Cuestionarios, ACodePrefixNeverReplacesTheFoundCode) {
    insertarAlumno({"55555555E", "2016001B", "SOUTO", "VILA", "XAN"});
    QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    // Both codes begin with "2016001", so both show in the homonym list.
    escribir(w, "txtCodAlumno", "2016001"); // finds "2016001" and "2016001B": homonyms
    pulsar(w, "cmdBuscar");
    // Row 1 is "2016001B"; the new questionnaire must use that code and its own identity card, not
    // the typed prefix.
    clicFila(w->lstPersonas, 1);
    pulsar(w, "cmdElegir");
    ASSERT_EQ(w->txtCodAlumno->text(), "2016001B");
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(w->txtCodigo->text(), "2016001B");
    EXPECT_EQ(w->txtDNI1->text(), "55555555E");
    cubrirCuestionario();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    EXPECT_EQ(filasCuestionario("ALUMNOS_FECHAS", "2016001B", kHoyTexto), 1);
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016001B", {}, {}, true}).ultimo.Dni,
              "55555555E");
}

TEST_F(Cuestionarios, ADatabaseErrorDuringTheSaveWritesNothing) {
    buscarCodigo("2016001");
    pulsar(w, "cmdNuevo");
    cubrirCuestionario();
    escribir(w, "txtNombre", "OUTRA");
    // With ALUMNOS_FECHAS renamed the save fails with a numbered error; the register stays open
    // and can be accepted again.
    gral.gBD.exec("ALTER TABLE ALUMNOS_FECHAS RENAME TO OTRA");
    ui::MessageBox::clearRecord();
    pulsar(w, "cmdAceptar");
    ASSERT_FALSE(textosCajas().isEmpty());
    EXPECT_TRUE(textosCajas().back().startsWith("Error número: "));
    EXPECT_TRUE(textosCajas().back().endsWith(" actualizando datos das aptitudes."));
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    EXPECT_TRUE(w->cmdAceptar->isEnabled());
    gral.gBD.exec("ALTER TABLE OTRA RENAME TO ALUMNOS_FECHAS"); // the search reads the dates too
    // The student's name is still "ANA", not "OUTRA": the failed save changed nothing in the
    // student record either.
    EXPECT_EQ(buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016001", {}, {}, true}).ultimo.Nombre,
              "ANA");
}
