// The register's search at a district's size: the program's search (and its window) against the
// floor, the work of the same search through the engine's own calls.
#include "Entorno.h"

#include "app/register/frmDatosPersona.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/Alumnos.h"
#include "widgets/ui/Carga.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace lumven::banco {

namespace {

// The floor: the statement prepared once, every row read into the student's record.
std::vector<TDatosAlumno> leerAlumnos(Sentencia &s) {
    std::vector<TDatosAlumno> v;
    while (s.fila()) {
        TDatosAlumno a;
        a.Dni = s.columnaTexto(0);
        a.Codigo = s.columnaTexto(1);
        a.Apel1 = s.columnaTexto(2);
        a.Apel2 = s.columnaTexto(3);
        a.Nombre = s.columnaTexto(4);
        a.FechaNac = db::fechaDesdeIso(s.columnaTexto(5));
        a.CenCod = s.columnaTexto(6);
        a.Curso = s.columnaTexto(7);
        a.Grupo = s.columnaTexto(8);
        a.CenNom = s.columnaTexto(9);
        v.push_back(a);
    }
    s.reiniciar();
    return v;
}

constexpr const char *kColumnas =
    "SELECT A.DNI, A.CODIGO, A.APEL1, A.APEL2, A.NOMBRE, A.FECHA_NAC, A.CENCOD, "
    "A.CURSO, A.GRUPO, COALESCE(C.CENNOM, '') AS CENNOM ";

// A student from the middle of the file, for searches that find a few.
TDatosAlumno alumnoMedio() {
    return Buscar_Alumnos(gral.gBD, {TipoBusqueda::Codigo, claveMedia().codigo, {}, {}, true}).at(0);
}

void BM_Buscar_Apelidos(benchmark::State &state) {
    abrir(int(state.range(0)));
    const TDatosAlumno a = alumnoMedio();
    const CriterioBusqueda c{TipoBusqueda::Apellidos, {}, a.Apel1, a.Apel2, false};
    size_t n = 0;
    for (auto _ : state)
        n = Buscar_Alumnos(gral.gBD, c).size();
    state.counters["filas"] = double(n);
}

// The floor of a surname search: a plain LIKE scan of ALUMNOS (blind to case, not to accents).
void BM_Buscar_Apelidos_Suelo(benchmark::State &state) {
    abrir(int(state.range(0)));
    const TDatosAlumno a = alumnoMedio();
    Sentencia s(gral.gBD.nativo(),
                (std::string(kColumnas) + "FROM ALUMNOS A LEFT JOIN CENTROS C ON C.CENCOD = A.CENCOD "
                                          "WHERE A.APEL1 LIKE ? AND A.APEL2 LIKE ? ORDER BY A.CODIGO")
                    .c_str());
    size_t n = 0;
    for (auto _ : state) {
        s.texto("%" + a.Apel1 + "%").texto("%" + a.Apel2 + "%");
        n = leerAlumnos(s).size();
    }
    state.counters["filas"] = double(n);
}

void BM_Buscar_Todos(benchmark::State &state) {
    abrir(int(state.range(0)));
    const CriterioBusqueda c{TipoBusqueda::Apellidos, {}, {}, {}, false};
    size_t n = Buscar_Alumnos(gral.gBD, c).size(); // the pages read once, as after a first search
    for (auto _ : state)
        n = Buscar_Alumnos(gral.gBD, c).size();
    state.counters["filas"] = double(n);
}

// The same statement as the program's, through the engine's own calls.
void BM_Buscar_Todos_Suelo(benchmark::State &state) {
    abrir(int(state.range(0)));
    Sentencia s(gral.gBD.nativo(),
                (std::string(kColumnas) + "FROM ALUMNOS A LEFT JOIN CENTROS C ON C.CENCOD = A.CENCOD "
                                          "WHERE 1 ORDER BY A.CODIGO")
                    .c_str());
    size_t n = leerAlumnos(s).size(); // the pages read once, as after a first search
    for (auto _ : state)
        n = leerAlumnos(s).size();
    state.counters["filas"] = double(n);
}

void BM_Buscar_Dni(benchmark::State &state) {
    abrir(int(state.range(0)));
    const CriterioBusqueda c{TipoBusqueda::Dni, alumnoMedio().Dni.left(5), {}, {}, false};
    size_t n = 0;
    for (auto _ : state)
        n = Buscar_Alumnos(gral.gBD, c).size();
    state.counters["filas"] = double(n);
}

// A range on an index, through the engine's own calls.
void BM_Buscar_Dni_Suelo(benchmark::State &state) {
    abrir(int(state.range(0)));
    const QString prefijo = alumnoMedio().Dni.left(5);
    Sentencia s(gral.gBD.nativo(),
                (std::string(kColumnas) +
                 "FROM ALUMNOS_PLEGADOS P CROSS JOIN ALUMNOS A ON A.CODIGO = P.CODIGO LEFT JOIN CENTROS C ON "
                 "C.CENCOD = A.CENCOD WHERE P.DNI_P >= ? AND P.DNI_P < ? ORDER BY A.CODIGO")
                    .c_str());
    size_t n = 0;
    for (auto _ : state) {
        s.texto(prefijo).texto(prefijo + QString::fromUcs4(U"\U0010FFFF"));
        n = leerAlumnos(s).size();
    }
    state.counters["filas"] = double(n);
}

void BM_Buscar_Codigo(benchmark::State &state) {
    abrir(int(state.range(0)));
    const CriterioBusqueda c{TipoBusqueda::Codigo, claveMedia().codigo.left(8), {}, {}, false};
    size_t n = 0;
    for (auto _ : state)
        n = Buscar_Alumnos(gral.gBD, c).size();
    state.counters["filas"] = double(n);
}

// The register window: "Buscar" with both surnames empty lists every student.
void BM_Ventana_Todos(benchmark::State &state) {
    abrir(int(state.range(0)));
    auto &w = ui::Carga<frmDatosPersona>::ensureLoaded();
    w.show();
    auto *nombre = w.findChild<QRadioButton *>(QStringLiteral("optNombre"));
    auto *buscar = w.findChild<QPushButton *>(QStringLiteral("cmdBuscar"));
    auto *limpiar = w.findChild<QPushButton *>(QStringLiteral("cmdLimpiar"));
    auto *lista = w.findChild<QTreeWidget *>(QStringLiteral("lstPersonas"));
    Buscar_Alumnos(gral.gBD, {TipoBusqueda::Apellidos, {}, {}, {}, false}); // the pages read once
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(limpiar, Qt::LeftButton);
        nombre->setChecked(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(buscar, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    state.counters["filas"] = double(lista->topLevelItemCount());
    ui::Carga<frmDatosPersona>::unload();
}

BENCHMARK(BM_Buscar_Apelidos)->Apply(tamanos);
BENCHMARK(BM_Buscar_Apelidos_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Todos)->Apply(tamanos);
BENCHMARK(BM_Buscar_Todos_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Dni)->Apply(tamanos);
BENCHMARK(BM_Buscar_Dni_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Codigo)->Apply(tamanos);
BENCHMARK(BM_Ventana_Todos)->Apply(tamanos);

} // namespace

} // namespace lumven::banco
