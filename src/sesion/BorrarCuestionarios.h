#pragma once
// The deletion of every questionnaire; the students are kept.

#include "db/Database.h"

#include <QString>
#include <functional>
#include <optional>

namespace lumven {

// The question before the deletion ("titulo": the caption of the window that asks; empty = the
// active one): true when it is answered "Aceptar".
bool preguntarBorrarCuestionarios(const QString &titulo = QString());

// What a deletion came to.
struct Borrado {
    bool feito = false;              // the questionnaires are gone
    std::optional<db::DbError> erro; // why not; with `feito`, the compaction that failed
};

// The deletion without the question and without a box: the questionnaire tables emptied in one
// transaction, every freed page overwritten, so that on a failure nothing is deleted and after it
// nothing deleted can be read; then the file is compacted (borrarTodosCuestionarios), and a
// compaction that fails (a full disk) leaves the deletion done. `paso(feito, 1000)` is told as the
// engine reads and writes the file's pages.
Borrado borrarCuestionarios(const std::function<void(int, int)> &paso = {});

// The box of a deletion that failed, or of one whose file could not be compacted; nothing when
// all went well.
void avisarBorrado(const Borrado &borrado, const QString &titulo = QString());

} // namespace lumven
