#include "widgets/chart/Disenos.h"

#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <gtest/gtest.h>

#include <memory>

using namespace lumven::chart;

namespace {

// Fills a twelve-bar chart as the drawing procedures do: names in row 1 and formatted values
// in row 3, column 3 first; and puts stray values where nothing is plotted.
void llenarBarras(GraficoBarras &g, const std::vector<QString> &valoresPorColumna) {
    g.borrarContenido();
    for (int c = 3; c <= 14; ++c) {
        g.setCelda(1, c, QStringLiteral("area %1").arg(15 - c));
        g.setCelda(3, c, valoresPorColumna[static_cast<size_t>(c - 3)]);
        g.setCelda(2, c, QStringLiteral("9.00")); // row 2: never plotted
    }
    g.setCelda(3, 2, QStringLiteral("5.00")); // column 2: never plotted
    g.setCelda(3, 1, QStringLiteral("Serie"));
}

// The value the chart itself holds for bar j (its bar set's value at its category).
double valorDibujado(GraficoBarras &g, int j) {
    g.actualizar();
    auto *serie = qobject_cast<QHorizontalStackedBarSeries *>(g.chart()->series().value(0));
    double total = 0;
    for (QBarSet *set : serie->barSets())
        total += set->at(j - 1);
    return total;
}

QColor pixel(const QImage &img, QPointF puntoChart, double escala) {
    return img.pixelColor((puntoChart * escala).toPoint());
}

} // namespace

TEST(GraficoBarrasDatos, PointJIsColumnJPlus2AndTheLastColumnStandsAtTheTop) {
    std::unique_ptr<GraficoBarras> g(crearGraficoRendemento());
    g->resize(700, 300);
    std::vector<QString> v;
    for (int c = 3; c <= 14; ++c)
        v.push_back(QString::number(c - 2) + QStringLiteral(".50")); // column c: c - 2.5
    llenarBarras(*g, v);

    ASSERT_EQ(g->puntos(), 12);
    for (int j = 1; j <= 12; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(g->categoria(j), QStringLiteral("area %1").arg(13 - j));
        EXPECT_DOUBLE_EQ(valorDibujado(*g, j), j + 0.5);
        EXPECT_EQ(g->textoEtiqueta(j), QString::number(j) + ".5");
    }
    // Bar 12 (column 14, area 1) at the top, bar 1 (column 3, area 12) at the foot.
    EXPECT_LT(g->rectanguloBarra(12).center().y(), g->rectanguloBarra(11).center().y());
    EXPECT_LT(g->rectanguloBarra(2).center().y(), g->rectanguloBarra(1).center().y());
    // Each name stands left of its bar, each value label right of it, on the same line.
    for (int j : {1, 6, 12}) {
        const QRectF barra = g->rectanguloBarra(j);
        EXPECT_LE(g->rectanguloNombre(j).right(), barra.left());
        EXPECT_GE(g->rectanguloEtiqueta(j).left(), barra.right());
        EXPECT_NEAR(g->rectanguloEtiqueta(j).center().y(), barra.center().y(), 1.0);
        EXPECT_NEAR(g->rectanguloNombre(j).center().y(), barra.center().y(), 1.0);
    }
    // Longer value, longer bar.
    EXPECT_GT(g->rectanguloBarra(12).width(), 2 * g->rectanguloBarra(3).width());
}

TEST(GraficoBarrasDatos, EightAptitudeBarsAndNumbersGivenAsNumbers) {
    std::unique_ptr<GraficoBarras> g(crearGraficoAptitudes());
    ASSERT_EQ(g->puntos(), 8);
    g->setCelda(3, 3, 7.2);
    g->setCelda(3, 10, 10.0);
    EXPECT_EQ(g->textoEtiqueta(1), "7.2");
    EXPECT_EQ(g->textoEtiqueta(8), "10");
    EXPECT_EQ(g->textoEtiqueta(2), ""); // an empty cell: no bar, no label
    EXPECT_FALSE(g->valorPunto(2).has_value());
    EXPECT_DOUBLE_EQ(valorDibujado(*g, 8), 10.0);
}

TEST(GraficoBarrasDatos, ClearingEmptiesEveryCell) {
    std::unique_ptr<GraficoBarras> g(crearGraficoIntereses());
    llenarBarras(*g, std::vector<QString>(12, "6.00"));
    ASSERT_FALSE(g->hoja().celdas().empty());
    g->borrarContenido();
    EXPECT_TRUE(g->hoja().celdas().empty());
    for (int j = 1; j <= 12; ++j) {
        EXPECT_EQ(valorDibujado(*g, j), 0.0);
        EXPECT_EQ(g->textoEtiqueta(j), "");
        EXPECT_EQ(g->categoria(j), "");
    }
    llenarBarras(*g, std::vector<QString>(12, "6.00"));
    g->borrarContenidoYFormatos();
    EXPECT_TRUE(g->hoja().celdas().empty());
}

// The highlight rule on a bar: 7 or more (after rounding to 10 decimals) dark blue with the
// normal label; below 7 grey with a grey label, also when the label reads 7.
TEST(GraficoBarrasColores, SevenIsDarkBlueAndJustBelowIsGrey) {
    struct Caso {
        double valor;
        const char *texto; // as Formatear_Numero writes it
        QColor barra, etiqueta;
        const char *etiquetaLeida;
    };
    const Caso casos[] = {
        {7.0, "7.00", kAzulOscuro, Qt::black, "7"},
        {6.999999999999998, "7.00", kAzulOscuro, Qt::black, "7"},
        {6.996, "7.00", kGris, kGris, "7"},
        {6.98, "6.98", kGris, kGris, "6.98"},
        {0, "0.00", kGris, kGris, "0"},
        {10, "10.00", kAzulOscuro, Qt::black, "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        std::unique_ptr<GraficoBarras> g(crearGraficoRendemento());
        g->setCelda(3, 7, QString::fromLatin1(c.texto));
        g->colorearPunto(5, c.valor);
        EXPECT_EQ(g->colorPunto(5), c.barra);
        EXPECT_EQ(g->colorEtiqueta(5), c.etiqueta);
        EXPECT_EQ(g->textoEtiqueta(5), QString::fromLatin1(c.etiquetaLeida));
        // Only bar 5 was coloured; the others keep the stored navy.
        EXPECT_EQ(g->colorPunto(4), GraficoBarras::kColorBarraInicial);
    }
}

// A value that goes from 8 to 5 and to 9 while the chart stays open. The drawing colours a
// bar of 7 or more without touching its label; the label must not stay grey beside the now
// dark-blue bar.
TEST(GraficoBarrasColores, ALabelGreyedEarlierIsNotLeftBesideADarkBlueBar) {
    std::unique_ptr<GraficoBarras> g(crearGraficoIntereses());
    g->resize(700, 300);
    const auto dibujar = [&](double v) { // as Colorear_Grafico_* does, for bar 3
        g->setCelda(3, 5, QString::number(v, 'f', 2));
        if (v < 7) {
            g->setColorPunto(3, kGris);
            g->setColorEtiqueta(3, kGris);
        } else {
            g->setColorPunto(3, kAzulOscuro);
        }
    };
    dibujar(8);
    EXPECT_EQ(g->colorEtiqueta(3), QColor(Qt::black));
    dibujar(5);
    EXPECT_EQ(g->colorPunto(3), kGris);
    EXPECT_EQ(g->colorEtiqueta(3), kGris);
    dibujar(9);
    EXPECT_EQ(g->colorPunto(3), kAzulOscuro);
    EXPECT_EQ(g->colorEtiqueta(3), QColor(Qt::black));

    // And on the picture: the label's pixels are black, none grey.
    const double escala = 2;
    const QImage img = g->imagen(96 * escala);
    const QRectF r = g->rectanguloEtiqueta(3);
    int negros = 0, grises = 0;
    for (int y = int(r.top() * escala); y < int(r.bottom() * escala); ++y)
        for (int x = int(r.left() * escala); x < int(r.right() * escala); ++x) {
            const QColor p = img.pixelColor(x, y);
            negros += p.red() < 40 && p.green() < 40 && p.blue() < 40;
            grises += p.red() > 110 && p.red() < 146 && p.red() == p.green() && p.green() == p.blue();
        }
    EXPECT_GT(negros, 10);
    EXPECT_EQ(grises, 0);
}

TEST(GraficoBarrasImagen, DrawsEachBarInItsColourAtItsLength) {
    std::unique_ptr<GraficoBarras> g(crearGraficoRendemento());
    std::vector<QString> v(12, "0.00");
    v[0] = "5.00";  // bar 1
    v[11] = "8.00"; // bar 12
    llenarBarras(*g, v);
    g->colorearPunto(1, 5);
    g->colorearPunto(12, 8);
    const double escala = 200 / 96.0;
    const QImage img = g->imagen(200);
    g->chart()->setGeometry(QRectF(0, 0, img.width() / escala, img.height() / escala)); // the same layout
    QCoreApplication::processEvents();
    const QRectF b1 = g->rectanguloBarra(1), b12 = g->rectanguloBarra(12);
    EXPECT_EQ(pixel(img, b1.center(), escala), kGris);
    EXPECT_EQ(pixel(img, b12.center(), escala), kAzulOscuro);
    // Nothing of the bar beyond its end: past 8, on bar 12's line, is the white ground.
    const QPointF despues(b12.right() + (b12.width() / 8) * 0.5, b12.center().y());
    EXPECT_NE(pixel(img, despues, escala), kAzulOscuro);
}

// The picture: natural size at the asked resolution, white ground, dots per metre that make it
// print at its natural size; the clipboard is left alone.
TEST(GraficoImagen, NaturalSizeWhiteGroundAndNoClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("del usuario"));
    std::unique_ptr<GraficoLineas> g(crearGraficoIntegracion());
    g->resize(300, 120); // the widget's size does not matter
    g->setTamanoNatural(QSizeF(254, 127));
    const QImage img = g->imagen(100);
    EXPECT_EQ(img.size(), QSize(1000, 500));
    EXPECT_NEAR(img.width() / (img.dotsPerMeterX() / 1000.0), 254, 0.5);
    EXPECT_NEAR(img.height() / (img.dotsPerMeterY() / 1000.0), 127, 0.5);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(img.width() - 3, img.height() - 3), QColor(Qt::white));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("del usuario"));
    EXPECT_EQ(g->size(), QSize(300, 120));
}

TEST(GraficoLineasDatos, SeriesFromRowsTwoOnOverTheTwelveCategories) {
    std::unique_ptr<GraficoLineas> g(crearGraficoIntegracion());
    ASSERT_EQ(g->series(), 4);
    const QStringList nombres = {"Media", "Intereses", "Rendemento", "Aptitudes"};
    for (int f = 2; f <= 5; ++f) {
        g->setCelda(f, 1, nombres[f - 2]);
        g->setCelda(f, 2, QStringLiteral("9.99")); // column 2: never plotted
        for (int k = 1; k <= 12; ++k)
            g->setCelda(f, k + 2, QString::number(f + k / 10.0, 'f', 2));
    }
    for (int k = 1; k <= 12; ++k)
        g->setCelda(1, k + 2, QString::number(k));
    g->setCelda(6, 3, QStringLiteral("1.00"));  // beyond the series
    g->setCelda(2, 15, QStringLiteral("1.00")); // beyond the categories
    g->actualizar();

    EXPECT_EQ(g->categorias(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    const auto series = g->chart()->series();
    ASSERT_EQ(series.size(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        auto *s = qobject_cast<QLineSeries *>(series[i - 1]);
        EXPECT_EQ(s->name(), nombres[i - 1]);
        ASSERT_EQ(s->count(), 12);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_DOUBLE_EQ(s->at(k - 1).x(), k - 1);
            EXPECT_DOUBLE_EQ(s->at(k - 1).y(), QString::number(i + 1 + k / 10.0, 'f', 2).toDouble());
        }
    }
}

TEST(GraficoLineasDatos, StylesNamesAndPartialRewrites) {
    std::unique_ptr<GraficoLineas> g(crearGraficoIntegracion());
    // The stored names stand while the name cells are empty.
    EXPECT_EQ(g->nombreSerie(4), "Aptitude");
    g->setCelda(5, 1, "Aptitudes");
    EXPECT_EQ(g->nombreSerie(4), "Aptitudes");

    struct Estilo {
        QColor color;
        Qt::PenStyle trazo;
    };
    const Estilo esperados[] = {{QColor(150, 150, 150), Qt::SolidLine},
                                {QColor(255, 0, 0), Qt::DashLine},
                                {QColor(0, 0, 255), Qt::DashDotLine},
                                {QColor(51, 153, 102), Qt::DotLine}};
    g->actualizar();
    const auto series = g->chart()->series();
    for (int i = 0; i < 4; ++i) {
        auto *s = qobject_cast<QLineSeries *>(series[i]);
        EXPECT_EQ(s->pen().color(), esperados[i].color);
        EXPECT_EQ(s->pen().style(), esperados[i].trazo);
    }
    EXPECT_GT(qobject_cast<QLineSeries *>(series[0])->pen().widthF(),
              qobject_cast<QLineSeries *>(series[1])->pen().widthF());

    // Rewriting rows 2 and 3 only leaves rows 4 and 5 and the labels as they were.
    for (int k = 1; k <= 12; ++k) {
        g->setCelda(1, k + 2, QString::number(k));
        g->setCelda(4, k + 2, "4.00");
        g->setCelda(5, k + 2, "5.00");
    }
    for (int k = 1; k <= 12; ++k) {
        g->setCelda(2, k + 2, "6.50");
        g->setCelda(3, k + 2, "8.00");
    }
    EXPECT_EQ(g->valoresSerie(3)[0], 4.0);
    EXPECT_EQ(g->valoresSerie(2)[11], 8.0);
    EXPECT_EQ(g->categorias().at(11), "12");
}

TEST(GraficoFuente, ChartAreaFontTakesTheInstalledStandIn) {
    std::unique_ptr<GraficoBarras> g(crearGraficoAptitudes());
    g->setFuenteArea(8, "MS Sans Serif", true);
    EXPECT_EQ(g->fuenteArea().family(), "Liberation Sans");
    EXPECT_EQ(g->fuenteArea().pointSizeF(), 8);
    EXPECT_TRUE(g->fuenteArea().bold());
    EXPECT_FALSE(g->fuenteArea().italic());
    g->setFuenteArea(8, "Arial", false);
    EXPECT_EQ(g->fuenteArea().family(), "Liberation Sans");
}

// The aptitudes step's own charts, as its window builds them (frmAptitudes calls these).
TEST(GraficoDisenos, AptitudeChartsAreTheStepsOwnDesign) {
    std::unique_ptr<GraficoLineas> areas(crearGraficoAptitudesAreas());
    ASSERT_EQ(areas->series(), 1);
    EXPECT_EQ(areas->estilo(1).nombre, "Aptitudes");
    EXPECT_EQ(areas->estilo(1).color, QColor(0, 0, 128));
    EXPECT_EQ(areas->estilo(1).trazo, Qt::SolidLine);
    EXPECT_EQ(areas->estilo(1).grosor, 2);
    EXPECT_EQ(areas->tamanoNatural(), QSizeF(161, 59));
    std::unique_ptr<GraficoBarras> barras(crearGraficoAptitudes());
    EXPECT_EQ(barras->puntos(), 8);
    EXPECT_EQ(barras->tamanoNatural(), QSizeF(176, 81));
}
