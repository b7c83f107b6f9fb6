// The statistics at a district's size, through the program's own functions (the conditions
// built, the statement run and every row read) and through both windows (from the click to the
// list painted), each against its floor: the same conditions in one set-based statement over the
// join, planned by the engine, run through its own calls. Five filters: none, a course and a
// range of dates, a school, a province and a council.
#include "Entorno.h"

#include "app/queries/PanelFiltro.h"
#include "app/queries/frmConResultados.h"
#include "app/queries/frmConsulta.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/consultas/Consultas.h"
#include "model/consultas/IndicesConsultas.h"
#include "widgets/ui/Carga.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <map>

namespace lumven::banco {

namespace {

using consultas::Filtro;
using consultas::frmConResultados;
using consultas::frmConsulta;
using consultas::PanelFiltro;
using consultas::Sql;

// The same sample at every size: the first school of Santiago de Compostela (A Coruña), and its
// course and group with most students in the file opened. The school with most students would
// be another one, in another province, at each size: the filtered data would not grow with the
// file alone.
struct Muestra {
    QString centro, concello, provincia, curso, grupo;
};

const Muestra &muestra() {
    static std::map<QString, Muestra> muestras; // one per file
    auto it = muestras.find(gral.gBD.path());
    if (it != muestras.end())
        return it->second;
    const Muestra m = [] {
        db::Selection s(gral.gBD,
                        "SELECT C.CENCOD, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) AS N FROM CENTROS C "
                        "JOIN ALUMNOS A ON A.CENCOD = C.CENCOD WHERE C.CENCOD = (SELECT MIN(CENCOD) "
                        "FROM CENTROS WHERE CONDES = 'Santiago de Compostela') "
                        "GROUP BY A.CURSO, A.GRUPO ORDER BY N DESC LIMIT 1");
        if (!s.next())
            throw std::runtime_error("no school of Santiago de Compostela with students");
        Muestra r{s.text("CENCOD"), s.text("CONDES"), {}, s.text("CURSO"), s.text("GRUPO")};
        for (const QString &p : consultas::listaProvincias())
            if (p.left(2) == r.centro.left(2))
                r.provincia = p;
        return r;
    }();
    return muestras.emplace(gral.gBD.path(), m).first->second;
}

enum FiltroBanco { Ninguno, CursoFechas, Centro, Provincia, Concello };

Filtro filtro(int cual) {
    Filtro f;
    switch (cual) {
    case CursoFechas:
        f.curso = QStringLiteral("2º Bacharelato");
        f.fecha1 = QStringLiteral("01/09/2018");
        f.fecha2 = QStringLiteral("30/06/2022");
        break;
    case Centro:
        f.centro = muestra().centro;
        break;
    case Provincia:
        f.provincia = muestra().provincia;
        break;
    case Concello:
        f.concello = muestra().concello;
        break;
    default:
        break;
    }
    return f;
}

void preparar(benchmark::State &state) {
    abrir(int(state.range(0)));
    consultas::Preparar_Indices_Consultas(gral.gBD);
}

// The floors' statements: the join of the students, their school and their questionnaires
// (or summaries), the filter's own conditions, grouped and ordered as the program lists them.
QString sqlCuentaSuelo(const Filtro &f, QVariantList &params) {
    const Sql w = unir(condicionesFiltro(f), QStringLiteral("F"));
    params = w.params;
    return QStringLiteral(
               "SELECT C.CENCOD, C.CENNOM, C.CONDES, A.CURSO, A.GRUPO, COUNT(*) FROM ALUMNOS A "
               "JOIN CENTROS C ON C.CENCOD = A.CENCOD JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO") +
           (w.texto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w.texto) +
           QStringLiteral(" GROUP BY C.CENCOD, A.CURSO, A.GRUPO ORDER BY C.CENCOD, A.CURSO, A.GRUPO");
}

QString sqlMediasSuelo(const Filtro &f, QVariantList &params) {
    const Sql w = unir(condicionesFiltro(f), QStringLiteral("R"));
    params = w.params;
    QString sql = QStringLiteral("SELECT R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
    for (int n = 1; n <= 12; ++n)
        sql += QStringLiteral(", AVG(R.PUNTOS%1)").arg(n);
    return sql +
           QStringLiteral(" FROM PUNTOS_RESUMEN R JOIN ALUMNOS A ON A.CODIGO = R.CODIGO "
                          "JOIN CENTROS C ON C.CENCOD = A.CENCOD") +
           (w.texto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w.texto) +
           QStringLiteral(" GROUP BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION "
                          "ORDER BY R.CURSO, R.GRUPO, R.MODALIDAD, R.OPCION");
}

// Runs a floor's statement, each row's columns read as text into `alFila`.
template <class F> size_t sueloFilas(const QString &sql, const QVariantList &params, F &&alFila) {
    Sentencia s(gral.gBD.nativo(), sql.toUtf8().constData());
    for (const QVariant &v : params)
        s.texto(v.toString());
    size_t n = 0;
    const int columnas = sqlite3_column_count(s.st());
    QStringList fila;
    while (s.fila()) {
        fila.clear();
        for (int i = 0; i < columnas; ++i)
            fila << s.columnaTexto(i);
        alFila(fila);
        ++n;
    }
    return n;
}

void BM_Contar_Cuestionarios(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    std::vector<consultas::FilaCuenta> filas;
    for (auto _ : state)
        filas = consultas::Contar_Cuestionarios(gral.gBD, f);
    int cuestionarios = 0;
    for (const consultas::FilaCuenta &fila : filas)
        cuestionarios += fila.numero;
    state.counters["filas"] = double(filas.size());
    state.counters["cuestionarios"] = cuestionarios;
}

// A query's floor: its statement run and every row read, each column as a text.
void consultaSuelo(benchmark::State &state, bool medias) {
    preparar(state);
    QVariantList params;
    const Filtro f = filtro(int(state.range(1)));
    const QString sql = medias ? sqlMediasSuelo(f, params) : sqlCuentaSuelo(f, params);
    size_t n = 0;
    for (auto _ : state) {
        std::vector<QStringList> filas;
        n = sueloFilas(sql, params, [&](const QStringList &fila) { filas.push_back(fila); });
    }
    state.counters["filas"] = double(n);
}

void BM_Contar_Cuestionarios_Suelo(benchmark::State &s) {
    consultaSuelo(s, false);
}

void BM_Medias_Resultados(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Medias_Resultados(gral.gBD, f).size();
    state.counters["filas"] = double(n);
}

void BM_Medias_Resultados_Suelo(benchmark::State &s) {
    consultaSuelo(s, true);
}

void BM_Detalle_Cuestionarios(benchmark::State &state) {
    preparar(state);
    const Filtro f = filtro(int(state.range(1)));
    const Muestra &m = muestra();
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Detalle_Cuestionarios(gral.gBD, m.centro, m.curso, m.grupo, f).size();
    state.counters["filas"] = double(n);
}

// The same questionnaires of the school, course and group within the panel's dates and province.
void BM_Detalle_Cuestionarios_Suelo(benchmark::State &state) {
    preparar(state);
    const Muestra &m = muestra();
    const Sql w = unir(consultas::condicionesDetalle(filtro(int(state.range(1)))), QStringLiteral("F"));
    const QString sql =
        QStringLiteral("SELECT F.CODIGO, A.APEL1, A.APEL2, A.NOMBRE, F.FECHA FROM ALUMNOS A "
                       "JOIN CENTROS C ON C.CENCOD = A.CENCOD JOIN ALUMNOS_FECHAS F "
                       "ON F.CODIGO = A.CODIGO WHERE C.CENCOD = ? AND A.CURSO = ? AND A.GRUPO = ?") +
        (w.texto.isEmpty() ? QString() : QStringLiteral(" AND ") + w.texto) +
        QStringLiteral(" ORDER BY F.CODIGO, F.FECHA");
    const QVariantList params = QVariantList{m.centro, m.curso, m.grupo} + w.params;
    size_t n = 0;
    for (auto _ : state) {
        std::vector<consultas::FilaDetalle> filas;
        n = sueloFilas(sql, params, [&](const QStringList &f) {
            filas.push_back({f[0],
                             f[1].trimmed() + QStringLiteral(" ") + f[2].trimmed() + QStringLiteral(", ") +
                                 f[3].trimmed(),
                             db::fechaDesdeIso(f[4])});
        });
    }
    state.counters["filas"] = double(n);
}

void BM_Cuestionarios_Centro(benchmark::State &state) {
    preparar(state);
    size_t n = 0;
    for (auto _ : state)
        n = consultas::Cuestionarios_Centro(gral.gBD, muestra().centro, QString()).size();
    state.counters["filas"] = double(n);
}

// Every questionnaire of the school's students, in the list's order.
void BM_Cuestionarios_Centro_Suelo(benchmark::State &state) {
    preparar(state);
    const QString sql = QStringLiteral(
        "SELECT C.CENCOD, C.CENNOM, A.NOMBRE, A.APEL1, A.APEL2, A.CURSO, A.GRUPO, A.CODIGO, F.FECHA "
        "FROM ALUMNOS A JOIN CENTROS C ON C.CENCOD = A.CENCOD JOIN ALUMNOS_FECHAS F ON F.CODIGO = A.CODIGO "
        "WHERE C.CENCOD = ? ORDER BY C.CENCOD, C.CENNOM, A.CURSO, A.APEL1 COLLATE LUMVEN, "
        "A.APEL2 COLLATE LUMVEN, A.NOMBRE COLLATE LUMVEN, A.CODIGO, F.FECHA");
    size_t n = 0;
    for (auto _ : state) {
        std::vector<TDatosAlumno> lista(1);
        n = sueloFilas(sql, {muestra().centro}, [&](const QStringList &f) {
            TDatosAlumno a;
            a.CenCod = f[0], a.CenNom = f[1], a.Nombre = f[2], a.Apel1 = f[3], a.Apel2 = f[4];
            a.Curso = f[5], a.Grupo = f[6], a.Codigo = f[7], a.FechaNac = db::fechaDesdeIso(f[8]);
            lista.push_back(a);
        });
    }
    state.counters["filas"] = double(n);
}

// The panel of a statistics window set to a filter of the bench (the school, province or council
// typed or chosen as a person would).
void ponerFiltro(PanelFiltro &p, int cual) {
    const Filtro f = filtro(cual);
    p.limpiar();
    if (cual == CursoFechas) {
        p.cmbCurso->setCurrentIndex(p.cmbCurso->findText(f.curso));
        p.txtFecha1->setText(f.fecha1);
        p.txtFecha2->setText(f.fecha2);
    } else if (cual == Centro) {
        p.txtCenCodigo->setText(f.centro);
    } else if (cual == Provincia) {
        p.cmbProv->setFocus(); // the school box, left empty, loses the focus first
        QCoreApplication::processEvents();
        p.cmbProv->setCurrentIndex(p.cmbProv->findText(f.provincia));
    } else if (cual == Concello) {
        p.txtConcello->setFocus();
        QCoreApplication::processEvents();
        p.txtConcello->setText(f.concello);
    }
}

// A window from the click on its "Buscar" to its list painted.
template <class Ventana> void ventana(benchmark::State &state) {
    preparar(state);
    Ventana &w = ui::Carga<Ventana>::ensureLoaded();
    w.show();
    QCoreApplication::processEvents(); // shown and focused first: a school box losing the focus frees the
                                       // province
    ponerFiltro(*w.panel, int(state.range(1)));
    for (auto _ : state) {
        QTest::mouseClick(w.cmdBuscar, Qt::LeftButton);
        w.lstAlumnos->viewport()->repaint();
    }
    state.counters["filas"] = double(w.lstAlumnos->topLevelItemCount());
    ui::Carga<Ventana>::unload();
}

// Its floor: the set-based statement, each row into an item of a list shown in a window.
void ventanaSuelo(benchmark::State &state, bool medias) {
    preparar(state);
    QVariantList params;
    const Filtro f = filtro(int(state.range(1)));
    const QString sql = medias ? sqlMediasSuelo(f, params) : sqlCuentaSuelo(f, params);
    QWidget w;
    auto *lista = new QTreeWidget(&w);
    lista->setColumnCount(medias ? 16 : 6);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setGeometry(8, 150, 640, 300);
    w.resize(660, 520);
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        lista->clear();
        sueloFilas(sql, params, [&](const QStringList &fila) { new QTreeWidgetItem(lista, fila); });
        lista->viewport()->repaint();
    }
    state.counters["filas"] = double(lista->topLevelItemCount());
}

void BM_Ventana_Contar(benchmark::State &s) {
    ventana<frmConsulta>(s);
}
void BM_Ventana_Contar_Suelo(benchmark::State &s) {
    ventanaSuelo(s, false);
}
void BM_Ventana_Medias(benchmark::State &s) {
    ventana<frmConResultados>(s);
}
void BM_Ventana_Medias_Suelo(benchmark::State &s) {
    ventanaSuelo(s, true);
}

// Every size of $LUMVEN_BENCH_CUESTIONARIOS (as tamanos()) with each of the five filters.
void filtros(benchmark::internal::Benchmark *b) {
    b->ArgNames({"cuestionarios", "filtro"});
    QString lista = qEnvironmentVariable("LUMVEN_BENCH_CUESTIONARIOS");
    if (lista.isEmpty())
        lista = QStringLiteral("10000");
    for (const QString &t : lista.split(',', Qt::SkipEmptyParts))
        for (int cual = Ninguno; cual <= Concello; ++cual)
            b->Args({t.trimmed().toInt(), cual});
}

} // namespace

BENCHMARK(BM_Contar_Cuestionarios)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contar_Cuestionarios_Suelo)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Medias_Resultados)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Medias_Resultados_Suelo)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detalle_Cuestionarios)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detalle_Cuestionarios_Suelo)->Apply(filtros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cuestionarios_Centro)->Apply(tamanos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cuestionarios_Centro_Suelo)->Apply(tamanos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventana_Contar)->Apply(filtros)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ventana_Contar_Suelo)->Apply(filtros)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ventana_Medias)->Apply(filtros)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ventana_Medias_Suelo)->Apply(filtros)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace lumven::banco
