#pragma once
// The student list of the school-management system (KAVI): a text file, one student a line,
// seven comma-separated fields: code, first surname, second surname, name, birth date,
// identity-card number, school code.

#include "db/Database.h"
#include "exchange/Avance.h"
#include "model/Records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumven::exchange {

// Strips one pair of double quotes that encloses a text of two or more characters.
void Quitar_Comas(QString &cadena);

// One line, without its control characters, cut into its fields: Codigo, Apel1, Apel2, Nombre, FechaNac
// ("dd/mm/yyyy" or ""), Dni and CenCod of `alumno`; or, when it cannot be stored, what is wrong with it.
struct LinaKavi {
    TDatosAlumno alumno;
    QString falta; // empty for a good line
};
LinaKavi analizarLinaKavi(const QString &lina);

// How many faulty lines a list names; the others are only counted.
inline constexpr int kMaxFaltasKavi = 12;

// A whole list, read and checked: its students in file order, or the faults of its lines
// ("Liña 3: ..."), numbered as the file counts them: the first kMaxFaltasKavi named, the rest
// counted. Blank lines are skipped.
struct ListaKavi {
    QList<TDatosAlumno> alumnos;
    QStringList faltas;
    qint64 maisFaltas = 0; // faulty lines beyond those named
    bool correcta() const { return faltas.isEmpty(); }
};
// The longest line a list may have, in bytes, far beyond the widest the register can store
// (seven fields, quoted, of about 150 characters in all: under 500 bytes).
inline constexpr qsizetype kMaxBytesLinaKavi = 64 * 1024;

// Reads the file (Windows-1252; UTF-8 when it starts with a byte-order mark), telling `avance`
// how far it has got by the bytes read and cut into lines. A line longer than kMaxBytesLinaKavi
// stops the reading at once and is the last fault ("Liña 4: ten máis de 65536 bytes."). A file
// that is not an ordinary file (a folder, a pipe, a device), or that cannot be read, throws
// DbError naming it.
ListaKavi lerListaKavi(const QString &ruta, Avance *avance = nullptr);

// A store that failed: the engine's error and the student being stored.
struct ErroImportacion {
    db::DbError erro;
    TDatosAlumno alumno;
};

// Stores the students in ALUMNOS, in one transaction: a code the table holds is overwritten,
// any other added; course, group, modality and option are cleared. Returns how many were
// stored (a repeated code counts each time). On a failure nothing is stored and
// ErroImportacion is thrown.
int importarAlumnos(db::Database &db, const QList<TDatosAlumno> &alumnos, Avance *avance = nullptr);

} // namespace lumven::exchange
