#include "reports/Reimpresion.h"

#include "model/Cuestionario.h"
#include "reports/InformeAcademico.h"
#include "reports/InformeAptitudes.h"
#include "reports/InformeIntereses.h"

#include <QDate>

namespace lumven::informes {

namespace {

// A date "d/m/yyyy" written "dd/mm/yyyy"; any other text as it is.
QString fechaLarga(const QString &fecha) {
    const QDate d = QDate::fromString(fecha.trimmed(), QStringLiteral("d/M/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

// The student's name on the data page: first surname, a blank, second surname, ", ", name,
// each trimmed.
QString nombreAlumno(const TCuestionario &c) {
    const TDatosAlumno &a = c.gAlumno;
    return a.Apel1.trimmed() + QLatin1Char(' ') + a.Apel2.trimmed() + QStringLiteral(", ") +
           a.Nombre.trimmed();
}

// The student data page on the page in progress: the header and the student's record.
void Imprimir_Datos_Alumno(Hoja &h, const TCuestionario &c) {
    const TDatosAlumno &a = c.gAlumno;
    h.cabecera();
    h.y = 10;
    h.fuente(14, true, true);
    h.en(70, 2 * h.saltoLinea, QStringLiteral("DATOS DO ALUMNO"));
    h.y += 3 * h.saltoLinea;
    h.fuente(10, true, true);
    h.en(12, 2 * h.saltoTexto, QStringLiteral(" Datos do alumno e data do cuestionario "));
    h.subrayado(false);
    // A label in bold, its value plain beside it.
    const auto fila = [&h](int x, const QString &etiqueta, int xValor, const QString &valor, int salto) {
        h.negrita(true);
        h.en(x, 0, etiqueta);
        h.negrita(false);
        h.en(xValor, salto, valor);
    };
    const int t = h.saltoTexto;
    fila(12, QStringLiteral("DNI ............................... "), 52, a.Dni, t);
    fila(12, QStringLiteral("Código do alumno ...... "), 52, a.Codigo, t);
    fila(12, QStringLiteral("Apelidos e Nome ........ "), 52, nombreAlumno(c), 2 * t);
    fila(12, QStringLiteral("Data Nacemento ......... "), 52, fechaLarga(a.FechaNac), t);
    fila(12, QStringLiteral("Código do Centro ....... "), 52, a.CenCod, 0);
    fila(107, QStringLiteral("Nome do Centro .. "), 140, a.CenNom, t);
    fila(12, QStringLiteral("Curso ........................... "), 52, a.Curso, 0);
    fila(107, QStringLiteral("Grupo ................... "), 140, a.Grupo, t);
    fila(12, QStringLiteral("Modalidade .................. "), 52, a.Modalidad, 0);
    fila(107, QStringLiteral("Opción .................. "), 140, a.Opcion, 2 * t);
    fila(12, QStringLiteral("Data do cuestionario "), 52, c.gFecha, 0);
}

} // namespace

void Imprimir_Ultimo_Cuestionario(print::Printer &p, const TCuestionario &c) {
    Hoja h(p, c.gCentro, c.gFecha);
    Imprimir_Datos_Alumno(h, c);
    Imprimir_Ult_Aptitudes(p, c);
    Imprimir_Ult_Academico(p, c);
    Imprimir_Ult_Intereses(p, c);
    h.nuevaPagina();
    h.cabecera();
    Imprimir_Ult_Integracion(p, c);
}

} // namespace lumven::informes
