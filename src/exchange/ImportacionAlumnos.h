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
#include <functional>
#include <optional>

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

// A whole list, read and checked: how many students it holds, or the faults of its lines
// ("Liña 3: ..."), numbered as the file counts them: the first kMaxFaltasKavi named, the rest
// counted, and then no student. Blank lines are skipped.
struct ListaKavi {
    qint64 alumnos = 0;
    QStringList faltas;
    qint64 maisFaltas = 0; // faulty lines beyond those named
    bool correcta() const { return faltas.isEmpty(); }
};
// The longest line a list may have, in bytes, far beyond the widest the register can store
// (seven fields, quoted, of about 150 characters in all: under 500 bytes).
inline constexpr qsizetype kMaxBytesLinaKavi = 64 * 1024;

// Reads the file (Windows-1252; UTF-8 when it starts with a byte-order mark), telling `avance`
// how far it has got by the bytes read and cut into lines, and `alumno` each student in file
// order while no line has been faulty; nothing is kept, so that what it takes does not grow with
// the file. A line longer than kMaxBytesLinaKavi stops the reading at once and is the last fault
// ("Liña 4: ten máis de 65536 bytes."); in a UTF-8 list, a line whose bytes are not UTF-8 is a
// fault ("Liña 2: non é texto UTF-8 válido."). A file that is not an ordinary file (a folder, a pipe, a
// device), or that cannot be read, throws DbError naming it.
ListaKavi lerListaKavi(const QString &ruta, Avance *avance = nullptr,
                       const std::function<void(const TDatosAlumno &)> &alumno = {});

// A store that failed: the engine's error (a full disk said as the data folder's), and the student
// being stored when the table refused that student's values (a constraint, a trigger, a value too
// big); a failure of the data file (full, locked, unreadable, damaged) names no student.
struct ErroImportacion {
    db::DbError erro;
    std::optional<TDatosAlumno> alumno;
};

// Reads the list (lerListaKavi); when it has no faulty line, reads it again and stores its
// students in ALUMNOS as they are read, in one transaction: a code the table holds is
// overwritten, any other added; course, group, modality and option are cleared; a repeated code
// counts each time. A list with a faulty line, found in either reading, stores nothing and is
// returned with its faults. A list that, once read again, is not the file the first reading
// checked as it was then (another file, size or time of change) stores nothing and throws DbError
// 3045. A store that fails stores nothing either, and throws ErroImportacion; a list that cannot
// be read throws DbError. `avance` is told the first reading as the first half of the work and the
// second as the rest.
ListaKavi importarListaKavi(db::Database &db, const QString &ruta, Avance *avance = nullptr);

} // namespace lumven::exchange
