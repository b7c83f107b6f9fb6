// Both lists printed through the system printer set up to write a PDF file, as the setup
// dialog leaves it: a job that fails leaves an earlier file as it was and no other file beside
// it, a job that ends replaces it, and the printer is portrait again either way.
#include "app/queries/Listados.h"
#include "app/queries/frmConsulta.h"
#include "model/ModuleState.h"
#include "print/QtPrinter.h"
#include "reports/Trabajo.h"
#include "support/Controles.h"
#include "support/DatosConsultas.h"
#include "support/Pdf.h"
#include "support/VentanasRegistro.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Clock.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumven;
using namespace lumven::consultas;
using namespace lumven::print;

namespace {

// A real PDF printer that fails once it has drawn `textos` texts, or, with -1, when the job
// is ended.
class PdfQueFalla : public QtPrinter {
  public:
    PdfQueFalla(const QString &ruta, int textos, int *dibujados)
        : QtPrinter(ruta), quedan_(textos), dibujados_(dibujados) {}

  protected:
    void dibujarTexto(double x, double y, const QString &texto, const QFont &fuente) override {
        if (quedan_ == 0)
            throw PrintError(ERROR_IMPRESORA, QStringLiteral("Error de impresora"));
        --quedan_;
        ++*dibujados_;
        QtPrinter::dibujarTexto(x, y, texto, fuente);
    }
    void cerrarDispositivo() override {
        if (quedan_ < 0)
            throw PrintError(ERROR_IMPRESORA, QStringLiteral("Error de impresora"));
        QtPrinter::cerrarDispositivo();
    }

  private:
    int quedan_;
    int *dibujados_;
};

// Each page's size in whole points ("842 x 595").
QStringList tamanos(const QString &pdf) {
    QStringList r;
    for (const QSizeF &t : test::tamanosPagina(pdf))
        r << QStringLiteral("%1 x %2").arg(qRound(t.width())).arg(qRound(t.height()));
    return r;
}

const QString kApaisada = QStringLiteral("842 x 595");
const QString kVertical = QStringLiteral("595 x 842");

// The system printer set to write a PDF file in a temporary folder.
class SistemaEnPdf {
  public:
    SistemaEnPdf() {
        QPrinter &q = impresoraSistema();
        formato_ = q.outputFormat();
        fichero_ = q.outputFileName();
        q.setOutputFormat(QPrinter::PdfFormat);
    }
    ~SistemaEnPdf() {
        informes::setFabricaPdf(nullptr);
        QPrinter &q = impresoraSistema();
        q.setOutputFileName(fichero_);
        q.setOutputFormat(formato_);
    }
    SistemaEnPdf(const SistemaEnPdf &) = delete;
    SistemaEnPdf &operator=(const SistemaEnPdf &) = delete;

    // The file the setup names; it holds "anterior" before the job.
    QString anterior(const QString &nombre) const {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
        impresoraSistema().setOutputFileName(ruta);
        return ruta;
    }
    // From now on the jobs are drawn on a printer that fails as `textos` says.
    void fallar(int textos) {
        informes::setFabricaPdf([this, textos](const QString &ruta) -> std::unique_ptr<Printer> {
            return std::make_unique<PdfQueFalla>(ruta, textos, &dibujados);
        });
    }
    QStringList ficheros() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray contenido(const QString &ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    int dibujados = 0;

  private:
    QPrinter::OutputFormat formato_ = QPrinter::NativeFormat;
    QString fichero_;
};

std::vector<TDatosAlumno> listaCentro(int n) {
    std::vector<TDatosAlumno> l(n + 1);
    for (int k = 0; k <= n; ++k) {
        l[k].CenCod = "15005011";
        l[k].CenNom = "IES Eusebio da Guarda";
        l[k].Curso = "3º ESO";
        l[k].Codigo = QStringLiteral("C%1").arg(k);
        l[k].Apel1 = "Pena";
        l[k].Apel2 = "Souto";
        l[k].Nombre = "Ana";
        l[k].FechaNac = "05/03/2002";
    }
    return l;
}

std::vector<FilaMedias> filasMedias(int n) {
    std::vector<FilaMedias> filas;
    for (int k = 0; k < n; ++k) {
        FilaMedias f{"2º Bacharelato", "B", "Tecnoloxía", "Opción B", {}};
        for (int a = 1; a <= 12; ++a)
            f.media[a] = 20.0 / 3;
        filas.push_back(f);
    }
    return filas;
}

class ListadosFalloPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pdf.dir.isValid());
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        gral.reiniciar();
        setImpresora(nullptr);
        ui::Clock::fix(QDateTime(QDate(2016, 10, 20), QTime(9, 5)));
    }
    void TearDown() override {
        ui::Clock::fix(QDateTime());
        gral.reiniciar();
    }

    SistemaEnPdf pdf;
};

struct CasoFallo {
    const char *nombre;
    std::function<void()> listar;
    int textos; // texts drawn before the failure; -1: the end of the job fails
    QStringList paginas;
};

void PrintTo(const CasoFallo &c, std::ostream *os) {
    *os << c.nombre;
}

class ListadoFallido : public ListadosFalloPdf, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ListadoFallido, LeavesTheEarlierFileAsItWasAndThePrinterPortrait) {
    const CasoFallo &caso = GetParam();
    const QString ruta = pdf.anterior("listado.pdf");
    pdf.fallar(caso.textos);
    EXPECT_THROW(caso.listar(), PrintError);
    if (caso.textos >= 0)
        EXPECT_EQ(pdf.dibujados, caso.textos); // it failed where it was told to, on a real PDF
    EXPECT_EQ(pdf.ficheros(), QStringList{"listado.pdf"});
    EXPECT_EQ(SistemaEnPdf::contenido(ruta), "anterior");
    EXPECT_EQ(impresora().orientation(), Orientacion::Vertical);
    EXPECT_FALSE(ui::cursorEnEspera());

    // The same list that ends replaces the file, on sheets turned its own way.
    informes::setFabricaPdf(nullptr);
    caso.listar();
    EXPECT_EQ(pdf.ficheros(), QStringList{"listado.pdf"});
    EXPECT_TRUE(SistemaEnPdf::contenido(ruta).startsWith("%PDF"));
    EXPECT_EQ(tamanos(ruta), caso.paginas);
    EXPECT_EQ(impresora().orientation(), Orientacion::Vertical);
}

// The school list of 60 prints 1 + 11 header texts and 4 a line, 45 lines on page 1; the
// averages of 40 rows 21 header texts, 16 a row and 13 of the key, 36 rows on page 1.
INSTANTIATE_TEST_SUITE_P(
    Puntos, ListadoFallido,
    ::testing::Values(CasoFallo{"CentroAlComezo",
                                [] { Imprimir_Cuestionarios_Centro(listaCentro(60)); },
                                0,
                                {kVertical, kVertical}},
                      CasoFallo{"CentroNaSegundaPaxina",
                                [] { Imprimir_Cuestionarios_Centro(listaCentro(60)); },
                                1 + 11 + 45 * 4 + 11 + 3,
                                {kVertical, kVertical}},
                      CasoFallo{"CentroAoRematar",
                                [] { Imprimir_Cuestionarios_Centro(listaCentro(60)); },
                                -1,
                                {kVertical, kVertical}},
                      CasoFallo{"MediasNaCabeceira",
                                [] { Imprimir_Medias_Resultados(filasMedias(40), "IES Lucus Augusti"); },
                                5,
                                {kApaisada, kApaisada}},
                      CasoFallo{"MediasNaSegundaPaxina",
                                [] { Imprimir_Medias_Resultados(filasMedias(40), "IES Lucus Augusti"); },
                                21 + 36 * 16 + 13 + 21 + 16,
                                {kApaisada, kApaisada}},
                      CasoFallo{"MediasAoRematar",
                                [] { Imprimir_Medias_Resultados(filasMedias(40), "IES Lucus Augusti"); },
                                -1,
                                {kApaisada, kApaisada}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ListadosFalloPdf, AfterTheLandscapeAveragesTheSchoolListAndAReportArePortrait) {
    const QString medias = pdf.anterior("medias.pdf");
    Imprimir_Medias_Resultados(filasMedias(1), QString());
    EXPECT_EQ(tamanos(medias), QStringList{kApaisada});
    EXPECT_EQ(impresora().orientation(), Orientacion::Vertical);

    const QString centro = pdf.anterior("centro.pdf");
    Imprimir_Cuestionarios_Centro(listaCentro(3));
    EXPECT_EQ(tamanos(centro), QStringList{kVertical});

    // After a failed landscape job as well.
    pdf.anterior("medias.pdf");
    pdf.fallar(30);
    EXPECT_THROW(Imprimir_Medias_Resultados(filasMedias(10), QString()), PrintError);
    EXPECT_EQ(SistemaEnPdf::contenido(medias), "anterior");
    informes::setFabricaPdf(nullptr);
    const QString informe = pdf.anterior("informe.pdf");
    ASSERT_TRUE(informes::imprimirTrabajo([](Printer &p) { p.printText(QStringLiteral("Páxina")); }));
    EXPECT_EQ(tamanos(informe), QStringList{kVertical});
    EXPECT_TRUE(ui::MessageBox::mostradas().empty());
}

// The count window's "&Imprimir" to a PDF file that fails: its own box, the earlier file kept.
class ConsultaEnPdf : public test::VentanaTest {
  protected:
    void SetUp() override {
        test::VentanaTest::SetUp();
        test::datosConsultas();
        setImpresora(nullptr);
        ui::Clock::fix(QDateTime(QDate(2016, 10, 20), QTime(9, 5)));
    }
    void TearDown() override {
        ui::Clock::fix(QDateTime());
        test::VentanaTest::TearDown();
    }

    SistemaEnPdf pdf;
};

TEST_F(ConsultaEnPdf, AFailedPrintShowsTheQueryBoxAndKeepsTheEarlierFile) {
    ASSERT_TRUE(pdf.dir.isValid());
    frmConsulta &w = ui::Carga<frmConsulta>::ensureLoaded();
    ui::mostrarModal(w);
    QApplication::processEvents();
    test::pulsar(&w, "cmdBuscar");
    ASSERT_GE(w.lstAlumnos->topLevelItemCount(), 1);
    clicFila(w.lstAlumnos, 0);
    const QString ruta = pdf.anterior("consulta.pdf");
    pdf.fallar(10);

    test::pulsar(&w, "cmdImprimir");
    ASSERT_EQ(ui::MessageBox::mostradas().size(), 1u);
    EXPECT_EQ(ui::MessageBox::mostradas()[0].texto,
              "Error número: 482, Error de impresora lendo datos da consulta.");
    EXPECT_EQ(ui::MessageBox::mostradas()[0].titulo, w.windowTitle());
    EXPECT_FALSE(ui::cursorEnEspera());
    EXPECT_EQ(pdf.ficheros(), QStringList{"consulta.pdf"});
    EXPECT_EQ(SistemaEnPdf::contenido(ruta), "anterior");
}

} // namespace
