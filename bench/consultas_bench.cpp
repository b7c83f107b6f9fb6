// The statistics at a district's size, through the program's own functions: the conditions
// built, the statement run and every row read. Five filters: none, a course and a range of
// dates, a school, a province and a council.
#include "Entorno.h"

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/consultas/Consultas.h"
#include "model/consultas/IndicesConsultas.h"

namespace lumven::banco {

namespace {

using consultas::Filtro;

// The school with most students, and its council and province, in the file opened.
struct Muestra {
    QString centro, concello, provincia, curso, grupo;
};

const Muestra &muestra() {
    static Muestra m = [] {
        db::Selection s(gral.gBD, "SELECT C.CENCOD, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) AS N FROM CENTROS C "
                                  "JOIN ALUMNOS A ON A.CENCOD = C.CENCOD GROUP BY C.CENCOD, A.CURSO, A.GRUPO "
                                  "ORDER BY N DESC LIMIT 1");
        s.next();
        Muestra r{s.text("CENCOD"), s.text("CONDES"), {}, s.text("CURSO"), s.text("GRUPO")};
        for (const QString &p : consultas::listaProvincias())
            if (p.left(2) == r.centro.left(2))
                r.provincia = p;
        return r;
    }();
    return m;
}

enum FiltroBanco { Ninguno, CursoFechas, Centro, Provincia, Concello };

Filtro filtro(int cual) {
    Filtro f;
    switch (cual) {
    case CursoFechas:
        f.curso = QStringLiteral("2º Bacharelato");
        f.fecha1 = QStringLiteral("01/09/2018");
        f.fecha2 = QStringLiteral("30/06/2022");
        break;
    case Centro:
        f.centro = muestra().centro;
        break;
    case Provincia:
        f.provincia = muestra().provincia;
        break;
    case Concello:
        f.concello = muestra().concello;
        break;
    default:
        break;
    }
    return f;
}

void preparar(benchmark::State &state) {
    abrir(int(state.range(0)));
    consultas::Preparar_Indices_Consultas(gral.gBD);
}

void BM_Contar_Cuestionarios(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Contar_Cuestionarios(gral.gBD, f).size();
    state.counters["filas"] = double(n);
}

void BM_Medias_Resultados(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Medias_Resultados(gral.gBD, f).size();
    state.counters["filas"] = double(n);
}

void BM_Detalle_Cuestionarios(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    const Muestra &m = muestra();
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Detalle_Cuestionarios(gral.gBD, m.centro, m.curso, m.grupo, f).size();
    state.counters["filas"] = double(n);
}

void BM_Cuestionarios_Centro(benchmark::State &state) {
    preparar(state);
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Cuestionarios_Centro(gral.gBD, muestra().centro, QString()).size();
    state.counters["filas"] = double(n);
}

// Every size of $LUMVEN_BENCH_CUESTIONARIOS (as tamanos()) with each of the five filters.
void filtros(benchmark::internal::Benchmark *b) {
    b->ArgNames({"cuestionarios", "filtro"});
    QString lista = qEnvironmentVariable("LUMVEN_BENCH_CUESTIONARIOS");
    if (lista.isEmpty())
        lista = QStringLiteral("10000");
    for (const QString &t : lista.split(',', Qt::SkipEmptyParts))
        for (int cual = Ninguno; cual <= Concello; ++cual)
            b->Args({t.trimmed().toInt(), cual});
}

} // namespace

BENCHMARK(BM_Contar_Cuestionarios)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Medias_Resultados)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detalle_Cuestionarios)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cuestionarios_Centro)->Apply(tamanos)->Unit(benchmark::kMillisecond);

} // namespace lumven::banco
