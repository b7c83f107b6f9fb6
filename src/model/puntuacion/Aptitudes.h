#pragma once
// The aptitude self-assessment: its eight aptitudes of five statements, the grid rows they
// occupy, and the scoring of the answers into eight aptitude scores and twelve area scores.

#include "model/Areas.h"
#include "model/Cuestionario.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lumven {

constexpr int kNumAptitudes = 8;
constexpr int kItemsPorAptitud = 5;

struct Aptitud {
    QString codigo;                                  // AP_CODIGO: "HMM", "AES", ...
    QString cabecera;                                // heading row of the answer grid
    QString etiqueta;                                // label of the aptitude's score row
    std::array<QString, kItemsPorAptitud + 1> items; // statements a..e at 1..5
};

// The eight aptitudes at 1..8 (element 0 empty).
const std::array<Aptitud, kNumAptitudes + 1> &aptitudes();
// 1..8 for a stored aptitude code (exact, with case); 0 for any other.
int indiceAptitud(const QString &apCodigo);

// Weight of aptitude k (1..8) in area i (1..12); every area's weights sum to 20.
int pesoAptitudArea(int area, int aptitud);

// Rows of the answer grid: heading 7k-6, item i at 7k-6+i, Total 7k, score 57+k.
constexpr int filaCabecera(int k) {
    return 7 * k - 6;
}
constexpr int filaRespuesta(int k, int i) {
    return 7 * k - 6 + i;
}
constexpr int filaTotal(int k) {
    return 7 * k;
}
constexpr int kFilaTituloPuntuaciones = 57;
constexpr int filaPuntuacion(int k) {
    return 57 + k;
}
constexpr int kFilasRejilla = 65;
// True for the forty rows that hold answers.
bool esFilaRespuesta(int fila);

// Answers as the grid holds them: [aptitude 1..8][item 1..5], 0 for an empty cell.
using Respuestas = std::array<std::array<double, kItemsPorAptitud + 1>, kNumAptitudes + 1>;

// A typed answer: a whole number 1 to 5. Anything else (0, negative, over 5, a fraction,
// a text) is no answer and leaves the cell empty.
std::optional<int> respuestaValida(const QString &texto);

// (a + b + c + d + e) / 5 * 2 for each aptitude; items that are no answer count 0.
std::array<double, kNumAptitudes + 1> puntuacionesAptitudes(const Respuestas &r);
// (sum of weight * aptitude score) / 20 for each area, at full precision.
std::array<double, kNumAreas + 1> puntosAreasAptitudes(const std::array<double, kNumAptitudes + 1> &apt);

// The forty answer cells of a grid, read through `textoCelda(fila)` (column 2): an answer 1 to 5
// counts its value, anything else counts 0.
Respuestas respuestasDesdeTextos(const std::function<QString(int fila)> &textoCelda);
// The scores of the answers into the questionnaire: gPuntuacionAptitud, and gPuntosAptitudes
// with the questionnaire's code and date.
void asignarPuntosAptitudes(TCuestionario &c, const Respuestas &r);

} // namespace lumven
