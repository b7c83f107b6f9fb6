#pragma once
// The six tables that hold a questionnaire, and the deletion of every questionnaire.

#include "platform/db/Database.h"

#include <QStringList>

namespace lumven {

// The six tables, in the order of deletion (the answer tables before ALUMNOS_FECHAS, the
// questionnaires they belong to).
const QStringList &tablasCuestionarios();

// Empties the six tables in one transaction; the students are kept. Throws db::DbError, and
// then nothing is deleted.
void borrarTodosCuestionarios(db::Database &bd);

} // namespace lumven
