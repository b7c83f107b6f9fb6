#pragma once
// The merge of another database file's students and questionnaires into the open database.

#include "db/Database.h"
#include "exchange/Avance.h"
#include "model/Esquema.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lumven::exchange {

// The seven tables merged, in order, each with the columns it takes from the other file: the
// students, then the questionnaire tables (tablasCuestionarios, ALUMNOS_FECHAS first), each with
// every column db's table has but the passwords and the observations.
struct TablaFusion {
    QString nome;
    QStringList columnas;
};
QList<TablaFusion> tablasFusion(db::Database &db);

// Merges the file at `ruta` into db, table by table by key: a row whose key db holds is
// overwritten in the columns the table takes, any other row is added; rows only db holds stay.
// A blank identity-card number, surname or name never overwrites a stored one. Questionnaire
// passwords and observations are never taken; an added row has none.
//
// The file is copied first, in one read of it, into a temporary file of db's folder (Instantanea.h);
// the checks and the merge read that copy alone, so that what is merged is what was checked
// whatever happens to the file meanwhile. Before anything changes in db, and before any of the
// file's own SQL could run, the file exists and is an ordinary file, is not db's own file, has no
// journal or log of an unfinished write beside it; a file of an earlier schema has its copy brought
// up to `esperado` as a data file is at start (esquema::engadirColumnas), the columns it gains not
// merged (an added row takes their default, an overwritten row keeps its own); then the copy is
// read whole once, by the engine's full check (every page, every index against its table) on a
// thread of its own, beside the checks that it holds the seven names as plain tables with every
// column taken, that its dates are dates and its values keep the register's limits, its texts
// valid UTF-8 (ValoresFora.h). A damage the full check finds is the failure named, whatever else
// failed. Nothing is written beside the file; the schema is untrusted; texts are read without
// their control characters. Then `antes` runs (when given) and the seven merges follow, all in
// one transaction with whatever `antes` changed in db: when `antes` returns false, or anything
// fails, all is rolled back (what the engine has not rolled back itself already). `avance` is
// told the merge's progress as thousandths of the other file's rows, from 0 after `antes` to 1000
// after the commit. Returns false when `antes` stopped it. A failure throws DbError naming the
// file and, where there is one, the row; a full disk, the commit's included, names db's folder.
bool fusionarCuestionarios(db::Database &db, const QString &ruta, const std::function<bool()> &antes = {},
                           Avance *avance = nullptr,
                           const esquema::EsquemaEsperado &esperado = esquema::esquemaDoPrograma());

} // namespace lumven::exchange
