#pragma once
// What every benchmark program shares: the sizes to run, gral.gBD open on this run's own copy
// of a generated folder, a questionnaire to work on, and raw statements for the floors
// (the same work through the engine's own calls, on the same connection and file).

#include "Generador.h"
#include "Sentencia.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace lumven::banco {

// Sizes from $LUMVEN_BENCH_CUESTIONARIOS ("10000,100000"); 10000 when unset.
std::vector<int> listaTamanos();
void tamanos(benchmark::internal::Benchmark *b);

// Opens gral.gBD on this run's copy of the generated folder of n questionnaires (copied once per
// run and size, so that the benchmarks that write never touch the kept folder).
const CarpetaGenerada &abrir(int n);

// Opens gral.gBD on a fresh copy of the kept folder of n questionnaires, for a benchmark that
// changes the file beyond repair (the next abrir() goes back to the run's copy).
void abrirCopiaNueva(int n);

// A stored questionnaire from the middle of the file: code, "dd/mm/yyyy" and ISO date.
struct Clave {
    QString codigo, fecha, fechaIso;
};
Clave claveMedia();

// A date that no questionnaire has, different on every call ("dd/mm/yyyy").
QString fechaNueva();

// Wall and thread CPU time, in ms.
struct Tiempo {
    double pared = 0, cpu = 0;
};
Tiempo agora();

// The program's work and the floor's, one after the other in every iteration, so that both meet
// the disk in the same state (a benchmark with UseManualTime): the time is the program's; the
// counters give the floor's and the ratios (wall clock, and the thread's own CPU time).
class Parella {
  public:
    template <class F> void suelo(F &&f) { medir(f, suelo_); }
    template <class F> void programa(benchmark::State &state, F &&f) {
        state.SetIterationTime(medir(f, programa_) / 1e3);
    }
    void contadores(benchmark::State &state) const;

  private:
    template <class F> static double medir(F &f, Tiempo &suma) {
        const Tiempo t0 = agora();
        f();
        const Tiempo t1 = agora();
        suma.pared += t1.pared - t0.pared;
        suma.cpu += t1.cpu - t0.cpu;
        return t1.pared - t0.pared;
    }
    Tiempo programa_, suelo_;
};

} // namespace lumven::banco
