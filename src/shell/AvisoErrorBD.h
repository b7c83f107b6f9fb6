#pragma once
// The box of a failed database action: "Error número: N, description" and what was being done.

#include "platform/db/Database.h"

#include <QString>

namespace lumven {

// "Error número: " + number + ", " + description + frase (e.g. " borrando datos dos cuestionario.")
QString textoErrorBD(const db::DbError &e, const QString &frase);

// Puts the normal pointer back and shows that text with the exclamation icon; the title, when
// empty, is the caption of the active window.
void avisarErrorBD(const db::DbError &e, const QString &frase, const QString &titulo = QString());

} // namespace lumven
