#pragma once
// The subjects of the academic record and the areas each one feeds.
//
// Three views of one relation, kept together: the ESO subjects (rows of the ESO grid), the
// Bacharelato mark cells (first and second year of the Bacharelato grid), and the same relation
// seen from the areas, which the scoring walks. The tests check that the three agree.

#include <QString>
#include <array>
#include <vector>

namespace lumven::academico {

constexpr int kNumAsignaturasESO = 23; // "A".."W", grid rows 2..24
constexpr int kNumPrimero = 24;        // "B11".."B124"
constexpr int kNumSegundo = 36;        // "B21".."B236" ("B224" has no cell)
constexpr int kSegundoSinCelda = 24;   // "B224"

struct AsignaturaESO {
    QString letra;          // AS_CODIGO
    QString etiqueta;       // column 1 of the ESO grid, leading blanks included
    std::vector<int> areas; // areas 1..12 it feeds
};

enum class ClaseBachi { Comun, Modalidade, Optativa, Relixion };

struct AsignaturaBachi {
    QString codigo;   // AS_CODIGO: "B1"/"B2" + number
    int curso;        // 1 or 2
    int numero;       // element of Primero (1..24) or Segundo (1..36)
    int columna;      // mark cell: column 2 (first year) or 5 (second year)
    int fila;         // mark cell row, 3..37
    QString etiqueta; // name in the column left of the mark, trailing blanks included
    ClaseBachi clase;
    std::vector<int> areas; // areas 1..12 it feeds
};

struct AreaAsignaturas {
    std::vector<QString> eso;   // subject letters, in grid order
    std::vector<QString> bachi; // Bacharelato codes, in grid order
};

// Subject n (1..23) at element n; element 0 unused.
const std::array<AsignaturaESO, kNumAsignaturasESO + 1> &asignaturasESO();
// The 59 Bacharelato mark cells: first year "B11".."B124", then second year without "B224".
const std::vector<AsignaturaBachi> &asignaturasBachi();
// Area k (1..12) at element k; element 0 unused.
const std::array<AreaAsignaturas, 13> &asignaturasPorArea();

// Grid row of ESO subject n, and the subject letter of n.
inline int filaESO(int n) {
    return n + 1;
}
QString letraESO(int n);
// The subject number of a letter "A".."W" (exact, upper case), or 0.
int numeroESO(const QString &letra);

// Grid row of the Bacharelato marks: Primero(i) in column 2 of row i + 2; Segundo(i) in column 5
// of row i + 2 (i < 24) or i + 1 (i > 24). Segundo(24) has no row: 0.
inline int filaPrimero(int i) {
    return i + 2;
}
inline int filaSegundo(int i) {
    return i < kSegundoSinCelda ? i + 2 : (i == kSegundoSinCelda ? 0 : i + 1);
}

// "B1" + i / "B2" + i, and back: {curso, numero}, or {0, 0} for any other text (exact).
QString codigoBachi(int curso, int numero);
std::pair<int, int> numeroBachi(const QString &codigo);

} // namespace lumven::academico
