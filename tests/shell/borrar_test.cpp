// The deletion of every questionnaire from the main window's menu: the students stay, it is all
// or nothing, and its box comes once its progress has gone.
#include "support/EntornoShell.h"

#include "db/Database.h"
#include "model/tablas/Cuestionarios.h"
#include "support/AvanceVisto.h"
#include "support/DiscoPequeno.h"
#include "support/Filas.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>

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
    // What the program runs for "&Borrar cuestionarios...".
    void borrar() {
        frmMain &m = ui::Carga<frmMain>::ensureLoaded();
        titulo = m.windowTitle();
        m.item(QStringLiteral("mnuBorrar"))->trigger();
    }
    void esperarIntacto() {
        for (const QString &tabla : tablasCuestionarios())
            EXPECT_EQ(filas(tabla), 2) << tabla.toStdString();
        EXPECT_EQ(filas(QStringLiteral("ALUMNOS")), 2);
    }
    int centros = 0;
    QString titulo;
};

} // namespace

TEST_F(Borrado, CancelDeletesNothing) {
    ui::MessageBox::setNextAnswer(ui::Respuesta::Cancelar);
    borrar();
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, kPregunta);
    EXPECT_EQ(cajas()[0].icono, ui::Icono::Pregunta);
    EXPECT_EQ(cajas()[0].titulo, titulo);
    EXPECT_TRUE(cajas()[0].pregunta);
    esperarIntacto();
}

TEST_F(Borrado, OkEmptiesTheSixTablesAndKeepsTheStudents) {
    gral.gUlt.gAlumno.Nombre = QStringLiteral("Ana");
    gral.gCodigo = QStringLiteral("A1");
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    borrar();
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
    borrar();
    EXPECT_EQ(cajas().size(), 1u);
}

TEST_F(Borrado, AFailureAtAnyTableDeletesNothingAndShowsOneBoxOnceTheProgressHasGone) {
    for (const QString &falla : tablasCuestionarios()) {
        SCOPED_TRACE(falla.toStdString());
        gral.gBD.exec(
            QStringLiteral(
                "CREATE TRIGGER FALLA BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'bloqueada'); END")
                .arg(falla));
        ui::MessageBox::clearRecord();
        AvanceVisto visto;
        ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
        borrar();
        ASSERT_EQ(cajas().size(), 2u);
        const ui::CajaMostrada &c = cajas()[1];
        EXPECT_TRUE(c.texto.startsWith(QStringLiteral("Error número: "))) << c.texto.toStdString();
        EXPECT_TRUE(c.texto.endsWith(QStringLiteral(" borrando datos dos cuestionario.")))
            << c.texto.toStdString();
        EXPECT_TRUE(c.texto.contains(QStringLiteral("bloqueada"))) << c.texto.toStdString();
        EXPECT_EQ(c.icono, ui::Icono::Exclamacion);
        EXPECT_EQ(c.titulo, titulo);
        EXPECT_FALSE(c.pregunta);
        // The progress showed after the question, and was gone before the error's box.
        ASSERT_EQ(visto.vistos.size(), 1u);
        EXPECT_EQ(visto.vistos[0].cajasAntes, 1u);
        EXPECT_EQ(visto.vistos[0].cajasAoIrse, std::optional<size_t>(1));
        EXPECT_FALSE(ui::cursorEnEspera());
        esperarIntacto();
        gral.gBD.exec(QStringLiteral("DROP TRIGGER FALLA"));
    }
    // With the obstacle gone, the same menu deletes.
    ui::MessageBox::clearRecord();
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    borrar();
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_EQ(filas(QStringLiteral("ALUMNOS_FECHAS")), 0);
}

TEST_F(Borrado, AMissingTableDeletesNothing) {
    gral.gBD.exec(QStringLiteral("DROP TABLE PUNTOS_RESUMEN"));
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    borrar();
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_TRUE(cajas()[1].texto.endsWith(QStringLiteral(" borrando datos dos cuestionario.")));
    for (const QString &tabla : tablasCuestionarios())
        if (tabla != QLatin1String("PUNTOS_RESUMEN"))
            EXPECT_EQ(filas(tabla), 2) << tabla.toStdString();
}

// A full disk where the data folder is: the deletion is undone whole, and the box says so in the
// program's words, naming the folder.
TEST_F(Borrado, AFullDiskIsSaidInTheProgramsWordsAndDeletesNothing) {
    const QString base = QFileInfo(gral.gBD.path()).absolutePath();
    const QString copia = base + QStringLiteral("/copia.mdb");
    gral.gBD.exec(QStringLiteral("VACUUM INTO ?"), {copia});
    // The file and one page more: not its journal's header and first page.
    const DatosEnDiscoPequeno disco(base + QStringLiteral("/disco"), copia, 4096);
    if (!disco.montado())
        GTEST_SKIP() << "a small disk needs the right to mount one";
    ASSERT_EQ(gral.gBD.path(), disco.ruta());
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    borrar();
    ASSERT_EQ(cajas().size(), 2u);
    EXPECT_EQ(cajas()[1].texto,
              QStringLiteral("Error número: 13, No queda espacio en el disco de la carpeta de "
                             "datos '%1' borrando datos dos cuestionario.")
                  .arg(base + QStringLiteral("/disco")));
    EXPECT_EQ(cajas()[1].icono, ui::Icono::Exclamacion);
    esperarIntacto();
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

// The bar is there from the start and moves as the file's pages are read and written, through
// the deletion and the compaction, only forward, to its end.
TEST_F(Borrado, TheProgressIsThereFromTheStartAndMovesWithThePages) {
    gral.gBD.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) SELECT 'A1', '2024-03-01', "
        "i + 1000, i % 4 FROM n"));
    // The bar's value each time it is painted with another; the dialog's usual delay as it is.
    ASSERT_GT(DialogoAvance::retardo(), 0);
    struct Pintadas : QObject {
        std::vector<std::pair<int, int>> barras; // value, maximum
        size_t cajasAntes = 0;
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Paint)
                if (auto *b = qobject_cast<QProgressBar *>(o);
                    b && b->maximum() > 0 && (barras.empty() || barras.back().first != b->value())) {
                    if (barras.empty())
                        cajasAntes = cajas().size();
                    barras.emplace_back(b->value(), b->maximum());
                }
            return false;
        }
    } pintadas;
    qApp->installEventFilter(&pintadas);
    ui::MessageBox::setNextAnswer(ui::Respuesta::Aceptar);
    borrar();
    qApp->removeEventFilter(&pintadas);
    const auto &barras = pintadas.barras;
    ASSERT_GT(barras.size(), 50u);
    EXPECT_EQ(pintadas.cajasAntes, 1u);   // after the question
    EXPECT_LT(barras.front().first, 100); // within its first thousandth
    EXPECT_EQ(barras.back().first, 100000);
    for (size_t i = 0; i < barras.size(); ++i) {
        EXPECT_EQ(barras[i].second, 100000) << i;
        if (i > 0)
            EXPECT_GT(barras[i].first, barras[i - 1].first) << i;
    }
    EXPECT_EQ(cajas().size(), 1u);
    for (const QString &tabla : tablasCuestionarios())
        EXPECT_EQ(filas(tabla), 0) << tabla.toStdString();
}
