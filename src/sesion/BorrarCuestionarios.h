#pragma once
// The deletion of every questionnaire; the students are kept.

#include "model/tablas/Cuestionarios.h"

#include <QString>

namespace lumven {

enum class ResultadoBorrado { Cancelado, Borrado, Fallido };

// Asks first ("titulo": the caption of the window that asks; empty = the active one), then
// deletes (borrarCuestionarios).
ResultadoBorrado Borrar_Cuestionarios(const QString &titulo = QString());

// The question alone: true when it is answered "Aceptar".
bool preguntarBorrarCuestionarios(const QString &titulo = QString());

// The deletion without the question: the questionnaire tables emptied in one transaction; on a
// failure nothing is deleted and one box says so. The file is then compacted
// (borrarTodosCuestionarios); a compaction that fails (a full disk) leaves the deletion done,
// and a box says the file could not be compacted.
ResultadoBorrado borrarCuestionarios(const QString &titulo = QString());

} // namespace lumven
