#pragma once
// The deletion of every questionnaire; the students are kept.

#include <QString>
#include <QStringList>

namespace lumven {

enum class ResultadoBorrado { Cancelado, Borrado, Fallido };

// The tables emptied, in the order of deletion (the answer tables before the questionnaires
// they belong to).
const QStringList &tablasCuestionarios();

// Asks first ("titulo": the caption of the window that asks; empty = the active one), then
// empties the questionnaire tables in one transaction: on a failure nothing is deleted and one
// box says so. After the commit the file is compacted, so that nothing deleted stays readable in
// it; a compaction that fails (a full disk) leaves the deletion done and a box says so. Called
// inside a transaction, the freed pages are overwritten instead and the file is not compacted.
ResultadoBorrado Borrar_Cuestionarios(const QString &titulo = QString());

} // namespace lumven
