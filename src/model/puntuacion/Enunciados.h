#pragma once
// The 120 interest statements as the answers grid shows them ("q.- " and the statement).

#include <QString>
#include <array>

namespace lumven {

constexpr int kNumEnunciados = 120;

// Statement q in element q (element 0 empty).
const std::array<QString, 121> &enunciadosIntereses();

} // namespace lumven
