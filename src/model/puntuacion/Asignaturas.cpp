/*
 * Holds the fixed subject tables of the academic record and the conversions between their codes
 * and numbers. The three tables (ESO subjects by letter, Bacharelato mark cells, and areas with
 * the subjects that feed them) are function-local statics, built on the first call and returned by
 * reference for the rest of the program. The ESO letter functions and the Bacharelato code
 * functions turn the codes stored in records into positions in these tables and back. The area
 * table repeats, from the area side, the areas lists carried by the first two tables, so a change
 * to one must be made in the others.
 */
#include "model/puntuacion/Asignaturas.h"

namespace lumven::academico {

// Element 0 is left default so that index n is subject n, and subject n carries the letter 'A' + n
// - 1, the same mapping letraESO and numeroESO use: "A" is element 1, "W" element 23. The static
// is built once, on first call, and callers may keep the returned reference.
const std::array<AsignaturaESO, kNumAsignaturasESO + 1> &asignaturasESO() {
    static const std::array<AsignaturaESO, kNumAsignaturasESO + 1> t = {{
        {},
        {"A", "    Ciencias da Natureza", {1, 3, 4, 7}},
        {"B", "    Ciencias Sociais, Xeografía e Historia", {1, 6, 7, 8, 11}},
        {"C", "    Educación Física", {7, 11}},
        {"D", "    Educación Plástica e Visual", {2, 5, 7, 10, 12}},
        {"E", "    Lingua Castelá e Literatura", {7, 8, 9}},
        {"F", "    Lingua Galega e Literatura", {7, 8, 9}},
        {"G", "    Lingua Estranxeira", {6, 7, 8, 9}},
        {"H", "    Matemáticas", {4, 5, 6, 7, 10, 11, 12}},
        {"I", "    Tecnoloxía", {5, 10, 11, 12}},
        {"J", "          * 2ª Lingua Estranxeira", {6, 7, 8, 9}},
        {"K", "    Música", {2, 7}},
        {"L", "         * Obradoiro de Matemáticas", {4, 5, 6, 7, 10, 11, 12}},
        {"M", "         * Obradoiro de Comunicación Oral", {7, 9}},
        {"N", "         * Ciencias Medioambientais e da Saúde", {1, 3, 4}},
        {"O", "         * Cultura Clásica", {7, 8, 9}},
        {"P", "         * Iniciación Profesional Electricid. e Electr.", {10, 11, 12}},
        {"Q", "         * Técnicas de Expresión Escrita", {7, 8, 9}},
        {"R", "         * Iniciación Profesional Marítima", {1}},
        {"S", "         * Iniciación profesional á mecánica", {10, 11}},
        {"T", "         * Iniciación á Tecnoloxía Informática", {5, 6, 10, 12}},
        {"U", "    Física e Química", {1, 3, 4, 5, 7, 10, 11, 12}},
        {"V", "    Bioloxía e Xeoloxía", {1, 3, 4, 7}},
        {"W", "    Relixión / Actividades de Estudio", {7, 8}},
    }};
    return t;
}

// Fields are codigo, curso, numero, columna, fila, etiqueta, clase, areas. First-year cells sit in
// column 2 at row numero + 2; second-year cells sit in column 5 at row numero + 2 up to 23 and
// numero + 1 from 25, so "B225" lands on row 26. There is no "B224" entry, which leaves 24 + 35 =
// 59 cells. Labels are kept exactly as written, trailing blanks included.
const std::vector<AsignaturaBachi> &asignaturasBachi() {
    using C = ClaseBachi;
    static const std::vector<AsignaturaBachi> t = {
        {"B11", 1, 1, 2, 3, "Educación Física", C::Comun, {7, 11}},
        {"B12", 1, 2, 2, 4, "Filosofía", C::Comun, {7}},
        {"B13", 1, 3, 2, 5, "Lingua Galega e Literatura", C::Comun, {7, 8, 9}},
        {"B14", 1, 4, 2, 6, "Lingua Castelá e Literatura", C::Comun, {7, 8, 9}},
        {"B15", 1, 5, 2, 7, "Lingua Estranxeira I", C::Comun, {6, 7, 8, 9}},
        {"B16", 1, 6, 2, 8, "Bioloxía e Xeoloxía", C::Modalidade, {1, 3, 4, 7}},
        {"B17", 1, 7, 2, 9, "Física e Química ", C::Modalidade, {1, 3, 4, 5, 7, 10, 11, 12}},
        {"B18", 1, 8, 2, 10, "Matemáticas I", C::Modalidade, {4, 5, 6, 7, 10, 11, 12}},
        {"B19", 1, 9, 2, 11, "Tecnoloxía Industrial I", C::Modalidade, {5, 10, 11, 12}},
        {"B110", 1, 10, 2, 12, "Historia do Mundo Contemporáneo", C::Modalidade, {7, 8}},
        {"B111", 1, 11, 2, 13, "Latín I", C::Modalidade, {7, 9}},
        {"B112", 1, 12, 2, 14, "Grego", C::Modalidade, {7, 9}},
        {"B113", 1, 13, 2, 15, "Matemáticas aplicadas ás CC.SS. I", C::Modalidade, {7, 8, 11, 12}},
        {"B114", 1, 14, 2, 16, "Economía", C::Modalidade, {6}},
        {"B115", 1, 15, 2, 17, "Debuxo Artístico I", C::Modalidade, {2}},
        {"B116", 1, 16, 2, 18, "Debuxo Técnico", C::Modalidade, {2, 5, 7, 10, 11, 12}},
        {"B117", 1, 17, 2, 19, "Volume", C::Modalidade, {2, 5, 10}},
        {"B118", 1, 18, 2, 20, "2ª Lingua Estranxeira I", C::Optativa, {6, 7, 8, 9}},
        {"B119", 1, 19, 2, 21, "Música I", C::Optativa, {2, 7}},
        {"B120", 1, 20, 2, 22, "Literatura Universal", C::Optativa, {7, 8, 9}},
        {"B121", 1, 21, 2, 23, "Ética e Filosofía do Dereito", C::Optativa, {8}},
        {"B122", 1, 22, 2, 24, "Taller Artístico I", C::Optativa, {2}},
        {"B123", 1, 23, 2, 25, "Xeometría da Arte", C::Optativa, {2}},
        {"B124", 1, 24, 2, 26, "Relixión / Actividades de Estudio", C::Relixion, {7, 8}},
        {"B21", 2, 1, 5, 3, "Historia", C::Comun, {7, 8}},
        {"B22", 2, 2, 5, 4, "Lingua Galega e Literatura", C::Comun, {7, 8, 9}},
        {"B23", 2, 3, 5, 5, "Lingua Castelá e Literatura", C::Comun, {7, 8, 9}},
        {"B24", 2, 4, 5, 6, "Lingua Estranxeira II", C::Comun, {6, 7, 8, 9}},
        {"B25", 2, 5, 5, 7, "CC. Terra e Medio Ambiente", C::Modalidade, {1, 3}},
        {"B26", 2, 6, 5, 8, "Química", C::Modalidade, {1, 3, 4, 7}},
        {"B27", 2, 7, 5, 9, "Bioloxía", C::Modalidade, {1, 3, 4, 7}},
        {"B28", 2, 8, 5, 10, "Física", C::Modalidade, {1, 4, 5, 7, 10, 11, 12}},
        {"B29", 2, 9, 5, 11, "Matemáticas II", C::Modalidade, {4, 5, 6, 7, 10, 11, 12}},
        {"B210", 2, 10, 5, 12, "Debuxo Técnico", C::Modalidade, {2, 5, 7, 10, 11, 12}},
        {"B211", 2, 11, 5, 13, "Tecnoloxía Industrial II", C::Modalidade, {5, 10, 11, 12}},
        {"B212", 2, 12, 5, 14, "Electrotecnia", C::Modalidade, {5, 10, 12}},
        {"B213", 2, 13, 5, 15, "Mecánica", C::Modalidade, {5, 10, 11, 12}},
        {"B214", 2, 14, 5, 16, "Latín II", C::Modalidade, {7, 9}},
        {"B215", 2, 15, 5, 17, "Hª da Filosofía", C::Modalidade, {7, 8}},
        {"B216", 2, 16, 5, 18, "Hª da Arte", C::Modalidade, {2, 7, 8}},
        {"B217", 2, 17, 5, 19, "Matemáticas aplicadas ás CC.SS. II", C::Modalidade, {7, 8, 11, 12}},
        {"B218", 2, 18, 5, 20, "Xeografía", C::Modalidade, {1, 7, 8, 11}},
        {"B219", 2, 19, 5, 21, "Economía e Org. Empresas", C::Modalidade, {6}},
        {"B220", 2, 20, 5, 22, "Debuxo Artístico II", C::Modalidade, {2}},
        {"B221", 2, 21, 5, 23, "Imaxe", C::Modalidade, {2, 12}},
        {"B222", 2, 22, 5, 24, "Fund. Deseño", C::Modalidade, {2}},
        {"B223", 2, 23, 5, 25, "Técnicas de Expr. Graf.-Plástic.", C::Modalidade, {2, 12}},
        {"B225", 2, 25, 5, 26, "2ª Lingua Estranxeira II  ", C::Optativa, {6, 7, 8, 9}},
        {"B226", 2, 26, 5, 27, "Música II", C::Optativa, {2, 7}},
        {"B227", 2, 27, 5, 28, "Fª da Ciencia e da Tecnoloxía", C::Optativa, {4, 5, 12}},
        {"B228", 2, 28, 5, 29, "Grego II", C::Optativa, {7, 9}},
        {"B229", 2, 29, 5, 30, "Hª e X. Brenia", C::Optativa, {7, 8}},
        {"B230", 2, 30, 5, 31, "Int. as CC.Polít.- Socioloxía", C::Optativa, {8}},
        {"B231", 2, 31, 5, 32, "Literatura Galega s. XX", C::Optativa, {7, 8, 9}},
        {"B232", 2, 32, 5, 33, "Literaturas Hispánicas", C::Optativa, {7, 8, 9}},
        {"B233", 2, 33, 5, 34, "Métodos Estatísticos  e Numéricos", C::Optativa, {4, 5, 6}},
        {"B234", 2, 34, 5, 35, "Taller Artístico II", C::Optativa, {2}},
        {"B235", 2, 35, 5, 36, "Volume II", C::Optativa, {2}},
        {"B236", 2, 36, 5, 37, "Xeoloxía", C::Optativa, {1, 4, 7}},
    };
    return t;
}

// Element k lists the ESO letters and Bacharelato codes whose areas lists contain k. For example,
// area 3 lists A, N, U and V, the only ESO rows with 3 among their areas. Its Bacharelato list,
// B16, B17, B25, B26 and B27, likewise leaves out B28 and B236, whose lists lack 3.
const std::array<AreaAsignaturas, 13> &asignaturasPorArea() {
    static const std::array<AreaAsignaturas, 13> t = {{
        {},
        {{"A", "B", "N", "R", "U", "V"}, {"B16", "B17", "B25", "B26", "B27", "B28", "B218", "B236"}},
        {{"D", "K"},
         {"B115", "B116", "B117", "B119", "B122", "B123", "B210", "B216", "B220", "B221", "B222", "B223",
          "B226", "B234", "B235"}},
        {{"A", "N", "U", "V"}, {"B16", "B17", "B25", "B26", "B27"}},
        {{"A", "H", "L", "N", "U", "V"},
         {"B16", "B17", "B18", "B26", "B27", "B28", "B29", "B227", "B233", "B236"}},
        {{"D", "H", "I", "L", "T", "U"},
         {"B17", "B18", "B19", "B116", "B117", "B28", "B29", "B210", "B211", "B212", "B213", "B227", "B233"}},
        {{"B", "G", "H", "J", "L", "T"},
         {"B15", "B18", "B114", "B118", "B24", "B29", "B219", "B225", "B233"}},
        {{"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "O", "Q", "U", "V", "W"},
         {"B11",  "B12",  "B13",  "B14",  "B15",  "B16",  "B17",  "B18",  "B110", "B111",
          "B112", "B113", "B116", "B118", "B119", "B120", "B124", "B21",  "B22",  "B23",
          "B24",  "B26",  "B27",  "B28",  "B29",  "B210", "B214", "B215", "B216", "B217",
          "B218", "B225", "B226", "B228", "B229", "B231", "B232", "B236"}},
        {{"B", "E", "F", "G", "J", "O", "Q", "W"},
         {"B13", "B14", "B15",  "B110", "B113", "B118", "B120", "B121", "B124", "B21",  "B22",
          "B23", "B24", "B215", "B216", "B217", "B218", "B225", "B229", "B230", "B231", "B232"}},
        {{"E", "F", "G", "J", "M", "O", "Q"},
         {"B13", "B14", "B15", "B111", "B112", "B118", "B120", "B22", "B23", "B24", "B214", "B225", "B228",
          "B231", "B232"}},
        {{"D", "H", "I", "L", "P", "S", "T", "U"},
         {"B17", "B18", "B19", "B116", "B117", "B28", "B29", "B210", "B211", "B212", "B213"}},
        {{"B", "C", "H", "I", "L", "P", "S", "U"},
         {"B11", "B17", "B18", "B19", "B113", "B116", "B28", "B29", "B210", "B211", "B213", "B217", "B218"}},
        {{"D", "H", "I", "L", "P", "T", "U"},
         {"B17", "B18", "B19", "B113", "B116", "B28", "B29", "B210", "B211", "B212", "B213", "B217", "B221",
          "B223", "B227"}},
    }};
    return t;
}

// Maps 1..23 to a single letter, for example 8 to "H". Any number outside that range yields an
// empty QString instead of a character past "W".
QString letraESO(int n) {
    return (n >= 1 && n <= kNumAsignaturasESO) ? QString(QChar('A' + n - 1)) : QString();
}

// Accepts exactly one character from 'A' to 'W' and returns its position, for example "H" to 72 -
// 65 + 1 = 8. Lower case, "X" or later, and longer or empty texts all give 0.
int numeroESO(const QString &letra) {
    if (letra.size() != 1)
        return 0;
    const QChar c = letra.at(0);
    return (c >= 'A' && c <= 'W') ? c.unicode() - 'A' + 1 : 0;
}

// Writes the number in decimal with no padding, for example (2, 10) gives "B210". The arguments
// are not range-checked.
QString codigoBachi(int curso, int numero) {
    return QStringLiteral("B%1%2").arg(curso).arg(numero);
}

// Only three or four characters are accepted, because after "B" and the year digit the number has
// one or two digits. That makes "B110" read as year 1, number 10.
std::pair<int, int> numeroBachi(const QString &codigo) {
    if (codigo.size() < 3 || codigo.size() > 4 || codigo.at(0) != 'B')
        return {0, 0};
    const QChar c = codigo.at(1);
    if (c != '1' && c != '2')
        return {0, 0};
    const QString resto = codigo.mid(2);
    // A leading zero is refused so that each pair has only one text. "B105" gives {0, 0} rather
    // than {1, 5}, and a round trip through codigoBachi returns the same text. The size check
    // above guarantees that resto is not empty here.
    if (resto.at(0) == '0')
        return {0, 0};
    // Only digits are allowed, so toInt never sees signs, blanks or other characters that it might
    // accept or misread.
    for (QChar d : resto)
        if (d < '0' || d > '9')
            return {0, 0};
    const int curso = c.unicode() - '0';
    const int n = resto.toInt();
    // The number must fit its year: "B125" is refused because 25 > 24, while "B236" gives {2, 36}.
    // "B224" is accepted as {2, 24}, even though asignaturasBachi has no entry for it.
    const int max = curso == 1 ? kNumPrimero : kNumSegundo;
    if (n < 1 || n > max)
        return {0, 0};
    return {curso, n};
}

} // namespace lumven::academico
