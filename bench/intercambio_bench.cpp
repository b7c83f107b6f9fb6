// The exchange at a district's scale, each against its floor through the engine's own calls: the
// merge against the other file's full check and a set-based
// INSERT ... SELECT ... ON CONFLICT DO UPDATE of the seven tables; the student list import
// against the same file read, cut and upserted by one raw statement; and both exports against
// VACUUM INTO beside the open file's quick check on a thread of its own (and, for the anonymous
// one, the blanks and a second VACUUM INTO of the copy). The private copy that the merge reads is
// also timed alone.
#include "Entorno.h"

#include "db/Database.h"
#include "exchange/Exportacion.h"
#include "exchange/FusionCuestionarios.h"
#include "exchange/ImportacionAlumnos.h"
#include "exchange/Instantanea.h"
#include "model/ModuleState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <future>
#include <memory>
#include <string>
#include <unistd.h>

namespace lumven::banco {

namespace {

QString trabajo() {
    static std::unique_ptr<QTemporaryDir> d;
    if (!d) {
        const QString base = qEnvironmentVariable("LUMVEN_BENCH_DIR", QDir::tempPath());
        QDir().mkpath(base);
        d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/intercambio-XXXXXX"));
    }
    return d->path();
}

// The file (or folder) written to the disk, as an export makes its copy durable.
void aDisco(const QString &ruta, int banderas) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), banderas);
    if (fd < 0 || ::fsync(fd) != 0)
        throw std::runtime_error("cannot sync " + ruta.toStdString());
    ::close(fd);
}

// The main database of one merge: a copy of `orixe` opened in `db` (outside the timing). The
// copy is synced, so that the work's own commit does not write the copy's pages to the disk.
void prepararDestino(db::Database &db, const QString &orixe) {
    db.close();
    const QString r = trabajo() + QStringLiteral("/destino.mdb");
    QFile::remove(r);
    if (!QFile::copy(orixe, r))
        throw std::runtime_error("cannot copy the target");
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner);
    aDisco(r, O_RDONLY);
    db.open(r);
}

// Runs the work on a fresh copy of `orixe` at each iteration; the copy is made outside the timing.
template <class F> void sobreCopias(benchmark::State &state, const QString &orixe, F &&traballo) {
    db::Database db;
    for (auto _ : state) {
        state.PauseTiming();
        prepararDestino(db, orixe);
        state.ResumeTiming();
        traballo(db);
    }
}

// The engine's check of a file on a connection of its own, quick (every page read once, as an
// export checks the open file) or full (every index against its table too, as a merge checks the
// other file): the first line of its answer.
std::string comprobacion(const QString &ruta, bool completa) {
    sqlite3 *h = nullptr;
    std::string r = "the file did not open";
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        Sentencia s(h, completa ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
        r = s.fila() ? s.columnaTexto(0).toStdString() : "no answer";
    }
    sqlite3_close(h);
    return r;
}

// The floor: the other file read whole by the engine's full check, as the program checks its
// copy, then the same seven tables, each merged by one set-based upsert on its key, in one
// transaction.
void sueloFusion(db::Database &db, const QString &outra) {
    if (const std::string r = comprobacion(outra, true); r != "ok")
        throw std::runtime_error("the floor's check found " + r);
    sqlite3 *h = db.nativo();
    Sentencia anexar(h, "ATTACH DATABASE ? AS outra");
    anexar.texto(outra).hecho();
    ejecutar(h, "BEGIN");
    for (const exchange::TablaFusion &t : exchange::tablasFusion(db)) {
        const QStringList &clave = db.tableInfo(t.nome).keys;
        QStringList cambios;
        for (const QString &c : t.columnas)
            if (!clave.contains(c))
                cambios << c + QStringLiteral(" = excluded.") + c;
        const QString cols = t.columnas.join(QStringLiteral(", "));
        ejecutar(h,
                 QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM outra.%1 WHERE true "
                                "ON CONFLICT (%3) DO UPDATE SET %4")
                     .arg(t.nome, cols, clave.join(QStringLiteral(", ")), cambios.join(QStringLiteral(", ")))
                     .toUtf8()
                     .constData());
    }
    ejecutar(h, "COMMIT");
    ejecutar(h, "DETACH DATABASE outra");
}

enum class Destino { Baleira, ConOsMesmos };

// The merge of `outra` (the program's or the floor's) into a fresh copy of `principal` at each
// iteration.
void fusionEn(benchmark::State &state, const QString &principal, const CarpetaGenerada &outra, bool suelo) {
    sobreCopias(state, principal, [&](db::Database &db) {
        if (suelo)
            sueloFusion(db, outra.baseDatos);
        else
            exchange::fusionarCuestionarios(db, outra.baseDatos);
    });
    state.counters["cuestionarios"] = outra.cuestionarios;
}

void fusion(benchmark::State &state, Destino destino, bool suelo) {
    const CarpetaGenerada orixe = carpetaGenerada(int(state.range(0)));
    fusionEn(state, destino == Destino::Baleira ? carpetaGenerada(0).baseDatos : orixe.baseDatos, orixe,
             suelo);
}

// Into a fresh installation's file, and into one that already holds every row.
void BM_FusionEnBaleira(benchmark::State &s) {
    fusion(s, Destino::Baleira, false);
}
void BM_FusionEnBaleira_Suelo(benchmark::State &s) {
    fusion(s, Destino::Baleira, true);
}
void BM_FusionSobreOsMesmos(benchmark::State &s) {
    fusion(s, Destino::ConOsMesmos, false);
}
void BM_FusionSobreOsMesmos_Suelo(benchmark::State &s) {
    fusion(s, Destino::ConOsMesmos, true);
}
// Wall time decides; the CPU column is the whole process's, the check's thread included.
BENCHMARK(BM_FusionEnBaleira)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FusionEnBaleira_Suelo)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FusionSobreOsMesmos)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FusionSobreOsMesmos_Suelo)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();

// A tenth as many questionnaires into a file of n: the main file a copy of the generated folder
// of n, the other file the generated folder of n / 10 (the same seed: its questionnaires are
// the main file's first ones, with passwords of other salts). Wall time decides; the CPU column is
// the whole process's, threads included.
//   LUMVEN_BENCH_CUESTIONARIOS=100000 --benchmark_filter=BM_FusionDecimo: 10,000 into 100,000.
void decimo(benchmark::internal::Benchmark *b) {
    b->ArgNames({"outra", "principal"});
    for (int n : listaTamanos())
        b->Args({n / 10, n});
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void fusionDecimo(benchmark::State &state, bool suelo) {
    const CarpetaGenerada outra = carpetaGenerada(int(state.range(0)));
    fusionEn(state, carpetaGenerada(int(state.range(1))).baseDatos, outra, suelo);
}
void BM_FusionDecimo(benchmark::State &s) {
    fusionDecimo(s, false);
}
void BM_FusionDecimo_Suelo(benchmark::State &s) {
    fusionDecimo(s, true);
}
BENCHMARK(BM_FusionDecimo)->Apply(decimo);
BENCHMARK(BM_FusionDecimo_Suelo)->Apply(decimo);

// The private copy of the other file that a merge checks and reads, alone: its share of a merge.
void BM_FusionCopia(benchmark::State &state) {
    const CarpetaGenerada orixe = carpetaGenerada(int(state.range(0)));
    for (auto _ : state)
        exchange::Instantanea copia(orixe.baseDatos, trabajo());
    state.counters["MB"] = double(QFileInfo(orixe.baseDatos).size()) / (1024 * 1024);
}
BENCHMARK(BM_FusionCopia)->Apply(tamanos);

// A KAVI list of n students, written once.
QString listaKavi(int n) {
    const QString r = trabajo() + QStringLiteral("/kavi-%1.txt").arg(n);
    if (QFile::exists(r))
        return r;
    QFile f(r);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the list");
    for (int i = 0; i < n; ++i)
        f.write(QStringLiteral(
                    "\"K%1\",\"Castiñeiras\",\"Núñez\",\"Uxía\",\"%2/03/2006\",\"%3X\",\"15000001\"\r\n")
                    .arg(i)
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(30000000 + i)
                    .toLatin1());
    return r;
}

constexpr int kLinasKavi = 20000;

void BM_ImportacionAlumnos(benchmark::State &state) {
    const QString lista = listaKavi(int(state.range(0)));
    sobreCopias(state, carpetaGenerada(0).baseDatos,
                [&](db::Database &db) { exchange::importarListaKavi(db, lista); });
}

// A field of a line with its enclosing quotes gone.
QByteArray sinAspas(QByteArray c) {
    if (c.size() >= 2 && c.startsWith('"') && c.endsWith('"'))
        c = c.mid(1, c.size() - 2);
    return c;
}

// The floor: the same file read, decoded and cut into its seven fields inside the timing, the date
// turned to ISO, and every student stored by one raw prepared upsert on the code.
void BM_ImportacionAlumnos_Suelo(benchmark::State &state) {
    const QString lista = listaKavi(int(state.range(0)));
    sobreCopias(state, carpetaGenerada(0).baseDatos, [&](db::Database &db) {
        QFile f(lista);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the list");
        const QByteArray texto = QString::fromLatin1(f.readAll()).toUtf8();
        sqlite3 *h = db.nativo();
        Sentencia ins(
            h, "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, CURSO, GRUPO, "
               "MODALIDAD, OPCION) VALUES (?,?,?,?,?,?,?,'','','','') "
               "ON CONFLICT (CODIGO) DO UPDATE SET DNI = excluded.DNI, APEL1 = excluded.APEL1, "
               "APEL2 = excluded.APEL2, NOMBRE = excluded.NOMBRE, FECHA_NAC = excluded.FECHA_NAC, "
               "CENCOD = excluded.CENCOD, CURSO = '', GRUPO = '', MODALIDAD = '', OPCION = ''");
        ejecutar(h, "BEGIN");
        for (const QByteArray &lina : texto.split('\n')) {
            const QList<QByteArray> c = lina.trimmed().split(',');
            if (c.size() < 7)
                continue;
            const QByteArray d = sinAspas(c[4].trimmed()); // dd/mm/yyyy
            const QByteArray iso = d.mid(6, 4) + '-' + d.mid(3, 2) + '-' + d.mid(0, 2);
            ins.texto(sinAspas(c[5]).toStdString())
                .texto(sinAspas(c[0]).toStdString())
                .texto(sinAspas(c[1]).toStdString())
                .texto(sinAspas(c[2]).toStdString())
                .texto(sinAspas(c[3]).toStdString())
                .texto(iso.toStdString())
                .texto(sinAspas(c[6].trimmed()).toStdString())
                .hecho();
        }
        ejecutar(h, "COMMIT");
    });
}
BENCHMARK(BM_ImportacionAlumnos)->Arg(kLinasKavi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportacionAlumnos_Suelo)->Arg(kLinasKavi)->Unit(benchmark::kMillisecond);

// The floor of an export: VACUUM INTO the target; for the anonymous one into a private copy,
// the copy's names, numbers (in the folded copy too) and passwords blanked, then VACUUM INTO the
// target. Beside the copy, on a thread of its own, the open file's quick check, waited for before
// the target is synced to the disk with its folder, as the program's export does before it is done.
void sueloExportacion(const QString &destino, bool anonima) {
    QFile::remove(destino);
    std::future<std::string> comprobada =
        std::async(std::launch::async, comprobacion, gral.gBD.path(), false);
    Sentencia copiar(gral.gBD.nativo(), "VACUUM INTO ?");
    auto durable = [&] {
        if (const std::string r = comprobada.get(); r != "ok")
            throw std::runtime_error("the floor's check found " + r);
        aDisco(destino, O_RDONLY);
        aDisco(QFileInfo(destino).absolutePath(), O_RDONLY | O_DIRECTORY);
    };
    if (!anonima) {
        copiar.texto(destino).hecho();
        durable();
        return;
    }
    const QString copia = trabajo() + QStringLiteral("/copia.mdb");
    QFile::remove(copia);
    copiar.texto(copia).hecho();
    db::Database bd; // the connection only: the statements are the engine's own
    bd.open(copia);
    sqlite3 *h = bd.nativo();
    ejecutar(h, "BEGIN");
    ejecutar(h, "UPDATE ALUMNOS SET DNI = ' ', APEL1 = ' ', APEL2 = ' ', NOMBRE = ' '");
    // The folded search copy blanked too (every student's texts fold to the one blank), and the
    // marks of the students just written cleared, as the program folds them.
    Sentencia(h, "UPDATE ALUMNOS_PLEGADOS SET DNI_P = ?1, APEL1_P = ?1, APEL2_P = ?1")
        .texto(db::plegar(QStringLiteral(" ")))
        .hecho();
    ejecutar(h, "DELETE FROM ALUMNOS_PENDIENTES");
    ejecutar(h, "UPDATE ALUMNOS_FECHAS SET PASSWORD = ''");
    ejecutar(h, "DELETE FROM PASSWORD");
    ejecutar(h, "COMMIT");
    {
        Sentencia otra(h, "VACUUM INTO ?");
        otra.texto(destino).hecho();
    }
    bd.close();
    QFile::remove(copia);
    durable();
}

void exportacion(benchmark::State &state, bool anonima, bool suelo) {
    abrir(int(state.range(0)));
    const QString destino = trabajo() + QStringLiteral("/exportada.mdb");
    for (auto _ : state) {
        if (suelo)
            sueloExportacion(destino, anonima);
        else
            exchange::exportarBaseDatos(gral.gBD, destino, anonima);
    }
    state.counters["MB"] = double(QFileInfo(destino).size()) / (1024 * 1024);
}
void BM_ExportacionCompleta(benchmark::State &s) {
    exportacion(s, false, false);
}
void BM_ExportacionCompleta_Suelo(benchmark::State &s) {
    exportacion(s, false, true);
}
void BM_ExportacionAnonima(benchmark::State &s) {
    exportacion(s, true, false);
}
void BM_ExportacionAnonima_Suelo(benchmark::State &s) {
    exportacion(s, true, true);
}
// Wall time decides; the CPU column is the whole process's, the check's thread included.
BENCHMARK(BM_ExportacionCompleta)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ExportacionCompleta_Suelo)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ExportacionAnonima)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ExportacionAnonima_Suelo)->Apply(tamanos)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

} // namespace lumven::banco
