/*
 * Holds the aptitudes of the questionnaire with their texts and items, a fixed weight table that
 * links each aptitude to each area, and the arithmetic from typed answers to area points. Answers
 * are read by grid row, checked against the range 1 to 5, summed per aptitude and scaled to at
 * most 10. Each area then takes a weighted mean of the aptitude scores. asignarPuntosAptitudes
 * stores both results in the questionnaire under its code and date.
 */
#include "model/puntuacion/Aptitudes.h"

namespace lumven {

const std::array<Aptitud, kNumAptitudes + 1> &aptitudes() {
    // Element 0 is empty so the list can be indexed by aptitude number from 1. Each entry holds a
    // code, two forms of its title and an item list whose element 0 is also empty, so items are
    // numbered 1 to 5.
    static const std::array<Aptitud, kNumAptitudes + 1> lista = {{
        {},
        {QStringLiteral("HMM"),
         QStringLiteral("1.- Habilidades manuais ou mecánicas."),
         QStringLiteral("1. Habilidades manuais e/ou mecánicas"),
         {QString(), QStringLiteral("a. Amaño electrodomésticos ou xoguetes"),
          QStringLiteral("b. Compoño algo desmontado en pezas"),
          QStringLiteral("c. Fago obxectos coa axuda de ferramentas"),
          QStringLiteral("d. Poño en funcionamento radios, televisións, etc"),
          QStringLiteral("e. Fago traballos de bricolaxe")}},
        {QStringLiteral("AES"),
         QStringLiteral("2.- Aptitude espacial."),
         QStringLiteral("2. Aptitude espacial"),
         {QString(), QStringLiteral("a. Oriéntome ben en cidades e lugares descoñecidos"),
          QStringLiteral("b. Entendo claramente planos de edificios"),
          QStringLiteral("c. Resolvo labirintos con rapidez"),
          QStringLiteral("d. Oriéntome doadamente nos mapas"),
          QStringLiteral("e. Represento mentalmente obxectos en varias posicións")}},
        {QStringLiteral("AVE"),
         QStringLiteral("3.- Aptitudes verbais."),
         QStringLiteral("3. Aptitudes verbais"),
         {QString(), QStringLiteral("a. Atopo facilmente as palabras para o que quero dicir"),
          QStringLiteral("b. Comprendo a maioría dos textos que leo"),
          QStringLiteral("c. Considérome un bo lector"),
          QStringLiteral("d. Teño facilidade para redactar escritos"),
          QStringLiteral("e. Expreso claramente as miñas ideas diante dos demais")}},
        {QStringLiteral("HCA"),
         QStringLiteral("4.- Habilidades para o cálculo."),
         QStringLiteral("4. Habilidade para o cálculo"),
         {QString(), QStringLiteral("a. Calculo mentalmente con exactitude e rapidez"),
          QStringLiteral("b. Realizo operacións matemáticas sen cometer erros"),
          QStringLiteral("c. Resolvo con facilidade problemas matemáticos"),
          QStringLiteral("d. Aplico mentalmente o cálculo a situacións cotiás"),
          QStringLiteral("e. Utilizo axeitadamente fórmulas matemáticas  ")}},
        {QStringLiteral("RAZ"),
         QStringLiteral("5.- Razoamento."),
         QStringLiteral("5. Razoamento"),
         {QString(), QStringLiteral("a. Distingo semellanzas e diferencias entre conceptos"),
          QStringLiteral("b. Son capaz de razoa-las miñas decisións"),
          QStringLiteral("c. Comprendo as demostracións en matemáticas e física "),
          QStringLiteral("d. Resolvo con facilidade series de números ou letras"),
          QStringLiteral("e. Procuro busca-la explicación e as causas dos feitos")}},
        {QStringLiteral("CME"),
         QStringLiteral("6.- Capacidade para a memorización."),
         QStringLiteral("6. Capacidade para a memorización"),
         {QString(), QStringLiteral("a. Con frecuencia recoñezo a persoas que só vin unha vez"),
          QStringLiteral("b. Teño facilidade para rete-la maioría dos datos dun texto"),
          QStringLiteral("c. Gravo ben esquemas ou resumos que fago no estudio  "),
          QStringLiteral("d. Nos exames, non teño dificultade para lembra-lo estudiado "),
          QStringLiteral("e. Reteño ben datas, números, detalles de películas")}},
        {QStringLiteral("AAR"),
         QStringLiteral("7.- Aptitude artística."),
         QStringLiteral("7. Aptitude artística"),
         {QString(), QStringLiteral("a. Interpreto ben o meu papel nunha obra de teatro"),
          QStringLiteral("b. Son orixinal e creativo nos traballos que fago"),
          QStringLiteral("c. As persoas admiran os meus debuxos ou realizacións artísticas"),
          QStringLiteral("d. Dánseme ben as manualidades"),
          QStringLiteral("e. Teño failidade para a música")}},
        {QStringLiteral("HSO"),
         QStringLiteral("8.- Habilidades sociais."),
         QStringLiteral("8. Habilidades sociais"),
         {QString(), QStringLiteral("a. Relaciónome cos demais e procuro coñecer novas persoas"),
          QStringLiteral("b. Pregunto o que non comprendo e pido axuda cando a preciso"),
          QStringLiteral("c. Teño facilidade para falar en público"),
          QStringLiteral("d. Con frecuencia animo a xente que está triste ou deprimida"),
          QStringLiteral("e. Utilizo bos argumentos para solucionar situacións conflictivas")}},
    }};
    return lista;
}

// This is a linear, exact and case-sensitive match on the code. An unknown code gives 0, which is
// the empty entry.
int indiceAptitud(const QString &apCodigo) {
    for (int k = 1; k <= kNumAptitudes; ++k)
        if (aptitudes()[k].codigo == apCodigo)
            return k;
    return 0;
}

int pesoAptitudArea(int area, int aptitud) {
    //                                      HMM AES AVE HCA RAZ CME AAR HSO
    static const int pesos[kNumAreas + 1][kNumAptitudes + 1] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 3, 4, 1, 3, 2, 2, 2, 3}, // 1 Medio ambiente e agropecuario
        {0, 4, 4, 1, 1, 2, 1, 5, 2},                              // 2 Artístico
        {0, 2, 2, 1, 4, 4, 4, 1, 2},                              // 3 Biosanitario
        {0, 1, 2, 1, 5, 5, 4, 1, 1},                              // 4 Científico-Experimental
        {0, 3, 3, 1, 5, 3, 2, 2, 1},                              // 5 Científico-Técnico
        {0, 2, 1, 3, 5, 3, 3, 1, 2},                              // 6 Económico-Administrativo
        {0, 2, 2, 3, 2, 3, 3, 2, 3},                              // 7 Educativo
        {0, 1, 2, 4, 1, 2, 4, 1, 5},                              // 8 Humanístico-Social e de servicios
        {0, 1, 1, 5, 1, 2, 2, 5, 3},                              // 9 Lingüístico-Literario
        {0, 5, 4, 1, 4, 2, 1, 2, 1},                              // 10 Mecánico-Técnico
        {0, 2, 5, 1, 4, 2, 2, 1, 3},                              // 11 Militar e de seguridade
        {0, 3, 4, 1, 4, 4, 1, 2, 1},                              // 12 Informática e novas tecnoloxías
    };
    // The table is indexed with no bounds check, so area must be in 0..kNumAreas and aptitud in
    // 0..kNumAptitudes.
    return pesos[area][aptitud];
}

bool esFilaRespuesta(int fila) {
    // Rows below 1, and rows from the last aptitude's Total row onward, are never answers.
    if (fila < 1 || fila >= filaTotal(kNumAptitudes))
        return false;
    // Each aptitude takes a block of 7 rows starting at row 1. Row 8 gives 0, the heading of
    // aptitude 2. Row 9 gives 1, its first item. Row 7 gives 6, the Total of aptitude 1.
    const int enBloque = (fila - 1) % 7; // 0 heading, 1..5 items, 6 Total
    return enBloque >= 1 && enBloque <= kItemsPorAptitud;
}

std::optional<int> respuestaValida(const QString &texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    // Surrounding spaces are dropped, so " 4 " reads 4. Empty text, "4.5" and "6" all give
    // nullopt.
    const int v = t.toInt(&ok);
    if (!ok || v < 1 || v > 5)
        return std::nullopt;
    return v;
}

std::array<double, kNumAptitudes + 1> puntuacionesAptitudes(const Respuestas &r) {
    std::array<double, kNumAptitudes + 1> apt{};
    for (int k = 1; k <= kNumAptitudes; ++k) {
        double s = 0;
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            s += r[k][i];
        // Five answers of 1 to 5 sum to between 5 and 25, which this maps to between 2 and 10. For
        // example, 3, 4, 5, 2 and 1 sum to 15, giving 3 and then 6. A missing answer counts as 0
        // and lowers the score.
        apt[k] = (s / 5) * 2;
    }
    return apt;
}

std::array<double, kNumAreas + 1> puntosAreasAptitudes(const std::array<double, kNumAptitudes + 1> &apt) {
    std::array<double, kNumAreas + 1> areas{};
    for (int a = 1; a <= kNumAreas; ++a) {
        double s = 0;
        for (int k = 1; k <= kNumAptitudes; ++k)
            s += pesoAptitudArea(a, k) * apt[k];
        // Because each weight row sums to 20, an area's points stay within the range of the
        // aptitude scores. If every aptitude scores 6, each area gets 120 / 20 = 6.
        areas[a] = s / 20;
    }
    return areas;
}

Respuestas respuestasDesdeTextos(const std::function<QString(int fila)> &textoCelda) {
    Respuestas r{};
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            r[k][i] = respuestaValida(textoCelda(filaRespuesta(k, i))).value_or(0);
    return r;
}

void asignarPuntosAptitudes(TCuestionario &c, const Respuestas &r) {
    // The aptitude scores must be stored first, because the area points on the next lines are
    // computed from gPuntuacionAptitud.
    c.gPuntuacionAptitud = puntuacionesAptitudes(r);
    c.gPuntosAptitudes.Codigo = c.gCodigo;
    c.gPuntosAptitudes.Fecha = c.gFecha;
    const auto areas = puntosAreasAptitudes(c.gPuntuacionAptitud);
    for (int a = 1; a <= kNumAreas; ++a)
        c.gPuntosAptitudes.Puntos[a] = areas[a];
}

} // namespace lumven
