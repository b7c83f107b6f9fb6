#pragma once
// The end of the box's text when the interests answers cannot be saved.

#include <QString>

namespace lumven {

inline const QString kFraseGrabarProfesiones = QStringLiteral(" actualizando datos das profesions.");

} // namespace lumven
