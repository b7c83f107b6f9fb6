// A step's save (new, and saved again) and the loading of a questionnaire's rows: the program's
// table functions against the floor, the same rows through raw prepared statements.
#include "Entorno.h"

#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/puntuacion/Aptitudes.h"
#include "model/puntuacion/Asignaturas.h"
#include "model/tablas/PuntosAptitudes.h"
#include "model/tablas/PuntosNotas.h"
#include "model/tablas/PuntosProfesiones.h"
#include "model/tablas/PuntosResumen.h"

#include <functional>

namespace lumven::banco {

namespace {

// Chooses which step's tables a save or a read touches; every switch below handles all three
// values.
enum class Paso { Aptitudes, Academico, Intereses };

// The step's rows as its save writes them, with answers that change with `v`.
void filasPrograma(Paso paso, const QString &codigo, const QString &fecha, int v) {
    // Each case fills a step record with one repeated value and hands it to the program's own
    // write function, so only v decides what lands in the rows.
    switch (paso) {
    case Paso::Aptitudes: {
        TRespuestasAptitudes r;
        for (auto &fila : r.Puntos)
            fila.fill(Entero(v % 5));
        escribirRespuestasAptitudes(gral.gBD, codigo, fecha, r);
        break;
    }
    case Paso::Academico: {
        TNotasBachi bachi;
        bachi.Primero.fill(Entero(v % 10));
        bachi.Segundo.fill(Entero(v % 10));
        grabarNotasBachi(gral.gBD, codigo, fecha, bachi);
        TNotasESO eso;
        for (auto &fila : eso.Puntos)
            fila = {0, Entero(v % 10), 5, 6};
        Grabar_Notas_ESO_Alumno(gral.gBD, codigo, fecha, eso);
        break;
    }
    case Paso::Intereses: {
        TRespuestasIntereses r;
        // Interest answers cycle over 0..2; the floor writes the same v % 3 into each of its 120
        // rows.
        r.Puntos.fill(Entero(v % 3));
        grabarRespuestasIntereses(gral.gBD, codigo, fecha, r);
        break;
    }
    }
    // The summary row follows every step's rows, so both sides of a comparison pay for it; its
    // values come from gral, filled by prepararAlumno.
    escribirFilaResumen(gral.gBD, codigo, fecha, gral);
}

void guardarPrograma(Paso paso, const QString &codigo, const QString &fecha, int v) {
    // The step's rows and its summary row commit together, as the floor's raw BEGIN and COMMIT do,
    // rather than one commit per row.
    db::enTransaccion(gral.gBD, [&] { filasPrograma(paso, codigo, fecha, v); });
}

// The floor: the same rows, each statement prepared once; INSERT for a new questionnaire,
// UPDATE by key for one saved again.
class Suelo {
  public:
    // nuevo picks INSERT or UPDATE once for the object's life; a Suelo built with false only
    // changes rows that already exist under the same key.
    explicit Suelo(bool nuevo) {
        sqlite3 *h = gral.gBD.nativo();
        if (nuevo) {
            // Each INSERT lists its value columns first and its key columns last, the order of the
            // matching UPDATE's SET and WHERE, so guardar binds one sequence for both kinds.
            aptitud = std::make_unique<Sentencia>(h, "INSERT INTO PUNTOS_APTITUDES (PUNTOS, CODIGO, FECHA, "
                                                     "AP_CODIGO, PR_ORDEN) VALUES (?,?,?,?,?)");
            bachi = std::make_unique<Sentencia>(
                h,
                "INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI (PUNTOS, CODIGO, FECHA, AS_CODIGO) VALUES (?,?,?,?)");
            eso = std::make_unique<Sentencia>(h, "INSERT INTO PUNTOS_NOTAS_MEDIAS_ESO (PUNTOS_1, PUNTOS_2, "
                                                 "PUNTOS_3, CODIGO, FECHA, AS_CODIGO) VALUES (?,?,?,?,?,?)");
            profesion = std::make_unique<Sentencia>(
                h, "INSERT INTO PUNTOS_PROFESIONES (PUNTOS, CODIGO, FECHA, PR_CODIGO) VALUES (?,?,?,?)");
            // Twenty placeholders: five student texts, twelve scores, the remark, then CODIGO and
            // FECHA, the same order as the UPDATE below.
            resumen = std::make_unique<Sentencia>(
                h, "INSERT INTO PUNTOS_RESUMEN (CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, PUNTOS1, PUNTOS2, "
                   "PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS7, PUNTOS8, PUNTOS9, PUNTOS10, PUNTOS11, "
                   "PUNTOS12, OBSERV, CODIGO, FECHA) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        } else {
            aptitud =
                std::make_unique<Sentencia>(h, "UPDATE PUNTOS_APTITUDES SET PUNTOS = ? WHERE CODIGO = ? "
                                               "AND FECHA = ? AND AP_CODIGO = ? AND PR_ORDEN = ?");
            bachi = std::make_unique<Sentencia>(h, "UPDATE PUNTOS_NOTAS_MEDIAS_BACHI SET PUNTOS = ? WHERE "
                                                   "CODIGO = ? AND FECHA = ? AND AS_CODIGO = ?");
            eso = std::make_unique<Sentencia>(
                h, "UPDATE PUNTOS_NOTAS_MEDIAS_ESO SET PUNTOS_1 = ?, PUNTOS_2 = ?, "
                   "PUNTOS_3 = ? WHERE CODIGO = ? AND FECHA = ? AND AS_CODIGO = ?");
            profesion = std::make_unique<Sentencia>(
                h,
                "UPDATE PUNTOS_PROFESIONES SET PUNTOS = ? WHERE CODIGO = ? AND FECHA = ? AND PR_CODIGO = ?");
            resumen = std::make_unique<Sentencia>(
                h,
                "UPDATE PUNTOS_RESUMEN SET CENCOD = ?, CURSO = ?, GRUPO = ?, MODALIDAD = ?, OPCION = ?, "
                "PUNTOS1 = ?, PUNTOS2 = ?, PUNTOS3 = ?, PUNTOS4 = ?, PUNTOS5 = ?, PUNTOS6 = ?, PUNTOS7 = ?, "
                "PUNTOS8 = ?, PUNTOS9 = ?, PUNTOS10 = ?, PUNTOS11 = ?, PUNTOS12 = ?, OBSERV = ? "
                "WHERE CODIGO = ? AND FECHA = ?");
        }
    }

    // Writes the same rows as filasPrograma for the same v through the statements prepared in the
    // constructor; it needs gral to hold the student and summary set by prepararAlumno.
    void guardar(Paso paso, const QString &codigo, const QString &fecha, int v) {
        sqlite3 *h = gral.gBD.nativo();
        const QString iso = db::fechaParametro(fecha);
        ejecutar(h, "BEGIN");
        switch (paso) {
        case Paso::Aptitudes:
            // kNumAptitudes times kItemsPorAptitud rows, with the item number as PR_ORDEN and the
            // code from aptitudes() as AP_CODIGO.
            for (int k = 1; k <= kNumAptitudes; ++k)
                for (int i = 1; i <= kItemsPorAptitud; ++i)
                    aptitud->entero(v % 5)
                        .texto(codigo)
                        .texto(iso)
                        .texto(aptitudes()[k].codigo)
                        .entero(i)
                        .hecho();
            break;
        case Paso::Academico:
            for (int i = 1; i <= academico::kNumPrimero; ++i)
                bachi->entero(v % 10).texto(codigo).texto(iso).texto(academico::codigoBachi(1, i)).hecho();
            for (int i = 1; i <= academico::kNumSegundo; ++i)
                bachi->entero(v % 10).texto(codigo).texto(iso).texto(academico::codigoBachi(2, i)).hecho();
            for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
                eso->entero(v % 10)
                    .entero(5)
                    .entero(6)
                    .texto(codigo)
                    .texto(iso)
                    .texto(academico::letraESO(n))
                    .hecho();
            break;
        case Paso::Intereses:
            for (int q = 1; q <= 120; ++q)
                profesion->entero(v % 3).texto(codigo).texto(iso).entero(q).hecho();
            break;
        }
        const TDatosAlumno &a = gral.gAlumno;
        resumen->texto(a.CenCod).texto(a.Curso).texto(a.Grupo).texto(a.Modalidad).texto(a.Opcion);
        for (int k = 1; k <= 12; ++k)
            resumen->real(gral.gResumen.Puntos[k]);
        resumen->texto(gral.gResumen.Observ).texto(codigo).texto(iso).hecho();
        ejecutar(h, "COMMIT");
    }

    std::unique_ptr<Sentencia> aptitud, bachi, eso, profesion, resumen;
};

// Fills the student and the twelve summary scores that both escribirFilaResumen and Suelo::guardar
// read from gral, so both sides write the same summary values.
void prepararAlumno() {
    gral.gAlumno.CenCod = QStringLiteral("15005011");
    gral.gAlumno.Curso = QStringLiteral("2º Bacharelato");
    gral.gAlumno.Grupo = QStringLiteral("B");
    gral.gAlumno.Modalidad = QStringLiteral("Tecnoloxía");
    gral.gAlumno.Opcion = QStringLiteral("Opción A");
    for (int k = 1; k <= 12; ++k)
        gral.gResumen.Puntos[k] = 5.25;
    gral.gResumen.Observ = QStringLiteral("Observación de proba");
}

// The program's save and the floor's, one after the other in every iteration (Parella).
template <bool kNuevo> void BM_Gravar(benchmark::State &state, Paso paso) {
    abrir(int(state.range(0)));
    prepararAlumno();
    // Every save in the run goes under this one code; only the date tells new questionnaires
    // apart.
    const QString codigo = claveMedia().codigo;
    const QString fechaFija = fechaNueva();
    // The statements are prepared here, outside the timed loop, after abrir has opened gral.gBD.
    Suelo suelo(kNuevo);
    // Only the save-again variant needs rows beforehand: without them the floor's UPDATEs on
    // fechaFija would change no row. This first save uses v = 0.
    if (!kNuevo)
        guardarPrograma(paso, codigo, fechaFija, 0); // the rows to save again
    int v = 1;
    Parella parella;
    for (auto _ : state) {
        // For new questionnaires each side takes its own fresh date, so the floor's INSERTs and
        // the program's never share a key; saved again, both write under fechaFija.
        const QString fechaSuelo = kNuevo ? fechaNueva() : fechaFija;
        const QString fecha = kNuevo ? fechaNueva() : fechaFija;
        // Each save changes what the other one wrote last: a write of the same values is no write.
        parella.suelo([&] { suelo.guardar(paso, codigo, fechaSuelo, 2 * v); });
        // The floor gets 2v and the program 2v + 1, so consecutive writes differ by one before the
        // modulo: for Intereses, v = 1 gives 2 then 0, and v = 2 gives 1 then 2.
        parella.programa(state, [&] { guardarPrograma(paso, codigo, fecha, 2 * v + 1); });
        ++v;
    }
    parella.contadores(state);
}

void BM_Gravar_Aptitudes_Nuevo(benchmark::State &s) {
    BM_Gravar<true>(s, Paso::Aptitudes);
}
void BM_Gravar_Aptitudes_Otra_Vez(benchmark::State &s) {
    BM_Gravar<false>(s, Paso::Aptitudes);
}
void BM_Gravar_Academico_Nuevo(benchmark::State &s) {
    BM_Gravar<true>(s, Paso::Academico);
}
void BM_Gravar_Academico_Otra_Vez(benchmark::State &s) {
    BM_Gravar<false>(s, Paso::Academico);
}
void BM_Gravar_Intereses_Nuevo(benchmark::State &s) {
    BM_Gravar<true>(s, Paso::Intereses);
}
void BM_Gravar_Intereses_Otra_Vez(benchmark::State &s) {
    BM_Gravar<false>(s, Paso::Intereses);
}

// With UseManualTime the reported time is only what is set by hand through state; of the two
// saves, only the program's call receives state.
BENCHMARK(BM_Gravar_Aptitudes_Nuevo)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Gravar_Aptitudes_Otra_Vez)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Gravar_Academico_Nuevo)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Gravar_Academico_Otra_Vez)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Gravar_Intereses_Nuevo)->Apply(tamanos)->UseManualTime();
BENCHMARK(BM_Gravar_Intereses_Otra_Vez)->Apply(tamanos)->UseManualTime();

// --- loading a stored questionnaire's rows

void leerPrograma(Paso paso, const Clave &c) {
    // Each case reads one questionnaire's rows with the program's own functions into fresh
    // records; DoNotOptimize keeps the compiler from dropping reads whose results go unused.
    switch (paso) {
    case Paso::Aptitudes: {
        TRespuestasAptitudes r;
        leerRespuestasAptitudes(gral.gBD, c.codigo, c.fecha, r);
        benchmark::DoNotOptimize(r);
        break;
    }
    case Paso::Academico: {
        TNotasESO eso;
        TNotasBachi bachi;
        // Academico reads both the ESO and the bachillerato marks, the same two tables the floor
        // queries through a and b.
        Leer_Notas_ESO(gral.gBD, c.codigo, c.fecha, eso);
        Leer_Notas_Bachi(gral.gBD, c.codigo, c.fecha, true, bachi);
        benchmark::DoNotOptimize(eso);
        benchmark::DoNotOptimize(bachi);
        break;
    }
    case Paso::Intereses: {
        TRespuestasIntereses r;
        leerRespuestasIntereses(gral.gBD, c.codigo, c.fecha, r, {});
        benchmark::DoNotOptimize(r);
        break;
    }
    }
}

// The floor reads the same columns into the same records.
void leerSuelo(Paso paso, const Clave &c, Sentencia &a, Sentencia &b) {
    // The caller owns a and b and reuses them every iteration, so each case binds the code and ISO
    // date, drains the rows and calls reiniciar before returning.
    switch (paso) {
    case Paso::Aptitudes: {
        TRespuestasAptitudes r;
        a.texto(c.codigo).texto(c.fechaIso);
        while (a.fila()) {
            r.Codigo = a.columnaTexto(0);
            r.Fecha = db::fechaDesdeIso(a.columnaTexto(1));
            const int k = indiceAptitud(a.columnaTexto(2));
            // Columns follow the SELECT in BM_Leer: 2 is AP_CODIGO, 3 PR_ORDEN, 4 PUNTOS.
            const int orden = sqlite3_column_int(a.st(), 3);
            // A row whose code indiceAptitud does not map to a positive index, or whose order lies
            // outside 1..kItemsPorAptitud, is skipped instead of indexing the array.
            if (k > 0 && orden >= 1 && orden <= kItemsPorAptitud)
                r.Puntos[k][orden] = Entero(sqlite3_column_int(a.st(), 4));
        }
        a.reiniciar();
        benchmark::DoNotOptimize(r);
        break;
    }
    case Paso::Academico: {
        TNotasESO eso;
        TNotasBachi bachi;
        a.texto(c.codigo).texto(c.fechaIso);
        while (a.fila()) {
            const int n = academico::numeroESO(a.columnaTexto(0));
            // Columns 1 to 3 are PUNTOS_1..PUNTOS_3 and land in the same slots j = 1..3; n <= 0,
            // an unknown subject letter, ends the loop before any write.
            for (int j = 1; j <= 3 && n > 0; ++j)
                eso.Puntos[n][j] = Entero(sqlite3_column_int(a.st(), j));
        }
        a.reiniciar();
        b.texto(c.codigo).texto(c.fechaIso);
        while (b.fila()) {
            // Column 1 of b is PUNTOS; a course other than 1 or 2 leaves both arrays untouched.
            const auto [curso, n] = academico::numeroBachi(b.columnaTexto(0));
            if (curso == 1)
                bachi.Primero[n] = Entero(sqlite3_column_int(b.st(), 1));
            else if (curso == 2)
                bachi.Segundo[n] = Entero(sqlite3_column_int(b.st(), 1));
        }
        b.reiniciar();
        benchmark::DoNotOptimize(eso);
        benchmark::DoNotOptimize(bachi);
        break;
    }
    case Paso::Intereses: {
        TRespuestasIntereses r;
        a.texto(c.codigo).texto(c.fechaIso);
        while (a.fila()) {
            r.Codigo = a.columnaTexto(0);
            r.Fecha = db::fechaDesdeIso(a.columnaTexto(1));
            // Column 2 is PR_CODIGO, used as the answer's index only within 1..120.
            const int q = sqlite3_column_int(a.st(), 2);
            if (q >= 1 && q <= 120)
                r.Puntos[q] = Entero(sqlite3_column_int(a.st(), 3));
        }
        a.reiniciar();
        benchmark::DoNotOptimize(r);
        break;
    }
    }
}

// A stored questionnaire with rows in every table of `paso`.
Clave claveConFilas(Paso paso) {
    const Clave media = claveMedia();
    // Only Academico needs a search, because its reads span two tables; the other steps take
    // claveMedia as it is.
    if (paso != Paso::Academico)
        return media;
    // Takes the first questionnaire at or after claveMedia's code that has rows in both the ESO
    // and the bachillerato tables; with none, the middle key is returned unchanged.
    Sentencia s(gral.gBD.nativo(), "SELECT E.CODIGO, E.FECHA FROM PUNTOS_NOTAS_MEDIAS_ESO E JOIN "
                                   "PUNTOS_NOTAS_MEDIAS_BACHI B ON B.CODIGO = E.CODIGO AND B.FECHA = E.FECHA "
                                   "WHERE E.CODIGO >= ? LIMIT 1");
    s.texto(media.codigo);
    if (!s.fila())
        return media;
    // The second member is left empty and filled on the next line from the ISO date just read, so
    // both forms of the date agree.
    Clave c{s.columnaTexto(0), QString(), s.columnaTexto(1)};
    c.fecha = db::fechaDesdeIso(c.fechaIso);
    return c;
}

// kPrograma picks at compile time between the program's read and the floor's; the key is found
// once, outside the loop, so every iteration reads the same questionnaire.
template <bool kPrograma> void BM_Leer(benchmark::State &state, Paso paso) {
    abrir(int(state.range(0)));
    const Clave c = claveConFilas(paso);
    sqlite3 *h = gral.gBD.nativo();
    // Statement a is chosen by step, and its column order is what leerSuelo indexes; a and b are
    // prepared for every step and both variants, though only the floor's Academico read uses b.
    const char *sqlA = paso == Paso::Aptitudes   ? "SELECT CODIGO, FECHA, AP_CODIGO, PR_ORDEN, PUNTOS FROM "
                                                   "PUNTOS_APTITUDES WHERE CODIGO = ? AND FECHA = ?"
                       : paso == Paso::Academico ? "SELECT AS_CODIGO, PUNTOS_1, PUNTOS_2, PUNTOS_3 FROM "
                                                   "PUNTOS_NOTAS_MEDIAS_ESO WHERE CODIGO = ? AND FECHA = ?"
                                                 : "SELECT CODIGO, FECHA, PR_CODIGO, PUNTOS FROM "
                                                   "PUNTOS_PROFESIONES WHERE CODIGO = ? AND FECHA = ?";
    Sentencia a(h, sqlA);
    Sentencia b(h, "SELECT AS_CODIGO, PUNTOS FROM PUNTOS_NOTAS_MEDIAS_BACHI WHERE CODIGO = ? AND FECHA = ?");
    for (auto _ : state) {
        if (kPrograma)
            leerPrograma(paso, c);
        else
            leerSuelo(paso, c, a, b);
    }
}

void BM_Leer_Aptitudes(benchmark::State &s) {
    BM_Leer<true>(s, Paso::Aptitudes);
}
void BM_Leer_Aptitudes_Suelo(benchmark::State &s) {
    BM_Leer<false>(s, Paso::Aptitudes);
}
void BM_Leer_Academico(benchmark::State &s) {
    BM_Leer<true>(s, Paso::Academico);
}
void BM_Leer_Academico_Suelo(benchmark::State &s) {
    BM_Leer<false>(s, Paso::Academico);
}
void BM_Leer_Intereses(benchmark::State &s) {
    BM_Leer<true>(s, Paso::Intereses);
}
void BM_Leer_Intereses_Suelo(benchmark::State &s) {
    BM_Leer<false>(s, Paso::Intereses);
}

// Unlike the saves, the reads are timed by the benchmark's own clock, with no manual time.
BENCHMARK(BM_Leer_Aptitudes)->Apply(tamanos);
BENCHMARK(BM_Leer_Aptitudes_Suelo)->Apply(tamanos);
BENCHMARK(BM_Leer_Academico)->Apply(tamanos);
BENCHMARK(BM_Leer_Academico_Suelo)->Apply(tamanos);
BENCHMARK(BM_Leer_Intereses)->Apply(tamanos);
BENCHMARK(BM_Leer_Intereses_Suelo)->Apply(tamanos);

} // namespace

} // namespace lumven::banco
