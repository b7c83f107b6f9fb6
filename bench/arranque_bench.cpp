// The start-up's open of the data file (Abrir_Base_Datos: the open, the checks before any window,
// the schema brought up to date), which must not grow with the questionnaires; against the floor,
// the engine's own open of the same file with the reads every start makes.
//   LUMVEN_BENCH_CUESTIONARIOS=1000,100000: the ratio of the two sizes is the figure.
// The start after an unclean close carries its own floor: the quick check of the same file as
// the sqlite3 shell runs it (its counters ratio and ratio_cpu).
#include "Entorno.h"

#include "app/shell/Arranque.h"
#include "app/shell/ComprobacionBD.h"
#include "model/ModuleState.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace lumven::banco {

namespace {

// After the program's own close, as every start but the first after a crash or another
// program's write.
void BM_Arranque(benchmark::State &state) {
    const QString ruta = abrir(int(state.range(0))).baseDatos;
    for (auto _ : state) {
        state.PauseTiming();
        Cerrar_Base_Datos();
        state.ResumeTiming();
        if (!Abrir_Base_Datos(ruta))
            state.SkipWithError("the file did not open");
    }
}

// The sqlite3 shell's quick_check (its own connection, the engine's default page cache) of what
// the start checks after an unclean close: the whole file up to kTamanoComprobacionCompleta,
// above it each table but the steps' answers.
void quickCheckComoOShell(const QString &ruta) {
    sqlite3 *h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(h);
        throw std::runtime_error("the file did not open");
    }
    const char *completa = "SELECT * FROM pragma_quick_check";
    const char *tablas = "SELECT * FROM pragma_quick_check('PASSWORD') UNION ALL "
                         "SELECT * FROM pragma_quick_check('ALUMNOS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('ALUMNOS_FECHAS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('CENTROS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('PUNTOS_RESUMEN') UNION ALL "
                         "SELECT * FROM pragma_quick_check('RESUL_AREAS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('RESUL_FAMILIAS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('RESUL_GRUPOS') UNION ALL "
                         "SELECT * FROM pragma_quick_check('RESUL_ELEMENTOS')";
    {
        Sentencia s(h, QFileInfo(ruta).size() <= kTamanoComprobacionCompleta ? completa : tablas);
        while (s.fila())
            if (s.columnaTexto(0) != QLatin1String("ok"))
                throw std::runtime_error("the floor found the file damaged");
    }
    sqlite3_close(h);
}

// After a close that was not the program's own (a crash, or the file written by another
// program): the start checks the whole file, or every table but the steps' answers. Against the
// sqlite3 shell's quick check of the same file, one after the other in every iteration.
void BM_Arranque_Sen_Peche(benchmark::State &state) {
    const QString ruta = abrir(int(state.range(0))).baseDatos;
    Parella parella;
    for (auto _ : state) {
        gral.gBD.exec(QStringLiteral("PRAGMA user_version = 0")); // a write, then no clean close
        gral.gBD.close();
        parella.suelo([&] { quickCheckComoOShell(ruta); });
        parella.programa(state, [&] {
            if (!Abrir_Base_Datos(ruta))
                state.SkipWithError("the file did not open");
        });
    }
    parella.contadores(state);
}

// The floor: the engine opens the file for reading and writing, reads the file's header, the
// schema (every table's columns and indexes), the quick check of the six tables that never grow,
// the marks of students to fold and the accounts' table, and closes it.
void BM_Arranque_Suelo(benchmark::State &state) {
    const QString ruta = abrir(int(state.range(0))).baseDatos;
    Cerrar_Base_Datos();
    const QByteArray nome = QFile::encodeName(ruta);
    for (auto _ : state) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly) || f.read(100).size() != 100)
            state.SkipWithError("no header");
        f.close();
        sqlite3 *h = nullptr;
        if (sqlite3_open_v2(nome.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            state.SkipWithError("the file did not open");
        {
            Sentencia esquema(
                h, "SELECT m.name, c.name, i.name FROM sqlite_master m, pragma_table_info(m.name) c "
                   "LEFT JOIN pragma_index_list(m.name) i WHERE m.type = 'table'");
            Sentencia fixas(h, "SELECT * FROM pragma_quick_check('PASSWORD') UNION ALL "
                               "SELECT * FROM pragma_quick_check('CENTROS') UNION ALL "
                               "SELECT * FROM pragma_quick_check('RESUL_AREAS') UNION ALL "
                               "SELECT * FROM pragma_quick_check('RESUL_FAMILIAS') UNION ALL "
                               "SELECT * FROM pragma_quick_check('RESUL_GRUPOS') UNION ALL "
                               "SELECT * FROM pragma_quick_check('RESUL_ELEMENTOS')");
            Sentencia marcas(h, "SELECT 1 FROM ALUMNOS_PENDIENTES LIMIT 1");
            Sentencia contas(h, "SELECT USUARIO, PASSWORD FROM PASSWORD");
            esquema.hecho();
            fixas.hecho();
            marcas.hecho();
            contas.hecho();
        }
        sqlite3_close(h);
    }
    abrir(int(state.range(0)));
}

BENCHMARK(BM_Arranque)->Apply(tamanos);
BENCHMARK(BM_Arranque_Sen_Peche)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Arranque_Suelo)->Apply(tamanos);

} // namespace

} // namespace lumven::banco
