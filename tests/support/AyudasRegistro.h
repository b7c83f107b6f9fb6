/*
 * Writes fixed register rows into gral.gBD with plain INSERT statements: students, questionnaire
 * rows keyed by student code and date, and one row in each answer table of a questionnaire. Dates
 * come in as dd/mm/yyyy and are bound in the ISO form that db::fechaAIso gives, so later lookups
 * through filasClave must use that same converted key. tablasCuestionario names every table such a
 * key reaches, for counting the rows left in each.
 */
#pragma once
// Rows for the register's tests, written straight into the fresh database.

#include "db/Database.h"
#include "model/ModuleState.h"
#include "support/Filas.h"

#include <QString>
#include <QVariantList>
#include <ostream>

// Readable texts in failed expectations.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

namespace lumven::test {

// A school of the shipped sample list.
inline const QString kCentro = QStringLiteral("15005011");
// The name of kCentro in the sample list.
inline const QString kNombreCentro = QStringLiteral("IES Eusebio da Guarda");

// Any field left out of an initializer defaults to a dd/mm/yyyy birth date and to group B of 4º
// ESO at kCentro.
struct Alumno {
    QString dni, codigo, apel1, apel2, nombre;
    QString fechaNac = QStringLiteral("15/06/2000");
    QString cencod = kCentro;
    QString curso = QStringLiteral("4º ESO"), grupo = QStringLiteral("B");
};

// MODALIDAD and OPCION are always stored as a single space, and a birth date that fechaAIso cannot
// convert is stored as given.
inline void insertarAlumno(const Alumno &a) {
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, "
                                 "CENCOD, CURSO, GRUPO, MODALIDAD, OPCION) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ' ', ' ')"),
                  {a.dni, a.codigo, a.apel1, a.apel2, a.nombre,
                   db::fechaAIso(a.fechaNac).value_or(a.fechaNac), a.cencod, a.curso, a.grupo});
}

// A student as a questionnaire of the register left him in gral.gAlumno.
inline TDatosAlumno alumnoGuardado(const QString &curso, const QString &modalidad = " ",
                                   const QString &opcion = " ") {
    TDatosAlumno a;
    a.Dni = "12345678A";
    a.Codigo = "2016001";
    a.Apel1 = "NÚÑEZ";
    a.Apel2 = "PÉREZ";
    a.Nombre = "ANA";
    a.FechaNac = "15/06/2000";
    a.CenCod = kCentro;
    // Not the sample list's name for kCentro (kNombreCentro), and the other texts are upper case
    // with accents.
    a.CenNom = "outro nome";
    a.Curso = curso;
    a.Grupo = "H";
    a.Modalidad = modalidad;
    a.Opcion = opcion;
    a.Etapa = "E";
    return a;
}

// A questionnaire row; `fecha` as "dd/mm/yyyy", `password` the stored value (a hash or "").
inline void insertarCuestionario(const QString &codigo, const QString &fecha, const QString &password,
                                 const QString &curso = QStringLiteral("4º ESO"),
                                 const QString &grupo = QStringLiteral("B"),
                                 const QString &modalidad = QStringLiteral(" "),
                                 const QString &opcion = QStringLiteral(" ")) {
    // fecha must be a date that fechaAIso accepts, because its result is dereferenced without a
    // check.
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, CURSO, GRUPO, MODALIDAD, "
                                 "OPCION, PASSWORD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {codigo, *db::fechaAIso(fecha), curso, grupo, modalidad, opcion, password});
}

// One row of the questionnaire in each of its five answer and summary tables.
inline void insertarRespuestas(const QString &codigo, const QString &fecha) {
    // The code and ISO date are bound as the key of each of the five inserts below, and every
    // other value is fixed.
    const QVariantList k{codigo, *db::fechaAIso(fecha)};
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN, PUNTOS) "
                                 "VALUES (?, ?, 'HMM', 1, 4)"),
                  k);
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, FECHA, AS_CODIGO, PUNTOS_1) "
                                 "VALUES (?, ?, 'A', 7)"),
                  k);
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI (CODIGO, FECHA, AS_CODIGO, PUNTOS) "
                                 "VALUES (?, ?, 'B11', 8)"),
                  k);
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) "
                                 "VALUES (?, ?, 1, 3)"),
                  k);
    gral.gBD.exec(QStringLiteral("INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, OBSERV) VALUES (?, ?, 'x')"), k);
}

// Rows of `tabla` that carry the questionnaire key.
inline int filasCuestionario(const QString &tabla, const QString &codigo, const QString &fecha) {
    // The date is converted first because every helper here stores it in ISO form.
    return filasClave(tabla, codigo, *db::fechaAIso(fecha));
}

// Built once: the five tables of insertarRespuestas plus ALUMNOS_FECHAS, which holds the
// questionnaire's own row.
inline const QStringList &tablasCuestionario() {
    static const QStringList t{"PUNTOS_APTITUDES",   "PUNTOS_NOTAS_MEDIAS_ESO", "PUNTOS_NOTAS_MEDIAS_BACHI",
                               "PUNTOS_PROFESIONES", "PUNTOS_RESUMEN",          "ALUMNOS_FECHAS"};
    return t;
}

} // namespace lumven::test
