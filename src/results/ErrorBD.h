#pragma once
// The one box of a failed table access: "Error número: N, description" and what was being done.

#include "platform/db/Database.h"

#include <QString>

namespace lumven {

// Shows the box (exclamation icon, title the active window's caption) and puts the normal
// pointer back.
void avisarErrorBD(int numero, const QString &descripcion, const QString &frase);
inline void avisarErrorBD(const db::DbError &e, const QString &frase)
{
    avisarErrorBD(e.number, e.description, frase);
}

} // namespace lumven
