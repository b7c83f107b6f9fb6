// The job frame of every report: one A4 portrait job, its failure path and the PDF file
// written under a temporary name and renamed at the end.
#include "support/Informes.h"

#include "model/ModuleState.h"
#include "print/QtPrinter.h"
#include "print/RecordingPrinter.h"
#include "reports/Trabajo.h"
#include "widgets/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lumven;
using namespace lumven::print;

namespace {

class Trabajo : public test::BaseInformes {
  protected:
    // Three pages: a header and a text on each.
    static void tresPaginas(Printer &p) {
        informes::Hoja h(p, QStringLiteral("IES Exemplo"), QStringLiteral("05/03/2026"));
        for (int pagina = 1; pagina <= 3; ++pagina) {
            if (pagina > 1)
                h.nuevaPagina();
            h.estado();
            h.cabecera();
            h.en(12, 7, QStringLiteral("Páxina %1").arg(pagina));
        }
    }
};

TEST_F(Trabajo, OneA4PortraitJobUnderTheHourglassWithTheSheetsHeader) {
    bool esperaDurante = false;
    rec.setOrientation(Orientacion::Horizontal); // left from the setup dialog
    rec.setUnderline(true);                      // left on by the last job
    rec.setItalic(true);
    EXPECT_TRUE(informes::imprimirTrabajo([&](Printer &p) {
        esperaDurante = ui::cursorEnEspera();
        tresPaginas(p);
    }));
    EXPECT_TRUE(esperaDurante);
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.trabajosCancelados(), 0);
    EXPECT_EQ(rec.paginas(), 3);
    for (const Operacion &o : rec.operaciones())
        EXPECT_EQ(o.orientacion, Orientacion::Vertical);
    // Iniciar_Impresora's blank opens the job: Arial 10, plain.
    const Operacion primera = rec.textos().front();
    EXPECT_EQ(primera.texto, " ");
    EXPECT_EQ(primera.fuente, "Arial");
    EXPECT_EQ(primera.puntos, 10);
    EXPECT_FALSE(primera.negrita);
    EXPECT_FALSE(primera.subrayado);
    EXPECT_FALSE(primera.cursiva);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
    // The header carries the sheet's own school and date.
    ASSERT_TRUE(rec.en(3, 2, 2));
    EXPECT_EQ(rec.en(3, 2, 2)->texto, "IES Exemplo");
    EXPECT_EQ(rec.en(3, 164, 2)->texto, "Confidencial 05/03/26");
}

struct CasoFallo {
    const char *nombre;
    int tras; // drawing operations that succeed before the failure
};

class TrabajoFalla : public Trabajo, public ::testing::WithParamInterface<CasoFallo> {};

// The job draws 1 blank + 3 x (3 header texts + 1 text) = 13 texts; the end is the 14th.
TEST_P(TrabajoFalla, IsCancelledWithOneBoxAndTheNormalPointer) {
    rec.fallarDespuesDe(GetParam().tras, PrintError(482, QStringLiteral("Impresora sen papel")));
    EXPECT_FALSE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    EXPECT_EQ(rec.trabajosTerminados(), 0);
    EXPECT_EQ(rec.trabajosCancelados(), 1);
    EXPECT_FALSE(ui::cursorEnEspera());
    const auto &cajas = ui::MessageBox::mostradas();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].texto, "Error número: 482, Impresora sen papel imprimindo o informe.");
    EXPECT_EQ(cajas[0].icono, ui::Icono::Exclamacion);
    EXPECT_EQ(cajas[0].titulo, ui::MessageBox::tituloActivo());
    EXPECT_FALSE(cajas[0].pregunta);
    // The next job runs normally on the same printer.
    ui::MessageBox::clearRecord();
    EXPECT_TRUE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Puntos, TrabajoFalla,
                         ::testing::Values(CasoFallo{"AlComezo", 0}, CasoFallo{"NaCabeceira", 1},
                                           CasoFallo{"NaSegundaPaxina", 6}, CasoFallo{"NoFinal", 13}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Trabajo, AnyOtherFailureOfASectionTakesTheSamePath) {
    EXPECT_FALSE(informes::imprimirTrabajo([](Printer &p) {
        tresPaginas(p);
        throw std::runtime_error("sen gráfico");
    }));
    EXPECT_EQ(rec.trabajosCancelados(), 1);
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto, "Error número: 0, sen gráfico imprimindo o informe.");
}

// The bare frame, as the statistics lists use it: the job's own orientation on every page, no
// report start, the failure thrown on without a box, and the printer portrait again after it.
TEST_F(Trabajo, ALandscapeJobEndsWithThePrinterPortraitAgain) {
    bool esperaDurante = false;
    informes::ejecutarTrabajo(Orientacion::Horizontal, [&](Printer &p) {
        esperaDurante = ui::cursorEnEspera();
        tresPaginas(p);
    });
    EXPECT_TRUE(esperaDurante);
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_EQ(rec.trabajosTerminados(), 1);
    EXPECT_EQ(rec.paginas(), 3);
    for (const Operacion &o : rec.operaciones())
        EXPECT_EQ(o.orientacion, Orientacion::Horizontal);
    EXPECT_EQ(rec.textos().front().texto, "IES Exemplo"); // no opening blank
    EXPECT_EQ(rec.orientation(), Orientacion::Vertical);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

TEST_F(Trabajo, AFailedLandscapeJobIsCancelledThrownOnAndPortraitAgain) {
    rec.fallarDespuesDe(6, PrintError(482, QStringLiteral("Impresora sen papel")));
    try {
        informes::ejecutarTrabajo(Orientacion::Horizontal, &Trabajo::tresPaginas);
        ADD_FAILURE() << "the failure was not thrown on";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.number, 482);
        EXPECT_EQ(e.description, "Impresora sen papel");
        EXPECT_EQ(rec.orientation(), Orientacion::Vertical); // already when the caller hears of it
    }
    EXPECT_EQ(rec.trabajosCancelados(), 1);
    EXPECT_EQ(rec.trabajosTerminados(), 0);
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // Any other failure of a section takes the same path.
    EXPECT_THROW(informes::ejecutarTrabajo(Orientacion::Horizontal,
                                           [](Printer &p) {
                                               tresPaginas(p);
                                               throw std::runtime_error("sen datos");
                                           }),
                 std::runtime_error);
    EXPECT_EQ(rec.trabajosCancelados(), 2);
    EXPECT_EQ(rec.orientation(), Orientacion::Vertical);
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());

    // A report after it is portrait.
    EXPECT_TRUE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    for (const Operacion &o : rec.textosEnPagina(1))
        EXPECT_EQ(o.orientacion, Orientacion::Vertical);
}

// The system printer set up to print to a PDF file, as the setup dialog leaves it.
class TrabajoPdf : public Trabajo {
  protected:
    void SetUp() override {
        Trabajo::SetUp();
        setImpresora(nullptr);
        QPrinter &q = impresoraSistema();
        formato_ = q.outputFormat();
        fichero_ = q.outputFileName();
        q.setOutputFormat(QPrinter::PdfFormat);
        q.setPageOrientation(QPageLayout::Landscape);
    }
    void TearDown() override {
        QPrinter &q = impresoraSistema();
        q.setOutputFileName(fichero_);
        q.setOutputFormat(formato_);
        q.setPageOrientation(QPageLayout::Portrait);
        Trabajo::TearDown();
    }
    void apuntarA(const QString &ruta) { impresoraSistema().setOutputFileName(ruta); }
    QStringList ficheros() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QPrinter::OutputFormat formato_ = QPrinter::NativeFormat;
    QString fichero_;
};

TEST_F(TrabajoPdf, WritesTheChosenFileAndNothingElse) {
    const QString ruta = dir.filePath("informe.pdf");
    apuntarA(ruta);
    ASSERT_TRUE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    EXPECT_EQ(ficheros(), QStringList{"informe.pdf"});
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(TrabajoPdf, AFailedJobLeavesTheEarlierFileAsItWas) {
    const QString ruta = dir.filePath("informe.pdf");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    apuntarA(ruta);
    EXPECT_FALSE(informes::imprimirTrabajo([](Printer &p) {
        tresPaginas(p);
        throw PrintError(482, QStringLiteral("Error de impresora"));
    }));
    EXPECT_EQ(ficheros(), QStringList{"informe.pdf"});
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior");
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);

    // A job that succeeds replaces it.
    ui::MessageBox::clearRecord();
    ASSERT_TRUE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_EQ(ficheros(), QStringList{"informe.pdf"});
}

TEST_F(TrabajoPdf, AnUnwritableFolderGivesTheBoxAndNoFile) {
    // A folder nobody can write in, not even the superuser: a path under a plain file.
    const QString bloqueo = dir.filePath("non_e_carpeta");
    {
        QFile f(bloqueo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    apuntarA(bloqueo + "/informe.pdf");
    EXPECT_FALSE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    EXPECT_EQ(ficheros(), QStringList{"non_e_carpeta"});
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              "Error número: 482, Error de impresora: " + bloqueo + "/informe.pdf imprimindo o informe.");
    EXPECT_EQ(ui::MessageBox::mostradas()[0].icono, ui::Icono::Exclamacion);
    EXPECT_FALSE(ui::cursorEnEspera());
}

TEST_F(TrabajoPdf, NoPrinterInstalledGivesTheBoxAndLeavesTheSetupUsable) {
    // What the system printer is on a machine with no printer: a file output with no file.
    apuntarA(QString());
    EXPECT_FALSE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              "Error número: 482, Error de impresora imprimindo o informe.");
    EXPECT_FALSE(ui::cursorEnEspera());
    // The setup can still send the next report to a file.
    apuntarA(dir.filePath("despois.pdf"));
    EXPECT_TRUE(informes::imprimirTrabajo(&Trabajo::tresPaginas));
    EXPECT_EQ(ficheros(), QStringList{"despois.pdf"});
}

} // namespace
