#pragma once
// Values that come from another file (a student list, a merged database): texts lose their
// control characters as the register's do, and every value keeps within the register's limits.

#include "db/Database.h"
#include "model/Records.h"

#include <QString>

struct sqlite3;

namespace lumven::exchange {

inline constexpr int kErrUsoNulo = 94; // a null where a value is needed

// Makes known to the connection LUMVEN_SIN_CONTROLES(x), a text without its control characters
// (sinControles) and any other value as it is, and the checks that comprobarValores uses.
void rexistrarSinControles(sqlite3 *conexion);

// What keeps a student of a list from being stored ("o nome ten 31 caracteres..."), or empty.
QString faltaAlumno(const TDatosAlumno &alumno);

// Every value that the merge takes from `tabla` of the attached schema `esquema`: texts that are
// no blobs and fit their columns once cleaned, codes that name something, answers and marks
// whole numbers in their ranges (or empty), final means from 0 to 10. The first value that
// does not throws DbError naming the file, the table, the column and the student. Returns whether
// a text of the table holds control characters, so that it must be read cleaned; `filas`, when
// given, takes the table's rows, counted by the same walk.
bool comprobarValores(db::Database &db, const QString &esquema, const QString &tabla, const QString &ruta,
                      qint64 *filas = nullptr);

// How the merge reads a text column of the other file: cleaned, a null read as "".
QString textoOrixe(const QString &columnaEntreAspas);

} // namespace lumven::exchange
