/*
 * Holds the register's rules over a student record as plain functions over four fixed value lists.
 * A course's position in listaCursos() picks its code and its stage, and the modality and option
 * rules compare against fixed positions of listaCursos() and listaModalidades(), so reordering
 * those lists changes every rule. validarAlumno chains these checks before a save.
 * buscarEnRegistro runs a prepared search and copies the last row into a TDatosAlumno, which
 * tomarAlumnoEncontrado applies to the current student, while olvidarAlumnoBuscado empties it when
 * nobody was found.
 */
#include "model/Registro.h"

#include "model/Edad.h"
#include "model/Etapa.h"
#include "model/Modo.h"

#include <array>
#include <sqlite3.h>

namespace lumven {

const QStringList &listaCursos() {
    // A function-local static, built on the first call and returned by reference, so callers'
    // references stay valid for the program's life. Indexes 0 and 1 are ESO and 2 and 3 are
    // Bacharelato; etapaCurso, pideOpcion and the other rules depend on that order.
    static const QStringList l{QStringLiteral("3º ESO"), QStringLiteral("4º ESO"),
                               QStringLiteral("1º Bacharelato"), QStringLiteral("2º Bacharelato")};
    return l;
}

const QStringList &listaGrupos() {
    static const QStringList l{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    return l;
}

const QStringList &listaModalidades() {
    static const QStringList l{QStringLiteral("Ciencias da Natureza e da Saúde"),
                               QStringLiteral("Tecnoloxía"), QStringLiteral("Humanidades e Ciencias Sociais"),
                               QStringLiteral("Artes")};
    return l;
}

const QStringList &listaOpciones() {
    static const QStringList l{QStringLiteral("Opción A"), QStringLiteral("Opción B")};
    return l;
}

QString codigoCurso(const QString &curso) {
    // Parallel to listaCursos(): entry i is the code of course i, so both must keep the same order
    // and length.
    static const QLatin1String codigos[] = {curso::Terceiro_ESO, curso::Cuarto_ESO, curso::Primeiro_Bach,
                                            curso::Segundo_Bach};
    // indexOf is an exact, case-sensitive match: any other text, "" included, gives -1 and an
    // empty code. For example "4º ESO" gives i = 1 and the code in codigos[1].
    const qsizetype i = listaCursos().indexOf(curso);
    return i < 0 ? QString() : QString(codigos[i]);
}

QString etapaCurso(const QString &curso) {
    const qsizetype i = listaCursos().indexOf(curso);
    if (i < 0)
        return QString();
    // The first two courses are ESO: "3º ESO" (i = 0) gives "E", and "1º Bacharelato" (i = 2)
    // gives "B".
    return i < 2 ? QStringLiteral("E") : QStringLiteral("B");
}

bool pideModalidad(const QString &curso) {
    const QString etapa = etapaCurso(curso);
    // An unknown course gives an empty stage, which is tested first, so esBachillerato is never
    // asked about "".
    return !etapa.isEmpty() && esBachillerato(etapa);
}

bool pideOpcion(const QString &curso, const QString &modalidad) {
    // Only "2º Bacharelato" (index 3) asks, and not with "Artes" (modality index 3). An empty
    // modality still asks.
    return curso == listaCursos()[3] && modalidad != listaModalidades()[3];
}

bool admiteOpcion(const QString &curso, const QString &modalidad) {
    // Adds the one case where an option is allowed but not required: "1º Bacharelato" with
    // "Humanidades e Ciencias Sociais" (modality index 2).
    return pideOpcion(curso, modalidad) || (curso == listaCursos()[2] && modalidad == listaModalidades()[2]);
}

bool admiteOpcionTrasModalidad(const QString &curso, const QString &modalidad) {
    // In "1º Bacharelato" only modality index 2 opens the option. For any other course, including
    // an empty or unknown one, every modality but "Artes" does, whereas admiteOpcion also requires
    // the course.
    if (curso == listaCursos()[2])
        return modalidad == listaModalidades()[2];
    return modalidad != listaModalidades()[3];
}

std::optional<QString> validarAlumno(const TDatosAlumno &a, const QDate &hoy) {
    // Blank means empty after trimming, so a field of spaces counts as missing.
    auto vacio = [](const QString &t) { return t.trimmed().isEmpty(); };
    const QString nacimiento = a.FechaNac.trimmed();
    // Every required field is tested before the date, so one message covers them all. Curso and
    // Grupo must equal a list entry exactly. Dni, CenNom and Password are not required here.
    if (vacio(a.Codigo) || vacio(a.Apel1) || vacio(a.Apel2) || vacio(a.Nombre) || vacio(a.CenCod) ||
        nacimiento.isEmpty() || nacimiento == kFechaVacia || !listaCursos().contains(a.Curso) ||
        !listaGrupos().contains(a.Grupo))
        return QStringLiteral("Algún dos campos requeridos non está cubierto");
    // A half-typed birth date would be stored as it stands.
    if (!Leer_Fecha_Nacimiento(nacimiento, hoy))
        return QStringLiteral("Introduza unha data válida.");
    // Reached only with a listed course. A Bacharelato course needs one of the four modalities,
    // text for text.
    if (pideModalidad(a.Curso) && !listaModalidades().contains(a.Modalidad))
        return QStringLiteral("Debe indicar unha modalidade");
    // pideOpcion sees the modality just checked, so "2º Bacharelato" with "Artes" passes without
    // an option.
    if (pideOpcion(a.Curso, a.Modalidad) && !listaOpciones().contains(a.Opcion))
        return QStringLiteral("Debe indicar unha opción");
    return std::nullopt;
}

QString textoClaveOcupada(ResultadoGrabacion r, const QString &codigo) {
    switch (r) {
    case ResultadoGrabacion::AlumnoExiste:
        return QStringLiteral("Xa existe un alumno co código ") + codigo + QStringLiteral(".");
    case ResultadoGrabacion::CuestionarioExiste:
        return QStringLiteral(
            "Non se poden rexistrar dous cuestionarios na mesma data. Seleccione 'Modificar'.");
    // "Grabado" is no refusal: it falls through to the empty text.
    case ResultadoGrabacion::Grabado:
        break;
    }
    return QString();
}

// Anyone who is not a guest opens at once. A guest gets SinContrasena when the stored password is
// empty, and PideContrasena otherwise.
AccesoCuestionario accesoCuestionario(bool invitado, const QString &password) {
    if (!invitado)
        return AccesoCuestionario::Libre;
    return password.isEmpty() ? AccesoCuestionario::SinContrasena : AccesoCuestionario::PideContrasena;
}

ResultadoBusqueda buscarEnRegistro(db::Database &bd, const CriterioBusqueda &criterio) {
    ResultadoBusqueda r;
    // prepararBusqueda turns the criterion into SQL text and parameters. They are bound to one
    // prepared statement, which is stepped row by row.
    const SqlBusqueda sql = prepararBusqueda(bd, criterio);
    db::Preparada p(bd, sql.texto);
    p.bind(sql.params);
    sqlite3_stmt *st = p.st();
    // Views a column's UTF-8 bytes inside the statement. SQLite keeps such a pointer only until
    // the next step, so each view is copied into ultima at once.
    auto bytes = [st](int i) {
        return QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                              sqlite3_column_bytes(st, i));
    };
    // A list of a whole district: each row read straight as the three texts the list shows, and
    // the row read last kept whole; the buffers serve every row.
    std::array<QByteArray, 10> ultima;
    QByteArray nombre;
    while (p.step()) {
        // By their use below, columns 0 to 9 are DNI, code, first surname, second surname, name,
        // birth date, school code, course, group and school name.
        for (int i = 0; i < 10; ++i)
            ultima[i].resize(0), ultima[i].append(bytes(i));
        nombre.resize(0);
        // For example "PÉREZ", "DÍAZ" and "ANA" give "PÉREZ DÍAZ, ANA".
        nombre.append(ultima[2]).append(' ').append(ultima[3]).append(", ").append(ultima[4]);
        r.filas.push_back(
            {QString::fromUtf8(ultima[0]), QString::fromUtf8(ultima[1]), QString::fromUtf8(nombre)});
    }
    // With no row, ultimo stays default-built and fechas stays empty.
    if (r.filas.empty())
        return r;
    // After the loop ultima still holds the last row read, so ultimo is the last student listed.
    TDatosAlumno &a = r.ultimo;
    a.Dni = r.filas.back().dni;
    a.Codigo = r.filas.back().codigo;
    a.Apel1 = QString::fromUtf8(ultima[2]);
    a.Apel2 = QString::fromUtf8(ultima[3]);
    a.Nombre = QString::fromUtf8(ultima[4]);
    // The stored birth date is converted by db::fechaDesdeIso before it is kept in the record.
    a.FechaNac = db::fechaDesdeIso(QString::fromUtf8(ultima[5]));
    a.CenCod = QString::fromUtf8(ultima[6]);
    a.Curso = QString::fromUtf8(ultima[7]);
    a.Grupo = QString::fromUtf8(ultima[8]);
    a.CenNom = QString::fromUtf8(ultima[9]);
    // The questionnaire dates come from a second query, made only for this last student.
    r.fechas = Listar_Cuestionarios(bd, a.Codigo);
    return r;
}

void tomarAlumnoEncontrado(TDatosAlumno &actual, const TDatosAlumno &encontrado) {
    // Copies the ten fields a search fills. Modalidad, Opcion, Etapa and Password keep the current
    // student's values.
    actual.Dni = encontrado.Dni;
    actual.Codigo = encontrado.Codigo;
    actual.Apel1 = encontrado.Apel1;
    actual.Apel2 = encontrado.Apel2;
    actual.Nombre = encontrado.Nombre;
    actual.FechaNac = encontrado.FechaNac;
    actual.CenCod = encontrado.CenCod;
    actual.CenNom = encontrado.CenNom;
    actual.Curso = encontrado.Curso;
    actual.Grupo = encontrado.Grupo;
}

void olvidarAlumnoBuscado(TDatosAlumno &actual) {
    // Only identity, code, names and birth date are cleared. School, course and group stay as they
    // were.
    for (QString *c :
         {&actual.Dni, &actual.Codigo, &actual.Apel1, &actual.Apel2, &actual.Nombre, &actual.FechaNac})
        c->clear();
}

} // namespace lumven
