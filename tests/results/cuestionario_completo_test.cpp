// A whole questionnaire through the real windows: the register's "&Novo", the aptitudes, the
// academic record and the interests steps, to the stored rows and the summary row.
#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/Numeros.h"
#include "model/tablas/PuntosResumen.h"
#include "support/ControlesPasos.h"
#include "support/VentanasRegistro.h"
#include "widgets/grid/Rejilla.h"

#include <QPlainTextEdit>

namespace lumven::test {
namespace {

class CuestionarioCompleto : public VentanaTest {
  protected:
    void TearDown() override {
        ui::Carga<frmInteresesProfesionales>::unload();
        ui::Carga<frmDatosAcademicos>::unload();
        ui::Carga<frmAptitudes>::unload();
        VentanaTest::TearDown();
    }
};

TEST_F(CuestionarioCompleto, DoRexistroAoResumo) {
    // What an earlier questionnaire of this run left behind.
    gral.gResumen.Observ = observacionFija("doutro cuestionario");
    gral.gPuntosIntereses.Puntos[5] = 9;

    // The register: a new student and a new questionnaire.
    frmDatosPersona *r = abrirRegistro();
    ASSERT_TRUE(r);
    QTest::mouseClick(r->optCodigo, Qt::LeftButton, {}, QPoint(5, 5));
    escribir(r, "txtCodAlumno", "E2E1");
    pulsar(r, "cmdBuscar");
    pulsar(r, "cmdNuevo");
    for (auto [caja, texto] : {std::pair{"txtDNI1", "44444444D"},
                               {"txtApel1", "Lema"},
                               {"txtApel2", "Castro"},
                               {"txtNombre", "Iria"},
                               {"txtFechaNac", "03042001"},
                               {"txtCenCodigo", "36005022"}})
        escribir(r, caja, texto);
    salirDe(r, "txtCenCodigo");
    elegir(r, "cmbCurso", "4º ESO");
    elegir(r, "cmbGrupo", "C");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(r, "cmdAceptar");
    ASSERT_FALSE(ui::Carga<frmDatosPersona>::cargado());
    ASSERT_EQ(gral.gCodigo, "E2E1");

    // Step 1: forty answers, then ">>".
    frmAptitudes *apt = ui::Carga<frmAptitudes>::instancia();
    ASSERT_TRUE(apt && apt->isVisible());
    for (int k = 1; k <= 8; ++k)
        for (int i = 1; i <= 5; ++i)
            ASSERT_TRUE(controles(*apt).sprAptitudes->editarComoUsuario(2, 7 * k - 6 + i,
                                                                        QString::number((k + i) % 5 + 1)));
    pulsar(apt, "cmdSgte");

    // Step 2: ESO marks, then ">>".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmDatosAcademicos *aca = ui::Carga<frmDatosAcademicos>::instancia();
    ASSERT_TRUE(aca && aca->isVisible());
    for (int fila = 2; fila <= 24; ++fila)
        for (int col = 2; col <= 4; ++col)
            ASSERT_TRUE(controles(*aca).sprDatosAc->editarComoUsuario(col, fila,
                                                                      QString::number((fila + col) % 6 + 5)));
    pulsar(aca, "cmdSgte");

    // Step 3: the 120 answers and the observations, then "&Gravar".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmInteresesProfesionales *ip = ui::Carga<frmInteresesProfesionales>::instancia();
    ASSERT_TRUE(ip && ip->isVisible());
    EXPECT_EQ(controles(*ip).txtObserv->toPlainText(), QString()); // nothing of the earlier questionnaire
    for (int q = 1; q <= 120; ++q)
        ASSERT_TRUE(controles(*ip).vaSpread1->editarComoUsuario(2, q, QString::number((q + q / 12) % 4)));
    controles(*ip).txtObserv->setPlainText("  Boa en ciencias  ");
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    pulsar(ip, "cmdGrabar");
    ASSERT_EQ(textosCajas(),
              QStringList({"¿Desexa actualiza-los datos dos intereses profesionais do alumno?"}));

    // The stored rows.
    const QVariantList clave{"E2E1", "2016-10-20"};
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_APTITUDES WHERE CODIGO = ? AND FECHA = ?", clave), 40);
    EXPECT_EQ(
        contar("SELECT COUNT(*) AS N FROM PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ? AND FECHA = ?", clave),
        23);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_PROFESIONES WHERE CODIGO = ? AND FECHA = ?", clave),
              120);
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 1);

    // The summary row: the mean of the three steps' scores, including the answers just given.
    db::Selection s(gral.gBD, "SELECT * FROM PUNTOS_RESUMEN WHERE CODIGO = ? AND FECHA = ?", clave);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text("CENCOD"), "36005022");
    EXPECT_EQ(s.text("CURSO"), "4º ESO");
    EXPECT_EQ(s.text("GRUPO"), "C");
    EXPECT_EQ(s.text("OBSERV"), "Boa en ciencias");
    for (int k = 1; k <= 12; ++k) {
        const double a = gral.gPuntosAptitudes.Puntos[k], e = gral.gPuntosESO.Puntos[k],
                     i = gral.gPuntosIntereses.Puntos[k];
        EXPECT_GT(a, 0) << k;
        EXPECT_GT(e, 0) << k;
        EXPECT_GT(i, 0) << k;
        EXPECT_DOUBLE_EQ(s.number(QStringLiteral("PUNTOS%1").arg(k)), redondear2((a + e + i) / 3)) << k;
        // For an ESO student the grid's "Media Total" after a visit to the tab shows the same.
    }
    controles(*ip).SSTab1->setCurrentIndex(2);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(controles(*ip).vaSpread2->texto(5, k + 1),
                  Formatear_Numero(s.number(QStringLiteral("PUNTOS%1").arg(k))))
            << k;

    // The copy of the last questionnaire.
    EXPECT_EQ(gral.gUlt.gAlumno.Codigo, "E2E1");
    EXPECT_EQ(gral.gUlt.gAlumno.Nombre, "Iria");
    EXPECT_EQ(gral.gUlt.gFecha, "20/10/2016");
    EXPECT_EQ(gral.gUlt.gResumen.Observ.trimmed(), "Boa en ciencias");
}

} // namespace
} // namespace lumven::test
