#pragma once
// Table PUNTOS_APTITUDES on the program's database (gral.gBD), with a box on a failure.

#include "model/Records.h"
#include "model/tablas/PuntosAptitudes.h"

#include <QString>

namespace lumven {

// Stores one answer; false after the error box " actualizando datos das aptitudes.".
bool Grabar_Puntos_Aptitudes(const QString &codigo, const QString &fecha, const QString &apCodigo,
                             Entero prOrden, Entero puntos);
// Loads the stored answers of (codigo, fecha) into gRespuestasAptitudes; false after the error
// box " lendo datos das aptitudes.". `filas`, when given, receives the rows read.
bool Leer_Puntos_Aptitudes(const QString &codigo, const QString &fecha, int *filas = nullptr);
// Zeroes the forty answers, the twelve area scores and the eight aptitude scores.
void Limpiar_Aptitudes();
inline const QString kFraseGrabarAptitudes = QStringLiteral(" actualizando datos das aptitudes.");
inline const QString kFraseLeerAptitudes = QStringLiteral(" lendo datos das aptitudes.");

} // namespace lumven
