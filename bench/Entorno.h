#pragma once
// What every benchmark program shares: the sizes to run, gral.gBD open on this run's own copy
// of a generated folder, a questionnaire to work on, and raw statements for the floors
// (the same work through the engine's own calls, on the same connection and file).

#include "Generador.h"
#include "Sentencia.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace lumven::banco {

// Sizes from $LUMVEN_BENCH_CUESTIONARIOS ("10000,100000"); 10000 when unset.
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

} // namespace lumven::banco
