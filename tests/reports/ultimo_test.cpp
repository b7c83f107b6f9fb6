// The print of the last questionnaire: its dialog, its driver and the state it leaves.
#include "support/Informes.h"

#include "app/shell/frmImpUltCuestionario.h"
#include "model/tablas/PuntosAptitudes.h"
#include "reports/Reimpresion.h"
#include "widgets/ui/Carga.h"

#include "support/FreshDatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumven;
using namespace lumven::test;

namespace {

// Fixture with two questionnaires that differ in every visible field. gral.gUlt holds the finished
// "B" copy to print. gral's own questionnaire becomes an unfinished "E" one with student B0002,
// school "CPI Outro" and a later date. Any field the print takes from the wrong one therefore
// shows up.
class UltimoCuestionario : public BaseInformes {
  protected:
    void SetUp() override {
        BaseInformes::SetUp();
        base = std::make_unique<test::FreshDatabase>();
        gral.gUlt = cuestionarioEjemplo(QStringLiteral("B"), true);
        // A later questionnaire opened and left unfinished: other student, school and date.
        TCuestionario despois = cuestionarioEjemplo(QStringLiteral("E"), false);
        despois.gCodigo = despois.gAlumno.Codigo = QStringLiteral("B0002");
        despois.gCentro = despois.gAlumno.CenNom = QStringLiteral("CPI Outro");
        despois.gFecha = QStringLiteral("10/12/2026");
        // Assigns only gral's TCuestionario part; the later questionnaire is written there, and
        // the tests compare it separately from gral.gUlt.
        static_cast<TCuestionario &>(gral) = despois;
    }
    void TearDown() override {
        // Unloads the dialog and flushes its deferred deletion before the database goes, then runs
        // the base teardown last.
        ui::Carga<frmImpUltCuestionario>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        base.reset();
        BaseInformes::TearDown();
    }

    frmImpUltCuestionario &dialogo() { return ui::Carga<frmImpUltCuestionario>::ensureLoaded(); }

    // The page kinds of the last job, by a text that only that page prints.
    QStringList paginas() const {
        const std::pair<const char *, const char *> marcas[] = {
            {"DATOS DO ALUMNO", "Datos"},
            {"ESCALA DE APTITUDES", "Escala"},
            {"5.-Razoamento.", "Escala"},
            {"Puntuacións por aptitude", "Puntuacions"},
            {"Integración de autoavaliacións de aptitudes", "Areas"},
            {"CUALIFICACIÓNS DO BACHARELATO", "Bacharelato"},
            {"1º ciclo-2º ESO", "ESO"},
            {"  Gráfico : Rendemento Académico  ", "Grafico"},
            {"Integración de autoavaliacións de Aptitude - Rendemento académico", "Integracion"},
            {"Cuestionario dos teus intereses profesionais", "Intereses"},
            {"24.- Aumenta-los coñecementos de informática e telecomunicacións", "Intereses"},
            {"59.- Traballar como oficial de institucións penitenciarias", "Intereses"},
            {"94.- Ser instalador de fontanería, gas e calefacción", "Intereses"},
            {"Resultados cuestionario Intereses Profesionais", "ResultadosIntereses"},
            {"NOME :", "Global"},
        };
        QStringList r;
        for (int p = 1; p <= rec.paginas(); ++p) {
            QString tipo = QStringLiteral("?");
            for (const Linea &l : lineasPagina(rec, p))
                for (const auto &[texto, nome] : marcas)
                    if (l.texto == QString::fromUtf8(texto))
                        tipo = QString::fromUtf8(nome);
            r << tipo;
        }
        return r;
    }

    std::unique_ptr<test::FreshDatabase> base;
};

// The dialog's fixed size, button texts and geometry. There is no close button in its title bar,
// so it can only be left through the two buttons.
TEST_F(UltimoCuestionario, TheDialogAsDesigned) {
    frmImpUltCuestionario &d = dialogo();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Imprimir último cuestionario"));
    EXPECT_EQ(d.size(), QSize(237, 126));
    EXPECT_EQ(d.Label1->text(),
              QString::fromUtf8("¿Está seguro de que desexa imprimi-lo último cuestionario feito?"));
    EXPECT_EQ(d.cmdAceptar->text(), "&Aceptar");
    EXPECT_EQ(d.cmdCancelar->text(), "&Cancelar");
    EXPECT_EQ(d.cmdAceptar->geometry(), QRect(16, 80, 81, 33));
    EXPECT_EQ(d.cmdCancelar->geometry(), QRect(136, 80, 81, 33));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

// Cancel unloads the dialog and records no printer operation. Both questionnaires compare equal to
// their snapshots.
TEST_F(UltimoCuestionario, CancelPrintsNothingAndChangesNothing) {
    const TCuestionario antes = gral;
    const TCuestionario copia = gral.gUlt;
    QTest::mouseClick(dialogo().cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(ui::Carga<frmImpUltCuestionario>::cargado());
    EXPECT_TRUE(rec.operaciones().empty());
    EXPECT_TRUE(static_cast<const TCuestionario &>(gral) == antes);
    EXPECT_TRUE(gral.gUlt == copia);
}

// Accept prints the copy as one job of 15 pages, here with both the ESO and the Bacharelato page.
TEST_F(UltimoCuestionario, AcceptPrintsTheCopyWholeAndChangesNothing) {
    const TCuestionario copia = gral.gUlt;
    const TCuestionario antes = gral;
    QTest::mouseClick(dialogo().cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(paginas(), QStringList({"Datos", "Escala", "Escala", "Puntuacions", "Areas", "ESO",
                                      "Bacharelato", "Grafico", "Integracion", "Intereses", "Intereses",
                                      "Intereses", "Intereses", "ResultadosIntereses", "Global"}));
    // Every page carries the copy's school and date, not the later questionnaire's.
    for (int p = 1; p <= rec.paginas(); ++p) {
        const std::vector<Linea> l = lineasPagina(rec, p);
        const std::vector<Linea> cab = cabecera(p, copia.gCentro, "05/03/26");
        // std::search rather than a prefix test, because page 1 starts with the job's opening
        // blank before its header.
        EXPECT_TRUE(std::search(l.begin(), l.end(), cab.begin(), cab.end()) != l.end()) << "page " << p;
    }
    // Afterwards: the dialog gone, the copy and the later questionnaire as they were, the
    // normal pointer.
    EXPECT_FALSE(ui::Carga<frmImpUltCuestionario>::cargado());
    EXPECT_TRUE(gral.gUlt == copia);
    EXPECT_TRUE(static_cast<const TCuestionario &>(gral) == antes);
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

// The "E" copy with ESO marks prints only the ESO page. The "B" copy without them prints only the
// Bacharelato page. Either way the job has 14 pages and the rest of the order is the same.
TEST_F(UltimoCuestionario, FourteenPagesForEsoOrBacharelatoWithoutEsoMarks) {
    for (const bool eso : {true, false}) {
        gral.gUlt = cuestionarioEjemplo(eso ? QStringLiteral("E") : QStringLiteral("B"), eso);
        // Clears the recording so each pass counts only its own job.
        rec.reiniciar();
        ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
        EXPECT_EQ(rec.paginas(), 14);
        EXPECT_EQ(
            paginas().join(' ').toStdString(),
            std::string("Datos Escala Escala Puntuacions Areas ") + (eso ? "ESO" : "Bacharelato") +
                " Grafico Integracion Intereses Intereses Intereses Intereses ResultadosIntereses Global");
    }
}

// Marks keep a decimal only when they have one: 6.9 and 9.6 keep it, while 7 and 10 print with
// none. First-year marks go at x 90 and second-year marks at x 180. Subjects 1 and 2 sit at y 35
// and 40, and second-year subject 36 at y 205.
TEST_F(UltimoCuestionario, BacharelatoMarksWithTheirDecimal) {
    gral.gUlt.gNotasBachi.Primero[1] = 6.9;
    gral.gUlt.gNotasBachi.Primero[2] = 7;
    gral.gUlt.gNotasBachi.Segundo[1] = 9.6;
    gral.gUlt.gNotasBachi.Segundo[36] = 10;
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    // indexOf is zero-based, so one is added. The Bacharelato page is 7th because the ESO page
    // comes before it.
    const int p = static_cast<int>(paginas().indexOf("Bacharelato")) + 1;
    ASSERT_EQ(p, 7);
    const std::vector<Linea> l = lineasPagina(rec, p);
    for (const Linea &esperada :
         {Linea{p, 90, 35, "6.9", 9, false, false}, Linea{p, 90, 40, "7", 9, false, false},
          Linea{p, 180, 35, "9.6", 9, false, false}, Linea{p, 180, 205, "10", 9, false, false}})
        EXPECT_TRUE(std::find(l.begin(), l.end(), esperada) != l.end()) << esperada.texto.toStdString();
}

// The whole of page 1, compared exactly and in order. Each label is bold 10-point, with its plain
// value on the same line at x 52 or x 140.
TEST_F(UltimoCuestionario, TheStudentDataPage) {
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    const QString centro = gral.gUlt.gCentro;
    std::vector<Linea> esperadas = cabecera(1, centro, "05/03/26");
    // The job's opening blank at (0, 0) comes before the header's texts.
    esperadas.insert(esperadas.begin(), Linea{1, 0, 0, " ", 10, false, false});
    // Appends one bold label and its plain value at the same y, in that order.
    const auto par = [&esperadas](double x, double y, const char *etiqueta, double xValor,
                                  const QString &valor) {
        esperadas.push_back({1, x, y, QString::fromUtf8(etiqueta), 10, true, false});
        esperadas.push_back({1, xValor, y, valor, 10, false, false});
    };
    esperadas.push_back({1, 70, 10, "DATOS DO ALUMNO", 14, true, true});
    esperadas.push_back({1, 12, 45, " Datos do alumno e data do cuestionario ", 10, true, true});
    par(12, 55, "DNI ............................... ", 52, "12345678Z");
    par(12, 60, "Código do alumno ...... ", 52, "A0001");
    par(12, 65, "Apelidos e Nome ........ ", 52, QString::fromUtf8("Pereira Souto, Uxía"));
    par(12, 75, "Data Nacemento ......... ", 52, "07/04/2009");
    par(12, 80, "Código do Centro ....... ", 52, "15000001");
    par(107, 80, "Nome do Centro .. ", 140, QString::fromUtf8("IES Rosalía de Castro"));
    par(12, 85, "Curso ........................... ", 52, QString::fromUtf8("2º Bacharelato"));
    par(107, 85, "Grupo ................... ", 140, "B");
    par(12, 90, "Modalidade .................. ", 52, QString::fromUtf8("Tecnoloxía"));
    par(107, 90, "Opción .................. ", 140, QString::fromUtf8("Opción A"));
    par(12, 100, "Data do cuestionario ", 52, "05/03/2026");
    EXPECT_EQ(lineasPagina(rec, 1), esperadas);
}

// The stored aptitude answers are all rewritten to 1 before printing. The scale page still shows
// the copy's answer, which is asserted not to be 1, and a second print repeats the first line for
// line.
TEST_F(UltimoCuestionario, PrintsTheCopyNotTheRowsStoredSinceAndTwiceTheSame) {
    const TCuestionario &copia = gral.gUlt;
    // The questionnaire was edited after it was finished: its stored answers are others now.
    TRespuestasAptitudes otras = copia.gRespuestasAptitudes;
    for (auto &a : otras.Puntos)
        a.fill(1);
    escribirRespuestasAptitudes(gral.gBD, copia.gCodigo, copia.gFecha, otras);
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    const std::vector<Linea> primera = lineas(rec);
    // Aptitude 1, item a at (150, 61) of the first scale page: the copy's answer.
    EXPECT_EQ(rec.en(2, 150, 61)->texto, QString::number(copia.gRespuestasAptitudes.Puntos[1][1]));
    EXPECT_NE(copia.gRespuestasAptitudes.Puntos[1][1], 1);
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    EXPECT_EQ(lineas(rec), primera);
}

// tras is the number of drawing operations that succeed before the failure. A negative value
// stands for a whole job's drawing count.
struct CasoFallo {
    const char *nombre;
    int tras;
};

class UltimoFalla : public UltimoCuestionario, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(UltimoFalla, CancelsTheJobWithOneBoxAndChangesNothingStored) {
    const TCuestionario copia = gral.gUlt;
    TRespuestasAptitudes gardadas = copia.gRespuestasAptitudes;
    // Stores the copy's own answers, so a later read shows whether the failed print touched them.
    escribirRespuestasAptitudes(gral.gBD, copia.gCodigo, copia.gFecha, gardadas);
    // Count the drawings of a whole job first.
    ASSERT_TRUE(Imprimir_Ultimo_Cuestionario(gral.gUlt));
    // Counts the texts, pictures and lines of one complete job, taken from a successful print
    // first.
    int debuxos = 0;
    for (const print::Operacion &o : rec.operaciones())
        if (o.tipo == print::Operacion::Texto || o.tipo == print::Operacion::Imagen ||
            o.tipo == print::Operacion::Linea)
            ++debuxos;
    rec.reiniciar();
    // With -1 the failure falls on the step after the last drawing, the job's end.
    const int tras = GetParam().tras < 0 ? debuxos : GetParam().tras;
    rec.fallarDespuesDe(tras);
    // Snapshot taken after the counting print, so the comparison below covers only the failed one.
    const TCuestionario antes = gral;
    QTest::mouseClick(dialogo().cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(rec.trabajosTerminados(), 0);
    EXPECT_EQ(rec.trabajosCancelados(), 1);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              "Error número: 482, Error de impresora imprimindo o informe.");
    EXPECT_EQ(ui::MessageBox::mostradas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_TRUE(static_cast<const TCuestionario &>(gral) == antes);
    EXPECT_TRUE(gral.gUlt == copia);
    TRespuestasAptitudes leidas;
    // Reading back returns 40 and the same values as were stored: a cancelled print leaves the
    // stored answers as they were.
    EXPECT_EQ(leerRespuestasAptitudes(gral.gBD, copia.gCodigo, copia.gFecha, leidas, [] {}), 40);
    EXPECT_EQ(leidas.Puntos, gardadas.Puntos);
    EXPECT_FALSE(ui::Carga<frmImpUltCuestionario>::cargado());
}

// Failure on the first drawing, after 150 drawings in the middle of a section, and at the end.
INSTANTIATE_TEST_SUITE_P(Puntos, UltimoFalla,
                         ::testing::Values(CasoFallo{"NoPrimeiroDebuxo", 0}, CasoFallo{"NunhaSeccion", 150},
                                           CasoFallo{"NoFinal", -1}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
