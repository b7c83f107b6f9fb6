// The register's search at a district's size: the program's search (and its window) against the
// floor, the work of the same search through the engine's own calls.
#include "Entorno.h"

#include "app/register/Controles.h"
#include "app/register/frmDatosPersona.h"
#include "db/Database.h"
#include "model/Esquema.h"
#include "model/ModuleState.h"
#include "model/Registro.h"
#include "model/tablas/Alumnos.h"
#include "widgets/ui/Carga.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <memory>

namespace lumven::banco {

namespace {

// A student from the middle of the file, for searches that find a few.
TDatosAlumno alumnoMedio() {
    return buscarEnRegistro(gral.gBD, {TipoBusqueda::Codigo, claveMedia().codigo, {}, {}, true}).ultimo;
}

// A row of the search as the list shows it: DNI, code and "APEL1 APEL2, NOMBRE" (the name's
// bytes joined in `nombre`, kept from row to row).
std::array<QString, 3> textosLista(sqlite3_stmt *st, QByteArray &nombre) {
    auto bytes = [st](int i) {
        return QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                              sqlite3_column_bytes(st, i));
    };
    nombre.resize(0);
    nombre.append(bytes(2)).append(' ').append(bytes(3)).append(", ").append(bytes(4));
    return {QString::fromUtf8(bytes(0)), QString::fromUtf8(bytes(1)), QString::fromUtf8(nombre)};
}

// The program's search (what the register asks for: the list's texts of every student found,
// the last one whole and his questionnaires) against its floor: the program's own statement (the
// same text, on the same file) prepared once, each row's texts, the last row kept whole, then
// the questionnaires' dates, through the engine's own calls.
void buscar(benchmark::State &state, const CriterioBusqueda &c, bool suelo) {
    size_t n = 0;
    if (!suelo) {
        for (auto _ : state)
            n = buscarEnRegistro(gral.gBD, c).filas.size();
    } else {
        const SqlBusqueda sql = sqlBuscarAlumnos(c);
        Sentencia s(gral.gBD.nativo(), sql.texto.toUtf8().constData());
        Sentencia fechas(gral.gBD.nativo(),
                         "SELECT FECHA FROM ALUMNOS_FECHAS WHERE CODIGO = ? ORDER BY FECHA");
        QByteArray nombre;
        std::array<QByteArray, 10> ultima;
        for (auto _ : state) {
            for (const QVariant &v : sql.params)
                s.texto(v.toString());
            std::vector<std::array<QString, 3>> filas;
            while (s.fila()) {
                for (int i = 0; i < 10; ++i)
                    ultima[i].resize(0),
                        ultima[i].append(reinterpret_cast<const char *>(sqlite3_column_text(s.st(), i)),
                                         sqlite3_column_bytes(s.st(), i));
                filas.push_back(textosLista(s.st(), nombre));
            }
            s.reiniciar();
            n = filas.size();
            if (filas.empty())
                continue;
            TDatosAlumno a;
            a.Dni = filas.back()[0], a.Codigo = filas.back()[1];
            a.Apel1 = QString::fromUtf8(ultima[2]), a.Apel2 = QString::fromUtf8(ultima[3]);
            a.Nombre = QString::fromUtf8(ultima[4]),
            a.FechaNac = db::fechaDesdeIso(QString::fromUtf8(ultima[5]));
            a.CenCod = QString::fromUtf8(ultima[6]), a.Curso = QString::fromUtf8(ultima[7]);
            a.Grupo = QString::fromUtf8(ultima[8]), a.CenNom = QString::fromUtf8(ultima[9]);
            fechas.texto(a.Codigo);
            QStringList lista;
            while (fechas.fila())
                lista << db::fechaDesdeIso(fechas.columnaTexto(0));
            fechas.reiniciar();
        }
    }
    state.counters["filas"] = double(n);
}

CriterioBusqueda porApelidos() {
    const TDatosAlumno a = alumnoMedio();
    return {TipoBusqueda::Apellidos, {}, a.Apel1, a.Apel2, false};
}
CriterioBusqueda todos() {
    return {TipoBusqueda::Apellidos, {}, {}, {}, false};
}
CriterioBusqueda porDni() {
    return {TipoBusqueda::Dni, alumnoMedio().Dni.left(5), {}, {}, false};
}
CriterioBusqueda porCodigo() {
    return {TipoBusqueda::Codigo, claveMedia().codigo.left(8), {}, {}, false};
}

template <CriterioBusqueda (*criterio)(), bool suelo> void BM_Buscar(benchmark::State &state) {
    abrir(int(state.range(0)));
    const CriterioBusqueda c = criterio();
    buscarEnRegistro(gral.gBD, c); // the pages read once, as after a first search
    buscar(state, c, suelo);
}

void BM_Buscar_Apelidos(benchmark::State &s) {
    BM_Buscar<porApelidos, false>(s);
}
void BM_Buscar_Apelidos_Suelo(benchmark::State &s) {
    BM_Buscar<porApelidos, true>(s);
}
void BM_Buscar_Todos(benchmark::State &s) {
    BM_Buscar<todos, false>(s);
}
void BM_Buscar_Todos_Suelo(benchmark::State &s) {
    BM_Buscar<todos, true>(s);
}
void BM_Buscar_Dni(benchmark::State &s) {
    BM_Buscar<porDni, false>(s);
}
void BM_Buscar_Dni_Suelo(benchmark::State &s) {
    BM_Buscar<porDni, true>(s);
}
void BM_Buscar_Codigo(benchmark::State &s) {
    BM_Buscar<porCodigo, false>(s);
}
void BM_Buscar_Codigo_Suelo(benchmark::State &s) {
    BM_Buscar<porCodigo, true>(s);
}

// The file opened again as the program opens it: the engine's page cache empty.
void reabrir(const QString &ruta) {
    gral.gBD.close();
    gral.gBD.open(ruta);
    esquema::actualizarEsquema(gral.gBD);
}

// The register window the first time after start-up: the file opened again (its page cache
// empty), the window loaded, the surnames' kind chosen with nothing typed; timed from the click
// on "&Buscar" to the list of every student painted.
void BM_Ventana_Todos(benchmark::State &state) {
    const QString ruta = abrir(int(state.range(0))).baseDatos;
    QTreeWidget *lista = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        ui::Carga<frmDatosPersona>::unload();
        reabrir(ruta);
        auto &w = ui::Carga<frmDatosPersona>::ensureLoaded();
        w.show();
        w.optNombre->setChecked(true);
        QCoreApplication::processEvents();
        lista = w.lstPersonas;
        state.ResumeTiming();
        QTest::mouseClick(w.cmdBuscar, Qt::LeftButton);
        lista->viewport()->repaint();
    }
    state.counters["filas"] = double(lista ? lista->topLevelItemCount() : 0);
    ui::Carga<frmDatosPersona>::unload();
}

// Its floor: the same statement through the engine's own calls on the file opened again, each
// row's three texts into an item of a list of the same form, shown and painted.
void BM_Ventana_Todos_Suelo(benchmark::State &state) {
    const QString ruta = abrir(int(state.range(0))).baseDatos;
    const SqlBusqueda sql = sqlBuscarAlumnos(todos());
    int n = 0;
    std::unique_ptr<QWidget> ventana; // destroyed outside the timing, as the register is
    for (auto _ : state) {
        state.PauseTiming();
        ventana.reset();
        reabrir(ruta);
        ventana = std::make_unique<QWidget>();
        auto *lista = new QTreeWidget(ventana.get());
        hacerListaInforme(lista,
                          {QStringLiteral("DNI"), QStringLiteral("Código"), QStringLiteral("Nome do alumno")},
                          {1000, 1000, 3700});
        lista->setGeometry(8, 120, 370, 105);
        ventana->resize(562, 538);
        ventana->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        {
            Sentencia s(gral.gBD.nativo(), sql.texto.toUtf8().constData());
            QList<QTreeWidgetItem *> filas;
            QByteArray nombre;
            while (s.fila()) {
                const std::array<QString, 3> t = textosLista(s.st(), nombre);
                filas << new QTreeWidgetItem(QStringList{t[0], t[1], t[2]});
            }
            lista->addTopLevelItems(filas);
            lista->setCurrentItem(lista->topLevelItem(0));
            lista->show();
            lista->viewport()->repaint();
        }
        n = lista->topLevelItemCount();
    }
    state.counters["filas"] = double(n);
}

BENCHMARK(BM_Buscar_Apelidos)->Apply(tamanos);
BENCHMARK(BM_Buscar_Apelidos_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Todos)->Apply(tamanos);
BENCHMARK(BM_Buscar_Todos_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Dni)->Apply(tamanos);
BENCHMARK(BM_Buscar_Dni_Suelo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Codigo)->Apply(tamanos);
BENCHMARK(BM_Buscar_Codigo_Suelo)->Apply(tamanos);
BENCHMARK(BM_Ventana_Todos)->Apply(tamanos)->UseRealTime();
BENCHMARK(BM_Ventana_Todos_Suelo)->Apply(tamanos)->UseRealTime();

} // namespace

} // namespace lumven::banco
