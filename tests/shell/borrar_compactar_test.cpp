// After the deletion of every questionnaire nothing deleted can be read in the file's bytes.
#include "support/EntornoShell.h"

#include "db/Database.h"
#include "sesion/BorrarCuestionarios.h"
#include "support/Filas.h"

#include <QAction>

#include <QFile>
#include <QFileInfo>

using namespace lumven;
using namespace lumven::test;

namespace {

// Texts that only the deleted rows hold.
const QString kObservacion = QStringLiteral("Quere ser Xoán Castiñeiras Muíños, mariñeiro");
const QString kHash = QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$Z3VhcmRhZG8$SOMENTEESTECUESTIONARIO");

class BorradoCompacto : public EntornoShell {
  protected:
    void SetUp() override {
        EntornoShell::SetUp();
        gral.gBD.exec("INSERT INTO ALUMNOS (CODIGO, NOMBRE, APEL1) VALUES ('A1', 'Uxía', 'Queiruga')");
        // Enough questionnaires to fill many pages of every table.
        db::enTransaccion(gral.gBD, [] {
            for (int n = 0; n < 60; ++n) {
                const QString fecha = QDate(2010, 1, 1).addDays(n).toString(Qt::ISODate);
                gral.gBD.exec("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, PASSWORD) VALUES ('A1', ?, ?)",
                              {fecha, kHash});
                gral.gBD.exec("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES ('A1', ?, ?)",
                              {fecha, kObservacion});
                for (int q = 1; q <= 120; ++q)
                    gral.gBD.exec("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) "
                                  "VALUES ('A1', ?, ?, 2)",
                                  {fecha, q});
            }
        });
        ASSERT_TRUE(enFicheiro(kObservacion));
    }

    // Whether a text is in the bytes of the database file or of a journal beside it.
    bool enFicheiro(const QString &texto) const {
        const QByteArray buscado = texto.toUtf8();
        for (const QString &sufixo : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
            QFile f(gral.gBD.path() + sufixo);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(buscado))
                return true;
        }
        return false;
    }

    // What the program runs for "&Borrar cuestionarios...", answered "Aceptar".
    static void borrar() {
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        ui::Carga<frmMain>::ensureLoaded().item(QStringLiteral("mnuBorrar"))->trigger();
    }

    static bool borradoSeguro() {
        db::Selection s(gral.gBD, "PRAGMA secure_delete");
        return s.next() && s.integer("secure_delete") != 0;
    }
};

TEST_F(BorradoCompacto, NingunDatoBorradoQuedaNosBytesDoFicheiro) {
    const bool seguroAntes = borradoSeguro();
    const qint64 antes = QFileInfo(gral.gBD.path()).size();
    borrar();
    EXPECT_EQ(cajas().size(), 1u); // the question alone
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
    EXPECT_TRUE(enFicheiro(QStringLiteral("Queiruga"))) << "the students stay";
    EXPECT_LT(QFileInfo(gral.gBD.path()).size(), antes) << "the freed pages left the file";
    EXPECT_EQ(borradoSeguro(), seguroAntes);
}

TEST_F(BorradoCompacto, UnhaCompactacionQueFallaDeixaOBorradoEDio) {
    // A walk still open on the connection keeps the file from being rewritten.
    db::Selection aberta(gral.gBD, "SELECT CENCOD FROM CENTROS");
    ASSERT_TRUE(aberta.next());
    borrar();
    ASSERT_EQ(cajas().size(), 2u);
    const ui::CajaMostrada &c = cajas()[1];
    EXPECT_TRUE(c.texto.startsWith(QStringLiteral("Error número: "))) << c.texto.toStdString();
    EXPECT_TRUE(c.texto.endsWith(
        QStringLiteral(" compactando o ficheiro da base de datos. Os cuestionarios xa están borrados.")))
        << c.texto.toStdString();
    EXPECT_EQ(c.icono, ui::Icono::Exclamacion);
    EXPECT_EQ(c.titulo, ui::Carga<frmMain>::instancia()->windowTitle());
    EXPECT_EQ(filas("ALUMNOS_FECHAS"), 0);
    EXPECT_EQ(filas("PUNTOS_PROFESIONES"), 0);
    EXPECT_EQ(filas("ALUMNOS"), 1);
}

TEST_F(BorradoCompacto, DentroDunhaTransaccionAsPaxinasSobrescribense) {
    // As the merge deletes first, inside its own transaction.
    db::enTransaccion(gral.gBD, [] {
        const Borrado b = borrarCuestionarios();
        EXPECT_TRUE(b.feito);
        EXPECT_FALSE(b.erro.has_value());
        EXPECT_TRUE(gral.gBD.enTransaccion());
    });
    EXPECT_EQ(cajas().size(), 0u);
    EXPECT_EQ(filas("PUNTOS_RESUMEN"), 0);
    EXPECT_FALSE(enFicheiro(kObservacion));
    EXPECT_FALSE(enFicheiro(kHash));
}

} // namespace
