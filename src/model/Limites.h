#pragma once
// What the register lets a student's data and a questionnaire's answers be: every value that
// enters from another file (a student list, a merged database) is held to the same limits.

namespace lumven::limites {

// Texts of ALUMNOS, in characters.
inline constexpr int kDni = 11;
inline constexpr int kCodigo = 15; // and at least 1
inline constexpr int kApelido = 30;
inline constexpr int kNome = 30;
inline constexpr int kCentro = 8;
// Course, group, modality and option: the longest text of the register's lists.
inline constexpr int kDatoEscolar = 31;

// Answers and marks: whole numbers, but a Bacharelato mark keeps its decimal. 0 is "not
// answered" or "no mark". The aptitude grid lets 0 and negative whole numbers through, as far
// as the answer record holds them (16 bits).
inline constexpr int kRespostaAptitudeMin = -32768;
inline constexpr int kRespostaAptitudeMax = 5;
inline constexpr int kRespostaInteresMax = 3;
inline constexpr int kEnunciadosIntereses = 120;
inline constexpr int kNotaMax = 10;
// A final mean, 0 to 10.
inline constexpr double kMediaMax = 10;

} // namespace lumven::limites
