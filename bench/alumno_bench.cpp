// The register's save of a student and a questionnaire ("&Aceptar" of a modified questionnaire):
// the program's save against the floor, the same two keyed writes in one transaction through the
// engine's own calls, on the same file (the triggers on ALUMNOS fire for both; the program also
// folds the student it marked, so that the searches after it only read).
#include "Entorno.h"

#include "model/ModuleState.h"
#include "model/Registro.h"
#include "model/tablas/Alumnos.h"

namespace lumven::banco {

namespace {

// The student of the middle questionnaire, with a surname that changes on every save (a write
// of the same values is no write).
struct Gravacion {
    TDatosAlumno alumno;
    QString fecha;
    DatosCuestionario datos{QStringLiteral("1º Bacharelato"), QStringLiteral("B"), QStringLiteral("Artes"),
                            QStringLiteral(" "), QString()};
    int v = 0;

    Gravacion() {
        const Clave c = claveMedia();
        alumno = buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, c.codigo, {}, {}, true}).ultimo;
        alumno.Modalidad = datos.Modalidad;
        alumno.Opcion = datos.Opcion;
        fecha = c.fecha;
    }
    QString apelido() { return QStringLiteral("Castiñeiras %1").arg(++v % 2); }
};

// The floor: BEGIN, the two keyed writes as one statement each with the fold of the student
// between them, COMMIT.
class SueloAlumno {
  public:
    explicit SueloAlumno(sqlite3 *h)
        : comezo(h, "BEGIN"), fin(h, "COMMIT"),
          alumno(h,
                 "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, CURSO, GRUPO, "
                 "MODALIDAD, OPCION) VALUES (?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT (CODIGO) DO UPDATE SET "
                 "DNI = excluded.DNI, APEL1 = excluded.APEL1, APEL2 = excluded.APEL2, NOMBRE = "
                 "excluded.NOMBRE, FECHA_NAC = excluded.FECHA_NAC, CENCOD = excluded.CENCOD, CURSO = "
                 "excluded.CURSO, GRUPO = excluded.GRUPO, MODALIDAD = excluded.MODALIDAD, OPCION = "
                 "excluded.OPCION"),
          cuestionario(h, "INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, CURSO, GRUPO, MODALIDAD, OPCION, "
                          "PASSWORD) VALUES (?,?,?,?,?,?,?) ON CONFLICT (CODIGO, FECHA) DO UPDATE SET "
                          "CURSO = excluded.CURSO, GRUPO = excluded.GRUPO, MODALIDAD = excluded.MODALIDAD, "
                          "OPCION = excluded.OPCION, PASSWORD = excluded.PASSWORD"),
          borrarPlegado(
              h, "DELETE FROM ALUMNOS_PLEGADOS WHERE CODIGO IN (SELECT CODIGO FROM ALUMNOS_PENDIENTES)"),
          plegar(h, "INSERT INTO ALUMNOS_PLEGADOS (CODIGO, DNI_P, CODIGO_P, APEL1_P, APEL2_P) SELECT CODIGO, "
                    "LUMVEN_PLEGAR(DNI), LUMVEN_PLEGAR(CODIGO), LUMVEN_PLEGAR(APEL1), LUMVEN_PLEGAR(APEL2) "
                    "FROM ALUMNOS WHERE CODIGO IN (SELECT CODIGO FROM ALUMNOS_PENDIENTES)"),
          borrarMarcas(h, "DELETE FROM ALUMNOS_PENDIENTES") {}
    void gravar(const TDatosAlumno &a, const QString &fecha, const DatosCuestionario &d) {
        comezo.hecho();
        alumno.texto(a.Dni).texto(a.Codigo).texto(a.Apel1).texto(a.Apel2).texto(a.Nombre);
        alumno.texto(db::fechaParametro(a.FechaNac)).texto(a.CenCod).texto(a.Curso).texto(a.Grupo);
        alumno.texto(a.Modalidad).texto(a.Opcion).hecho();
        borrarPlegado.hecho();
        plegar.hecho();
        borrarMarcas.hecho();
        cuestionario.texto(a.Codigo).texto(db::fechaParametro(fecha)).texto(d.Curso).texto(d.Grupo);
        cuestionario.texto(d.Modalidad).texto(d.Opcion).texto(d.Password).hecho();
        fin.hecho();
    }

  private:
    Sentencia comezo, fin, alumno, cuestionario, borrarPlegado, plegar, borrarMarcas;
};

// The program's save and the floor's one after the other (Parella), each changing a surname.
void BM_Gravar_Alumno(benchmark::State &state) {
    abrir(int(state.range(0)));
    Gravacion g;
    SueloAlumno suelo(gral.gBD.nativo());
    Parella parella;
    for (auto _ : state) {
        g.alumno.Apel1 = g.apelido();
        parella.suelo([&] { suelo.gravar(g.alumno, g.fecha, g.datos); });
        g.alumno.Apel1 = g.apelido();
        parella.programa(state, [&] {
            Grabar_Alumno_Cuestionario(gral.gBD, TipoGrabacion::CuestionarioModificado, g.alumno, g.fecha,
                                       g.datos);
        });
    }
    parella.contadores(state);
}

BENCHMARK(BM_Gravar_Alumno)->Apply(tamanos)->UseManualTime();

} // namespace

} // namespace lumven::banco
