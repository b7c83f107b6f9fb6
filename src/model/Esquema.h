#pragma once
// What this program adds to a data file beyond the tables that lumven-install writes from
// data/schema.sql, made where it is missing when a file is opened (and by the installer).
//
// ALUMNOS_PLEGADOS: the register's searched texts of each student folded (upper case, no
// accents, ñ kept apart: db::plegar), so that a search compares plain text on an index
// instead of folding every student. The file stays an ordinary SQLite file that any client
// can write: triggers on ALUMNOS, in SQLite's own SQL, only mark the code of every student
// written, deleted or renamed in ALUMNOS_PENDIENTES, and the program folds the marked students
// (plegarPendientes) when it opens the file and before a search reads the copy. Nothing stored
// in the file calls a function of this program.

#include "db/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumven::esquema {

// A column added to a table of data/schema.sql after data files were made without it. The
// upgrade adds it to a file that lacks it as schema.sql declares it (its type, NOT NULL, DEFAULT
// and COLLATE): the rows already there take its default, so a NOT NULL column needs one.
struct ColumnaNueva {
    const char *tabla;
    const char *columna;
};

// Every column added to schema.sql since the first data files, oldest first. A new column goes
// into schema.sql, and its table and name here.
const std::vector<ColumnaNueva> &columnasNuevas();

// The schema a data file must have: schema.sql's text and the steps that bring a file made
// before its latest columns up to it.
struct EsquemaEsperado {
    QByteArray sql;
    std::vector<ColumnaNueva> columnasNuevas;
};
// data/schema.sql as the program was built with it, and columnasNuevas(). Throws db::DbError
// when the text cannot be read.
const EsquemaEsperado &esquemaDoPrograma();

// A table as schema.sql makes it: its columns and those of its PrimaryKey index, in order.
struct TablaEsperada {
    QString nombre;
    QStringList columnas;
    QStringList claves;
};
// The tables of `esperado.sql`, by name, read from a database made of it in memory. Throws
// db::DbError when the text cannot be read.
std::vector<TablaEsperada> tablasEsperadas(const EsquemaEsperado &esperado);

// Adds to the tables of the database attached as `base` ("main" for the file itself) the columns
// of `esperado.columnasNuevas` that they lack, as schema.sql defines them. A name that is not an
// ordinary table there is left alone (the comparison with the schema refuses it). Returns the
// columns added. Throws db::DbError.
std::vector<ColumnaNueva> engadirColumnas(db::Database &bd, const EsquemaEsperado &esperado,
                                          const QString &base = QStringLiteral("main"));

// Brings an open data file up to this program's schema, in one transaction: the columns of
// `esperado` that the file lacks are added (engadirColumnas), every missing object is made, a
// trigger made by an earlier build (one that called this program's function) is made anew, and a
// folded copy made or repaired is filled afresh from ALUMNOS; otherwise the marked students are
// folded. Cheap when nothing is missing or marked (one read of the schema, one of the marks, one
// of the columns of each table that gained one). Throws db::DbError; a failure changes nothing.
// Start-up compares the file with schema.sql after this has run (app/shell/ComprobacionBD.h).
void actualizarEsquema(db::Database &bd, const EsquemaEsperado &esperado = esquemaDoPrograma());

// Folds the students marked since the last fold into the copy and clears the marks, in one
// transaction (the caller's, when one is open); does nothing (one read of an empty table) when
// none is marked. Throws db::DbError.
void plegarPendientes(db::Database &bd);

} // namespace lumven::esquema
