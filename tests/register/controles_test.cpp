// Control characters pasted into the register's boxes never reach the stored student.
#include "support/VentanasRegistro.h"

using namespace lumven;
using namespace lumven::test;

namespace {

using Controles = VentanaTest;

// Control characters from the C0 range, DEL and one from the C1 range; each is spliced into a
// pasted value below, at the start, middle or end of a box's text.
const QChar NUL(0), TAB(9), LF(10), CR(13), ESC(27), DEL(127), C1(0x85);

} // namespace

TEST_F(Controles, PastedControlCharactersAreNotStored) {
    gral.gModo = 1;
    frmDatosPersona *w = abrirRegistro();
    QTest::mouseClick(w->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    escribir(w, "txtCodAlumno", "2099");
    pulsar(w, "cmdBuscar");
    pulsar(w, "cmdNuevo");
    struct Campo {
        const char *caja;
        QString pegado;
    };
    // Worked case: "5555", TAB, "5555", NUL, "X" in the identity-card box must be stored as
    // "55555555X": the control characters go and the characters around them stay joined.
    const Campo campos[] = {
        {"txtDNI1", QString("5555") + TAB + "5555" + NUL + "X"},
        {"txtApel1", QString("Vidal") + ESC + "[31m"},
        {"txtApel2", QString("Ma") + LF + "to" + CR},
        {"txtNombre", QString(TAB) + "Sara" + DEL + C1 + " "},
    };
    // insert() puts each value in at once, unlike escribir, so no control character is stopped as
    // a key press; only what the window does with the text decides what is stored.
    for (const Campo &c : campos) {
        QLineEdit *caja = en<QLineEdit>(w, c.caja);
        caja->clear();
        caja->insert(c.pegado); // as a paste does
    }
    // The birth date, the centre code and its lost-focus check complete the required data, so the
    // save gets past validation and the stored student can be read back.
    escribir(w, "txtFechaNac", "01022001");
    escribir(w, "txtCenCodigo", "36005022");
    salirDe(w, "txtCenCodigo");
    elegir(w, "cmbCurso", QString::fromUtf8("4º ESO"));
    elegir(w, "cmbGrupo", "H");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(w, "cmdAceptar");
    ASSERT_TRUE(enPasoAptitudes());
    const ResultadoBusqueda hallado =
        buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, "2099", {}, {}, true});
    ASSERT_EQ(hallado.filas.size(), 1u);
    const TDatosAlumno &a = hallado.ultimo;
    EXPECT_EQ(a.Dni, "55555555X");
    // Only ESC itself goes: the printable characters after it are kept.
    EXPECT_EQ(a.Apel1, "Vidal[31m");
    EXPECT_EQ(a.Apel2, "Mato");
    // The leading TAB, DEL, the C1 character and the trailing blank all go, both in the stored
    // record and in the copy held in gral.gAlumno.
    EXPECT_EQ(a.Nombre, "Sara");
    EXPECT_EQ(gral.gAlumno.Nombre, "Sara");
}
