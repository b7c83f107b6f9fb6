// The integration values of a questionnaire, computed without any window, and the copy of
// the last questionnaire.
#include "model/Etapa.h"
#include "model/ModuleState.h"
#include "model/puntuacion/Academico.h"
#include "model/puntuacion/Integracion.h"

#include <gtest/gtest.h>
#include <string>

using namespace lumven;

namespace {

// Builds a questionnaire in which every area from 1 to kNumAreas gets the same four scores and the
// given stage and ESO-marks flag. Each case can then check all areas against one expected row, and
// a mix-up between areas would still show.
TCuestionario cuestionario(const char *etapa, bool conESO, double aptitud, double eso, double bachi,
                           double intereses) {
    TCuestionario c;
    c.gAlumno.Etapa = etapa;
    c.gConNotasESO = conESO;
    for (int k = 1; k <= kNumAreas; ++k) {
        c.gPuntosAptitudes.Puntos[k] = aptitud;
        c.gPuntosESO.Puntos[k] = eso;
        c.gPuntosBachi.Puntos[k] = bachi;
        c.gPuntosIntereses.Puntos[k] = intereses;
    }
    return c;
}

// The expected values follow from the inputs. "E" shows the ESO score: (6 + 9 + 6) / 3 = 7. "B"
// without marks shows Bacharelato: (6 + 3 + 6) / 3 = 5. "B" with marks takes (8 + 4) / 2 = 6,
// giving (6 + 6 + 7) / 3 = 19/3. With ESO 0 it takes 8 / 2 = 4, giving 17/3. With Bacharelato 0 it
// takes 6.5 / 2 = 3.25.
TEST(Integracion, CadaAreaDaAptitudRendementoInteresesYSuMedia) {
    struct Caso {
        const char *nombre, *etapa;
        bool conESO;
        double aptitud, eso, bachi, intereses;
        double rendemento, media;
    };
    const Caso casos[] = {
        {"ESO", "E", false, 6, 9, 3, 6, 9, 7},
        {"ESO: the flag and Bacharelato do not count", "E", true, 6, 9, 3, 6, 9, 7},
        {"Bacharelato without ESO marks", "B", false, 6, 9, 3, 6, 3, 5},
        {"Bacharelato with ESO marks: the half-sum", "B", true, 6, 8, 4, 7, 6, 19.0 / 3},
        {"Bacharelato with ESO marks, ESO score 0: the half of Bacharelato", "B", true, 6, 0, 8, 7, 4,
         17.0 / 3},
        {"Bacharelato with ESO marks, Bacharelato score 0", "B", true, 0, 6.5, 0, 0, 3.25, 3.25 / 3},
        {"nothing answered", "B", true, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const TCuestionario q = cuestionario(c.etapa, c.conESO, c.aptitud, c.eso, c.bachi, c.intereses);
        const Integracion filas = integracion(q);
        // mediasFinales must give, area by area, the same mean as the media column of integracion.
        const auto medias = mediasFinales(q);
        for (int k = 1; k <= kNumAreas; ++k) {
            EXPECT_DOUBLE_EQ(filas[k].aptitudes, c.aptitud);
            EXPECT_DOUBLE_EQ(filas[k].rendemento, c.rendemento);
            EXPECT_DOUBLE_EQ(filas[k].intereses, c.intereses);
            EXPECT_DOUBLE_EQ(filas[k].media, c.media);
            EXPECT_DOUBLE_EQ(medias[k], c.media);
        }
    }
}

// One rule for the stage: exactly "E" takes the ESO scores; every other text takes the
// Bacharelato rules, in the score shown and in the one that enters the final mean.
// Every area: aptitudes 3, ESO 6, Bacharelato 0, interests 6.
TEST(Integracion, LaEtapaDecideEnUnSitio) {
    // The stage is matched as exact text. Lowercase "e" and "E " with a trailing space both fall
    // under the Bacharelato rule.
    struct Caso {
        const char *etapa;
        bool conESO;
        bool eso;
        double mostrado, rendemento;
    };
    // For "B" with ESO marks, the shown score is the mean of the positive values 6 and 0, which is
    // 6. The score that enters the mean is the plain half-sum (6 + 0) / 2 = 3. Without ESO marks
    // only Bacharelato's 0 counts.
    const Caso casos[] = {
        {"E", false, true, 6, 6},  {"E", true, true, 6, 6},  {"B", false, false, 0, 0},
        {"B", true, false, 6, 3},  {"", false, false, 0, 0}, {"", true, false, 6, 3},
        {"X", false, false, 0, 0}, {"X", true, false, 6, 3}, {"e", false, false, 0, 0},
        {"E ", true, false, 6, 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("\"") + c.etapa + (c.conESO ? "\" with ESO marks" : "\""));
        const TCuestionario q = cuestionario(c.etapa, c.conESO, 3, 6, 0, 6);
        EXPECT_EQ(esESO(q.gAlumno.Etapa), c.eso);
        EXPECT_EQ(esBachillerato(q.gAlumno.Etapa), !c.eso);
        const academico::Puntos mostrado = academico::rendementoMostrado(q);
        const Integracion filas = integracion(q);
        for (int k = 1; k <= kNumAreas; ++k) {
            EXPECT_DOUBLE_EQ(mostrado[k], c.mostrado);
            EXPECT_DOUBLE_EQ(filas[k].rendemento, c.rendemento);
            // The 9 is aptitude 3 plus interests 6. Rendemento is the third term of the mean.
            EXPECT_DOUBLE_EQ(mediasFinales(q)[k], (9 + c.rendemento) / 3);
        }
    }
}

// Area k gets aptitudes k, ESO 2k and interests 3k. Its row must read k, 2k (the stage is "E"),
// 3k, and a mean of (k + 2k + 3k) / 3 = 2k. Any crossing of area indices would break that.
TEST(Integracion, CadaAreaUsaSusPropiasPuntuaciones) {
    TCuestionario q = cuestionario("E", false, 0, 0, 0, 0);
    for (int k = 1; k <= kNumAreas; ++k) {
        q.gPuntosAptitudes.Puntos[k] = k;
        q.gPuntosESO.Puntos[k] = 2 * k;
        q.gPuntosIntereses.Puntos[k] = 3 * k;
    }
    const Integracion filas = integracion(q);
    for (int k = 1; k <= kNumAreas; ++k)
        EXPECT_EQ(filas[k], (FilaIntegracion{double(k), 2.0 * k, 3.0 * k, 2.0 * k})) << k;
}

TEST(UltimoCuestionario, LaCopiaSobreviveAUnCuestionarioNuevo) {
    GralLumven estado;
    // The cast assigns only the TCuestionario part of estado, so gUlt and the rest of GralLumven
    // keep their values.
    static_cast<TCuestionario &>(estado) = cuestionario("B", true, 6, 8, 4, 7);
    estado.gCodigo = QStringLiteral("A1");
    estado.gFecha = QStringLiteral("10/10/2016");
    estado.gResumen.Observ = QStringLiteral("primeiro");
    // gUlt takes the questionnaire part of estado, including the code, date and observations set
    // just above.
    estado.gUlt = estado;
    const TCuestionario copia = estado.gUlt;

    // The next questionnaire overwrites the working one, records and scores alike.
    static_cast<TCuestionario &>(estado) = cuestionario("E", false, 1, 2, 0, 3);
    estado.gCodigo = QStringLiteral("B2");

    EXPECT_EQ(estado.gUlt, copia);
    EXPECT_EQ(estado.gUlt.gCodigo, "A1");
    // The copied "B" questionnaire with ESO marks gives (6 + (8 + 4) / 2 + 7) / 3 = 19/3. The new
    // "E" one gives (1 + 2 + 3) / 3 = 2.
    EXPECT_DOUBLE_EQ(integracion(estado.gUlt)[1].media, 19.0 / 3);
    EXPECT_DOUBLE_EQ(integracion(estado)[1].media, 2);
}

} // namespace
