// The register's rules without its window: what a save needs, the course's code and stage, who
// opens a questionnaire, the keys a save may take, and the search with what it leaves in the
// current student.
#include "support/BaseDatosModelo.h"

#include "model/Esquema.h"
#include "model/Registro.h"
#include "model/tablas/Alumnos.h"

#include <gtest/gtest.h>

using namespace lumven;

namespace {

// Tests the register's rules with no window. They cover validation and which message it gives
// first, the code and stage of each course, which boxes a course and modality open, and who may
// open a questionnaire. They also cover the key checks before a save, the search result, and which
// fields of the current student a search replaces or clears. The validation tests pass this fixed
// "today" so that date checks give the same answer on any day: being born on 10/05/2024 is
// allowed, and 11/05/2024 is refused. RegistroConBase builds its own database file for the tests
// that need stored rows.
const QDate kHoy(2024, 5, 10);

// A record that may be saved: a "2º Bacharelato" student with modality and option.
TDatosAlumno completo() {
    TDatosAlumno a;
    a.Codigo = "2016001";
    a.Apel1 = "SOUTO";
    a.Apel2 = "VILA";
    a.Nombre = "XAN";
    a.FechaNac = "05/03/2007";
    a.CenCod = "15000001";
    a.Curso = "2º Bacharelato";
    a.Grupo = "B";
    a.Modalidad = "Tecnoloxía";
    a.Opcion = "Opción A";
    return a;
}

// One message is returned for the first broken rule. Missing fields come first, then an invalid
// date, then a missing modality, and finally a missing option. std::nullopt means the record may
// be saved.
TEST(ReglasRegistro, LaValidacionDiceLaPrimeraReglaRotaComoLaCaja) {
    const QString falta = "Algún dos campos requeridos non está cubierto";
    const QString data = "Introduza unha data válida.";
    const QString modalidade = "Debe indicar unha modalidade";
    const QString opcion = "Debe indicar unha opción";
    // cambiar breaks one thing in a copy of the complete record, and esperado is the message
    // validation must give for it.
    struct Caso {
        const char *nombre;
        void (*cambiar)(TDatosAlumno &);
        std::optional<QString> esperado;
    };
    const Caso casos[] = {
        {"complete", [](TDatosAlumno &) {}, std::nullopt},
        {"identity card not required", [](TDatosAlumno &a) { a.Dni = ""; }, std::nullopt},
        {"blank code", [](TDatosAlumno &a) { a.Codigo = "   "; }, falta},
        {"no first surname", [](TDatosAlumno &a) { a.Apel1 = ""; }, falta},
        {"no second surname", [](TDatosAlumno &a) { a.Apel2 = " "; }, falta},
        {"no name", [](TDatosAlumno &a) { a.Nombre = ""; }, falta},
        {"no school", [](TDatosAlumno &a) { a.CenCod = ""; }, falta},
        {"empty date box", [](TDatosAlumno &a) { a.FechaNac = "__/__/____"; }, falta},
        {"no course", [](TDatosAlumno &a) { a.Curso = ""; }, falta},
        {"no group", [](TDatosAlumno &a) { a.Grupo = ""; }, falta},
        // missing data is told before a bad date, a bad date before the modality
        {"no group and a bad date", [](TDatosAlumno &a) { a.Grupo = "", a.FechaNac = "31/02/2007"; }, falta},
        {"half-typed date", [](TDatosAlumno &a) { a.FechaNac = "05/03/____"; }, data},
        {"date after today", [](TDatosAlumno &a) { a.FechaNac = "11/05/2024"; }, data},
        {"born today", [](TDatosAlumno &a) { a.FechaNac = "10/05/2024"; }, std::nullopt},
        {"bad date and no modality", [](TDatosAlumno &a) { a.FechaNac = "30/02/2007", a.Modalidad = ""; },
         data},
        {"Bacharelato without modality", [](TDatosAlumno &a) { a.Modalidad = "", a.Opcion = ""; },
         modalidade},
        {"first year without modality", [](TDatosAlumno &a) { a.Curso = "1º Bacharelato", a.Modalidad = ""; },
         modalidade},
        {"second year without option", [](TDatosAlumno &a) { a.Opcion = ""; }, opcion},
        {"second year of Artes needs no option",
         [](TDatosAlumno &a) { a.Modalidad = "Artes", a.Opcion = ""; }, std::nullopt},
        {"first year needs no option", [](TDatosAlumno &a) { a.Curso = "1º Bacharelato", a.Opcion = ""; },
         std::nullopt},
        {"ESO needs neither", [](TDatosAlumno &a) { a.Curso = "4º ESO", a.Modalidad = "", a.Opcion = ""; },
         std::nullopt},
    };
    // Each case starts again from the complete record, so no case sees another case's change.
    for (const Caso &c : casos) {
        TDatosAlumno a = completo();
        c.cambiar(a);
        EXPECT_EQ(validarAlumno(a, kHoy), c.esperado) << c.nombre;
    }
}

TEST(ReglasRegistro, ElCursoDaSuCodigoYSuEtapa) {
    // Index i matches the i-th entry of listaCursos: 3º ESO, 4º ESO, 1º Bacharelato, 2º
    // Bacharelato. The codes join the year to the stage letter.
    const QStringList codigos{"3E", "4E", "1B", "2B"};
    const QStringList etapas{"E", "E", "B", "B"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(codigoCurso(listaCursos()[i]), codigos[i]);
        EXPECT_EQ(etapaCurso(listaCursos()[i]), etapas[i]);
    }
    // An empty or unknown course gives empty strings, not an error.
    EXPECT_EQ(codigoCurso(""), "");
    EXPECT_EQ(etapaCurso("5º ESO"), "");
}

TEST(ReglasRegistro, SoloElSegundoCursoSinArtesPideOpcion) {
    EXPECT_TRUE(pideOpcion("2º Bacharelato", "Tecnoloxía"));
    EXPECT_TRUE(pideOpcion("2º Bacharelato", ""));
    EXPECT_FALSE(pideOpcion("2º Bacharelato", "Artes"));
    EXPECT_FALSE(pideOpcion("1º Bacharelato", "Humanidades e Ciencias Sociais"));
    EXPECT_FALSE(pideOpcion("3º ESO", ""));
}

// Which boxes a course opens: the modality in Bacharelato; the option in the second year unless
// "Artes", and in the first year only with "Humanidades e Ciencias Sociais". Choosing a modality
// looks at the course only in the first year: before any course, or in ESO, it leaves the option
// open unless "Artes".
TEST(ReglasRegistro, ElCursoYSuModalidadAbrenLasCajas) {
    EXPECT_FALSE(pideModalidad("3º ESO"));
    EXPECT_FALSE(pideModalidad("4º ESO"));
    EXPECT_TRUE(pideModalidad("1º Bacharelato"));
    EXPECT_TRUE(pideModalidad("2º Bacharelato"));
    EXPECT_FALSE(pideModalidad(""));                // no course chosen
    EXPECT_FALSE(pideModalidad("2º Bacharelato ")); // only the list's own texts
    EXPECT_FALSE(pideModalidad("5º ESO"));

    // Rows: the courses and "" (none chosen); columns: the modalities and "" (none chosen); in
    // each cell the course's rule, then the modality's.
    const QStringList cursos = listaCursos() + QStringList{""};
    const QStringList modalidades = listaModalidades() + QStringList{""};
    // Each cell holds two characters: the first is the result of admiteOpcion and the second the
    // result of admiteOpcionTrasModalidad. Example: 1º Bacharelato with Humanidades is "11", so
    // both boxes open; with Tecnoloxía it is "00".
    const char *esperado[][5] = {
        // Natureza, Tecnoloxía, Humanidades, Artes, none
        {"01", "01", "01", "00", "01"}, // 3º ESO
        {"01", "01", "01", "00", "01"}, // 4º ESO
        {"00", "00", "11", "00", "00"}, // 1º Bacharelato
        {"11", "11", "11", "00", "11"}, // 2º Bacharelato
        {"01", "01", "01", "00", "01"}, // no course
    };
    // The extra row and column for "" check the case where the box has no selection yet.
    for (int c = 0; c < cursos.size(); ++c)
        for (int m = 0; m < modalidades.size(); ++m) {
            const std::string que = cursos[c].toStdString() + " / " + modalidades[m].toStdString();
            EXPECT_EQ(admiteOpcion(cursos[c], modalidades[m]), esperado[c][m][0] == '1') << que;
            EXPECT_EQ(admiteOpcionTrasModalidad(cursos[c], modalidades[m]), esperado[c][m][1] == '1') << que;
            // What a save asks for lies within what the boxes let be chosen.
            if (pideOpcion(cursos[c], modalidades[m]))
                EXPECT_TRUE(admiteOpcion(cursos[c], modalidades[m]) &&
                            admiteOpcionTrasModalidad(cursos[c], modalidades[m]))
                    << que;
        }
}

TEST(ReglasRegistro, ElOrientadorEntraSinMasYElInvitadoSoloConContrasena) {
    // The first argument decides everything when it is false: the result is Libre whether a
    // password hash exists or not. When it is true, an empty hash lets the user in without asking,
    // and a stored hash means the password is asked for.
    EXPECT_EQ(accesoCuestionario(false, ""), AccesoCuestionario::Libre);
    EXPECT_EQ(accesoCuestionario(false, "hash"), AccesoCuestionario::Libre);
    EXPECT_EQ(accesoCuestionario(true, ""), AccesoCuestionario::SinContrasena);
    EXPECT_EQ(accesoCuestionario(true, "hash"), AccesoCuestionario::PideContrasena);
}

// Builds a fresh database file and brings it to the current schema. It then adds one school, three
// students (one of them at a school missing from CENTROS) and two questionnaires for 2016003,
// saved newest first.
class RegistroConBase : public ::testing::Test {
  protected:
    void SetUp() override {
        ficheros.crear(bd, QStringLiteral("LUMVEN.MDB"));
        esquema::actualizarEsquema(bd);
        bd.exec("INSERT INTO CENTROS (CENCOD, CENNOM, CONDES, CONCOD) VALUES ('15000001', 'IES Sar', "
                "'Santiago', '15078')");
        alumno("2016003", "X3", "SOUTO", "VILAR", "IRIA", "15000001");
        alumno("2016002", "X2", "SOUTO", "VILA", "XAN", "15000001");
        alumno("2016009", "X9", "PAZ", "REI", "ANA", "99999999"); // a school CENTROS lacks
        // The last field of the payload is the password hash, and it is left empty here.
        Grabar_Cuestionario(bd, "2016003", "01/10/2023", {"4º ESO", "A", "", "", ""});
        Grabar_Cuestionario(bd, "2016003", "03/04/2022", {"3º ESO", "A", "", "", ""});
    }
    // Every student here shares one birth date, course and group, so the tests can tell the
    // students apart only by code, DNI, names and school.
    void alumno(const char *codigo, const char *dni, const char *apel1, const char *apel2, const char *nombre,
                const char *centro) {
        TDatosAlumno a;
        a.Codigo = codigo, a.Dni = dni, a.Apel1 = apel1, a.Apel2 = apel2, a.Nombre = nombre;
        a.FechaNac = "05/03/2007", a.CenCod = centro, a.Curso = "4º ESO", a.Grupo = "C";
        Grabar_Alumno(bd, a);
    }
    test::BaseDatosModelo ficheros;
    db::Database bd;
};

TEST_F(RegistroConBase, UnaClaveOcupadaSeDiceConSuTexto) {
    EXPECT_EQ(Comprobar_Claves(bd, TipoGrabacion::AlumnoNuevo, "2016002", "10/05/2024"),
              ResultadoGrabacion::AlumnoExiste);
    // A modification takes over the (code, date) pair that is already in use, so it does not count
    // as a clash.
    EXPECT_EQ(Comprobar_Claves(bd, TipoGrabacion::CuestionarioNuevo, "2016003", "01/10/2023"),
              ResultadoGrabacion::CuestionarioExiste);
    EXPECT_EQ(Comprobar_Claves(bd, TipoGrabacion::CuestionarioModificado, "2016003", "01/10/2023"),
              ResultadoGrabacion::Grabado);
    EXPECT_EQ(Comprobar_Claves(bd, TipoGrabacion::AlumnoNuevo, "2016004", "01/10/2023"),
              ResultadoGrabacion::Grabado);
    EXPECT_EQ(textoClaveOcupada(ResultadoGrabacion::AlumnoExiste, "2016002"),
              "Xa existe un alumno co código 2016002.");
    EXPECT_EQ(textoClaveOcupada(ResultadoGrabacion::CuestionarioExiste, "2016002"),
              "Non se poden rexistrar dous cuestionarios na mesma data. Seleccione 'Modificar'.");
    // Grabado has no message, so callers can show the text only when it is not empty.
    EXPECT_EQ(textoClaveOcupada(ResultadoGrabacion::Grabado, "2016002"), "");
}

// Each list row shows "APEL1 APEL2, NOMBRE". ultimo holds the whole record of the last row, with
// the school name taken from CENTROS. fechas comes out oldest first even though the newer
// questionnaire was saved first.
TEST_F(RegistroConBase, LaBusquedaDaLasFilasDeLaListaYElUltimoEntero) {
    const ResultadoBusqueda r = buscarEnRegistro(bd, {TipoBusqueda::Apellidos, {}, "souto", "", false});
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[0].dni, "X2");
    EXPECT_EQ(r.filas[0].codigo, "2016002");
    EXPECT_EQ(r.filas[0].nombre, "SOUTO VILA, XAN");
    EXPECT_EQ(r.filas[1].nombre, "SOUTO VILAR, IRIA");
    TDatosAlumno iria;
    iria.Dni = "X3", iria.Codigo = "2016003", iria.Apel1 = "SOUTO", iria.Apel2 = "VILAR",
    iria.Nombre = "IRIA";
    iria.FechaNac = "05/03/2007", iria.CenCod = "15000001", iria.CenNom = "IES Sar", iria.Curso = "4º ESO";
    iria.Grupo = "C";
    EXPECT_EQ(r.ultimo, iria);
    EXPECT_EQ(r.ultimo.CenNom, "IES Sar");
    EXPECT_EQ(r.fechas, QStringList({"03/04/2022", "01/10/2023"}));

    // Everyone, a school missing from CENTROS included; the last one has no questionnaire.
    const ResultadoBusqueda todos = buscarEnRegistro(bd, {TipoBusqueda::Apellidos, {}, "", "", false});
    ASSERT_EQ(todos.filas.size(), 3u);
    EXPECT_EQ(todos.ultimo.Codigo, "2016009");
    EXPECT_EQ(todos.ultimo.CenNom, "");
    EXPECT_TRUE(todos.fechas.isEmpty());

    // When nothing matches, ultimo stays equal to a default TDatosAlumno, so no data from an
    // earlier search carries over.
    const ResultadoBusqueda ninguno = buscarEnRegistro(bd, {TipoBusqueda::Dni, "Z", {}, {}, false});
    EXPECT_TRUE(ninguno.filas.empty());
    EXPECT_EQ(ninguno.ultimo, TDatosAlumno());
}

// tomarAlumnoEncontrado copies every field it reads from the found student but keeps the current
// modality, option, stage and password. olvidarAlumnoBuscado resets the identity fields, birth
// date included, to their defaults. It keeps the school, course, group, modality, option, stage
// and password.
TEST(ReglasRegistro, LaBusquedaCambiaSoloLosCamposQueLee) {
    TDatosAlumno actual = completo();
    actual.Dni = "X1", actual.Etapa = "B", actual.Password = "hash";
    TDatosAlumno hallado;
    hallado.Dni = "D", hallado.Codigo = "C", hallado.Apel1 = "A1", hallado.Apel2 = "A2", hallado.Nombre = "N";
    hallado.FechaNac = "01/01/2008", hallado.CenCod = "CC", hallado.CenNom = "CN", hallado.Curso = "3º ESO";
    hallado.Grupo = "J", hallado.Modalidad = "Artes", hallado.Opcion = "Opción B";

    TDatosAlumno tomado = actual;
    tomarAlumnoEncontrado(tomado, hallado);
    TDatosAlumno esperado = hallado;
    esperado.Modalidad = actual.Modalidad, esperado.Opcion = actual.Opcion;
    esperado.Etapa = actual.Etapa, esperado.Password = actual.Password;
    EXPECT_EQ(tomado, esperado);

    TDatosAlumno olvidado = actual;
    olvidarAlumnoBuscado(olvidado);
    TDatosAlumno quedan;
    quedan.CenCod = actual.CenCod, quedan.CenNom = actual.CenNom, quedan.Curso = actual.Curso;
    quedan.Grupo = actual.Grupo, quedan.Modalidad = actual.Modalidad, quedan.Opcion = actual.Opcion;
    quedan.Etapa = actual.Etapa, quedan.Password = actual.Password;
    EXPECT_EQ(olvidado, quedan);
}

} // namespace
