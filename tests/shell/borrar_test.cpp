// The deletion of every questionnaire: the students stay, and it is all or nothing.
#include "support/EntornoShell.h"

#include "db/Database.h"
#include "sesion/BorrarCuestionarios.h"
#include "support/Filas.h"

using namespace lumven;
using namespace lumven::test;

namespace {

const QString kPregunta =
    QStringLiteral("¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?");

class Borrado : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        // Two students with a questionnaire each, and a row in every answer table.
        for (const char *codigo : {"A1", "A2"}) {
            const QString c = QLatin1String(codigo);
            gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS (CODIGO, NOMBRE) VALUES (?, ?)"), {c, c});
            for (const QString &tabla : tablasCuestionarios())
                gral.gBD.exec(QStringLiteral("INSERT INTO %1 (CODIGO, FECHA) VALUES (?, ?)").arg(tabla),
                              {c, QStringLiteral("2024-03-01")});
        }
        centros = filas(QStringLiteral("CENTROS"));
        ASSERT_GT(centros, 0);
    }
    void esperarIntacto() {
        for (const QString &tabla : tablasCuestionarios())
            EXPECT_EQ(filas(tabla), 2) << tabla.toStdString();
        EXPECT_EQ(filas(QStringLiteral("ALUMNOS")), 2);
    }
    int centros = 0;
};

} // namespace

TEST_F(Borrado, CancelDeletesNothing) {
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Cancelado);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, kPregunta);
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Pregunta);
    EXPECT_EQ(cajas()[0].titulo, QStringLiteral("Ventá"));
    EXPECT_TRUE(cajas()[0].pregunta);
    esperarIntacto();
}

TEST_F(Borrado, OkEmptiesTheSixTablesAndKeepsTheStudents) {
    gral.gUlt.gAlumno.Nombre = QStringLiteral("Ana");
    gral.gCodigo = QStringLiteral("A1");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Borrado);
    EXPECT_EQ(cajas().size(), 1u); // the question alone
    for (const QString &tabla : tablasCuestionarios())
        EXPECT_EQ(filas(tabla), 0) << tabla.toStdString();
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS")), 2);
    EXPECT_EQ(filas(QStringLiteral("CENTROS")), centros);
    EXPECT_EQ(filas(QStringLiteral("PASSWORD")), 1);
    EXPECT_EQ(gral.gUlt.gAlumno.Nombre, QStringLiteral("Ana")); // memory untouched
    EXPECT_EQ(gral.gCodigo, QStringLiteral("A1"));

    // On tables already empty it succeeds silently.
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Borrado);
    EXPECT_EQ(cajas().size(), 1u);
}

TEST_F(Borrado, AFailureAtAnyTableDeletesNothingAndShowsOneBox) {
    for (const QString &falla : tablasCuestionarios()) {
        SCOPED_TRACE(falla.toStdString());
        gral.gBD.exec(
            QStringLiteral(
                "CREATE TRIGGER FALLA BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'bloqueada'); END")
                .arg(falla));
        ui::MessageBox::clearRecord();
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Fallido);
        ASSERT_EQ(cajas().size(), 2u);
        const ui::CajaMostrada &c = cajas()[1];
        EXPECT_TRUE(c.texto.startsWith(QStringLiteral("Error número: "))) << c.texto.toStdString();
        EXPECT_TRUE(c.texto.endsWith(QStringLiteral(" borrando datos dos cuestionario.")))
            << c.texto.toStdString();
        EXPECT_TRUE(c.texto.contains(QStringLiteral("bloqueada"))) << c.texto.toStdString();
        EXPECT_EQ(c.icono, ui::Icono::Exclamacion);
        EXPECT_EQ(c.titulo, QStringLiteral("Ventá"));
        EXPECT_FALSE(c.pregunta);
        esperarIntacto();
        gral.gBD.exec(QStringLiteral("DROP TRIGGER FALLA"));
    }
    // With the obstacle gone, the same call deletes.
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Borrado);
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), 0);
}

TEST_F(Borrado, AMissingTableDeletesNothing) {
    gral.gBD.exec(QStringLiteral("DROP TABLE PUNTOS_RESUMEN"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    EXPECT_EQ(Borrar_Cuestionarios(QStringLiteral("Ventá")), ResultadoBorrado::Fallido);
    EXPECT_EQ(cajas().size(), 2u);
    for (const QString &tabla : tablasCuestionarios())
        if (tabla != QLatin1String("PUNTOS_RESUMEN"))
            EXPECT_EQ(filas(tabla), 2) << tabla.toStdString();
}

TEST_F(Borrado, FromTheMainMenuTheQuestionCarriesTheMainCaption) {
    frmMain &m = ui::Carga<frmMain>::ensureLoaded();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    m.item(QStringLiteral("mnuBorrar"))->trigger();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].titulo, m.windowTitle());
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), 0);
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS")), 2);
}
