// The deletion of all questionnaires, each run on a fresh copy of the generated file: the program
// (deletion, then compaction) against the floor (the six deletes with secure_delete off, then
// VACUUM, through the engine's own calls) and the other way to leave nothing readable
// (secure_delete on, every freed page overwritten, no compaction), which is also the floor of the
// program's deletion inside a transaction (a merge's), done in parts so that its progress moves.
#include "Entorno.h"

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/Cuestionarios.h"
#include "sesion/BorrarCuestionarios.h"

#include <QFileInfo>

namespace lumven::banco {

namespace {

void borrarSuelo(bool seguro) {
    sqlite3 *h = gral.gBD.nativo();
    ejecutar(h, seguro ? "PRAGMA secure_delete = ON" : "PRAGMA secure_delete = OFF");
    ejecutar(h, "BEGIN");
    for (const QString &tabla : tablasCuestionarios())
        ejecutar(h, ("DELETE FROM " + tabla).toUtf8().constData());
    ejecutar(h, "COMMIT");
    if (!seguro)
        ejecutar(h, "VACUUM");
}

enum class Forma { Programa, Suelo, Seguro, Transaccion };

void BM_Borrar(benchmark::State &state, Forma forma) {
    for (auto _ : state) {
        state.PauseTiming();
        abrirCopiaNueva(int(state.range(0)));
        state.ResumeTiming();
        if (forma == Forma::Programa) {
            const Borrado b = borrarCuestionarios();
            if (!b.feito || b.erro)
                state.SkipWithError("the deletion failed");
        } else if (forma == Forma::Transaccion) {
            db::enTransaccion(gral.gBD, [] { borrarTodosCuestionarios(gral.gBD); });
        } else {
            borrarSuelo(forma == Forma::Seguro);
        }
        state.PauseTiming();
        state.counters["MB"] = double(QFileInfo(gral.gBD.path()).size()) / 1e6;
        gral.gBD.close();
        state.ResumeTiming();
    }
}

void BM_Borrar_Todos(benchmark::State &s) {
    BM_Borrar(s, Forma::Programa);
}
void BM_Borrar_Todos_Suelo(benchmark::State &s) {
    BM_Borrar(s, Forma::Suelo);
}
void BM_Borrar_Todos_Sobrescribindo(benchmark::State &s) {
    BM_Borrar(s, Forma::Seguro);
}
void BM_Borrar_Todos_NaTransaccion(benchmark::State &s) {
    BM_Borrar(s, Forma::Transaccion);
}

BENCHMARK(BM_Borrar_Todos)->Apply(tamanos)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Borrar_Todos_Suelo)->Apply(tamanos)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Borrar_Todos_Sobrescribindo)->Apply(tamanos)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Borrar_Todos_NaTransaccion)->Apply(tamanos)->Iterations(1)->UseRealTime();

} // namespace

} // namespace lumven::banco
