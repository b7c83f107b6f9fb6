#pragma once
// The aptitudes step's read of table PUNTOS_APTITUDES on the program's database, with a box on
// a failure, and the emptying of its records.

#include "model/Records.h"
#include "model/tablas/PuntosAptitudes.h"

#include <QString>

namespace lumven {

// Loads the stored answers of (codigo, fecha) into gRespuestasAptitudes; false after the error
// box " lendo datos das aptitudes.". `filas`, when given, receives the rows read.
bool Leer_Puntos_Aptitudes(const QString &codigo, const QString &fecha, int *filas = nullptr);
// Zeroes the forty answers, the twelve area scores and the eight aptitude scores.
void Limpiar_Aptitudes();

} // namespace lumven
