// The questionnaire session: the moves between steps, the leaving of the questionnaire, and the
// save refused while a step's stored rows could not be read.
#include "support/ControlesPasos.h"
#include "support/Filas.h"
#include "support/PruebaVentanas.h"

#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/tablas/PuntosNotas.h"
#include "model/tablas/PuntosProfesiones.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace lumven::test {
namespace {

class Sesion : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        gral.gCodigo = gral.gAlumno.Codigo = QStringLiteral("S1");
        gral.gFecha = QStringLiteral("01/02/2010");
        gral.gAlumno.Etapa = QStringLiteral("E");
    }
    SesionCuestionario &sesion = SesionCuestionario::instancia();
};

TEST_F(Sesion, UnGrabadoFallidoNoMueveNiMarcaElPaso) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    gral.gPaso1Hecho = false;
    bool marcadoAlGrabar = false;
    EXPECT_FALSE(sesion.moverA(Paso::Aptitudes, Paso::Academico, [&] {
        marcadoAlGrabar = gral.gPaso1Hecho;
        return false;
    }));
    EXPECT_TRUE(marcadoAlGrabar); // the save runs with the step marked done
    EXPECT_FALSE(gral.gPaso1Hecho);
    EXPECT_TRUE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());

    // A save that throws leaves the same, and its failure reaches the caller.
    EXPECT_THROW(sesion.moverA(Paso::Aptitudes, Paso::Academico,
                               []() -> bool { throw std::runtime_error("disco cheo"); }),
                 std::runtime_error);
    EXPECT_FALSE(gral.gPaso1Hecho);
    EXPECT_TRUE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
}

TEST_F(Sesion, UnGrabadoLogradoCambiaDeVentana) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    EXPECT_TRUE(sesion.moverA(Paso::Aptitudes, Paso::Academico, [] { return true; }));
    EXPECT_TRUE(gral.gPaso1Hecho);
    EXPECT_FALSE(ui::Carga<frmAptitudes>::cargado());
    ASSERT_TRUE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_TRUE(ui::Carga<frmDatosAcademicos>::instancia()->isVisible());
}

TEST_F(Sesion, SairDesmarcaLosPasosYDescargaLasTresVentanas) {
    ui::Carga<frmAptitudes>::ensureLoaded();
    ui::Carga<frmDatosAcademicos>::ensureLoaded();
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    gral.gPaso1Hecho = gral.gPaso2Hecho = gral.gPaso3Hecho = true;
    gral.gPuntosIntereses.Puntos[4] = 9;

    sesion.salir(Paso::Academico);

    EXPECT_FALSE(gral.gPaso1Hecho || gral.gPaso2Hecho || gral.gPaso3Hecho);
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[4], 0);
    EXPECT_FALSE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

// Every step saves the same way: the later steps read and the final means recomputed before the
// transaction, the step's rows and the summary row inside it, then one signal once it is
// committed; the interests step's save also keeps the copy for reprinting before the signal.
TEST_F(Sesion, LosTresPasosGrabanEnElMismoOrden) {
    // A stored interests answer, read by every save whose interests window is not loaded.
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("S1"), db::fechaParametro(gral.gFecha), QStringLiteral("1"), 3});
    struct Caso {
        Paso paso;
        const char *senal;
    };
    const Caso casos[] = {{Paso::Aptitudes, "sinal 1 fóra da transacción, copia ''"},
                          {Paso::Academico, "sinal 2 fóra da transacción, copia ''"},
                          {Paso::Intereses, "sinal 3 fóra da transacción, copia 'S1'"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(static_cast<int>(c.paso));
        sesion.olvidarLectura(Paso::Academico);
        sesion.olvidarLectura(Paso::Intereses);
        gral.gPuntosIntereses.Puntos[1] = 0;
        gral.gResumen = {};
        QStringList orden;
        const auto conexion = QObject::connect(&sesion, &SesionCuestionario::pasoGrabado, [&orden](Paso p) {
            orden << QStringLiteral("sinal %1 %2, copia '%3'")
                         .arg(static_cast<int>(p))
                         .arg(gral.gBD.enTransaccion() ? "na transacción" : "fóra da transacción",
                              gral.gUlt.gCodigo);
        });
        const bool grabado = sesion.grabarPaso(
            c.paso,
            [&orden](db::Database &bd) {
                orden << QStringLiteral("filas %1, intereses %2, media %3")
                             .arg(bd.enTransaccion() ? "na transacción" : "fóra da transacción",
                                  Formatear_Numero(gral.gPuntosIntereses.Puntos[1]),
                                  Formatear_Numero(gral.gResumen.Puntos[1]));
            },
            QStringLiteral(" gravando."));
        QObject::disconnect(conexion);
        EXPECT_TRUE(grabado);
        EXPECT_EQ(orden, QStringList({QStringLiteral("filas na transacción, intereses 1.00, media 0.33"),
                                      QString::fromUtf8(c.senal)}));
        EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    }
}

// A save that fails tells no window: one box, and nothing stored.
TEST_F(Sesion, UnGrabadoQueFallaNoDaSinal) {
    int sinais = 0;
    const auto conexion =
        QObject::connect(&sesion, &SesionCuestionario::pasoGrabado, [&sinais] { ++sinais; });
    for (Paso paso : {Paso::Aptitudes, Paso::Academico, Paso::Intereses})
        EXPECT_FALSE(sesion.grabarPaso(
            paso, [](db::Database &) { throw db::DbError(3, QStringLiteral("falla")); },
            QStringLiteral(" gravando.")));
    QObject::disconnect(conexion);
    EXPECT_EQ(sinais, 0);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 3u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto, QStringLiteral("Error número: 3, falla gravando."));
    EXPECT_EQ(contar("SELECT COUNT(*) AS N FROM PUNTOS_RESUMEN"), 0);
}

TEST_F(Sesion, ConUnaLecturaFallidaNadaSeGrabaYUnaCajaLoDice) {
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    sesion.lecturaDelPaso(Paso::Intereses, true);
    bool escrito = false;
    EXPECT_FALSE(sesion.grabarPaso(
        Paso::Aptitudes, [&](db::Database &) { escrito = true; }, QString()));
    EXPECT_FALSE(escrito);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto, kAvisoLecturaFallida);
}

TEST_F(Sesion, UnGrabadoLeeLosInteresesSinCargarSuVentanaYLaVentanaMuestraEsaLectura) {
    TRespuestasIntereses guardadas;
    guardadas.Puntos[1] = 3;
    guardadas.Puntos[13] = 2;
    grabarRespuestasIntereses(gral.gBD, gral.gCodigo, gral.gFecha, guardadas);
    gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES (?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("  Bo alumno  ")});
    const auto observ = [] {
        db::Selection s(gral.gBD, "SELECT OBSERV FROM PUNTOS_RESUMEN WHERE CODIGO = 'S1'");
        return s.next() ? s.text("OBSERV") : QStringLiteral("(no row)");
    };

    ASSERT_TRUE(sesion.grabarPaso(
        Paso::Aptitudes, [](db::Database &) {}, QString()));
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(observ(), QStringLiteral("Bo alumno"));
    EXPECT_EQ(gral.gPuntosIntereses.Puntos[1], 5.0 / 3.0);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // The window loaded later shows the save's read; it does not read again.
    gral.gBD.exec("UPDATE PUNTOS_RESUMEN SET OBSERV = 'Outro' WHERE CODIGO = 'S1'");
    frmInteresesProfesionales &w = ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    EXPECT_EQ(controles(w).txtObserv->toPlainText(), QStringLiteral("Bo alumno"));
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 1), QStringLiteral("3"));
    EXPECT_EQ(controles(w).vaSpread1->texto(2, 13), QStringLiteral("2"));
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // Once the window is unloaded, the next save reads afresh.
    sesion.salir(Paso::Intereses);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(sesion.grabarPaso(
        Paso::Aptitudes, [](db::Database &) {}, QString()));
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    EXPECT_EQ(observ(), QStringLiteral("Outro"));
}

TEST_F(Sesion, UnaLecturaFallidaSinVentanaBloqueaElGrabadoConSusDosCajasUnaVez) {
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("x"), 1});
    bool escrito = false;
    EXPECT_FALSE(sesion.grabarPaso(
        Paso::Aptitudes, [&](db::Database &) { escrito = true; }, QString()));
    EXPECT_FALSE(escrito);
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 2u);
    EXPECT_TRUE(
        ui::MessageBox::mostradas()[0].texto.endsWith(QStringLiteral(" lendo datos das profesións.")));
    EXPECT_EQ(ui::MessageBox::mostradas()[1].texto, kAvisoLecturaFallida);

    // The window loaded later keeps the failed read and shows no box of its own.
    ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    EXPECT_TRUE(sesion.lecturaFallida(Paso::Intereses));
    EXPECT_EQ(ui::MessageBox::mostradas().size(), 2u);
}

// The aptitudes step's save reads the later steps as their windows' loads would, without those
// windows: the summary row of a reopened questionnaire takes the academic scores of its stored
// marks, and the academic window shown afterwards shows that read and reads nothing more.
TEST_F(Sesion, ElGrabadoDelPaso1LeeLasNotasSinCargarSuVentana) {
    gral.gModo = modo::Modificar;
    Grabar_Nota_ESO(gral.gBD, gral.gCodigo, gral.gFecha, QStringLiteral("H"), 8, 8, 8); // Matemáticas
    frmAptitudes &aptitudes = ui::Carga<frmAptitudes>::ensureLoaded();
    controles(aptitudes).cmdSgte->click();

    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    EXPECT_EQ(gral.gPuntosESO.Puntos[4], 8);
    db::Selection resumen(gral.gBD, "SELECT PUNTOS4 FROM PUNTOS_RESUMEN WHERE CODIGO = 'S1'");
    ASSERT_TRUE(resumen.next());
    EXPECT_EQ(resumen.number("PUNTOS4"), 2.67); // (0 + 8 + 0) / 3
    ASSERT_TRUE(ui::Carga<frmDatosAcademicos>::cargado());
    frmDatosAcademicos &academico = *ui::Carga<frmDatosAcademicos>::instancia();
    EXPECT_EQ(controles(academico).sprDatosAc->texto(2, 9), QStringLiteral("8"));
    EXPECT_EQ(controles(academico).sprDatosAc->texto(2, 30), QStringLiteral("8.00")); // area 4's hidden row
    EXPECT_EQ(controles(academico).vaSpread1->texto(3, 5), QStringLiteral("8.00"));
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

// The reads of that save come in the order the windows' loads made them: the marks, then the
// interests (read by the academic load), then the refusal of the save.
TEST_F(Sesion, LasCajasDeLasLecturasDelGrabadoDelPaso1VanEnSuOrden) {
    Grabar_Nota_ESO(gral.gBD, gral.gCodigo, gral.gFecha, QStringLiteral("A"), 5, 6, 7);
    gral.gBD.exec("UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET PUNTOS_2 = NULL WHERE AS_CODIGO = 'A'");
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("x"), 1});
    frmAptitudes &aptitudes = ui::Carga<frmAptitudes>::ensureLoaded();
    controles(aptitudes).cmdSgte->click();

    const auto &cajas = ui::MessageBox::mostradas();
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_TRUE(cajas[0].texto.endsWith(QStringLiteral(" lendo datos das asignaturas.")))
        << cajas[0].texto.toStdString();
    EXPECT_TRUE(cajas[1].texto.endsWith(QStringLiteral(" lendo datos das profesións.")))
        << cajas[1].texto.toStdString();
    EXPECT_EQ(cajas[2].texto, kAvisoLecturaFallida);
    EXPECT_TRUE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmDatosAcademicos>::cargado());
    EXPECT_TRUE(sesion.lecturaFallida(Paso::Academico));

    // A second try reads nothing again: its one box is the refusal.
    ui::MessageBox::clearRecord();
    controles(aptitudes).cmdSgte->click();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].texto, kAvisoLecturaFallida);
}

// Leaving the questionnaire from the aptitudes step reads the interests step as its window's
// load did, so a read that fails still shows its box; then every window goes.
TEST_F(Sesion, SairSinLaVentanaDeInteresesLeeComoSuCarga) {
    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?, ?, ?, ?)",
                  {QStringLiteral("S1"), QStringLiteral("2010-02-01"), QStringLiteral("x"), 1});
    controles(ui::Carga<frmAptitudes>::ensureLoaded()).cmdCancelar->click();
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_TRUE(
        ui::MessageBox::mostradas()[0].texto.endsWith(QStringLiteral(" lendo datos das profesións.")));
    EXPECT_FALSE(ui::Carga<frmAptitudes>::cargado());
    EXPECT_FALSE(ui::Carga<frmInteresesProfesionales>::cargado());
}

// Limpiar_Intereses clears the scores in the model; the interests window shows every answer 0
// and the answers record stays as it was.
TEST_F(Sesion, LimpiarInteresesPoneACeroLosPuntosYLasRespuestasMostradas) {
    frmInteresesProfesionales &w = ui::Carga<frmInteresesProfesionales>::ensureLoaded();
    ASSERT_TRUE(controles(w).vaSpread1->editarComoUsuario(2, 7, QStringLiteral("3")));
    gral.gRespuestasIntereses.Puntos[7] = 3;
    double suma = 0;
    for (int k = 1; k <= 12; ++k)
        suma += gral.gPuntosIntereses.Puntos[k];
    ASSERT_GT(suma, 0);
    Limpiar_Intereses();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(gral.gPuntosIntereses.Puntos[k], 0) << k;
    for (int q = 1; q <= 120; ++q)
        ASSERT_EQ(controles(w).vaSpread1->texto(2, q), QStringLiteral("0")) << q;
    EXPECT_EQ(gral.gRespuestasIntereses.Puntos[7], 3);
}

TEST_F(Sesion, LaCopiaParaReimprimirEsElCuestionarioEntero) {
    gral.gPuntosESO.Puntos[2] = 6.5;
    gral.gResumen.Observ = QStringLiteral("obs");
    sesion.copiarParaReimprimir();
    EXPECT_EQ(gral.gUlt, static_cast<const TCuestionario &>(gral));
}

} // namespace
} // namespace lumven::test
