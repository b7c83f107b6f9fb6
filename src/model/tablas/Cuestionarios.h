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

// Empties the six tables in one transaction; the students are kept. Throws db::DbError, and
// then nothing is deleted. After the commit the file is compacted, so that nothing deleted stays
// readable in it; a compaction that fails (a full disk) leaves the deletion done and is returned.
// `paso(feito, total)` is told before each table and before the compaction, and at the end.
// Called inside a transaction, the freed pages are overwritten instead and nothing is compacted;
// there `paso` is told how far the deletion has got as thousandths of the file's pages in use,
// each time that moves, from inside the engine's reads (it must not use the connection).
std::optional<db::DbError> borrarTodosCuestionarios(db::Database &bd,
                                                    const std::function<void(int, int)> &paso = {});

} // namespace lumven
