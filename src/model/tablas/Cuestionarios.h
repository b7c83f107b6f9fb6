#pragma once
// The six tables that hold a questionnaire, and the deletion of every questionnaire.

#include "db/Database.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace lumven {

// The six tables, in the order of deletion (the answer tables before ALUMNOS_FECHAS, the
// questionnaires they belong to).
const QStringList &tablasCuestionarios();

// Empties the six tables in one transaction, every page they free overwritten, so that nothing
// deleted stays readable in the file; the students are kept. Throws db::DbError, and then nothing
// is deleted. After the commit the file is compacted; a compaction that fails (a full disk) leaves
// the deletion done and is returned. Called inside a transaction, nothing is compacted.
// `paso(feito, 1000)` is told how far it has got in thousandths, each time that moves, from 0 to
// 1000, by the pages of the file the engine reads and writes; it is told from inside the engine's
// reads and writes, and must not use the connection.
std::optional<db::DbError> borrarTodosCuestionarios(db::Database &bd,
                                                    const std::function<void(int, int)> &paso = {});

} // namespace lumven
