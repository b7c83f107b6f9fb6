// Both lists printed to real PDF files and read back with poppler's tools: the averages on
// landscape A4 sheets, one school's list on portrait ones after them.
#include "app/queries/Listados.h"
#include "model/ModuleState.h"
#include "print/QtPrinter.h"
#include "support/DatosConsultas.h"
#include "widgets/ui/Clock.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumven;
using namespace lumven::consultas;

namespace {

QString ejecutar(const QString &programa, const QStringList &argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each page's size in points, as pdfinfo reports it ("842 x 595").
QStringList tamanos(const QString &pdf) {
    // With an explicit page range pdfinfo prints one "Page N size" line per page, which the
    // pattern below collects in page order; 99 is just an upper bound on the pages expected.
    const QString info = ejecutar("pdfinfo", {"-f", "1", "-l", "99", pdf});
    static const QRegularExpression re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    QStringList r;
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // Rounding turns pdfinfo's decimals into whole points, so an A4 landscape page reported as
        // 841.89 x 595.276 becomes "842 x 595" and the comparisons below don't depend on the
        // decimals.
        r << QStringLiteral("%1 x %2")
                 .arg(qRound(m.captured(1).toDouble()))
                 .arg(qRound(m.captured(2).toDouble()));
    }
    return r;
}

// Extracts a single page, keeping the layout so that column gaps survive; the trailing space after
// a cut-off modality name is only visible this way. "-" sends the text to standard output, where
// ejecutar reads it.
QString texto(const QString &pdf, int pagina) {
    return ejecutar("pdftotext",
                    {"-layout", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
}

class ListadosPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        // The temporary directory must exist before filePath names the two output files.
        ASSERT_TRUE(dir.isValid());
        // Without the poppler tools the test is skipped rather than failed, because the files
        // could not be read back.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        gral.reiniciar();
        // Pinning the clock makes the time and date stamped beside "Confidencial" predictable.
        ui::Clock::fix(QDateTime(QDate(2016, 10, 20), QTime(9, 5)));
    }
    void TearDown() override {
        // Clears the printer, the pinned clock and gral so that later tests don't inherit this
        // test's state.
        print::setImpresora(nullptr);
        ui::Clock::fix(QDateTime());
        gral.reiniciar();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ListadosPdf, AveragesLandscapeThenASchoolPortrait) {
    const QString medias = dir.filePath("medias.pdf"), centro = dir.filePath("centro.pdf");
    {
        print::QtPrinter qp(medias);
        print::setImpresora(&qp);
        std::vector<FilaMedias> filas;
        // Forty identical rows are enough to spill the averages onto a second landscape sheet; the
        // size check expects exactly two.
        for (int k = 0; k < 40; ++k) {
            FilaMedias f{"2º Bacharelato", "B", "Ciencias da Natureza e da Saúde", "Opción B", {}};
            for (int n = 1; n <= 12; ++n)
                f.media[n] = 20.0 / 3;
            filas.push_back(f);
        }
        Imprimir_Medias_Resultados(filas, "IES Eusebio da Guarda");
    }
    {
        print::QtPrinter qp(centro);
        print::setImpresora(&qp);
        // The first entry carries only the school code and name; the second is a complete pupil.
        std::vector<TDatosAlumno> l(2);
        l[0].CenCod = l[1].CenCod = "15005011";
        l[0].CenNom = l[1].CenNom = "IES Eusebio da Guarda";
        l[1].Curso = "3º ESO";
        l[1].Codigo = "A1";
        l[1].Apel1 = "Castro";
        l[1].Apel2 = "Pena";
        l[1].Nombre = "Ana";
        l[1].FechaNac = "05/03/2002";
        Imprimir_Cuestionarios_Centro(l);
    }
    // Width before height: the averages sheets are landscape (842 wide), while the school's list
    // is a single portrait page.
    EXPECT_EQ(tamanos(medias), (QStringList{"842 x 595", "842 x 595"}));
    EXPECT_EQ(tamanos(centro), QStringList{"595 x 842"});
    for (int pagina : {1, 2}) {
        const QString t = texto(medias, pagina);
        EXPECT_TRUE(t.contains("DATOS DE CUESTIONARIOS")) << pagina;
        EXPECT_TRUE(t.contains("Confidencial 09:05")) << pagina;
        EXPECT_TRUE(t.contains("12 Informática e Novas Tecnoloxías")) << pagina;
        // The modality is cut to fit its column, so its last letter is lost and a blank follows.
        EXPECT_TRUE(t.contains("Ciencias da Natureza e da Saúd ")) << pagina;
        EXPECT_TRUE(t.contains("6.67")) << pagina;
        EXPECT_FALSE(t.contains("6.666")) << pagina;
    }
    const QString c = texto(centro, 1);
    // The pupil appears as surnames, a comma, then the given name.
    EXPECT_TRUE(c.contains("Castro Pena, Ana"));
    // The school list stamps the date beside "Confidencial", whereas the averages sheets stamp the
    // time.
    EXPECT_TRUE(c.contains("Confidencial 20/10/16"));
}
