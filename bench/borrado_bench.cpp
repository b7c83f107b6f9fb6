// The deletion of all questionnaires, each run on a fresh copy of the generated file: the program
// (every freed page overwritten, then the file compacted) against the floor (the six deletes with
// secure_delete on in one transaction, then VACUUM with its copy in memory, through the engine's
// own calls); and the program's deletion inside a transaction (a merge's), done in parts so that
// its progress moves, against the same deletes without the compaction.
#include "Entorno.h"

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/Cuestionarios.h"
#include "sesion/BorrarCuestionarios.h"

#include <QFileInfo>

namespace lumven::banco {

namespace {

void borrarSuelo(bool compactar) {
    sqlite3 *h = gral.gBD.nativo();
    ejecutar(h, "PRAGMA secure_delete = ON");
    ejecutar(h, "BEGIN");
    for (const QString &tabla : tablasCuestionarios())
        ejecutar(h, ("DELETE FROM " + tabla).toUtf8().constData());
    ejecutar(h, "COMMIT");
    if (compactar) {
        ejecutar(h, "PRAGMA temp_store = MEMORY");
        ejecutar(h, "VACUUM");
    }
}

enum class Forma { Programa, Suelo, Sobrescribindo, Transaccion };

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
            borrarSuelo(forma == Forma::Suelo);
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
    BM_Borrar(s, Forma::Sobrescribindo);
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
