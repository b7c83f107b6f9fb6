#pragma once
// A small set of schools, students, questionnaires and summaries written straight into a
// database with the program's tables, for the statistics tests.

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/consultas/Consultas.h"
#include "support/AyudasRegistro.h"

#include <QString>
#include <QStringList>
#include <array>
#include <ostream>

// Readable lists in failed expectations.
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << "{\"" << l.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

namespace lumven::test {

inline void centro(const QString &cod, const QString &nom, const QString &concello, const QString &concod) {
    gral.gBD.exec(QStringLiteral("INSERT INTO CENTROS (CENCOD, CENNOM, CONDES, CONCOD) VALUES (?, ?, ?, ?)"),
                  {cod, nom, concello, concod});
}

struct Estudante {
    QString codigo, apel1, apel2, nombre, cencod, curso, grupo, modalidad, opcion;
};

inline void estudante(const Estudante &a) {
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS (CODIGO, APEL1, APEL2, NOMBRE, CENCOD, CURSO, GRUPO, "
                                 "MODALIDAD, OPCION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {a.codigo, a.apel1, a.apel2, a.nombre, a.cencod, a.curso, a.grupo, a.modalidad, a.opcion});
}

// A questionnaire of a student on a date "dd/mm/yyyy".
inline void cuestionario(const QString &codigo, const QString &fecha) {
    gral.gBD.exec(QStringLiteral("INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA) VALUES (?, ?)"),
                  {codigo, db::fechaParametro(fecha)});
}

// The summary of a questionnaire, with the course data it was saved with; area 1 gets `p1`,
// area n > 1 gets n.
inline void resumen(const QString &codigo, const QString &fecha, const QString &cencod, const QString &curso,
                    const QString &grupo, const QString &modalidad, const QString &opcion, double p1) {
    QVariantList v{codigo, db::fechaParametro(fecha), cencod, curso, grupo, modalidad, opcion, p1};
    for (int n = 2; n <= 12; ++n)
        v << double(n) / 2;
    gral.gBD.exec(QStringLiteral(
                      "INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, "
                      "PUNTOS1, PUNTOS2, PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS7, PUNTOS8, PUNTOS9, "
                      "PUNTOS10, PUNTOS11, PUNTOS12) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?)"),
                  v);
}

// Both rows of a questionnaire, saved with the student's present course data.
inline void completo(const Estudante &a, const QString &fecha, double p1) {
    cuestionario(a.codigo, fecha);
    resumen(a.codigo, fecha, a.cencod, a.curso, a.grupo, a.modalidad, a.opcion, p1);
}

inline const QString k3E = QStringLiteral("3º ESO");
inline const QString k4E = QStringLiteral("4º ESO");
inline const QString k1B = QStringLiteral("1º Bacharelato");
inline const QString k2B = QStringLiteral("2º Bacharelato");
inline const QString kTecno = QStringLiteral("Tecnoloxía");
inline const QString kCiencias = QStringLiteral("Ciencias da Natureza e da Saúde");
inline const QString kHuman = QStringLiteral("Humanidades e Ciencias Sociais");
inline const QString kOpA = QStringLiteral("Opción A");
inline const QString kOpB = QStringLiteral("Opción B");

// The schools of the sample list that the fixture below refers to, for a database made without
// the installer (which loads the whole list).
inline void centrosDaMostra() {
    centro(QStringLiteral("15005011"), QStringLiteral("IES Eusebio da Guarda"), QStringLiteral("A Coruña"),
           QStringLiteral("15030"));
    centro(QStringLiteral("27005011"), QStringLiteral("IES Lucus Augusti"), QStringLiteral("Lugo"),
           QStringLiteral("27028"));
    centro(QStringLiteral("32005011"), QStringLiteral("IES Otero Pedrayo"), QStringLiteral("Ourense"),
           QStringLiteral("32054"));
    centro(QStringLiteral("36005011"), QStringLiteral("IES Santa Irene"), QStringLiteral("Vigo"),
           QStringLiteral("36057"));
}

// The count of each school, course and group as "cencod|cennom|condes|curso|grupo|numero".
inline QStringList cuentas(const consultas::Filtro &f) {
    QStringList l;
    for (const consultas::FilaCuenta &c : consultas::Contar_Cuestionarios(gral.gBD, f))
        l << QStringList{c.cencod, c.cennom, c.condes, c.curso, c.grupo, QString::number(c.numero)}.join('|');
    return l;
}

// The fixture of the statistics tests (schools of the sample list: 15005011 "IES Eusebio da
// Guarda" in A Coruña, 27005011 "IES Lucus Augusti" in Lugo):
//  - A1 (3º ESO A, 15005011): questionnaires 05/03/2002 and 03/05/2002, summary 6 and 7;
//  - A2 (3º ESO A, 15005011): 10/01/2003, summary 7;
//  - B1 (now 2º Bacharelato B Tecnoloxía Opción B, 15005011): 12/02/2003 saved in 1º Bacharelato B
//    Tecnoloxía, summary 6.5; 20/02/2004 saved as now, summary 8;
//  - B2 (2º Bacharelato B Humanidades Opción A, 15005011): 01/03/2004, summary 5;
//  - L1 (4º ESO C, 27005011): 15/06/2003, summary 9;
//  - X1 (3º ESO A, school 99999999 that CENTROS lacks): 05/03/2002, summary 1.
inline void datosConsultas() {
    const Estudante a1{"A1", "Castro", "Pena", "Ana", "15005011", k3E, "A", "", ""};
    const Estudante a2{"A2", "Álvarez", "Río", "Brais", "15005011", k3E, "A", "", ""};
    const Estudante b1{"B1", "Souto", "Vilar", "Carme", "15005011", k2B, "B", kTecno, kOpB};
    const Estudante b2{"B2", "Iglesias", "Mato", "Damián", "15005011", k2B, "B", kHuman, kOpA};
    const Estudante l1{"L1", "López", "Díaz", "Eva", "27005011", k4E, "C", "", ""};
    const Estudante x1{"X1", "Nogueira", "Sanz", "Fiz", "99999999", k3E, "A", "", ""};
    for (const Estudante &a : {a1, a2, b1, b2, l1, x1})
        estudante(a);
    completo(a1, "05/03/2002", 6);
    completo(a1, "03/05/2002", 7);
    completo(a2, "10/01/2003", 7);
    cuestionario("B1", "12/02/2003");
    resumen("B1", "12/02/2003", "15005011", k1B, "B", kTecno, "", 6.5);
    completo(b1, "20/02/2004", 8);
    completo(b2, "01/03/2004", 5);
    completo(l1, "15/06/2003", 9);
    completo(x1, "05/03/2002", 1);
}

} // namespace lumven::test
