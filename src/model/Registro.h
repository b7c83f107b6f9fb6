#pragma once
// The register's rules over a student record, without a window: the value lists, what a save
// needs, the course code and stage of a course, who may open a questionnaire, and the search with
// what it leaves in the current student.

#include "db/Database.h"
#include "model/Records.h"
#include "model/tablas/Alumnos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumven {

// The four value lists of the register, in their designed order.
const QStringList &listaCursos();
const QStringList &listaGrupos();
const QStringList &listaModalidades();
const QStringList &listaOpciones();

// A course of listaCursos(): its code ("3E", "4E", "1B", "2B") and its stage ("E" or "B");
// "" for any other text.
QString codigoCurso(const QString &curso);
QString etapaCurso(const QString &curso);

// Whether a course asks for a modality: a Bacharelato course of listaCursos().
bool pideModalidad(const QString &curso);

// Whether a course with a modality asks for an option: "2º Bacharelato" unless its modality is
// "Artes".
bool pideOpcion(const QString &curso, const QString &modalidad);

// Whether the register lets an option be chosen: where pideOpcion() asks for one, and in
// "1º Bacharelato" with "Humanidades e Ciencias Sociais", where it may be left empty.
bool admiteOpcion(const QString &curso, const QString &modalidad);

// Whether choosing a modality leaves the option open: not for "Artes", and in "1º Bacharelato"
// only for "Humanidades e Ciencias Sociais"; with any other course, or none yet, any other
// modality opens it. The course's own rule is admiteOpcion().
bool admiteOpcionTrasModalidad(const QString &curso, const QString &modalidad);

// The register's data as typed, before a save: code, surnames, name, school code, birth date as
// its box reads ("__/__/____" when empty), and the texts of the four lists ("" when none chosen).
// The first rule broken, as its box says it, or nullopt when the record may be saved: the
// required data, a birth date that is a date not after `hoy`, a Bacharelato course's modality,
// and the option that pideOpcion() asks for.
std::optional<QString> validarAlumno(const TDatosAlumno &a, const QDate &hoy);

// What a refused key says ("Grabado" says nothing).
QString textoClaveOcupada(ResultadoGrabacion r, const QString &codigo);

// Who opens or deletes a questionnaire: the administrator at once; a guest with the
// questionnaire's own password, and never one that has none (the administrator's alone).
enum class AccesoCuestionario { Libre, SinContrasena, PideContrasena };
AccesoCuestionario accesoCuestionario(bool invitado, const QString &password);

// The register's search: the students found, in code order, and the questionnaire dates of the
// last one (the one the window shows).
struct FilaHomonimo {
    QString dni, codigo, nombre; // nombre: "APEL1 APEL2, NOMBRE"
};
struct ResultadoBusqueda {
    std::vector<FilaHomonimo> filas;
    TDatosAlumno ultimo; // Dni..Grupo and CenNom of the last student found
    QStringList fechas;  // his questionnaires, "dd/mm/yyyy", oldest first
};
ResultadoBusqueda buscarEnRegistro(db::Database &bd, const CriterioBusqueda &criterio);

// The current student after a search: the fields a search reads, from the student found; or,
// when nobody was found, the student's identity, code, names and birth date emptied and the rest
// left as it was.
void tomarAlumnoEncontrado(TDatosAlumno &actual, const TDatosAlumno &encontrado);
void olvidarAlumnoBuscado(TDatosAlumno &actual);

} // namespace lumven
