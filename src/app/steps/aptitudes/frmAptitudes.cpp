/*
 * Builds and drives the aptitudes window, which has three tabs. The first tab holds a grid with
 * each aptitude's header, item rows, a summed Total and a score tied to that Total. The second
 * holds a bar chart; the third holds the area panel and a line chart. `cargar` zeroes the module
 * state, reads the stored answers and, in modify mode or once the step is done, refills the grid
 * and recomputes the scores into `gral`. Each answer edit is checked, marks the window modified
 * and recomputes the scores; tab changes redraw the panel and charts from `gral`. Saving copies
 * the grid into `gRespuestasAptitudes` before the session writes it.
 */
#include "app/steps/aptitudes/frmAptitudes.h"

#include "app/steps/aptitudes/GraficosAptitudes.h"
#include "app/steps/aptitudes/TablaAptitudes.h"
#include "app/steps/comun/BotonesPaso.h"
#include "model/Areas.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/puntuacion/Aptitudes.h"
#include "reports/InformeAptitudes.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/chart/Disenos.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace lumven {

namespace {

const QColor kGrisClaro(192, 192, 192);
const QColor kAzulCabecera(0, 64, 128);
const QColor kVioleta(64, 0, 128);
const QColor kAzulClaro(128, 128, 255);
const QColor kAzulEscala(0, 0, 128);

QFrame *panel(QWidget *padre, const char *nombre, QRect geo) {
    auto *f = ui::control<QFrame>(padre, nombre, geo);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

frmAptitudes::frmAptitudes() {
    setObjectName(QStringLiteral("frmAptitudes"));
    setWindowTitle(QStringLiteral("Autoavaliación de Aptitudes (Paso 1 de 3)"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw(11865), tw(8880));
    ui::ponerColorFondo(this, kGrisClaro);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // `setFixedSize` has already run, so `width()` is final; minus 12 leaves the same 6-pixel
    // margin on the right as on the left.
    SSTab1->setGeometry(6, 6, width() - 12, 522);
    auto *tab0 = new QWidget;
    auto *tab1 = new QWidget;
    auto *tab2 = new QWidget;
    for (QWidget *t : {tab0, tab1, tab2})
        ui::ponerColorFondo(t, kGrisClaro);
    SSTab1->addTab(tab0, QStringLiteral("Cuestionario - Aptitudes"));
    SSTab1->addTab(tab1, QStringLiteral("Resultados Aptitudes"));
    SSTab1->addTab(tab2, QStringLiteral("Relación Aptitudes - Áreas"));
    construirCuestionario(tab0);
    construirResultados(tab1);
    construirRelacion(tab2);

    // The bottom row, with ">>" first.
    const auto sitio = [](int x) { return QRect(x, 540, 110, 34); };
    // The `BotonesPaso` value is not kept. `&Alumno` gets no handler, so it falls back to the
    // shared student-view handler. The x positions step by 150: 40, 190, 340, 490, 640.
    BotonesPaso(*this, {{BotonPaso::Siguiente, sitio(40), [this] { cmdSgte_Click(); }},
                        {BotonPaso::Alumno, sitio(190)},
                        {BotonPaso::Imprimir, sitio(340), [this] { cmdImpP_Click(); }},
                        {BotonPaso::Grabar, sitio(490), [this] { cmdGrabar_Click(); }},
                        {BotonPaso::Salir, sitio(640), [this] { cmdCancelar_Click(); }}});

    // Tab changes and grid edits run inside `protegido`, the same guard the step buttons use.
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int tab) { protegido([&] { SSTab1_Click(tab); }); });
    connect(sprAptitudes, &grid::Rejilla::cambio, this,
            [this](int col, int row) { protegido([&] { sprAptitudes_Change(col, row); }); });
    // When the session rereads the stored answers, the grid is refilled from them and left marked
    // as modified.
    connect(&SesionCuestionario::instancia(), &SesionCuestionario::respuestasReleidas, this,
            [this] { mostrarRespuestasReleidas(); });
}

void frmAptitudes::construirCuestionario(QWidget *tab) {
    auto *escala = panel(tab, "Picture1(0)", QRect(6, 6, 757, 150));
    auto *cabecera = ui::etiqueta(escala, "p3Titulo1", QStringLiteral("Escala de aptitudes"),
                                  QRect(2, 2, 753, 24), ui::fuenteSansSerif(12, true), Qt::AlignCenter);
    ui::ponerColorFondo(cabecera, kAzulEscala);
    ponerColorTexto(cabecera, Qt::white);
    auto *instruccion = ui::etiqueta(
        escala, "p3Titulo2(0)",
        QStringLiteral(
            "Coloca o número que consideres para valorar cada aptitude ou habilidade que se expresa, "
            "procurando o máximo    de sinceridade e segundo a seguinte escala."),
        QRect(10, 28, 737, 34), ui::fuenteSansSerif(8.25, true));
    instruccion->setWordWrap(true);
    // The blanks stored after "máximo" end the first line: the box is as wide as that line, so
    // that the rest wraps there instead of leaving the blanks as a gap inside a line.
    const QString primeraLinea = instruccion->text().section(QStringLiteral("    "), 0, 0);
    instruccion->setFixedWidth(QFontMetrics(instruccion->font()).horizontalAdvance(primeraLinea) + 6);
    // Entry 0 is empty so that the index equals the scale value 1..5.
    const QString palabras[] = {QString(),
                                QStringLiteral("Moi pouco"),
                                QStringLiteral("Algo"),
                                QStringLiteral("Regular"),
                                QStringLiteral("Bastante"),
                                QStringLiteral("Moi ben")};
    for (int v = 1; v <= 5; ++v) {
        // With v = 1 the pair sits at x = 90; with v = 5 it sits at 570, and its 100-wide box ends
        // at 670, inside the 757-wide panel.
        const int x = 90 + (v - 1) * 120;
        const QByteArray nv = "p3V" + QByteArray::number(v);
        const QByteArray nt = "p3T" + QByteArray::number(v);
        // The number labels are kept in `p3V` (index 0 unused) so that `cargar` can recolour them.
        p3V[v] = ui::etiqueta(escala, nv.constData(), QString::number(v), QRect(x, 64, 100, 16),
                              ui::fuenteSansSerif(8.25, true), Qt::AlignCenter);
        ui::etiqueta(escala, nt.constData(), palabras[v], QRect(x, 80, 100, 16),
                     ui::fuenteSansSerif(8.25, true), Qt::AlignCenter);
    }
    ui::etiqueta(
        escala, "p3Titulo3(0)",
        QStringLiteral("* Por escrito : Suma os números rodeados e anota o resultado na casiña de Total "
                       "de cada aptitude."),
        QRect(10, 104, 737, 18), ui::fuenteSansSerif(8.25));
    ui::etiqueta(
        escala, "p3Titulo4(0)",
        QStringLiteral(
            "* Por ordenador : Introduce os números que desexes. O programa encargarase das operacións."),
        QRect(10, 124, 737, 18), ui::fuenteSansSerif(8.25));

    // The grid has two columns: column 1 holds the texts and column 2 holds the values.
    sprAptitudes = new grid::Rejilla(2, kFilasRejilla, tab);
    sprAptitudes->setObjectName(QStringLiteral("sprAptitudes"));
    sprAptitudes->setGeometry(6, 162, 757, 322);
    // `sprAptitudes` must be set before this call, because `construirRejilla` works on it.
    construirRejilla();

    auto *picture2 = new QLabel(tab);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->hide();
}

void frmAptitudes::construirRejilla() {
    using grid::Rango;
    auto &g = *sprAptitudes;
    g.setCabecerasVisibles(false);
    g.setAnchoColumna(1, 660);
    g.setAnchoColumna(2, 70);
    g.setTipoTexto(Rango::columna(1));
    // Every cell is locked first; only each aptitude's answer range is unlocked below, so headers,
    // Totals and scores take no typing.
    g.setBloqueo(Rango::todo(), true);
    g.setColorFondo(Rango::todo(), Qt::white);
    g.setColorTexto(Rango::todo(), Qt::black);
    QFont negrita = g.font();
    negrita.setBold(true);
    // Each aptitude takes a header row, its item rows and a Total row, at the rows given by
    // `filaCabecera`, `filaRespuesta` and `filaTotal`.
    for (int k = 1; k <= kNumAptitudes; ++k) {
        const auto &apt = aptitudes()[k];
        const int cab = filaCabecera(k);
        g.setTexto(1, cab, QStringLiteral("     ") + apt.cabecera);
        g.setColorFondo(Rango::fila(cab), kAzulCabecera);
        g.setColorTexto(Rango::fila(cab), Qt::white);
        g.setFuente(Rango::fila(cab), negrita);
        std::vector<grid::Celda> celdas;
        for (int i = 1; i <= kItemsPorAptitud; ++i) {
            const int fila = filaRespuesta(k, i);
            g.setTexto(1, fila, QStringLiteral("           ") + apt.items[i]);
            // `celdas` collects the aptitude's answer cells for its Total's sum formula.
            celdas.push_back({2, fila});
        }
        // The answer range is the column-2 rectangle from the first to the last item row, and it
        // is given integer type, a border and no lock.
        const Rango respuestas{2, filaRespuesta(k, 1), 2, filaRespuesta(k, kItemsPorAptitud)};
        g.setTipoEntero(respuestas);
        g.setBordes(respuestas, kAzulEscala);
        g.setBloqueo(respuestas, false);
        const int total = filaTotal(k);
        // The label is right-aligned, so its trailing blanks set the gap before the value column.
        g.setTexto(1, total, k == 1 ? QStringLiteral("   Total   ") : QStringLiteral("Total   "));
        g.setAlineacion(Rango::celda(1, total), Qt::AlignRight | Qt::AlignVCenter);
        g.setTipoEntero(Rango::celda(2, total));
        // The Total cell holds a sum over exactly the answer cells collected above, not a stored
        // number.
        g.setFormulaSuma(2, total, celdas);
        g.setColorTexto(Rango::fila(total), kAzulCabecera);
        g.setFuente(Rango::fila(total), negrita);
    }
    g.setAlineacion(Rango::columna(2), Qt::AlignRight | Qt::AlignVCenter);
    // Every row, the headers included, is 20 pixels high.
    for (int fila = 1; fila <= kFilasRejilla; ++fila)
        g.setAltoFila(fila, 20);
    // Below the aptitudes comes a title row, followed by one score row per aptitude.
    g.setTexto(1, kFilaTituloPuntuaciones, QStringLiteral("     Puntuacións por aptitude"));
    g.setColorFondo(Rango::fila(kFilaTituloPuntuaciones), kVioleta);
    g.setColorTexto(Rango::fila(kFilaTituloPuntuaciones), Qt::white);
    g.setFuente(Rango::fila(kFilaTituloPuntuaciones), negrita);
    for (int k = 1; k <= kNumAptitudes; ++k) {
        const int fila = filaPuntuacion(k);
        g.setTexto(1, fila, QStringLiteral("       ") + aptitudes()[k].etiqueta);
        g.setTipoDecimal(Rango::celda(2, fila), 2);
        // Each score cell is a formula on its aptitude's Total cell, with the arguments 5 and 2
        // given to `setFormulaEscala`, and is shown with two decimals.
        g.setFormulaEscala(2, fila, {2, filaTotal(k)}, 5, 2);
        g.setColorFondo(Rango::fila(fila), kAzulClaro);
        g.setColorTexto(Rango::fila(fila), Qt::white);
        g.setFuente(Rango::fila(fila), negrita);
    }
}

void frmAptitudes::construirResultados(QWidget *tab) {
    auto *p = panel(tab, "Picture1(1)", QRect(6, 6, 757, 480));
    ui::etiqueta(p, "Label3", QStringLiteral("Resultados cuestionario Aptitudes"), QRect(2, 12, 753, 24),
                 ui::fuenteSansSerif(12, true), Qt::AlignCenter);
    // The bar chart is made by the chart module's factory and lives on the results panel.
    OLE1 = chart::crearGraficoAptitudes(p);
    OLE1->setObjectName(QStringLiteral("OLE1"));
    OLE1->setGeometry(46, 60, 665, 306); // about 176 mm by 81 mm
}

void frmAptitudes::construirRelacion(QWidget *tab) {
    auto *p = panel(tab, "Picture1(2)", QRect(6, 6, 757, 250));
    // The panel is disabled; its titles keep their black text all the same.
    ponerColorTexto(ui::etiqueta(p, "OTitulo1", QStringLiteral("Integración de autoavaliacións de Aptitudes"),
                                 QRect(2, 6, 753, 20), ui::fuenteSansSerif(10, true), Qt::AlignCenter),
                    Qt::black);
    ponerColorTexto(ui::etiqueta(p, "Label1", QStringLiteral("    Áreas ou Campos Profesionais"),
                                 QRect(60, 30, 330, 16), ui::fuenteSansSerif(8.25, true)),
                    Qt::black);
    auto *cabecera = ui::etiqueta(p, "Label2", QStringLiteral("Aptitudes"), QRect(420, 30, 100, 16),
                                  ui::fuenteSansSerif(8.25, true), Qt::AlignRight);
    ponerColorTexto(cabecera, Qt::black);

    DisenoPanelAreas areas;
    // Area k's label and box share the row y = 50 + (k - 1) * 16; area 1 sits at 50 and area 12 at
    // 226, inside the 250-high panel.
    areas.etiqueta = [](int i) { return QRect(60, 50 + (i - 1) * 16, 330, 16); };
    areas.caja = [](int i) { return QRect(420, 50 + (i - 1) * 16, 100, 16); };
    // The boxes keep light grey in every state, the panel's disabled one included.
    areas.fondoCajas = [](const QWidget &) { return kGrisClaro; };
    areas.formato = textoGeneral;
    // `mAreas` is an optional because `PanelAreas` needs its parent when it is built, which
    // happens only here.
    mAreas.emplace(*p, areas);
    // Disabling the panel after building it disables all its labels and boxes as children.
    p->setEnabled(false); // the score boxes take no typing

    // The line chart is a child of the tab, not of the disabled panel, so it stays enabled. It
    // starts at y = 262, just below the panel's bottom at 256.
    OLE2 = chart::crearGraficoAptitudesAreas(tab);
    OLE2->setObjectName(QStringLiteral("OLE2"));
    OLE2->setGeometry(80, 262, 608, 223); // about 161 mm by 59 mm

    auto *picture3 = new QLabel(tab);
    picture3->setObjectName(QStringLiteral("Picture3"));
    picture3->hide();
}

// ---- Load

void frmAptitudes::cargar() {
    // The wait cursor lasts until this method returns.
    ui::CursorEspera espera;
    Centrar_Formulario(*this);
    // The scale numbers are turned red on each load.
    for (int v = 1; v <= 5; ++v)
        ponerColorTexto(p3V[v], QColor(255, 0, 0));
    // Zeroing first means any answers the read cannot supply stay at 0.
    Limpiar_Aptitudes();
    // Stored answers that could not be read are never written over (the session's policy).
    SesionCuestionario::instancia().lecturaDelPaso(Paso::Aptitudes,
                                                   !Leer_Puntos_Aptitudes(gral.gCodigo, gral.gFecha));
    // Outside modify mode, and before the step is done, the grid is not refilled and the scores
    // are not recomputed.
    if (gral.gModo == modo::Modificar || gral.gPaso1Hecho) {
        Cargar_Rejilla_Aptitudes(*sprAptitudes);
        Calcular_Puntos_Aptitudes(*sprAptitudes);
        Bloquear_Titulos_Aptitudes();
    }
    // The area panel shows `gPuntosAptitudes` as it now stands: recomputed above, or the zeros
    // from `Limpiar_Aptitudes`.
    Mostrar_Aptitudes_Areas();
    {
        // Signals are blocked so that moving to the first tab does not run `SSTab1_Click` during
        // the load.
        const QSignalBlocker sinClick(SSTab1);
        SSTab1->setCurrentIndex(0);
    }
    // The window opens as unmodified, whatever the load did.
    mModificado = false;
}

void frmAptitudes::showEvent(QShowEvent *e) {
    // The cursor is restored each time the window is shown, and again below whenever it becomes
    // the active window.
    QWidget::showEvent(e);
    ui::restaurarCursor();
}

void frmAptitudes::closeEvent(QCloseEvent *e) {
    // Closing the window is handled as the `&Saír` button, so it asks the same question when there
    // are unsaved changes.
    ui::cerrarComoSalir(*this, e, [this] { protegido([this] { cmdCancelar_Click(); }); });
}

void frmAptitudes::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        ui::restaurarCursor();
}

// ---- Grid

void Cargar_Rejilla_Aptitudes(grid::Rejilla &g) {
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i) {
            // `gRespuestasAptitudes` must already hold the answers; `cargar` reads them before
            // this call.
            const int v = gral.gRespuestasAptitudes.Puntos[k][i];
            // An unanswered item shows 0; a stored value that is no answer shows nothing.
            if (v >= 0 && v <= 5)
                g.setNumero(2, filaRespuesta(k, i), v);
            else
                g.vaciar(2, filaRespuesta(k, i));
        }
}

void Calcular_Puntos_Aptitudes(const grid::Rejilla &g) {
    // The callback hands over column 2's text for any row, and `respuestasDesdeTextos` turns those
    // texts into answers. `asignarPuntosAptitudes` then writes the aptitude and area scores into
    // `gral`.
    asignarPuntosAptitudes(gral, respuestasDesdeTextos([&g](int fila) { return g.texto(2, fila); }));
}

void frmAptitudes::Leer_Rejilla_Aptitudes() {
    for (int k = 1; k <= kNumAptitudes; ++k)
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            gral.gRespuestasAptitudes.Puntos[k][i] =
                Entero(respuestaValida(sprAptitudes->texto(2, filaRespuesta(k, i))).value_or(0));
}

void frmAptitudes::Bloquear_Titulos_Aptitudes() {
    for (int k = 1; k <= kNumAptitudes; ++k)
        sprAptitudes->setBloqueo(2, filaCabecera(k), true);
}

void frmAptitudes::sprAptitudes_Change(int col, int row) {
    // Only the answer cells of column 2 count; changes reported anywhere else are ignored.
    if (col != 2 || !esFilaRespuesta(row))
        return;
    mModificado = true;
    const QString texto = sprAptitudes->texto(col, row);
    // A blank cell is kept as no answer; non-blank text that `respuestaValida` rejects is cleared.
    if (!texto.trimmed().isEmpty() && !respuestaValida(texto))
        sprAptitudes->vaciar(col, row);
    // The scores are recomputed on each edit, so the tabs and the report always draw current
    // values.
    Calcular_Puntos_Aptitudes(*sprAptitudes);
}

// ---- Area boxes

void frmAptitudes::Mostrar_Aptitudes_Areas() {
    mAreas->mostrar(gral.gPuntosAptitudes.Puntos);
}

// Tabs are numbered in the order they were added: 0 questionnaire, 1 results, 2 relation.
void frmAptitudes::SSTab1_Click(int tab) {
    ui::CursorEspera espera;
    if (tab == 0) {
        Mostrar_Aptitudes_Areas();
    } else if (tab == 1) {
        // The bar chart is redrawn from the scores in `gral` each time its tab is opened.
        Dibujar_Grafico_Aptitudes(*OLE1);
    } else if (tab == 2) {
        Mostrar_Aptitudes_Areas();
        Dibujar_Grafico_Aptitudes_Areas(*OLE2);
    }
}

// ---- Buttons

// The save of "&Gravar" and ">>": the grid into the record, then the step's save. False, with
// one box shown, when nothing was saved.
bool frmAptitudes::gravar() {
    // The grid is copied into the record first, so the writer lambda below saves what is on
    // screen.
    Leer_Rejilla_Aptitudes();
    return SesionCuestionario::instancia().grabarPaso(
        Paso::Aptitudes,
        [](db::Database &bd) {
            // The lambda runs only when `grabarPaso` calls it, with the database it passes;
            // `kFraseGrabarAptitudes` ends the error box when the save fails.
            escribirRespuestasAptitudes(bd, gral.gCodigo, gral.gFecha, gral.gRespuestasAptitudes);
        },
        kFraseGrabarAptitudes);
}

// The stored answers read again instead of a save: shown as answers still to be saved.
void frmAptitudes::mostrarRespuestasReleidas() {
    Cargar_Rejilla_Aptitudes(*sprAptitudes);
    Calcular_Puntos_Aptitudes(*sprAptitudes);
    Bloquear_Titulos_Aptitudes();
    Mostrar_Aptitudes_Areas();
    // The window is marked modified so that leaving asks before the reread answers are lost.
    mModificado = true;
}

void frmAptitudes::cmdGrabar_Click() {
    if (ui::MessageBox::pregunta(QStringLiteral("¿Desexa actualiza-los datos das aptitudes do alumno?")) !=
        ui::Respuesta::Aceptar)
        return;
    ui::CursorEspera espera;
    // The modified flag clears only when the save succeeded; after a failure, leaving still asks.
    if (gravar())
        mModificado = false;
}

void frmAptitudes::cmdSgte_Click() {
    ui::CursorEspera espera;
    // `gravar` is passed as the save step of the move; whether and when it runs is up to `moverA`.
    SesionCuestionario::instancia().moverA(Paso::Aptitudes, Paso::Academico, [this] { return gravar(); });
}

// The step's report: both charts and the area boxes refreshed, then one job from the grid as
// it stands (saved or not). Nothing is written; the modified flag stays.
void frmAptitudes::cmdImpP_Click() {
    Dibujar_Grafico_Aptitudes(*OLE1);
    Mostrar_Aptitudes_Areas();
    Dibujar_Grafico_Aptitudes_Areas(*OLE2);
    informes::imprimirTrabajo([this](print::Printer &p) {
        // The grid is copied into `gRespuestasAptitudes` inside the job, so the record matches the
        // printed texts; nothing is written to the database.
        Leer_Rejilla_Aptitudes();
        informes::Imprimir_Informe_Aptitudes(p, gral, textosRejilla());
    });
}

informes::TextosAptitudes frmAptitudes::textosRejilla() const {
    informes::TextosAptitudes t;
    for (int k = 1; k <= kNumAptitudes; ++k) {
        for (int i = 1; i <= kItemsPorAptitud; ++i)
            t.respuestas[k][i] = sprAptitudes->texto(2, filaRespuesta(k, i));
        t.totales[k] = sprAptitudes->texto(2, filaTotal(k));
        t.puntuaciones[k] = sprAptitudes->texto(2, filaPuntuacion(k));
    }
    return t;
}

void frmAptitudes::cmdCancelar_Click() {
    // The question is asked only when there are unsaved changes; declining it keeps the window
    // open.
    if (mModificado &&
        ui::MessageBox::pregunta(QStringLiteral(
            "¿Desexa realmente saír desta pantalla sen actualiza-los datos?")) != ui::Respuesta::Aceptar)
        return;
    SesionCuestionario::instancia().salir(Paso::Aptitudes);
}

} // namespace lumven
