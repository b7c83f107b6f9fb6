#pragma once
// The register's tables: ALUMNOS (one row per student) and ALUMNOS_FECHAS (one row per dated
// questionnaire). Every function works on the database it is given and throws db::DbError on a
// failure.

#include "db/Database.h"
#include "model/Records.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lumven {

// The questionnaire's own columns of ALUMNOS_FECHAS. Password is the stored hash ("" for none).
struct DatosCuestionario {
    QString Curso, Grupo, Modalidad, Opcion, Password;
    bool operator==(const DatosCuestionario &) const = default;
};

// How the register searches: by identity-card number, by code or by both surnames.
enum class TipoBusqueda { Dni, Codigo, Apellidos };

struct CriterioBusqueda {
    TipoBusqueda tipo = TipoBusqueda::Dni;
    QString texto;        // DNI or code as typed
    QString apel1, apel2; // surnames as typed
    bool exacta = false;  // the chosen homonym: "=" instead of a pattern
};

// The statement of a search and its bound values. Its columns, in this order: DNI, CODIGO,
// APEL1, APEL2, NOMBRE, FECHA_NAC (stored ISO), CENCOD, CURSO, GRUPO, CENNOM.
struct SqlBusqueda {
    QString texto;
    QVariantList params;
    bool plegada = false; // reads the folded copy
};
SqlBusqueda sqlBuscarAlumnos(const CriterioBusqueda &criterio);
// The statement of a search on `bd`: a pattern search first folds the students written since
// the last fold (esquema::plegarPendientes), which writes.
SqlBusqueda prepararBusqueda(db::Database &bd, const CriterioBusqueda &criterio);

// Dates ("dd/mm/yyyy") of a student's questionnaires, oldest first.
QStringList Listar_Cuestionarios(db::Database &bd, const QString &codigo);

// One questionnaire's row, or nullopt when there is none.
std::optional<DatosCuestionario> Leer_Cuestionario(db::Database &bd, const QString &codigo,
                                                   const QString &fecha);

bool Existe_Alumno(db::Database &bd, const QString &codigo);
bool Existe_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha);

// Keyed writes (add or edit). Texts are stored trimmed; an empty modality or option as " ".
void Grabar_Alumno(db::Database &bd, const TDatosAlumno &alumno);
void Grabar_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha,
                         const DatosCuestionario &datos);

// What a save of the register is asked to do.
enum class TipoGrabacion {
    AlumnoNuevo,            // a new student with a new questionnaire
    CuestionarioNuevo,      // a new questionnaire of a known student
    CuestionarioModificado, // an existing questionnaire rewritten
};
enum class ResultadoGrabacion { Grabado, AlumnoExiste, CuestionarioExiste };

// The keys a save would take: a new student may not take a code in use, nor a new questionnaire
// a (code, date) in use. Grabado when both are free.
ResultadoGrabacion Comprobar_Claves(db::Database &bd, TipoGrabacion tipo, const QString &codigo,
                                    const QString &fecha);

// The register's save: the student and the questionnaire together, all or nothing. A new student
// whose code is taken, or a new questionnaire whose (code, date) is taken, writes nothing.
ResultadoGrabacion Grabar_Alumno_Cuestionario(db::Database &bd, TipoGrabacion tipo,
                                              const TDatosAlumno &alumno, const QString &fecha,
                                              const DatosCuestionario &datos);

// Deletes one questionnaire's rows from the six questionnaire tables, all or nothing.
void Borrar_Cuestionario(db::Database &bd, const QString &codigo, const QString &fecha);

} // namespace lumven
