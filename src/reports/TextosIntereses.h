#pragma once
// The printed texts of the interests questionnaire: its title, the eight instruction lines and
// the 120 statements, as the paper questionnaire has them (not the step window's wording).
// Each report takes the base texts and puts its own wording in the places where it differs.

#include <QString>
#include <array>

namespace lumven::informes {

constexpr int kNumPreguntas = 120;

struct TextosPreguntas {
    QString titulo;
    std::array<QString, 9> instrucciones;              // 1..8
    std::array<QString, kNumPreguntas + 1> enunciados; // 1..120
};

// The texts of the interests step's report.
const TextosPreguntas &textosPreguntas();
// The last questionnaire's wording: sixteen texts of its own.
TextosPreguntas textosPreguntasUltimo();
// The blank questionnaire's wording: statement 24 with "meus".
TextosPreguntas textosPreguntasBaleiro();

} // namespace lumven::informes
