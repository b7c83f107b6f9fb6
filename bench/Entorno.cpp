/*
 * Holds the state the benchmarks share: the sizes taken from the environment, one temporary work
 * folder per process, and one copy of a generated folder per size. `abierta` records which of
 * those copies gral.gBD has open. abrir() makes a copy on first use and reopens gral.gBD only when
 * that changes. abrirCopiaNueva() clears the mark, so the next abrir() reopens the run's copy.
 */
#include "Entorno.h"

#include "db/Database.h"
#include "model/Esquema.h"
#include "model/ModuleState.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace lumven::banco {

// Reads a comma list, dropping empty entries and trimming each one, so "1000,,100000 " gives
// {1000, 100000}. An entry that is not a number becomes 0 through QString::toInt.
std::vector<int> listaTamanos() {
    QString lista = qEnvironmentVariable("LUMVEN_BENCH_CUESTIONARIOS");
    if (lista.isEmpty())
        lista = QStringLiteral("10000");
    std::vector<int> n;
    for (const QString &t : lista.split(',', Qt::SkipEmptyParts))
        n.push_back(t.trimmed().toInt());
    return n;
}

void tamanos(benchmark::internal::Benchmark *b) {
    for (int n : listaTamanos())
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

namespace {

// Made on the first call and kept until the process ends. The parent folder is created first
// because QTemporaryDir needs it to exist.
QTemporaryDir &trabajo() {
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        const QString base = qEnvironmentVariable("LUMVEN_BENCH_DIR", QDir::tempPath());
        QDir().mkpath(base);
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/trabajo-XXXXXX"));
    }
    return *dir;
}

int abierta = -1; // the size whose run copy gral.gBD has open

void abrirEn(const QString &ruta) {
    gral.gBD.open(ruta);
    esquema::actualizarEsquema(gral.gBD); // as the program opens it
}

} // namespace

// Map entries never move, so the returned reference stays valid after later calls with other
// sizes. The file is reopened when a different size was open or when something closed gral.gBD.
const CarpetaGenerada &abrir(int n) {
    static std::map<int, CarpetaGenerada> copias;
    auto it = copias.find(n);
    if (it == copias.end())
        it = copias
                 .emplace(n,
                          copiarCarpeta(carpetaGenerada(n), trabajo().path() + QStringLiteral("/q%1").arg(n)))
                 .first;
    if (abierta != n || !gral.gBD.isOpen()) {
        abrirEn(it->second.baseDatos);
        abierta = n;
    }
    return it->second;
}

void abrirCopiaNueva(int n) {
    gral.gBD.close();
    abierta = -1;
    const CarpetaGenerada c =
        copiarCarpeta(carpetaGenerada(n), trabajo().path() + QStringLiteral("/unha-vez"));
    abrirEn(c.baseDatos);
}

// The OFFSET is half the row count: with 10000 questionnaires it skips 5000 and returns the 5001st
// in code and date order. An empty table gives no row and throws.
Clave claveMedia() {
    Sentencia s(gral.gBD.nativo(), "SELECT CODIGO, FECHA FROM ALUMNOS_FECHAS ORDER BY CODIGO, FECHA LIMIT 1 "
                                   "OFFSET (SELECT COUNT(*) / 2 FROM ALUMNOS_FECHAS)");
    if (!s.fila())
        throw std::runtime_error("no questionnaire in the file");
    Clave c;
    c.codigo = s.columnaTexto(0);
    c.fechaIso = s.columnaTexto(1);
    c.fecha = db::fechaDesdeIso(c.fechaIso);
    return c;
}

QString fechaNueva() {
    // Counts up one day per call from 1900, so no two calls give the same date.
    static QDate d(1900, 1, 1);
    d = d.addDays(1);
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

Tiempo agora() {
    timespec c{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
    const auto t = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double, std::milli>(t).count(), c.tv_sec * 1e3 + c.tv_nsec / 1e6};
}

void Parella::contadores(benchmark::State &state) const {
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = programa_.cpu / n;
    state.counters["suelo_ms"] = suelo_.pared / n;
    state.counters["suelo_cpu_ms"] = suelo_.cpu / n;
    state.counters["ratio"] = programa_.pared / suelo_.pared;
    state.counters["ratio_cpu"] = programa_.cpu / suelo_.cpu;
}

} // namespace lumven::banco
