#pragma once
// The statistics over the stored questionnaires: the filter conditions, the count per school,
// course and group, its detail, one school's questionnaires and the averages per course, group,
// modality and option. No widgets: every function takes the database it reads and throws
// db::DbError on a failure (an impossible date included).

#include "db/Database.h"
#include "model/Records.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lumven::consultas {

// What "Todos" / "Todas" and an empty date box read as.
inline const QString kTodos = QStringLiteral("Todos");
inline const QString kTodas = QStringLiteral("Todas");
inline const QString kFechaVacia = QStringLiteral("__/__/____");

// The fixed lists of the filter panel, "Todos" / "Todas" first.
const QStringList &listaProvincias();
QStringList listaConTodos(const QStringList &valores);

// The state of the filter panel, as its controls show it.
struct Filtro {
    QString centro;         // the code box as typed
    QString curso = kTodos; // the combos' texts
    QString grupo = kTodos;
    QString modalidad = kTodos;
    QString opcion = kTodos;
    QString fecha1 = kFechaVacia; // the date boxes as they read ("__/__/____" when empty)
    QString fecha2 = kFechaVacia;
    QString provincia = kTodas; // "Todas" or "15 - A Coruña" ...
    QString concello;           // the council box as typed
};

// Which table of the join a condition tests: the school, the student or the questionnaire.
enum class Tabla { Centro, Alumno, Cuestionario };

struct Condicion {
    int numero; // 1 to 9, the panel's order
    Tabla tabla;
    QString sql; // over the aliases C, A and Q
    QVariantList params;
};

// The conditions that the panel sets, in the panel's order, each with its bound values. The
// questionnaire date is compared under the alias Q. An impossible date throws DbError.
std::vector<Condicion> condicionesFiltro(const Filtro &f);
// The detail's share of them: the first date, the last date and the province (6 to 8).
std::vector<Condicion> condicionesDetalle(const Filtro &f);

// Conditions joined by AND, with their values in the same order; alias Q renamed to `aliasQ`.
struct Sql {
    QString texto;
    QVariantList params;
};
Sql unir(const std::vector<Condicion> &condiciones, const QString &aliasQ = QStringLiteral("Q"));

// --- the selections ---

struct FilaCuenta {
    QString cencod, cennom, condes, curso, grupo;
    int numero = 0;
};
struct FilaDetalle {
    QString codigo, nombre, fecha; // nombre: "APEL1 APEL2, NOMBRE", each trimmed; fecha dd/mm/yyyy
};
struct FilaMedias {
    QString curso, grupo, modalidad, opcion;
    std::array<std::optional<double>, 13> media{}; // 1..12; nullopt where the database gives none
};

// One row per school, course and group of the students, with its number of questionnaires,
// ordered by school code, course and group. `alFila` receives each row as it is read.
void Contar_Cuestionarios(db::Database &bd, const Filtro &f,
                          const std::function<void(const FilaCuenta &)> &alFila);
std::vector<FilaCuenta> Contar_Cuestionarios(db::Database &bd, const Filtro &f);

// The questionnaires of one school, course and group, within the panel's dates and province,
// ordered by student code and date.
void Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                           const QString &grupo, const Filtro &f,
                           const std::function<void(const FilaDetalle &)> &alFila);
std::vector<FilaDetalle> Detalle_Cuestionarios(db::Database &bd, const QString &cencod, const QString &curso,
                                               const QString &grupo, const Filtro &f);

// Every questionnaire of the students of one school, whatever the panel says: element 0 holds
// the school (code and name as given), then one record per questionnaire ordered by course and
// the student's surnames and name (date in FechaNac, "dd/mm/yyyy").
std::vector<TDatosAlumno> Cuestionarios_Centro(db::Database &bd, const QString &cencod,
                                               const QString &cennom);

// The average final mean of each area per course, group, modality and option stored with the
// summaries, ordered by those four.
void Medias_Resultados(db::Database &bd, const Filtro &f,
                       const std::function<void(const FilaMedias &)> &alFila);
std::vector<FilaMedias> Medias_Resultados(db::Database &bd, const Filtro &f);

// An average as the list shows it: up to 15 significant digits and a point; "" for none.
QString textoMedia(const std::optional<double> &media);

// --- the school lookup ---

struct DatosCentro {
    QString nombre;   // CENNOM
    QString concello; // CONDES
};
// The school whose code equals the text trimmed, or nullopt.
std::optional<DatosCentro> Buscar_Datos_Centro(db::Database &bd, const QString &codigo);

} // namespace lumven::consultas
