// The exchange at a district's scale: the merge against ATTACH + INSERT OR REPLACE ... SELECT of
// the seven tables, the student list import against raw prepared inserts, and both exports.
#include "Entorno.h"

#include "db/Database.h"
#include "exchange/Exportacion.h"
#include "exchange/FusionCuestionarios.h"
#include "exchange/ImportacionAlumnos.h"
#include "model/ModuleState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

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

// The main database of one merge: a copy of `orixe` opened in `db` (outside the timing).
void prepararDestino(db::Database &db, const QString &orixe) {
    db.close();
    const QString r = trabajo() + QStringLiteral("/destino.mdb");
    QFile::remove(r);
    if (!QFile::copy(orixe, r))
        throw std::runtime_error("cannot copy the target");
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner);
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

// The floor: the same seven tables, every row replaced, in one transaction.
void sueloFusion(db::Database &db, const QString &outra) {
    sqlite3 *h = db.nativo();
    Sentencia anexar(h, "ATTACH DATABASE ? AS outra");
    anexar.texto(outra).hecho();
    ejecutar(h, "BEGIN");
    for (const exchange::TablaFusion &t : exchange::tablasFusion(db)) {
        const std::string cols = t.columnas.join(QStringLiteral(", ")).toStdString();
        const std::string nome = t.nome.toStdString();
        ejecutar(h, ("INSERT OR REPLACE INTO main." + nome + " (" + cols + ") SELECT " + cols +
                     " FROM outra." + nome)
                        .c_str());
    }
    ejecutar(h, "COMMIT");
    ejecutar(h, "DETACH DATABASE outra");
}

enum class Destino { Baleira, ConOsMesmos };

void fusion(benchmark::State &state, Destino destino, bool suelo) {
    const CarpetaGenerada orixe = carpetaGenerada(int(state.range(0)));
    const QString baleira = carpetaGenerada(0).baseDatos;
    sobreCopias(state, destino == Destino::Baleira ? baleira : orixe.baseDatos, [&](db::Database &db) {
        if (suelo)
            sueloFusion(db, orixe.baseDatos);
        else
            exchange::fusionarCuestionarios(db, orixe.baseDatos);
    });
    state.counters["cuestionarios"] = orixe.cuestionarios;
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
BENCHMARK(BM_FusionEnBaleira)->Apply(tamanos);
BENCHMARK(BM_FusionEnBaleira_Suelo)->Apply(tamanos);
BENCHMARK(BM_FusionSobreOsMesmos)->Apply(tamanos);
BENCHMARK(BM_FusionSobreOsMesmos_Suelo)->Apply(tamanos);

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

void BM_ImportacionAlumnos(benchmark::State &state) {
    const QString lista = listaKavi(int(state.range(0)));
    sobreCopias(state, carpetaGenerada(0).baseDatos, [&](db::Database &db) {
        const exchange::ListaKavi l = exchange::lerListaKavi(lista);
        exchange::importarAlumnos(db, l.alumnos);
    });
}

// The floor: the same students (read and cut outside the timing) by one raw prepared INSERT.
void BM_ImportacionAlumnos_Suelo(benchmark::State &state) {
    const exchange::ListaKavi l = exchange::lerListaKavi(listaKavi(int(state.range(0))));
    sobreCopias(state, carpetaGenerada(0).baseDatos, [&](db::Database &db) {
        sqlite3 *h = db.nativo();
        Sentencia ins(h, "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD) "
                         "VALUES (?,?,?,?,?,?,?)");
        ejecutar(h, "BEGIN");
        for (const TDatosAlumno &a : l.alumnos)
            ins.texto(a.Dni)
                .texto(a.Codigo)
                .texto(a.Apel1)
                .texto(a.Apel2)
                .texto(a.Nombre)
                .texto(db::fechaParametro(a.FechaNac))
                .texto(a.CenCod)
                .hecho();
        ejecutar(h, "COMMIT");
    });
}
BENCHMARK(BM_ImportacionAlumnos)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportacionAlumnos_Suelo)->Arg(5000)->Unit(benchmark::kMillisecond);

void exportacion(benchmark::State &state, bool anonima) {
    abrir(int(state.range(0)));
    const QString destino = trabajo() + QStringLiteral("/exportada.mdb");
    for (auto _ : state)
        exchange::exportarBaseDatos(gral.gBD, destino, anonima);
    state.counters["MB"] = double(QFileInfo(destino).size()) / (1024 * 1024);
}
void BM_ExportacionCompleta(benchmark::State &s) {
    exportacion(s, false);
}
void BM_ExportacionAnonima(benchmark::State &s) {
    exportacion(s, true);
}
BENCHMARK(BM_ExportacionCompleta)->Apply(tamanos);
BENCHMARK(BM_ExportacionAnonima)->Apply(tamanos);

} // namespace

} // namespace lumven::banco
