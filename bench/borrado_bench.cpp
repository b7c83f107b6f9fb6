// The deletion of all questionnaires, each run on a fresh copy of the generated file: the program
// (every freed page overwritten, then the file compacted) against the floor (the six deletes with
// secure_delete on in one transaction, then VACUUM with its copy in memory, through the engine's
// own calls); and the program's deletion inside a transaction (a merge's) against the same deletes
// without the compaction.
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

// The program's deletion and its floor, each on a fresh copy of the generated file, one after the
// other in every iteration (Parella): the time is the program's, the counters give the floor's and
// the ratios.
void BM_Borrar(benchmark::State &state, bool enTransaccion) {
    const int n = int(state.range(0));
    Parella parella;
    for (auto _ : state) {
        abrirCopiaNueva(n);
        parella.suelo([&] { borrarSuelo(!enTransaccion); });
        abrirCopiaNueva(n);
        parella.programa(state, [&] {
            if (enTransaccion) {
                db::enTransaccion(gral.gBD, [] { borrarTodosCuestionarios(gral.gBD); });
            } else {
                const Borrado b = borrarCuestionarios();
                if (!b.feito || b.erro)
                    state.SkipWithError("the deletion failed");
            }
        });
        state.counters["MB"] = double(QFileInfo(gral.gBD.path()).size()) / 1e6;
        gral.gBD.close();
    }
    parella.contadores(state);
}

// Alone (its floor: the deletes with every freed page overwritten, then VACUUM), and inside a
// merge's transaction (its floor: the same deletes without the compaction).
void BM_Borrar_Todos(benchmark::State &s) {
    BM_Borrar(s, false);
}
void BM_Borrar_Todos_NaTransaccion(benchmark::State &s) {
    BM_Borrar(s, true);
}

BENCHMARK(BM_Borrar_Todos)->Apply(tamanos)->Iterations(3)->UseManualTime();
BENCHMARK(BM_Borrar_Todos_NaTransaccion)->Apply(tamanos)->Iterations(2)->UseManualTime();

} // namespace

} // namespace lumven::banco
