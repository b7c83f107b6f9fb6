// The shared pages of the interests reports, recorded: the statement pages, the interest
// results page and the global results page of both variants.
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "print/RecordingPrinter.h"
#include "reports/InformeIntereses.h"
#include "reports/PaginasIntereses.h"
#include "reports/Trabajo.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/RellenosIntereses.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lumven;
using namespace lumven::informes;
using print::Operacion;

namespace {

// Fixture that sends jobs to a recorder and shares a header for centre IES Sar dated 05/03/2002.
class Paginas : public ::testing::Test {
  protected:
    void SetUp() override { print::setImpresora(&rec); }
    void TearDown() override { print::setImpresora(nullptr); }

    // One job of the given sections on the recording printer.
    void trabajo(const std::function<void(print::Printer &)> &secciones) {
        // An ASSERT in a void helper returns only from the helper, so the test goes on after a
        // failed job.
        ASSERT_TRUE(imprimirTrabajo(rec, secciones));
    }
    // Looks a text up in the recording. A missing text fails the test but returns an empty
    // operation, so the field checks that follow fail instead of crashing.
    Operacion texto(const QString &t) {
        const auto o = rec.buscar(t);
        EXPECT_TRUE(o.has_value()) << t.toStdString();
        return o.value_or(Operacion{});
    }

    print::RecordingPrinter rec;
    const Cabecera cabecera{QStringLiteral("IES Sar"), QStringLiteral("05/03/2002")};
};

// ---- Statement pages

TEST_F(Paginas, StatementLinesStandOnTheirPageLineAndSizeWithTheirAnswer) {
    // Records each answer the callback is asked for, to show that all 120 are asked once and in
    // order.
    std::vector<int> pedidas;
    trabajo([&](print::Printer &p) {
        cabecera.imprimir(p);
        // The callback's answer "R<k>" prints beside statement k, which lets each answer be
        // matched to its own line.
        Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntas(), [&](int k) {
            pedidas.push_back(k);
            return QStringLiteral("R") + QString::number(k);
        });
    });
    struct Caso {
        int k, pagina, y;
        double puntos;
    };
    // Lines step by 7. Page 1 holds statements 1–23 from y 109 to 263, since (263 − 109) / 7 + 1 =
    // 23. Pages 2 and 3 hold 35 each, from y 10 to 248. Page 4 holds 94–120 from y 10 to 192.
    // Statements 24, 59, 94 and 97 print at 9 points and the rest at 10.
    const Caso casos[] = {{1, 1, 109, 10},  {23, 1, 263, 10}, {24, 2, 10, 9},  {25, 2, 17, 10},
                          {58, 2, 248, 10}, {59, 3, 10, 9},   {60, 3, 17, 10}, {93, 3, 248, 10},
                          {94, 4, 10, 9},   {97, 4, 31, 9},   {98, 4, 38, 10}, {120, 4, 192, 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.k);
        const Operacion e = texto(textosPreguntas().enunciados[c.k]);
        EXPECT_EQ(e.pagina, c.pagina);
        EXPECT_EQ(e.x, 12);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.puntos, c.puntos);
        EXPECT_TRUE(e.negrita);
        EXPECT_FALSE(e.subrayado);
        const Operacion r = texto(QStringLiteral("R") + QString::number(c.k));
        EXPECT_EQ(r.pagina, c.pagina);
        EXPECT_EQ(r.x, 190);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.puntos, c.puntos);
        EXPECT_TRUE(r.negrita);
    }
    EXPECT_EQ(rec.paginas(), 4);
    EXPECT_EQ(texto(QStringLiteral("Cuestionario de Intereses Profesionais")).puntos, 14);
    // The instruction block on page 1 sits above the first statement, which is at y 109.
    EXPECT_EQ(texto(QStringLiteral("criterios :")).y, 60);
    EXPECT_EQ(texto(QStringLiteral("Gústame bastante")).x, 100);
    EXPECT_EQ(texto(QStringLiteral("Gústame bastante")).y, 75);
    // Each later page carries the header.
    for (int pagina = 2; pagina <= 4; ++pagina)
        EXPECT_TRUE(rec.en(pagina, 79, 2).has_value()) << pagina;
    // Answers are asked once each, in order.
    ASSERT_EQ(pedidas.size(), 120u);
    EXPECT_EQ(pedidas.front(), 1);
    EXPECT_EQ(pedidas.back(), 120);
}

TEST_F(Paginas, AnswersAreFirstAskedAfterTheRuleLine) {
    // Holds the recording's size at the first answer request. Zero means nothing has been asked
    // yet, and later requests leave it unchanged.
    size_t operacionesAlPedir = 0;
    trabajo([&](print::Printer &p) {
        cabecera.imprimir(p);
        Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntas(), [&](int) {
            if (!operacionesAlPedir)
                operacionesAlPedir = rec.operaciones().size();
            // An empty answer is enough, because only the timing of the request matters here.
            return QString();
        });
    });
    const auto lineas = rec.de(Operacion::Linea);
    // The only line drawn is the rule under the instructions, from x 12 to 195 at y 99.
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].x, 12);
    EXPECT_EQ(lineas[0].y, 99);
    EXPECT_EQ(lineas[0].x2, 195);
    EXPECT_EQ(lineas[0].y2, 99);
    // Keeps the index of the last line operation, which is the rule's, since there is only one
    // line.
    size_t indiceLinea = 0;
    for (size_t i = 0; i < rec.operaciones().size(); ++i)
        if (rec.operaciones()[i].tipo == Operacion::Linea)
            indiceLinea = i;
    // The line and statement 1's text come before the first question.
    EXPECT_EQ(operacionesAlPedir, indiceLinea + 2);
}

// textosPreguntasUltimo replaces some title, instruction and statement texts. Each replacement
// must print at the page, position and size of the line it takes.
TEST_F(Paginas, ReplacementsLandOnTheirOwnLines) {
    trabajo([&](print::Printer &p) {
        cabecera.imprimir(p);
        Imprimir_Preguntas_Intereses(p, cabecera, textosPreguntasUltimo(), [](int) { return QString(); });
    });
    struct Caso {
        const char *texto;
        int pagina, x, y;
        double puntos;
    };
    const Caso casos[] = {
        {"Cuestionario dos teus intereses profesionais", 1, 50, 10, 14},
        {" Neste curso debes tomar importantes decisións respecto ó teu futuro académico e profesional, ben "
         "sexa ",
         1, 15, 20, 9},
        {" O presente cuestionario vaiche servir de axuda para descubrire-los teus intereses profesionais, "
         "ainda "
         "que ",
         1, 15, 35, 9},
        {"12.- Navegar en Internet", 1, 12, 186, 10},
        {"97.- Dedicarse a conservación e defensa dos espacios naturais (montes, bosques, etc)", 4, 12, 31,
         9},
        {"112.- Dedicarse o estudio de fenómenos atmosféricos (terremotos, furacáns, riadas ...)", 4, 12, 136,
         10},
        {"24.- Aumenta-los coñecementos de informática e telecomunicacións", 2, 12, 10, 9},
    };
    for (const Caso &c : casos) {
        const Operacion o = texto(QString::fromUtf8(c.texto));
        EXPECT_EQ(o.pagina, c.pagina) << c.texto;
        EXPECT_EQ(o.x, c.x) << c.texto;
        EXPECT_EQ(o.y, c.y) << c.texto;
        EXPECT_EQ(o.puntos, c.puntos) << c.texto;
    }
    // The standard wording of statement 12 must not appear in this set.
    EXPECT_FALSE(rec.buscar(QStringLiteral("12.- Navegar por Internet")).has_value());
    // The blank questionnaire's set words statement 24 differently from the set printed above.
    EXPECT_EQ(textosPreguntasBaleiro().enunciados[24],
              QStringLiteral("24.- Aumenta-los meus coñecementos de informática e telecomunicacións"));
    // Sixteen texts differ, and only those.
    int distintos = textosPreguntasUltimo().titulo != textosPreguntas().titulo;
    for (int i = 1; i <= 8; ++i)
        distintos += textosPreguntasUltimo().instrucciones[i] != textosPreguntas().instrucciones[i];
    for (int k = 1; k <= kNumPreguntas; ++k)
        distintos += textosPreguntasUltimo().enunciados[k] != textosPreguntas().enunciados[k];
    EXPECT_EQ(distintos, 16);
}

// Texts are compared exactly as printed, including trailing blanks and the "//" in statement 1.
// Every statement must begin with its own number and ".- ".
TEST_F(Paginas, StatementTextsAreThePrintedOnesNotTheGrids) {
    const auto &e = textosPreguntas().enunciados;
    EXPECT_EQ(e[1], QStringLiteral("1.- Coidar animais.// Cultivar hortalizas, flores ou árbores"));
    EXPECT_EQ(e[55], QStringLiteral("55.- Ser profesor de Universidade "));
    EXPECT_EQ(e[102], QStringLiteral("102.- Traballar como dependente de comercio "));
    EXPECT_EQ(e[120], QStringLiteral("120.- Traballar nunha empresa de telecomunicacións"));
    for (int k = 1; k <= kNumPreguntas; ++k)
        EXPECT_TRUE(e[k].startsWith(QString::number(k) + QStringLiteral(".- "))) << k;
}

// ---- Interest results page

TEST_F(Paginas, ResultsPageRowsCaptionAndChart) {
    // Index 0 is unused, because areas run from 1 to 12.
    std::array<QString, 13> valores;
    for (int k = 1; k <= 12; ++k)
        valores[k] = QStringLiteral("v%1").arg(k);
    const QImage grafico(400, 150, QImage::Format_RGB32);
    // The results function begins its own page, so in a two-page job its title is on page 2.
    trabajo([&](print::Printer &p) { Imprimir_Resultados_Intereses(p, cabecera, valores, grafico); });
    EXPECT_EQ(rec.paginas(), 2);
    const Operacion titulo = texto(QStringLiteral("Resultados cuestionario Intereses Profesionais"));
    EXPECT_EQ(titulo.pagina, 2);
    EXPECT_EQ(titulo.y, 10);
    EXPECT_TRUE(titulo.subrayado);
    // Area rows start at y 24 and step by 7, so area 12's value is at y 24 + 11 × 7 = 101.
    EXPECT_EQ(texto(QStringLiteral("1 Medio ambiente - Agropecuario")).y, 24);
    const Operacion v12 = texto(QStringLiteral("v12"));
    EXPECT_EQ(v12.x, 110);
    EXPECT_EQ(v12.y, 101);
    EXPECT_EQ(v12.puntos, 10);
    EXPECT_FALSE(v12.subrayado);
    const Operacion leyenda = texto(QStringLiteral("  Gráfico : Intereses Profesionais  "));
    EXPECT_EQ(leyenda.x, 60);
    EXPECT_EQ(leyenda.y, 150);
    EXPECT_TRUE(leyenda.subrayado);
    const auto imagenes = rec.de(Operacion::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    EXPECT_EQ(imagenes[0].x, 5);
    EXPECT_EQ(imagenes[0].y, 155);
    // The image is recorded with its pixel size unchanged.
    EXPECT_EQ(imagenes[0].imagenPx, QSize(400, 150));
}

// ---- Global results page

TCuestionario cuestionario(const QString &etapa, bool conESO, double a, double eso, double bachi, double i) {
    // Sets the stage, the ESO flag and area 1's four scores only; the other areas keep their
    // defaults.
    TCuestionario q;
    q.gAlumno.Apel1 = QStringLiteral("Pereira");
    q.gAlumno.Apel2 = QStringLiteral("Souto");
    q.gAlumno.Nombre = QStringLiteral("Uxía");
    q.gAlumno.Etapa = etapa;
    q.gConNotasESO = conESO;
    q.gPuntosAptitudes.Puntos[1] = a;
    q.gPuntosESO.Puntos[1] = eso;
    q.gPuntosBachi.Puntos[1] = bachi;
    q.gPuntosIntereses.Puntos[1] = i;
    return q;
}

TEST_F(Paginas, AcademicScoreAndTotalOfTheTable) {
    struct Caso {
        const char *nombre;
        TCuestionario q;
        const char *r, *t;
    };
    // R is the academic score. Stage E uses ESO. Stage B uses Bachi, except when the flag is set
    // and ESO and Bachi are both positive, where it takes their mean: (6 + 8) / 2 = 7. T averages
    // aptitude, R and interests, for example (6 + 7 + 4) / 3 = 5.67, and (6 + 0 + 3) / 3 = 3 when
    // R is 0.
    const Caso casos[] = {
        {"ESO", cuestionario("E", true, 6, 5, 9, 4), "5.00", "5.00"},
        {"B with the flag, ESO 0", cuestionario("B", true, 6, 0, 8, 4), "8.00", "6.00"},
        {"B with the flag, both 0", cuestionario("B", true, 6, 0, 0, 3), "0.00", "3.00"},
        {"B with the flag, both positive", cuestionario("B", true, 6, 6, 8, 4), "7.00", "5.67"},
        {"B without the flag", cuestionario("B", false, 6, 6, 8, 4), "8.00", "6.00"},
        // The printed texts 1.00, 1.00 and 1.01 would give 1.00; the values give 1.005.
        {"T from the values, unrounded", cuestionario("E", false, 1.004, 1.004, 0, 1.007), "1.00", "1.01"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        rec.reiniciar();
        trabajo([&](print::Printer &p) {
            Imprimir_Pagina_Integracion(p, cabecera, VarianteIntegracion::Abierto, c.q, QString(), QImage());
        });
        // The table's row 1 is at y 31, with R at x 120 and T at x 180.
        ASSERT_TRUE(rec.en(1, 120, 31).has_value());
        EXPECT_EQ(rec.en(1, 120, 31)->texto, QString::fromUtf8(c.r));
        EXPECT_EQ(rec.en(1, 180, 31)->texto, QString::fromUtf8(c.t));
    }
}

TEST_F(Paginas, StoredMeanAndChartKeepTheHalfSum) {
    // Table R = 8 and T = 6; the stored mean and the chart's academic line use the half-sum 4.
    const TCuestionario q = cuestionario("B", true, 6, 0, 8, 4);
    // Overwrites only the questionnaire part of the global state, which Calcular_Media_Areas
    // reads.
    static_cast<TCuestionario &>(gral) = q;
    Calcular_Media_Areas();
    // The stored mean uses the half-sum (0 + 8) / 2 = 4, giving (6 + 4 + 4) / 3 = 4.67. The
    // table's T is (6 + 8 + 4) / 3 = 6.
    EXPECT_EQ(Formatear_Numero(gral.gResumen.Puntos[1]), QStringLiteral("4.67"));
    const std::unique_ptr<chart::GraficoLineas> g(chart::crearGraficoIntegracion());
    llenarGraficoIntegracion(*g, q);
    EXPECT_EQ(g->celda(4, 3), QStringLiteral("4.00"));
    EXPECT_EQ(Formatear_Numero(mediaTotalInforme(q, 1)), QStringLiteral("6.00"));
    // gral is shared global state, so resetting it keeps this questionnaire out of later tests.
    gral.reiniciar();
}

// The name is printed as Apel1, a blank, Apel2, ", " and Nombre, with no trimming. Empty parts
// leave their blanks, so all-empty fields print " , ".
TEST_F(Paginas, NameIsPrintedAsHeld) {
    struct Caso {
        const char *apel1, *apel2, *nombre, *impreso;
    };
    const Caso casos[] = {
        {"Pereira", "", "Uxía", "Pereira , Uxía"},
        {"Pereira ", "Souto  ", "Uxía ", "Pereira  Souto  , Uxía "},
        {"", "", "", " , "},
    };
    for (const Caso &c : casos) {
        rec.reiniciar();
        TCuestionario q;
        q.gAlumno.Apel1 = QString::fromUtf8(c.apel1);
        q.gAlumno.Apel2 = QString::fromUtf8(c.apel2);
        q.gAlumno.Nombre = QString::fromUtf8(c.nombre);
        trabajo([&](print::Printer &p) {
            Imprimir_Pagina_Integracion(p, cabecera, VarianteIntegracion::Abierto, q, QString(), QImage());
        });
        ASSERT_TRUE(rec.en(1, 50, 10).has_value());
        EXPECT_EQ(rec.en(1, 50, 10)->texto, QString::fromUtf8(c.impreso));
    }
}

TEST_F(Paginas, ObservationsAreTrimmedAndCutAt108And224) {
    const QString abc = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // Builds n characters by repeating the alphabet, so the text around each cut can be
    // recognised.
    auto texto = [&](int n) {
        QString t;
        while (t.size() < n)
            t += abc;
        return t.left(n);
    };
    struct Caso {
        int largo, l1, l2, l3;
    };
    const Caso casos[] = {{0, 0, 0, 0},       {100, 100, 0, 0},   {108, 108, 0, 0},   {109, 108, 1, 0},
                          {224, 108, 116, 0}, {225, 108, 116, 1}, {255, 108, 116, 31}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.largo);
        rec.reiniciar();
        const QString t = texto(c.largo);
        trabajo([&](print::Printer &p) {
            // Three leading and two trailing blanks are added, while the expected lines are cut
            // from t without them. This shows the trimming happens before the cutting.
            Imprimir_Pagina_Integracion(p, cabecera, VarianteIntegracion::Abierto, TCuestionario{},
                                        QStringLiteral("   ") + t + QStringLiteral("  "), QImage());
        });
        // All three lines are printed, even when empty, at y 220, 225 and 230.
        const auto t1 = rec.en(1, 12, 220), t2 = rec.en(1, 12, 225), t3 = rec.en(1, 12, 230);
        ASSERT_TRUE(t1 && t2 && t3);
        EXPECT_EQ(t1->texto, t.left(c.l1));
        EXPECT_EQ(t2->texto, t.mid(108, c.l2));
        EXPECT_EQ(t3->texto, t.mid(224, c.l3));
        EXPECT_EQ(t1->puntos, 10);
        EXPECT_FALSE(t1->negrita);
        EXPECT_FALSE(t1->subrayado);
    }
    // A word that spans a cut is split; a line break is one character and prints as a blank.
    const auto trozos = trozosObservaciones(QString(107, 'x') + QStringLiteral("ab\ncd"));
    // The 107 x's plus "a" fill the first 108 characters, which splits "ab" across the cut.
    EXPECT_EQ(trozos[0], QString(107, 'x') + QStringLiteral("a"));
    EXPECT_EQ(trozos[1], QStringLiteral("b cd"));
}

// The same scores are printed in both variants. Abierto has a header, the ALUMNO label, its own
// title and column heads, the chart at y 141 and the observations at 220. Ultimo uses NOME with
// the name at x 60 and its own title and caption, and places the chart and observations two units
// higher.
TEST_F(Paginas, BothVariantsPositions) {
    struct Item {
        const char *texto;
        int x, y;
        double puntos;
        bool negrita, subrayado;
    };
    const TCuestionario q = cuestionario("E", false, 7, 8, 0, 9);
    const QImage grafico(300, 100, QImage::Format_RGB32);
    {
        rec.reiniciar();
        trabajo([&](print::Printer &p) {
            Imprimir_Pagina_Integracion(p, cabecera, VarianteIntegracion::Abierto, q, QStringLiteral("obs"),
                                        grafico);
        });
        const Item items[] = {
            {"IES Sar", 2, 2, 9, false, false},
            {"ALUMNO :", 12, 10, 12, true, false},
            {"Pereira Souto, Uxía", 50, 10, 12, true, false},
            {"RESULTADOS GLOBAIS DO LUMVEN", 12, 17, 12, true, true},
            {"Áreas ou Campos Profesionais", 12, 24, 12, true, true},
            {"Aptitudes", 90, 24, 12, true, true},
            {"Rendemento", 115, 24, 12, true, true},
            {"Intereses", 145, 24, 12, true, true},
            {"Med. Total", 175, 24, 12, true, true},
            {"1 Medio ambiente - Agropecuario", 12, 31, 10, true, false},
            {"7.00", 95, 31, 10, true, false},
            {"8.00", 120, 31, 10, true, false},
            {"9.00", 150, 31, 10, true, false},
            {"12 Informática e novas tecnoloxías", 12, 108, 10, true, false},
            {"Gráfico", 85, 137, 12, true, true},
            {"Observacións", 80, 209, 12, true, true},
            {"obs", 12, 220, 10, false, false},
        };
        for (const Item &i : items) {
            const Operacion o = texto(QString::fromUtf8(i.texto));
            EXPECT_EQ(o.x, i.x) << i.texto;
            EXPECT_EQ(o.y, i.y) << i.texto;
            EXPECT_EQ(o.puntos, i.puntos) << i.texto;
            EXPECT_EQ(o.negrita, i.negrita) << i.texto;
            EXPECT_EQ(o.subrayado, i.subrayado) << i.texto;
        }
        const auto img = rec.de(Operacion::Imagen);
        ASSERT_EQ(img.size(), 1u);
        EXPECT_EQ(img[0].x, 1);
        EXPECT_EQ(img[0].y, 141);
        // Unlike the results page, this page does not begin a new page, so the job has a single
        // page.
        EXPECT_EQ(rec.paginas(), 1);
    }
    {
        rec.reiniciar();
        trabajo([&](print::Printer &p) {
            Imprimir_Pagina_Integracion(p, cabecera, VarianteIntegracion::Ultimo, q, QStringLiteral("obs"),
                                        grafico);
        });
        const Item items[] = {
            {"NOME :", 12, 10, 12, true, false},
            {"Pereira Souto, Uxía", 60, 10, 12, true, false},
            {"Integración de autoavaliacións de Aptitudes - Rendemento - Intereses", 12, 17, 12, true, true},
            {"Aptitudes", 90, 24, 12, true, true},
            {"12 Informática e novas tecnoloxías", 12, 108, 10, true, false},
            {"  Gráfico : Integración de Autoavaliacións   ", 50, 137, 12, true, true},
            {"Observacións", 80, 207, 12, true, true},
            {"obs", 12, 218, 10, false, false},
        };
        for (const Item &i : items) {
            const Operacion o = texto(QString::fromUtf8(i.texto));
            EXPECT_EQ(o.x, i.x) << i.texto;
            EXPECT_EQ(o.y, i.y) << i.texto;
            EXPECT_EQ(o.puntos, i.puntos) << i.texto;
            EXPECT_EQ(o.subrayado, i.subrayado) << i.texto;
        }
        // No header of its own, no head over the labels.
        EXPECT_FALSE(rec.buscar(QStringLiteral("IES Sar")).has_value());
        EXPECT_FALSE(rec.buscar(QStringLiteral("Áreas ou Campos Profesionais")).has_value());
        const auto img = rec.de(Operacion::Imagen);
        ASSERT_EQ(img.size(), 1u);
        EXPECT_EQ(img[0].x, 1);
        EXPECT_EQ(img[0].y, 139);
    }
}

} // namespace
