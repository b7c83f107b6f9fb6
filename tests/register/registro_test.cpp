// The register window: search, its states, the course rule, the school and birth-date boxes.

#include "support/VentanasRegistro.h"

#include "app/shell/frmMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture with three students. 2016001 has two questionnaires and a birth date. 2016002 has a
// birth date but no questionnaire. 2016003 shares the first surname SOUTO with 2016002, which
// makes homonyms.
class Registro : public VentanaTest {
  protected:
    void SetUp() override {
        VentanaTest::SetUp();
        insertarAlumno({"12345678A", "2016001", "NÚÑEZ", "PÉREZ", "ANA", "15/06/2000"});
        // The questionnaires are inserted newest first, while the list is expected oldest first,
        // so the order comes from the window, not from insertion.
        insertarCuestionario("2016001", "02/10/2016", "");
        insertarCuestionario("2016001", "01/10/2015", "");
        insertarAlumno({"33333333C", "2016002", "SOUTO", "VILA", "XAN", "20/12/2015"});
        insertarAlumno({"44444444D", "2016003", "SOUTO", "VILAR", "IRIA"});
        w = abrirRegistro();
        ASSERT_TRUE(w);
    }

    // The window's state in one line: enabled buttons, the shown lists, the data panel.
    QString estado() {
        // One token per enabled, visible button, then four markers for the two lists, the search
        // panel and the data panel, each "-" when hidden or disabled. Freshly loaded this gives
        // "Buscar Limpiar Salir lista - busca -".
        QStringList e;
        for (const char *b : {"cmdBuscar", "cmdLimpiar", "cmdNuevo", "cmdModificar", "cmdBorrar", "cmdElegir",
                              "cmdAceptar", "cmdCancelar", "cmdSalir"}) {
            QPushButton *p = en<QPushButton>(w, b);
            // b + 3 skips the "cmd" prefix, turning "cmdBuscar" into "Buscar".
            if (p->isVisible() && p->isEnabled())
                e << QString::fromLatin1(b + 3);
        }
        e << (w->lstAlumnos->isVisible() ? "lista" : "-") << (w->lstPersonas->isVisible() ? "homonimos" : "-")
          << (w->pnlDatosBusq->isEnabled() ? "busca" : "-") << (w->txtApel1->isEnabled() ? "datos" : "-");
        return e.join(' ');
    }

    // The darkest grey level drawn by a control (0 black, 255 white).
    static int tintaMasOscura(QWidget *c) {
        const QImage img = c->grab().toImage();
        // Starts at white and keeps the lowest qGray value of any pixel in the grabbed image.
        int minimo = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                minimo = std::min(minimo, qGray(img.pixel(x, y)));
        return minimo;
    }

    void buscarCodigo(const QString &codigo) {
        // Choosing the code option enables txtCodAlumno, which must happen before typing into it.
        QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
        escribir(w, "txtCodAlumno", codigo);
        pulsar(w, "cmdBuscar");
    }

    void buscarApellidos(const QString &a1, const QString &a2) {
        // The name option enables both surname boxes.
        QTest::mouseClick(w->optNombre, Qt::LeftButton, {}, QPoint(5, 5));
        escribir(w, "txtBApel1", a1);
        escribir(w, "txtBApel2", a2);
        pulsar(w, "cmdBuscar");
    }

    frmDatosPersona *w = nullptr;
};

} // namespace

TEST_F(Registro, LoadsReadyToSearch) {
    EXPECT_EQ(w->windowTitle(), "Alumnos e cuestionarios dos alumnos");
    EXPECT_EQ(w->size(), QSize(562, 538));
    // Only searching is possible: the data panel is locked and the search panel enabled.
    EXPECT_EQ(estado(), "Buscar Limpiar Salir lista - busca -");
    EXPECT_TRUE(w->optDNI->isChecked());
    EXPECT_TRUE(w->txtDNI->isEnabled());
    EXPECT_FALSE(w->txtCodAlumno->isEnabled());
    EXPECT_FALSE(w->txtBApel1->isEnabled());
    EXPECT_EQ(w->lstAlumnos->headerItem()->text(0), "Data do cuestionario");
    EXPECT_EQ(w->lstPersonas->headerItem()->text(2), "Nome do alumno");
    auto textos = [](QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(textos(w->cmbCurso), QStringList({"3º ESO", "4º ESO", "1º Bacharelato", "2º Bacharelato"}));
    EXPECT_EQ(textos(w->cmbGrupo), QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    EXPECT_EQ(textos(w->cmbModalidad), QStringList({"Ciencias da Natureza e da Saúde", "Tecnoloxía",
                                                    "Humanidades e Ciencias Sociais", "Artes"}));
    EXPECT_EQ(textos(w->cmbOpcion), QStringList({"Opción A", "Opción B"}));
    // -1 means no item is selected in any of the four lists.
    for (QComboBox *c : {w->cmbCurso, w->cmbGrupo, w->cmbModalidad, w->cmbOpcion})
        EXPECT_EQ(c->currentIndex(), -1);
    // The masked date box shows its placeholder when empty.
    EXPECT_EQ(w->txtFechaNac->displayText(), "__/__/____");
    EXPECT_EQ(gral.gCursoCod, "");
}

TEST_F(Registro, SearchKindsEnableTheirOwnBoxes) {
    // Text typed for one kind of search is cleared when another kind is chosen, and the focus
    // moves to the new first box.
    escribir(w, "txtDNI", "123");
    QTest::mouseClick(w->optNombre, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->txtBApel1->isEnabled());
    EXPECT_TRUE(w->txtBApel2->isEnabled());
    EXPECT_FALSE(w->txtDNI->isEnabled());
    EXPECT_EQ(w->txtDNI->text(), "");
    EXPECT_TRUE(w->txtBApel1->hasFocus());
    QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->txtCodAlumno->isEnabled());
    EXPECT_FALSE(w->txtBApel1->isEnabled());
}

TEST_F(Registro, StudentFoundByAnIdentityCardPrefix) {
    // Surrounding spaces and a four-digit prefix still find 12345678A, which is the only DNI
    // starting with 1234.
    escribir(w, "txtDNI", " 1234 ");
    pulsar(w, "cmdBuscar");
    EXPECT_TRUE(ui::MessageBox::mostradas().empty()) << textosCajas().join('|').toStdString();
    // One student found: new, modify and delete are offered, and both panels lock.
    EXPECT_EQ(estado(), "Limpiar Nuevo Modificar Borrar Salir lista - - -");
    // Oldest first, with the first row made current.
    EXPECT_EQ(filas(w->lstAlumnos), QStringList({"01/10/2015", "02/10/2016"}));
    EXPECT_EQ(w->lstAlumnos->currentItem(), w->lstAlumnos->topLevelItem(0));
    EXPECT_EQ(w->txtDNI1->text(), "12345678A");
    EXPECT_EQ(w->txtCodigo->text(), "2016001");
    EXPECT_EQ(w->txtApel1->text(), "NÚÑEZ");
    EXPECT_EQ(w->txtApel2->text(), "PÉREZ");
    EXPECT_EQ(w->txtNombre->text(), "ANA");
    EXPECT_EQ(w->txtFechaNac->displayText(), "15/06/2000");
    // Full years from 15/06/2000 give 16.
    EXPECT_EQ(w->txtEdad->text(), "16");
    EXPECT_EQ(w->txtCenCodigo->text(), kCentro);
    EXPECT_EQ(w->txtCenDesc->text(), kNombreCentro);
    EXPECT_EQ(gral.gCentro, kNombreCentro);
    EXPECT_EQ(gral.gAlumno.Codigo, "2016001");
    EXPECT_EQ(gral.gAlumno.CenNom, kNombreCentro);
    EXPECT_EQ(gral.gAlumno.Curso, "4º ESO");
    // The search panel keeps what was searched.
    EXPECT_EQ(w->txtDNI->text(), " 1234 ");
}

TEST_F(Registro, StudentWithoutQuestionnaires) {
    buscarCodigo("2016002");
    // Without questionnaires, Modificar and Borrar stay off.
    EXPECT_EQ(estado(), "Limpiar Nuevo Salir lista - - -");
    EXPECT_TRUE(filas(w->lstAlumnos).isEmpty());
    EXPECT_EQ(w->txtEdad->text(), "0"); // born in December, asked in October of the next year
}

TEST_F(Registro, SurnamesIgnoreCaseAndAccentsAndAHomonymIsChosen) {
    // Lower-case "souto" and the prefix "vil" match both SOUTO VILA and SOUTO VILAR.
    buscarApellidos("souto", "vil");
    // Two matches show the homonym list instead of loading a student.
    EXPECT_EQ(estado(), "Limpiar Elegir Salir - homonimos - -");
    EXPECT_FALSE(w->cmdNuevo->isEnabled()); // "&Novo" waits for the chosen student
    EXPECT_TRUE(en<QLabel>(w, "lblRepetidos")->isVisible());
    EXPECT_EQ(filas(w->lstPersonas, 1), QStringList({"2016002", "2016003"}));
    // Column 2 reads "SURNAME SURNAME, NAME".
    EXPECT_EQ(filas(w->lstPersonas, 2), QStringList({"SOUTO VILA, XAN", "SOUTO VILAR, IRIA"}));
    EXPECT_EQ(w->lstPersonas->currentItem(), w->lstPersonas->topLevelItem(0));

    clicFila(w->lstPersonas, 0);
    pulsar(w, "cmdElegir");
    EXPECT_EQ(estado(), "Limpiar Nuevo Salir lista - - -");
    // Choosing a homonym switches to code search, filled with the chosen student's code.
    EXPECT_TRUE(w->optCodigo->isChecked());
    EXPECT_EQ(w->txtCodAlumno->text(), "2016002");
    EXPECT_EQ(w->txtBApel1->text(), "");
    EXPECT_EQ(w->txtNombre->text(), "XAN");
    EXPECT_EQ(gral.gAlumno.Codigo, "2016002");
    EXPECT_EQ(gral.gCursoCod, "");

    ui::MessageBox::clearRecord();
    pulsar(w, "cmdLimpiar");
    // Lower-case accented letters match the stored upper-case NÚÑEZ.
    buscarApellidos("núñez", "");
    EXPECT_EQ(w->txtCodigo->text(), "2016001");
}

TEST_F(Registro, StudentNotFound) {
    buscarCodigo("99");
    // Fatal, so ultimaCaja is never dereferenced while null.
    ASSERT_TRUE(ultimaCaja());
    EXPECT_EQ(ultimaCaja()->texto, "O alumno non está dado de alta.");
    EXPECT_EQ(ultimaCaja()->icono, ui::Icono::Exclamacion);
    EXPECT_EQ(ultimaCaja()->titulo, "Alumnos e cuestionarios dos alumnos");
    // After a failed search, a new student can still be started.
    EXPECT_EQ(estado(), "Limpiar Nuevo Salir lista - - -");
    EXPECT_EQ(w->txtCenDesc->text(), "XX");
    EXPECT_EQ(w->txtCenCodigo->text(), "");
    EXPECT_EQ(gral.gAlumno.Codigo, "");
}

TEST_F(Registro, WildcardsAreTypedLiterally) {
    insertarAlumno({"5", "20%7", "CASAL", "RÍOS", "LUÍS"});
    // Only 20%7 is found, so % is matched as a literal character. As a wildcard, the 2016 codes
    // would match too.
    buscarCodigo("20%");
    EXPECT_EQ(w->txtCodigo->text(), "20%7"); // alone: the % matches no other code
    pulsar(w, "cmdLimpiar");
    // As a wildcard, _ would match 2016001. Taken literally, it matches no code.
    buscarCodigo("2016_");
    EXPECT_EQ(ultimaCaja()->texto, "O alumno non está dado de alta.");
}

TEST_F(Registro, AStudentOfAnUnknownSchoolIsFound) {
    // The seventh field is the school code, and 99999999 is not in CENTROS.
    insertarAlumno({"9", "KAVI1", "PENA", "LOPEZ", "ROI", "01/01/2001", "99999999"});
    buscarCodigo("KAVI1");
    EXPECT_EQ(w->txtNombre->text(), "ROI");
    // The only box is about the school; the student is still loaded.
    EXPECT_EQ(textosCajas(), QStringList({"O centro non está dado de alta."}));
    EXPECT_EQ(w->txtCenCodigo->text(), "");
    EXPECT_EQ(w->txtCenDesc->text(), "");
    EXPECT_TRUE(w->cmdNuevo->isEnabled());
}

TEST_F(Registro, ClearAndCancelGoBackToSearching) {
    buscarCodigo("2016001");
    pulsar(w, "cmdNuevo");
    EXPECT_EQ(estado(), "Limpiar Aceptar Cancelar Salir lista - - datos");
    // Cancelling returns to searching and empties the questionnaire list, but the panel keeps the
    // loaded values.
    pulsar(w, "cmdCancelar");
    EXPECT_EQ(estado(), "Buscar Limpiar Salir lista - - -");
    EXPECT_TRUE(filas(w->lstAlumnos).isEmpty());
    EXPECT_EQ(w->txtNombre->text(), "ANA");
    // Buscar repeats the search still held in the search panel.
    pulsar(w, "cmdBuscar"); // the same search again
    EXPECT_EQ(filas(w->lstAlumnos), QStringList({"01/10/2015", "02/10/2016"}));

    // Limpiar empties every box and returns the search to DNI.
    pulsar(w, "cmdLimpiar");
    EXPECT_EQ(estado(), "Buscar Limpiar Salir lista - busca -");
    EXPECT_TRUE(w->optDNI->isChecked());
    for (QLineEdit *c : {w->txtDNI1, w->txtCodigo, w->txtApel1, w->txtNombre, w->txtCenCodigo, w->txtCenDesc,
                         w->txtEdad, w->txtCodAlumno})
        EXPECT_EQ(c->text(), "") << c->objectName().toStdString();
    EXPECT_EQ(w->txtFechaNac->displayText(), "__/__/____");
    EXPECT_EQ(w->txtFechaAct->displayText(), "__/__/____");
}

TEST_F(Registro, LockedPanelIsGreyAndNewUnlocksIt) {
    buscarCodigo("2016001");
    EXPECT_FALSE(w->fraCuestionario->isEnabled());
    EXPECT_FALSE(w->cmbCurso->isEnabled());
    // A locked box draws its text grey (192, 192, 192).
    EXPECT_EQ(w->txtApel1->palette().color(QPalette::Text), QColor(192, 192, 192));
    pulsar(w, "cmdNuevo");
    for (QWidget *c : std::initializer_list<QWidget *>{w->txtApel1, w->txtApel2, w->txtNombre, w->txtFechaNac,
                                                       w->txtCenCodigo, w->cmbCurso, w->cmbGrupo,
                                                       w->cmbModalidad, w->cmbOpcion, w->cmdListarCentro})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The questionnaire date, school name, age and student code stay disabled even after "&Novo".
    for (QWidget *c :
         std::initializer_list<QWidget *>{w->txtFechaAct, w->txtCenDesc, w->txtEdad, w->txtCodigo})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w->txtApel1->palette().color(QPalette::Text), QColor(0, 0, 0));
    // "&Novo" fills the questionnaire date with today.
    EXPECT_EQ(w->txtFechaAct->displayText(), kHoyTexto);
}

TEST_F(Registro, CourseAndModalityRule) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    struct Paso {
        const char *combo, *texto;
        bool modalidad, opcion; // enabled afterwards
        const char *modTexto, *opcTexto;
    };
    // Each row is a choice followed by the expected states. For example, 1º Bacharelato opens
    // modality only, Humanidades then opens the option, Artes closes it, and 3º ESO closes both
    // and empties the modality.
    const Paso pasos[] = {
        {"cmbCurso", "1º Bacharelato", true, false, "", ""},
        {"cmbModalidad", "Humanidades e Ciencias Sociais", true, true, "Humanidades e Ciencias Sociais", ""},
        {"cmbOpcion", "Opción B", true, true, "Humanidades e Ciencias Sociais", "Opción B"},
        {"cmbModalidad", "Artes", true, false, "Artes", ""},
        {"cmbCurso", "2º Bacharelato", true, false, "Artes", ""},
        {"cmbModalidad", "Tecnoloxía", true, true, "Tecnoloxía", ""},
        {"cmbOpcion", "Opción A", true, true, "Tecnoloxía", "Opción A"},
        {"cmbCurso", "1º Bacharelato", true, false, "Tecnoloxía", ""},
        {"cmbCurso", "3º ESO", false, false, "", ""},
    };
    for (const Paso &p : pasos) {
        elegir(w, p.combo, QString::fromUtf8(p.texto));
        const std::string que = std::string(p.combo) + " " + p.texto;
        EXPECT_EQ(w->cmbModalidad->isEnabled(), p.modalidad) << que;
        EXPECT_EQ(en<QLabel>(w, "lblModalidad")->isEnabled(), p.modalidad) << que;
        EXPECT_EQ(w->cmbOpcion->isEnabled(), p.opcion) << que;
        EXPECT_EQ(en<QLabel>(w, "lblOpcion")->isEnabled(), p.opcion) << que;
        EXPECT_EQ(w->cmbModalidad->currentText(), QString::fromUtf8(p.modTexto)) << que;
        EXPECT_EQ(w->cmbOpcion->currentText(), QString::fromUtf8(p.opcTexto)) << que;
        // What a person sees: a disabled label or list is greyed, an enabled one has black.
        for (const char *control : {"lblModalidad", "cmbModalidad", "lblOpcion", "cmbOpcion"}) {
            QWidget *c = en<QWidget>(w, control);
            // An enabled control must draw ink darker than 128 and a disabled one nothing darker
            // than 160, so a grey between the two fails either way.
            if (c->isEnabled())
                EXPECT_LT(tintaMasOscura(c), 128) << que << " " << control;
            else
                EXPECT_GE(tintaMasOscura(c), 160) << que << " " << control;
        }
    }
}

// A modality chosen before a Bacharelato course keeps the option already chosen: choosing a
// modality closes the option only for "Artes", or in "1º Bacharelato" for any but
// "Humanidades e Ciencias Sociais"; whatever course "&Novo" finds in its box.
TEST_F(Registro, ModalityBeforeTheCourseKeepsTheOption) {
    struct Caso {
        const char *nome;
        std::function<void()> ata; // up to "&Novo"
        const char *curso;         // in its box after "&Novo"
    };
    // Three ways to reach "&Novo", so the course box holds either nothing or "4º ESO".
    const Caso casos[] = {
        {"found, no course yet", [&] { buscarCodigo("2016002"); }, ""},
        {"not found", [&] { buscarCodigo("2099999"); }, ""},
        {"found, a 4º ESO questionnaire opened and cancelled",
         [&] {
             buscarCodigo("2016001");
             clicFila(w->lstAlumnos, 0);
             pulsar(w, "cmdModificar");
             // Inside the lambda, a fatal failure only returns from the lambda, and the case goes
             // on from "&Novo".
             ASSERT_EQ(w->cmbCurso->currentText(), "4º ESO");
             ASSERT_FALSE(w->cmbModalidad->isEnabled());
             pulsar(w, "cmdCancelar");
             // Searching again after cancelling leaves "4º ESO" in the course box.
             pulsar(w, "cmdBuscar");
         },
         "4º ESO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a cleared window and an empty record of boxes.
        pulsar(w, "cmdLimpiar");
        ui::MessageBox::clearRecord();
        c.ata();
        pulsar(w, "cmdNuevo");
        ASSERT_TRUE(w->cmdAceptar->isEnabled());
        EXPECT_EQ(w->cmbCurso->currentText(), QString::fromUtf8(c.curso));
        // Both lists are open after "&Novo", even with 4º ESO already in the course box.
        for (QWidget *x : std::initializer_list<QWidget *>{w->cmbModalidad, w->cmbOpcion})
            EXPECT_TRUE(x->isEnabled()) << x->objectName().toStdString();

        // The option is chosen before the modality, and Tecnoloxía keeps it.
        elegir(w, "cmbOpcion", "Opción A");
        elegir(w, "cmbModalidad", "Tecnoloxía");
        EXPECT_TRUE(w->cmbOpcion->isEnabled());
        EXPECT_TRUE(en<QLabel>(w, "lblOpcion")->isEnabled());
        EXPECT_EQ(w->cmbOpcion->currentText(), "Opción A");
        // A later 2º Bacharelato keeps both the modality and the option.
        elegir(w, "cmbCurso", "2º Bacharelato");
        EXPECT_TRUE(w->cmbModalidad->isEnabled());
        EXPECT_EQ(w->cmbModalidad->currentText(), "Tecnoloxía");
        EXPECT_TRUE(w->cmbOpcion->isEnabled());
        EXPECT_EQ(w->cmbOpcion->currentText(), "Opción A");
        pulsar(w, "cmdCancelar");
    }

    // "Artes" closes the option even before a course; another modality opens it again, empty.
    pulsar(w, "cmdLimpiar");
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    elegir(w, "cmbOpcion", "Opción B");
    elegir(w, "cmbModalidad", "Artes");
    EXPECT_FALSE(w->cmbOpcion->isEnabled());
    EXPECT_FALSE(en<QLabel>(w, "lblOpcion")->isEnabled());
    EXPECT_EQ(w->cmbOpcion->currentIndex(), -1);
    elegir(w, "cmbModalidad", "Humanidades e Ciencias Sociais");
    EXPECT_TRUE(w->cmbOpcion->isEnabled());
    EXPECT_TRUE(en<QLabel>(w, "lblOpcion")->isEnabled());
    EXPECT_EQ(w->cmbOpcion->currentIndex(), -1);
    // The course's rule still closes what its course takes no option for.
    elegir(w, "cmbOpcion", "Opción B");
    elegir(w, "cmbModalidad", "Tecnoloxía");
    // 1º Bacharelato with Tecnoloxía closes the option and empties it.
    elegir(w, "cmbCurso", "1º Bacharelato");
    EXPECT_FALSE(w->cmbOpcion->isEnabled());
    EXPECT_EQ(w->cmbOpcion->currentIndex(), -1);
}

TEST_F(Registro, BirthDateBox) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    // 2016002's age, before any date is typed.
    ASSERT_EQ(w->txtEdad->text(), "0");
    ui::MessageBox::clearRecord();

    // There is no 31 February: a box appears, the mask is emptied and the age stays at 0.
    escribir(w, "txtFechaNac", "31022005");
    salirDe(w, "txtFechaNac");
    EXPECT_EQ(textosCajas(), QStringList({"Introduza unha data válida."}));
    EXPECT_EQ(w->txtFechaNac->displayText(), "__/__/____");
    EXPECT_EQ(w->txtEdad->text(), "0");

    ui::MessageBox::clearRecord();
    // Leaving an empty box shows no box.
    salirDe(w, "txtFechaNac"); // untouched: nothing
    EXPECT_TRUE(textosCajas().isEmpty());
    EXPECT_EQ(w->txtEdad->text(), "0");

    // A birth day one day later gives one year less: 20/10/2000 is 16 and 21/10/2000 is 15.
    escribir(w, "txtFechaNac", "20102000");
    salirDe(w, "txtFechaNac");
    EXPECT_EQ(w->txtEdad->text(), "16");
    escribir(w, "txtFechaNac", "21102000");
    salirDe(w, "txtFechaNac");
    EXPECT_EQ(w->txtEdad->text(), "15");
}

// A birth date after today is no birth date: refused, and the age goes with it; today is one.
TEST_F(Registro, BirthDateAfterTodayIsRefused) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    escribir(w, "txtFechaNac", "20102000");
    salirDe(w, "txtFechaNac");
    ASSERT_EQ(w->txtEdad->text(), "16");

    // Both dates are after today, which the later step takes as 20/10/2016.
    for (const char *futura : {"21102016", "01012020"}) {
        ui::MessageBox::clearRecord();
        escribir(w, "txtFechaNac", futura);
        salirDe(w, "txtFechaNac");
        EXPECT_EQ(textosCajas(), QStringList({"Introduza unha data válida."})) << futura;
        EXPECT_EQ(ultimaCaja()->icono, ui::Icono::Exclamacion);
        EXPECT_EQ(w->txtFechaNac->displayText(), "__/__/____") << futura;
        // After a refusal the age box is emptied, not set to 0.
        EXPECT_EQ(w->txtEdad->text(), "") << futura;
    }

    ui::MessageBox::clearRecord();
    // Today is accepted, with age 0.
    escribir(w, "txtFechaNac", "20102016");
    salirDe(w, "txtFechaNac");
    EXPECT_TRUE(textosCajas().isEmpty());
    EXPECT_EQ(w->txtEdad->text(), "0");

    // Nor is it saved when "&Aceptar" is reached with the focus still in the box.
    elegir(w, "cmbCurso", "4º ESO");
    elegir(w, "cmbGrupo", "A");
    escribir(w, "txtFechaNac", "21102016");
    ui::MessageBox::clearRecord();
    // Clicking the button directly keeps the focus in the date box, so the check runs while
    // accepting.
    w->cmdAceptar->click();
    EXPECT_EQ(textosCajas(), QStringList({"Introduza unha data válida."}));
    // The window is still loaded, so the questionnaire was not accepted.
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::cargado());
}

// A long text put into a box is shown from its start: in the register after a search, in the
// opened questionnaire and in the student view.
TEST_F(Registro, LongTextsShowTheirStart) {
    const QString largo = QStringLiteral("Fernández de la Fuente y Castr"); // 30 characters
    insertarAlumno({"55555555E", "2016009", largo, largo, QStringLiteral("María del Carmen Esperanza")});
    insertarCuestionario("2016009", "02/10/2016", "");
    const char *cajas[] = {"txtApel1", "txtApel2", "txtNombre", "txtCenDesc"};
    // A cursor at position 0 means the box shows the text from its start.
    const auto desdeElPrincipio = [&](QWidget *v, const char *donde) {
        for (const char *caja : cajas) {
            QLineEdit *c = en<QLineEdit>(v, caja);
            EXPECT_FALSE(c->text().isEmpty()) << donde << " " << caja;
            EXPECT_EQ(c->cursorPosition(), 0) << donde << " " << caja;
        }
    };
    buscarCodigo("2016009");
    desdeElPrincipio(w, "search");
    clicFila(w->lstAlumnos, 0);
    pulsar(w, "cmdModificar");
    desdeElPrincipio(w, "modify");

    // The view reads the student from gAlumno, so it is set first by a code search.
    gral.gAlumno = buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2016009", {}, {}, true}).ultimo;
    frmAlumno &vista = ui::Carga<frmAlumno>::ensureLoaded();
    desdeElPrincipio(&vista, "view");
}

// And a long text typed in "&Novo", once the focus has left the box; a box left only for a
// moment (another window came to the front) keeps the place typed at.
TEST_F(Registro, ATypedLongSurnameShowsItsStartOnceTheFocusLeaves) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    const QString largo = QStringLiteral("Fernandez de la Fuente y Castr"); // typed: plain letters
    for (const char *caja : {"txtApel1", "txtApel2", "txtNombre"}) {
        SCOPED_TRACE(caja);
        QLineEdit *c = en<QLineEdit>(w, caja);
        c->clear();
        c->setFocus();
        QTest::keyClicks(c, largo);
        ASSERT_EQ(c->cursorPosition(), largo.size());
        // A focus-out with ActiveWindowFocusReason stands for another window coming to the front,
        // and the cursor must stay where the typing ended.
        QFocusEvent momento(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(c, &momento);
        EXPECT_EQ(c->cursorPosition(), largo.size());
        // Really leaving the box moves the cursor to the start.
        salirDe(w, caja);
        EXPECT_EQ(c->cursorPosition(), 0);
        EXPECT_EQ(c->text(), largo);
    }
}

TEST_F(Registro, SchoolCodeBox) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    ui::MessageBox::clearRecord();

    gral.gBD.exec("INSERT INTO CENTROS (CENCOD, CENNOM) VALUES ('1501', 'CPI Curto')");
    // The lookup ignores the spaces, but the box keeps the text as typed.
    escribir(w, "txtCenCodigo", " 1501 ");
    salirDe(w, "txtCenCodigo");
    EXPECT_TRUE(textosCajas().isEmpty());
    EXPECT_EQ(w->txtCenCodigo->text(), " 1501 ");
    EXPECT_EQ(w->txtCenDesc->text(), "CPI Curto");
    EXPECT_EQ(gral.gCentro, "CPI Curto");

    // An empty code triggers no lookup, and the previous school name stays.
    escribir(w, "txtCenCodigo", "");
    salirDe(w, "txtCenCodigo");
    EXPECT_TRUE(textosCajas().isEmpty());
    EXPECT_EQ(w->txtCenDesc->text(), "CPI Curto");

    // An unknown code shows a box and empties both boxes and gCentro.
    escribir(w, "txtCenCodigo", "1500");
    salirDe(w, "txtCenCodigo");
    EXPECT_EQ(textosCajas(), QStringList({"O centro non está dado de alta."}));
    EXPECT_EQ(w->txtCenCodigo->text(), "");
    EXPECT_EQ(w->txtCenDesc->text(), "");
    EXPECT_EQ(gral.gCentro, "");
}

TEST_F(Registro, SchoolPicker) {
    buscarCodigo("2016002");
    pulsar(w, "cmdNuevo");
    // Set directly, so no lookup runs before the picker opens.
    w->txtCenCodigo->setText("32005011");

    // "&Saír": nothing picked, the code box keeps its text.
    pulsar(w, "cmdListarCentro");
    frmLovs *lovs = ui::Carga<frmLovs>::instancia();
    ASSERT_TRUE(lovs);
    EXPECT_EQ(lovs->windowTitle(), "Lista de Centros");
    EXPECT_EQ(gral.gLovTipo, "1");
    EXPECT_EQ(lovs->Lovs_lst->headerItem()->text(0), " Código");
    EXPECT_EQ(lovs->Lovs_lst->headerItem()->text(1), "Nombre");
    // The test database holds 18 schools, with kCentro first.
    EXPECT_EQ(lovs->Lovs_lst->topLevelItemCount(), 18);
    EXPECT_EQ(lovs->Lovs_lst->topLevelItem(0)->text(0), kCentro);
    EXPECT_EQ(lovs->Lovs_lst->topLevelItem(0)->text(1), kNombreCentro);
    EXPECT_TRUE(lovs->Lovs_lst->topLevelItem(17)->text(0).startsWith("36"));
    pulsar(lovs, "Salir_cmd");
    // Closing the picker unloads it, and no value is passed back.
    EXPECT_FALSE(ui::Carga<frmLovs>::cargado());
    EXPECT_EQ(w->txtCenCodigo->text(), "32005011");
    EXPECT_EQ(gral.gLovValor, "");

    // "&Aceptar" with no row selected picks nothing.
    pulsar(w, "cmdListarCentro");
    pulsar(ui::Carga<frmLovs>::instancia(), "cmdSelec");
    // "&Aceptar" with no row selected leaves the code unchanged.
    EXPECT_EQ(w->txtCenCodigo->text(), "32005011");

    // A row and "&Aceptar".
    pulsar(w, "cmdListarCentro");
    lovs = ui::Carga<frmLovs>::instancia();
    // Row 5 is expected to be 27005011, IES Lucus Augusti.
    clicFila(lovs->Lovs_lst, 5);
    pulsar(lovs, "cmdSelec");
    EXPECT_EQ(w->txtCenCodigo->text(), "27005011");
    EXPECT_EQ(w->txtCenDesc->text(), "IES Lucus Augusti");
    EXPECT_EQ(gral.gCentro, "IES Lucus Augusti");

    // A double click.
    pulsar(w, "cmdListarCentro");
    lovs = ui::Carga<frmLovs>::instancia();
    QTreeWidgetItem *fila = lovs->Lovs_lst->topLevelItem(0);
    clicFila(lovs->Lovs_lst, 0);
    QTest::mouseDClick(lovs->Lovs_lst->viewport(), Qt::LeftButton, {},
                       lovs->Lovs_lst->visualItemRect(fila).center());
    // Lets the picker's queued closing run before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(ui::Carga<frmLovs>::cargado());
    EXPECT_EQ(w->txtCenCodigo->text(), kCentro);
    EXPECT_EQ(w->txtCenDesc->text(), kNombreCentro);

    // Esc closes it as "&Saír".
    pulsar(w, "cmdListarCentro");
    QTest::keyClick(ui::Carga<frmLovs>::instancia(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(ui::Carga<frmLovs>::cargado());
    EXPECT_EQ(w->txtCenCodigo->text(), kCentro);
}

TEST_F(Registro, EmptySchoolListCannotBeAccepted) {
    // With no schools, the list opens empty.
    gral.gBD.exec("DELETE FROM CENTROS");
    // The globals the picker reads, set here the way they are set before opening it.
    gral.gLovTipo = "1";
    gral.gLovValor.clear();
    bool cerrado = false;
    frmLovs::mostrar([&] { cerrado = true; });
    frmLovs *lovs = ui::Carga<frmLovs>::instancia();
    ASSERT_TRUE(lovs);
    EXPECT_EQ(lovs->Lovs_lst->topLevelItemCount(), 0);
    // With no rows, "&Aceptar" is disabled, and no box is shown.
    EXPECT_FALSE(lovs->cmdSelec->isEnabled());
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    pulsar(lovs, "Salir_cmd");
    // The callback runs when the picker closes.
    EXPECT_TRUE(cerrado);
}

TEST_F(Registro, OpenedFromTheMainMenu) {
    // The fixture's register is unloaded, and its deferred deletion is flushed so the menu builds
    // a new one.
    ui::Carga<frmDatosPersona>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmMain &m = ui::Carga<frmMain>::ensureLoaded();
    QAction *item = m.item(QStringLiteral("mnuCuestionarios"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    // The menu item changes gModo from 8 to 1.
    gral.gModo = 8;
    item->trigger();
    EXPECT_EQ(gral.gModo, 1);
    ASSERT_TRUE(ui::Carga<frmDatosPersona>::cargado());
    EXPECT_TRUE(ui::Carga<frmDatosPersona>::instancia()->isVisible());
    EXPECT_EQ(ui::Carga<frmDatosPersona>::instancia()->windowModality(), Qt::ApplicationModal);
    ui::Carga<frmDatosPersona>::unload();
    ui::Carga<frmMain>::unload();
}

TEST_F(Registro, ADatabaseErrorEndsTheSearchWithOneBox) {
    // With ALUMNOS renamed, the search query fails.
    gral.gBD.exec("ALTER TABLE ALUMNOS RENAME TO OTRA");
    buscarCodigo("2016001");
    ASSERT_EQ(textosCajas().size(), 1);
    EXPECT_TRUE(textosCajas()[0].startsWith("Error número: "));
    EXPECT_TRUE(textosCajas()[0].endsWith(" buscando datos do alumno."));
    EXPECT_EQ(ultimaCaja()->icono, ui::Icono::Exclamacion);
    // After the error, searching stays possible, but "&Novo" does not.
    EXPECT_TRUE(w->cmdBuscar->isEnabled()); // the search can be repeated
    EXPECT_FALSE(w->cmdNuevo->isEnabled());
}
