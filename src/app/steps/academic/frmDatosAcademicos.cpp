/*
 * The academic step's window, with four tabs: ESO marks, Bacharelato marks, the area scores, and
 * aptitudes integrated with academic scores. The constructor builds each tab and wires the grid
 * edits, the tab changes and the session's pasoGrabado signal. cargar then fills the grids from
 * the records while mCargando is set, so the tab handler ignores the changes cargar itself makes.
 * Each mark edit rescores its grid into gPuntosESO or gPuntosBachi and sets mModificado. gravar
 * copies the grids back into the records and hands the row writes to SesionCuestionario, which
 * also carries out moving between steps and leaving.
 */
#include "app/steps/academic/frmDatosAcademicos.h"

#include "app/results/Integracion.h"
#include "app/steps/academic/ProcedimientosAcademicos.h"
#include "app/steps/comun/BotonesPaso.h"
#include "db/Database.h"
#include "model/Areas.h"
#include "model/Etapa.h"
#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/tablas/PuntosNotas.h"
#include "reports/InformeAcademico.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/chart/Disenos.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include <cmath>

namespace lumven {

using academico::asignaturasBachi;
using academico::asignaturasESO;
using academico::ClaseBachi;
using grid::Rango;

namespace {

const QColor kAzulTitulo(0, 64, 128);
const QColor kBlanco(255, 255, 255);

// Gives the text colour of a Bacharelato subject label by its class; a value outside the four
// cases gets a default-constructed QColor.
QColor colorClase(ClaseBachi c) {
    switch (c) {
    case ClaseBachi::Comun:
        return {2, 180, 210};
    case ClaseBachi::Modalidade:
        return {99, 132, 89};
    case ClaseBachi::Optativa:
        return {184, 56, 50};
    case ClaseBachi::Relixion:
        return {2, 186, 219};
    }
    return {};
}

// The message fragment handed to grabarPaso with every save of this step.
const QString kFraseGrabar = QStringLiteral(" actualizando datos das asignaturas.");

} // namespace

frmDatosAcademicos::frmDatosAcademicos()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmDatosAcademicos"));
    setWindowTitle(QStringLiteral("Historial Académico  (Paso 2 de 3)"));
    setFixedSize(tw(11865), tw(8625));
    setFont(ui::fuenteSansSerif(8));
    setBackgroundRole(QPalette::Window);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(4, 4, width() - 8, 522);
    auto *tab0 = new QWidget, *tab1 = new QWidget, *tab2 = new QWidget, *tab3 = new QWidget;
    SSTab1->addTab(tab0, QStringLiteral("Historial Académico ESO"));
    SSTab1->addTab(tab1, QStringLiteral("Historial Académico Bacharelato"));
    SSTab1->addTab(tab2, QStringLiteral("Resultados Rendemento"));
    SSTab1->addTab(tab3, QStringLiteral("Relación Áreas Profesionais"));
    construirESO(tab0);
    construirBachi(tab1);
    construirResultados(tab2);
    construirRelacion(tab3);

    // All step buttons share one 84 by 30 row at y 535. The right-hand three are placed from the
    // window width; for example, Salir sits at width() - 88.
    const auto sitio = [](int x) { return QRect(x, 535, 84, 30); };
    // The Alumno button is given a place but no handler here.
    BotonesPaso(*this, {{BotonPaso::Atras, sitio(8), [this] { cmdAtras_Click(); }},
                        {BotonPaso::Siguiente, sitio(96), [this] { cmdSgte_Click(); }},
                        {BotonPaso::Alumno, sitio(184)},
                        {BotonPaso::Imprimir, sitio(width() - 272), [this] { cmdImpP_Click(); }},
                        {BotonPaso::Grabar, sitio(width() - 180), [this] { cmdGrabar_Click(); }},
                        {BotonPaso::Salir, sitio(width() - 88), [this] { cmdCancelar_Click(); }}});

    // Edits of either mark grid reach their change handlers only through protegido, like every
    // other handler wired in this constructor.
    connect(sprDatosAc, &grid::Rejilla::cambio, this,
            [this](int c, int r) { protegido([&] { sprDatosAc_Change(c, r); }); });
    connect(sprDatosBach, &grid::Rejilla::cambio, this,
            [this](int c, int r) { protegido([&] { sprDatosBach_Change(c, r); }); });
    // The integration grid shows the scores as the aptitudes or this step's save left them (not
    // once unloaded).
    connect(&SesionCuestionario::instancia(), &SesionCuestionario::pasoGrabado, this, [this](Paso paso) {
        // Saves of the Intereses step are ignored, and so is any signal while ui::Carga holds a
        // different instance; a stale window therefore does not repaint.
        if (paso == Paso::Intereses || ui::Carga<frmDatosAcademicos>::instancia() != this)
            return;
        protegido([this] { pintarIntegracion(); });
    });
    // setCurrentIndex calls made by cargar while mCargando is set do not run the tab refresh.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) {
        if (!mCargando)
            protegido([&] { SSTab1_Click(t); });
    });
}

void frmDatosAcademicos::construirESO(QWidget *tab) {
    auto *pnlESO = new QFrame(tab);
    pnlESO->setObjectName(QStringLiteral("pnlESO"));
    pnlESO->setFrameShape(QFrame::Panel);
    pnlESO->setFrameShadow(QFrame::Raised);
    pnlESO->setGeometry(2, 2, 771, 490);

    auto *Picture1_0 = new QFrame(pnlESO);
    Picture1_0->setObjectName(QStringLiteral("Picture1(0)"));
    Picture1_0->setGeometry(6, 6, 558, 162);
    p4Titulo1 = ui::etiqueta(Picture1_0, "p4Titulo1", QStringLiteral("HISTORIAL ACADÉMICO"), {0, 0, 558, 24},
                             ui::fuenteSansSerif(12, true), Qt::AlignCenter);
    p4Titulo1->setFrameShape(QFrame::Box);
    p4Titulo1->setAutoFillBackground(true);
    ui::etiqueta(Picture1_0, "p4Titulo2",
                 QStringLiteral("NOTAS MEDIAS DO PRIMEIRO CICLO (2º ESO) , 3º E 4º  DA ESO"),
                 {0, 28, 558, 16}, QFont(), Qt::AlignCenter);
    ui::etiqueta(Picture1_0, "p4Titulo3", QStringLiteral("* Elixe a"), {0, 48, 52, 16});
    ui::etiqueta(Picture1_0, "p4Titulo5", QStringLiteral("optativa"), {52, 48, 54, 16},
                 ui::fuenteSansSerif(8, true, true));
    ui::etiqueta(
        Picture1_0, "p4Titulo6",
        QStringLiteral("que cursaches. Non cubras casiñas de materias ou asignaturas non cursadas xa "
                       "que invalidarían a proba"),
        {106, 48, 452, 30})
        ->setWordWrap(true);
    QLabel *info = ui::etiqueta(
        Picture1_0, "p4Informacion",
        QStringLiteral(" O programa pasa a nota media de cada materia á táboa seguinte calculando a "
                       "puntuación en cada área que cremos   relacionada. Soamente sinalámo-las "
                       "optativas máis habituais.  O/A orientador/a ou titor/a terá en conta tamén as "
                       "actividades  complementarias do alumno que non aparecen nos datos académicos.") +
            QString(89, QLatin1Char(' ')) +
            QStringLiteral("P.e..: se o alumno estudia no conservatorio,desenvolve deporte de competición "
                           "ou ten unha determinada afección que realiza ben ou moi ben."),
        {0, 80, 558, 80}, ui::fuenteSansSerif(7));
    info->setWordWrap(true);
    info->setFrameShape(QFrame::Box);

    auto *vaSpread2 = new grid::Rejilla(1, 7, pnlESO); // the marks legend
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->setGeometry(570, 6, 194, 162);
    vaSpread2->setAnchoColumna(1, 190);
    const QStringList leyenda = {QStringLiteral("Notas :"),
                                 QString(),
                                 QStringLiteral("I (Insuficiente) = 1,2,3,4"),
                                 QStringLiteral("S (Suficiente) = 5"),
                                 QStringLiteral("B (Ben) = 6"),
                                 QStringLiteral("N (Notable) = 7,8"),
                                 QStringLiteral("So (Sobresaliente) = 9,10")};
    // Legend row r takes list entry r - 1, because the grid rows start at 1.
    for (int r = 1; r <= 7; ++r) {
        vaSpread2->setAltoFila(r, 22);
        vaSpread2->setTexto(1, r, leyenda[r - 1]);
    }
    vaSpread2->setColorTexto(1, 1, kBlanco);
    vaSpread2->setColorFondo(Rango::celda(1, 1), kAzulTitulo);
    vaSpread2->setBloqueoTotal(true);

    // Five columns: the subject label, the three course marks in columns 2 to 4 and the mean in
    // column 5. Rows are the header, the subjects, an area-score block with a heading in row 26
    // and scores in 27 to 38, and a note in row 39.
    sprDatosAc = new grid::Rejilla(5, 39, pnlESO);
    sprDatosAc->setObjectName(QStringLiteral("sprDatosAc"));
    sprDatosAc->setGeometry(6, 172, 758, 312);
    // Entry 0 is unused, so anchos[c] lines up with the 1-based column c.
    const int anchos[] = {0, 330, 100, 100, 100, 100};
    for (int c = 1; c <= 5; ++c)
        sprDatosAc->setAnchoColumna(c, anchos[c]);
    for (int r = 1; r <= 39; ++r)
        sprDatosAc->setAltoFila(r, 18);
    const QStringList cabecera = {QString(), QStringLiteral("1º Ciclo - 2º ESO"), QStringLiteral("3º ESO"),
                                  QStringLiteral("4º ESO "), QStringLiteral("Nota Media")};
    for (int c = 1; c <= 5; ++c)
        sprDatosAc->setTexto(c, 1, cabecera[c - 1]);
    sprDatosAc->setColorTexto(Rango::fila(1), kBlanco);
    sprDatosAc->setColorFondo(Rango::fila(1), kAzulTitulo);
    sprDatosAc->setAlineacion(Rango{2, 1, 5, 1}, Qt::AlignCenter);
    for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
        sprDatosAc->setTexto(1, academico::filaESO(n), asignaturasESO()[n].etiqueta);
    sprDatosAc->setTexto(1, 26, QStringLiteral("Campos Profesionais"));
    for (int k = 1; k <= 12; ++k)
        sprDatosAc->setTexto(1, 26 + k, nombresAreas()[k]);
    sprDatosAc->setTexto(
        1, 39,
        QStringLiteral("As puntuacións correspondentes ás optativas pesan soamente nalgunhas áreas. "
                       "Nembargantes, a In. Informática ou a Segunda Lingua Estranxeira teñen un "
                       "importante peso na maioría dos campos profesionais."));
    sprDatosAc->setSpan(38, 0, 1, 5);
    sprDatosAc->setAltoFila(39, 36);
    sprDatosAc->setWordWrap(true);
    sprDatosAc->setBordes(Rango{2, 2, 5, 24}, kAzulTitulo);
    // Course marks in rows 2 to 23 are integers up to 10. Row 24 also gets the integer type, but
    // with its default bounds.
    sprDatosAc->setTipoEntero(Rango{2, 2, 4, 23}, grid::kMinimoDefecto, 10);
    sprDatosAc->setTipoEntero(Rango{2, 24, 4, 24});
    // The mean column and the area-score cells in column 2 show two decimals.
    sprDatosAc->setTipoDecimal(Rango{5, 2, 5, 24}, 2);
    sprDatosAc->setTipoDecimal(Rango{2, 27, 2, 38}, 2);
    sprDatosAc->setAlineacion(Rango{2, 2, 5, 24}, Qt::AlignCenter);
    // After these locks only columns 2 to 4 of rows 2 to 24 stay editable. That is the same column
    // range sprDatosAc_Change acts on.
    sprDatosAc->setBloqueo(Rango::columna(1), true);
    sprDatosAc->setBloqueo(Rango::fila(1), true);
    sprDatosAc->setBloqueo(Rango::filas(25, 39), true);
    sprDatosAc->setBloqueo(Rango{5, 2, 5, 24}, true);
    // Rows 26 to 38 get height 0, yet Mostrar_Areas_ESO still writes the scores into them and they
    // can still be read.
    for (int r = 26; r <= 38; ++r)
        sprDatosAc->setAltoFila(r, 0);

    auto *Picture3 = new QLabel(pnlESO); // hidden; the print stages chart pictures in it
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setVisible(false);
}

void frmDatosAcademicos::construirBachi(QWidget *tab) {
    auto *pnlBach = new QFrame(tab);
    pnlBach->setObjectName(QStringLiteral("pnlBach"));
    pnlBach->setFrameShape(QFrame::Panel);
    pnlBach->setFrameShadow(QFrame::Raised);
    pnlBach->setGeometry(2, 2, 771, 490);

    // Each subject's mark sits in the column after its label: first-year marks in column 2,
    // second-year marks in column 5. A legend goes in column 6, and the area scores fill rows 41
    // to 52 of column 5.
    sprDatosBach = new grid::Rejilla(7, 52, pnlBach);
    sprDatosBach->setObjectName(QStringLiteral("sprDatosBach"));
    sprDatosBach->setGeometry(6, 6, 758, 478);
    const int anchos[] = {0, 232, 52, 10, 232, 52, 140, 10};
    for (int c = 1; c <= 7; ++c)
        sprDatosBach->setAnchoColumna(c, anchos[c]);
    for (int r = 1; r <= 52; ++r)
        sprDatosBach->setAltoFila(r, 18);
    sprDatosBach->setTexto(1, 1, QStringLiteral("1º BACHARELATO"));
    sprDatosBach->setTexto(4, 1, QStringLiteral("2º BACHARELATO"));
    sprDatosBach->setColorTexto(Rango::fila(1), kBlanco);
    sprDatosBach->setColorFondo(Rango::fila(1), kAzulTitulo);
    // Each label goes one column left of its mark cell (a.columna - 1). The mark cell takes one
    // decimal, bounded by -99.9 and 10, and a border.
    for (const auto &a : asignaturasBachi()) {
        sprDatosBach->setTexto(a.columna - 1, a.fila, a.etiqueta);
        sprDatosBach->setColorTexto(a.columna - 1, a.fila, colorClase(a.clase));
        sprDatosBach->setTipoDecimal(Rango::celda(a.columna, a.fila), 1, -99.9, 10);
        sprDatosBach->setBordes(Rango::celda(a.columna, a.fila), kAzulTitulo);
    }
    const std::pair<QString, ClaseBachi> leyenda[] = {
        {QStringLiteral("Comúns"), ClaseBachi::Comun},
        {QStringLiteral("Propias de Modalidade"), ClaseBachi::Modalidade},
        {QStringLiteral("Optativas"), ClaseBachi::Optativa}};
    for (int i = 0; i < 3; ++i) {
        sprDatosBach->setTexto(6, 3 + i, leyenda[i].first);
        sprDatosBach->setColorTexto(6, 3 + i, colorClase(leyenda[i].second));
    }
    sprDatosBach->setTexto(1, 40, QStringLiteral("Campos Profesionais"));
    for (int k = 1; k <= 12; ++k)
        sprDatosBach->setTexto(1, 40 + k, nombresAreas()[k]);
    sprDatosBach->setTipoDecimal(Rango{5, 41, 5, 52}, 2);
    // Only mark columns 2 and 5 stay open, within rows 3 to 37, except rows 27 to 37 of column 2,
    // which are locked.
    for (int c : {1, 3, 4, 6, 7})
        sprDatosBach->setBloqueo(Rango::columna(c), true);
    sprDatosBach->setBloqueo(Rango::filas(1, 2), true);
    sprDatosBach->setBloqueo(Rango::filas(38, 52), true);
    sprDatosBach->setBloqueo(Rango{2, 27, 2, 37}, true);
    // The area-score block gets zero height, as in the ESO grid.
    for (int r = 40; r <= 52; ++r)
        sprDatosBach->setAltoFila(r, 0);
}

void frmDatosAcademicos::construirResultados(QWidget *tab) {
    auto *Picture1_1 = new QFrame(tab);
    Picture1_1->setObjectName(QStringLiteral("Picture1(1)"));
    Picture1_1->setGeometry(tw(480), 6, tw(11055), 208);
    Picture1_1->setFrameShape(QFrame::Box);
    Picture1_1->setEnabled(false);
    QLabel *titulo = ui::etiqueta(Picture1_1, "p5Titulo2",
                                  QStringLiteral("Resultados cuestionario : Rendemento Académico"),
                                  {0, 6, tw(11055), 22}, ui::fuenteSansSerif(12, true), Qt::AlignCenter);
    ponerColorTexto(titulo, Qt::black);

    // Two columns of six.
    const auto x = [](int k) { return 16 + (k <= 6 ? 0 : 370); };
    const auto y = [](int k) { return 38 + ((k - 1) % 6) * 27; };
    DisenoPanelAreas areas;
    areas.etiqueta = [=](int k) { return QRect(x(k), y(k), 270, 22); };
    areas.caja = [=](int k) { return QRect(x(k) + 274, y(k), 60, 22); };
    // Each box takes its background from its own active Window palette colour.
    areas.fondoCajas = [](const QWidget &caja) {
        return caja.palette().color(QPalette::Active, QPalette::Window);
    };
    areas.soloLectura = false;
    areas.formato = Formatear_Numero;
    // The panel is constructed in place on the results frame. mAreas stays empty until this runs,
    // and Mostrar_Resultados_Rendemento relies on it being filled.
    mAreas.emplace(*Picture1_1, areas);

    OLE1 = chart::crearGraficoRendemento(tab);
    OLE1->setObjectName(QStringLiteral("OLE1"));
    OLE1->setGeometry(tw(480), tw(3360), tw(11055), 268);
}

void frmDatosAcademicos::construirRelacion(QWidget *tab) {
    auto *Picture2 = new QFrame(tab);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(104, 0, 564, 280);
    lblTitulo1 =
        ui::etiqueta(Picture2, "lblTitulo1",
                     QStringLiteral("Integración de autoavaliacións de Aptitudes - Rendemento académico"),
                     {0, 2, 564, 18}, ui::fuenteSansSerif(8, true), Qt::AlignCenter);
    lblTitulo1->setWordWrap(true);

    vaSpread1 = new grid::Rejilla(4, 13, Picture2);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setGeometry(0, 22, 564, 13 * 19 + 4);
    const int anchos[] = {0, 296, 88, 88, 88};
    for (int c = 1; c <= 4; ++c)
        vaSpread1->setAnchoColumna(c, anchos[c]);
    for (int r = 1; r <= 13; ++r)
        vaSpread1->setAltoFila(r, 19);
    const QStringList cabecera = {QStringLiteral("Áreas ou Campos Profesionais"), QStringLiteral("Aptitudes"),
                                  QStringLiteral("Rendemento"), QStringLiteral("Media")};
    for (int c = 1; c <= 4; ++c)
        vaSpread1->setTexto(c, 1, cabecera[c - 1]);
    vaSpread1->setColorTexto(Rango::fila(1), kBlanco);
    vaSpread1->setColorFondo(Rango::fila(1), kAzulTitulo);

    for (int k = 1; k <= 12; ++k) {
        vaSpread1->setTexto(1, k + 1, QString::fromUtf8(rotulosAreas()[k].integracionAcademica));
        // Column 4 of each area row is a mean formula over that row's Aptitudes and Rendemento
        // cells, so pintarIntegracion only writes columns 2 and 3.
        vaSpread1->setFormulaMedia(4, k + 1, {{2, k + 1}, {3, k + 1}});
    }
    vaSpread1->setTipoDecimal(Rango{2, 2, 4, 13}, 2);
    vaSpread1->setAlineacion(Rango{2, 1, 4, 13}, Qt::AlignCenter);
    // The whole integration grid is locked; only program writes reach it.
    vaSpread1->setBloqueoTotal(true);

    OLE2 = chart::crearGraficoAproximacion(tab);
    OLE2->setObjectName(QStringLiteral("OLE2"));
    OLE2->setGeometry(4, 282, 769, 206);
}

// ---- Load

void frmDatosAcademicos::cargar() {
    // The flag is raised before setCurrentIndex below, so that tab change skips SSTab1_Click. It
    // is lowered only at the very end.
    mCargando = true;
    ui::CursorEspera espera;
    Centrar_Formulario(*this);
    ui::ponerColores(p4Titulo1, Qt::white, kAzulTitulo);
    ponerColorTexto(lblTitulo1, kAzulTitulo);

    // The stored marks (read already when the aptitudes step saved with this window unloaded).
    SesionCuestionario::instancia().lecturaParaCargar(Paso::Academico);
    // Bacharelato students open on the Bacharelato tab. Other students open on ESO and find the
    // Bacharelato grid disabled.
    if (esBachillerato(gral.gAlumno.Etapa)) {
        SSTab1->setCurrentIndex(1);
        Bloquear_Segundo_Bachi();
    } else {
        sprDatosBach->setEnabled(false);
        SSTab1->setCurrentIndex(0);
    }
    Cargar_Rejillas_Notas(*sprDatosAc, *sprDatosBach);
    // The stored area scores go into the zero-height rows only in modo Modificar. Otherwise those
    // rows wait for the first mark edit, whose handler fills them.
    if (gral.gModo == modo::Modificar) {
        Mostrar_Areas_ESO();
        if (esBachillerato(gral.gAlumno.Etapa))
            Mostrar_Areas_Bachi();
    }
    pintarIntegracion();
    // Cleared after every load write, so only later edits count as unsaved changes.
    mModificado = false;
    mCargando = false;
}

bool frmDatosAcademicos::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate)
        ui::restaurarCursor();
    return QWidget::event(e);
}

void frmDatosAcademicos::closeEvent(QCloseEvent *e) {
    // Closing the window runs cmdCancelar_Click, including its unsaved-changes question, through
    // ui::cerrarComoSalir.
    ui::cerrarComoSalir(*this, e, [this] { protegido([&] { cmdCancelar_Click(); }); });
}

// ---- The mark grids

void frmDatosAcademicos::sprDatosAc_Change(int col, int row) {
    // Only the three course columns are handled; edits anywhere else do nothing.
    if (col < 2 || col > 4)
        return;
    double x = 0;
    // A mark that is unreadable, fractional or outside 1 to 10 is replaced by the blank " ". For
    // example, 7.5 or 11 is blanked and 7 stays. The row's mean is recomputed either way.
    if (!sprDatosAc->valor(col, row, x) || x != std::floor(x) || x < 1 || x > 10)
        sprDatosAc->setTexto(col, row, QStringLiteral(" "));
    // m has four slots so that m[1] to m[3] match columns 2 to 4. Any cell valor cannot read
    // counts as 0.
    double m[4] = {};
    for (int c = 2; c <= 4; ++c)
        if (!sprDatosAc->valor(c, row, m[c - 1]))
            m[c - 1] = 0;
    const double media = Calcular_Media_Positivos(m[1], m[2], m[3]);
    if (media > 0)
        sprDatosAc->setNumero(5, row, media);
    else
        sprDatosAc->setTexto(5, row, QStringLiteral(" "));
    // Every handled edit rescores the whole ESO grid into gPuntosESO, then refreshes the area rows
    // from it.
    Calcular_Puntos_ESO(*sprDatosAc);
    Mostrar_Areas_ESO();
    mModificado = true;
    // For Bacharelato students, gConNotasESO records whether the twelve ESO scores sum to anything
    // but 0. gravar reads it to decide whether stored ESO marks are overwritten with zeros.
    if (esBachillerato(gral.gAlumno.Etapa)) {
        double suma = 0;
        for (int k = 1; k <= 12; ++k)
            suma += gral.gPuntosESO.Puntos[k];
        gral.gConNotasESO = suma != 0;
    }
}

void frmDatosAcademicos::sprDatosBach_Change(int col, int row) {
    // In mark columns 2 and 5, an unreadable value or one outside 1 to 10 empties the cell.
    // Fractions are kept, unlike in the ESO grid. Any edit still rescores the grid.
    if (col == 2 || col == 5) {
        double x = 0;
        if (!sprDatosBach->valor(col, row, x) || x < 1 || x > 10)
            sprDatosBach->vaciar(col, row);
    }
    Calcular_Puntos_Bachi(*sprDatosBach);
    Mostrar_Areas_Bachi();
    mModificado = true;
}

void frmDatosAcademicos::Leer_Rejillas_Notas() {
    const QString &etapa = gral.gAlumno.Etapa;
    // ESO cells pass through notaEntera; unreadable cells count as 0.
    const auto valor = [](const grid::Rejilla &g, int c, int r) {
        double v = 0;
        return academico::notaEntera(g.valor(c, r, v) ? v : 0);
    };
    // ESO marks are copied only when cuentanNotasESO allows it; otherwise gNotasESO keeps its
    // earlier values.
    if (academico::cuentanNotasESO(gral))
        for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
            for (int k = 1; k <= 3; ++k)
                gral.gNotasESO.Puntos[n][k] = valor(*sprDatosAc, k + 1, academico::filaESO(n));
    // Bacharelato marks as typed, so that a questionnaire reopened and saved stores the same.
    const auto decimal = [](const grid::Rejilla &g, int c, int r) {
        double v = 0;
        return academico::notaUnDecimal(g.valor(c, r, v) ? v : 0);
    };
    // For other stages the Bacharelato arrays are left untouched.
    if (esBachillerato(etapa)) {
        for (int i = 1; i <= academico::kNumPrimero; ++i)
            gral.gNotasBachi.Primero[i] = decimal(*sprDatosBach, 2, academico::filaPrimero(i));
        for (int i = 1; i <= academico::kNumSegundo; ++i)
            if (i != academico::kSegundoSinCelda)
                gral.gNotasBachi.Segundo[i] = decimal(*sprDatosBach, 5, academico::filaSegundo(i));
    }
}

void frmDatosAcademicos::Bloquear_Segundo_Bachi() {
    // For a first-year Bacharelato course, the second-year column 5 is locked in rows 3 to 37, so
    // only first-year marks can be typed.
    if (gral.gCursoCod == curso::Primeiro_Bach)
        for (int r = 3; r <= 37; ++r)
            sprDatosBach->setBloqueo(5, r, true);
}

void frmDatosAcademicos::Mostrar_Areas_ESO() {
    for (int k = 1; k <= 12; ++k)
        sprDatosAc->setNumero(2, 26 + k, gral.gPuntosESO.Puntos[k]);
}

void frmDatosAcademicos::Mostrar_Areas_Bachi() {
    for (int k = 1; k <= 12; ++k)
        sprDatosBach->setNumero(5, 40 + k, gral.gPuntosBachi.Puntos[k]);
}

// ---- The results tab

void frmDatosAcademicos::Mostrar_Resultados_Rendemento() {
    // Uses mAreas, which construirResultados fills during construction.
    mAreas->mostrar(academico::rendementoMostrado(gral));
}

// ---- Tabs

void frmDatosAcademicos::SSTab1_Click(int tab) {
    ui::CursorEspera espera;
    // Only the results and relation tabs are recomputed, and they are recomputed on every visit;
    // the mark tabs need nothing here.
    if (tab == 2) {
        Mostrar_Resultados_Rendemento();
        Dibujar_Grafico_Rendemento(*OLE1);
    } else if (tab == 3) {
        // The Intereses step's data is read through leerSinVentana before the integration grid and
        // approximation chart are drawn.
        SesionCuestionario::instancia().leerSinVentana(Paso::Intereses);
        pintarIntegracion();
        Dibujar_Grafico_Aproximacion(*OLE2);
    }
}

// The integration grid from the model: the aptitude scores, the academic score by stage, and
// the rows coloured by their "Media".
void frmDatosAcademicos::pintarIntegracion() {
    // Both source columns must be written before the colouring call, which works from the mean
    // formula fed by them.
    Pasar_Aptitudes_Areas(*vaSpread1, gral.gPuntosAptitudes);
    pasarRendementoAreas(*vaSpread1, gral);
    Colorear_Areas_Academicos(*vaSpread1);
}

// The step's report: the results tab, the integration grids and both charts refreshed, then
// one job from the marks on screen (saved or not). Nothing is written; the modified flag stays.
void frmDatosAcademicos::cmdImpP_Click() {
    Mostrar_Resultados_Rendemento();
    Dibujar_Grafico_Rendemento(*OLE1);
    SesionCuestionario::instancia().leerSinVentana(Paso::Intereses);
    pintarIntegracion();
    Dibujar_Grafico_Aproximacion(*OLE2);
    // The grids are read inside the print job, so the report uses the marks on screen, unsaved
    // edits included. The in-memory records take those values even though nothing is stored.
    informes::imprimirTrabajo([this](print::Printer &p) {
        Leer_Rejillas_Notas();
        informes::Imprimir_Informe_Academico(p, gral);
    });
}

// ---- Saving and moving between steps

// The save of "&Gravar", "<<" and ">>": the grids into the records, then the step's save with
// the marks. False, with one box shown, when nothing was saved.
bool frmDatosAcademicos::gravar() {
    ui::CursorEspera espera;
    // The grids are copied into the records first, so the filas callback writes the current marks.
    Leer_Rejillas_Notas();
    const QString &codigo = gral.gCodigo, &fecha = gral.gFecha;
    const bool bachi = esBachillerato(gral.gAlumno.Etapa);
    bool borrarESO = false;
    // The row writer handed to grabarPaso. It runs with the database and sets borrarESO as a side
    // effect, which is read after grabarPaso returns.
    const auto filas = [&](db::Database &bd) {
        if (bachi) {
            grabarNotasBachi(bd, codigo, fecha, gral.gNotasBachi);
            // ESO marks emptied since they were stored are written as zeros on purpose: the
            // person's edit is kept, where the rows left alone would bring the old marks back.
            borrarESO = !gral.gConNotasESO && tieneNotasESO(bd, codigo, fecha);
        }
        // ESO marks are written when they count, or as an all-zero record when borrarESO is set.
        // For example, a Bacharelato student whose ESO scores now sum to 0, but who has stored ESO
        // marks, gets zero marks stored.
        if (academico::cuentanNotasESO(gral) || borrarESO)
            Grabar_Notas_ESO_Alumno(bd, codigo, fecha, borrarESO ? TNotasESO{} : gral.gNotasESO);
    };
    // On failure the in-memory marks stay as typed, and the caller leaves mModificado set.
    if (!SesionCuestionario::instancia().grabarPaso(Paso::Academico, filas, kFraseGrabar))
        return false;
    // The in-memory ESO marks are zeroed only after a successful save, so they match what was
    // stored.
    if (borrarESO)
        for (auto &fila : gral.gNotasESO.Puntos)
            fila.fill(0);
    return true;
}

void frmDatosAcademicos::cmdGrabar_Click() {
    // The save permission is checked before the confirmation question is asked.
    if (!SesionCuestionario::instancia().puedeGrabar(Paso::Academico))
        return;
    if (ui::MessageBox::pregunta(QStringLiteral("¿Desexa actualiza-los datos académicos do alumno?")) ==
        ui::Respuesta::Cancelar)
        return;
    // The unsaved flag is cleared only when the save succeeded.
    if (gravar())
        mModificado = false;
}

// "<<" and ">>": save, then this window goes and the other step comes.
void frmDatosAcademicos::cmdAtras_Click() {
    // The save is passed as a callable that returns gravar's result, so moverA receives whether
    // the step was saved.
    SesionCuestionario::instancia().moverA(Paso::Academico, Paso::Aptitudes, [this] { return gravar(); });
}

void frmDatosAcademicos::cmdSgte_Click() {
    SesionCuestionario::instancia().moverA(Paso::Academico, Paso::Intereses, [this] { return gravar(); });
}

void frmDatosAcademicos::cmdCancelar_Click() {
    // The question is asked only when there are unsaved edits; an unmodified window leaves at
    // once.
    if (mModificado &&
        ui::MessageBox::pregunta(QStringLiteral(
            "¿Desexa realmente saír desta pantalla sen actualiza-los datos?")) == ui::Respuesta::Cancelar)
        return;
    SesionCuestionario::instancia().salir(Paso::Academico);
}

} // namespace lumven
