/*
 * Builds and runs the third questionnaire window, a three-tab widget. The first tab takes the
 * answers to the statements in column 2 of vaSpread1. The second shows the per-area interests
 * scores in mAreas and the OLE1 bar chart. The third sets aptitudes, performance and interests
 * side by side per area in vaSpread2 and the OLE2 line chart, next to an observations box. Each
 * accepted edit recomputes the scores and sets mModificado, and each tab change refreshes the
 * chosen tab from gral. cargar refills the window before it is shown. Saving, moving back and
 * leaving all go through the SesionCuestionario singleton, whose pasoGrabado and
 * interesesLimpiados signals repaint the integration tab and zero the answers column.
 */
#include "app/steps/interests/frmInteresesProfesionales.h"

#include "app/results/Integracion.h"
#include "app/results/Salidas.h"
#include "app/steps/academic/ProcedimientosAcademicos.h"
#include "app/steps/comun/BotonesPaso.h"
#include "app/steps/interests/FraseProfesiones.h"
#include "app/steps/interests/ProcedimientosIntereses.h"
#include "model/Areas.h"
#include "model/Etapa.h"
#include "model/ModuleState.h"
#include "model/Numeros.h"
#include "model/TextoLimpo.h"
#include "model/puntuacion/Enunciados.h"
#include "model/puntuacion/Intereses.h"
#include "model/tablas/PuntosProfesiones.h"
#include "model/tablas/PuntosResumen.h"
#include "reports/InformeIntereses.h"
#include "sesion/SesionCuestionario.h"
#include "widgets/chart/Disenos.h"
#include "widgets/grid/Rejilla.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lumven {

namespace {

const QString kCaption = QStringLiteral("Cuestionario de Intereses Profesionais (paso 3 de 3)");
// Asked by cmdGrabar_Click; any answer other than accept leaves the stored data untouched.
const QString kPreguntaGrabar =
    QStringLiteral("¿Desexa actualiza-los datos dos intereses profesionais do alumno?");
// Asked by cmdCancelar_Click only when mModificado is set.
const QString kPreguntaSalir =
    QStringLiteral("¿Desexa realmente saír desta pantalla sen actualiza-los datos?");

const QColor kAzulTitulo{0, 64, 128};
const QColor kMarino{0, 0, 128};

// The tab pages start below the row of tabs; the designed places count from the tab control.
constexpr int kAltoPestanas = 420;

// Converts a place designed relative to the tab control into one relative to a tab page by
// subtracting the tab row before converting twips; e.g. a designed y of 480 lands at 60 on the
// page.
QRect enPagina(int x, int y, int w, int h) {
    return twips(x, y - kAltoPestanas, w, h);
}

// A page's white panel.
QWidget *panel(QWidget &padre, const char *nombre, const QRect &r) {
    auto *p = ui::control<QWidget>(&padre, nombre, r);
    ui::ponerColorFondo(p, p->palette().color(QPalette::HighlightedText));
    return p;
}

// The three instruction paragraphs of the first tab, kept as UTF-8 and converted with
// QString::fromUtf8 when construirCuestionario lays them out 600 twips apart.
const std::array<const char *, 3> kInstrucciones = {
    "Nestes cursos debes tomar importantes decisións respecto ó teu futuro académico e profesional, ben "
    "sexa continuando estudios de bacharelato ou na Universidade, ben cursando algún ciclo de formación "
    "profesional específica que te prepare para a inserción no mundo laboral.",
    "Este cuestionario vaiche axudar a descubrir os teus intereses profesionais, aínda que na túa decisión "
    "tamén contan as túas posibilidades persoais e académicas. O profesor titor e o departamento de "
    "orientación están sempre ó teu dispor para axudarche.",
    "O cuestionario consta de 120 preguntas sobre diversas actividades e profesións. Le con atención cada "
    "unha e dálle unha puntuación de 0 a 3 segundo os criterios seguintes:",
};

} // namespace

// The session connections are made first and the pages built next; the widget connections come
// last because they need vaSpread1, vaSpread2 and txtObserv, which only the construir functions
// create. Every handler runs inside protegido.
frmInteresesProfesionales::frmInteresesProfesionales() {
    setObjectName(QStringLiteral("frmInteresesProfesionales"));
    setWindowTitle(kCaption);
    ui::prepararVentana(*this, 11760, 8595);
    ui::ponerColorFondo(this, QColor(212, 208, 200)); // the active-border colour
    // The integration grid and chart are this window's: repainted when an earlier step's save
    // changed the scores (this step's own save redraws nothing). Every answer shows 0 once the
    // interests are cleared.
    connect(&SesionCuestionario::instancia(), &SesionCuestionario::pasoGrabado, this, [this](Paso paso) {
        if (paso != Paso::Intereses)
            protegido([this] { pintarIntegracion(); });
    });
    connect(&SesionCuestionario::instancia(), &SesionCuestionario::interesesLimpiados, this, [this] {
        for (int q = 1; q <= kNumEnunciados; ++q)
            vaSpread1->setNumero(2, q, 0);
    });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twips(0, 0, 11775, 7935));
    auto *tab0 = new QWidget;
    auto *tab1 = new QWidget;
    auto *tab2 = new QWidget;
    SSTab1->addTab(tab0, QStringLiteral("Cuestionario de Intereses"));
    SSTab1->addTab(tab1, QStringLiteral("Resultados Intereses Profesionais"));
    SSTab1->addTab(tab2, QStringLiteral("Relación Aptitude - Rendemento - Intereses"));
    // Pages are built in tab order: construirCuestionario creates vaSpread1 and p5V,
    // construirResultados p5Titulo2, mAreas and OLE1, and construirIntegracion vaSpread2,
    // txtObserv and OLE2.
    construirCuestionario(*tab0);
    construirResultados(*tab1);
    construirIntegracion(*tab2);
    construirBotones();

    // Any index change runs SSTab1_Click, including one made in code, which is why cargar blocks
    // the tab widget's signals while it resets the index.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { protegido([this] { SSTab1_Click(); }); });
    connect(vaSpread1, &grid::Rejilla::cambio, this,
            [this](int c, int r) { protegido([&] { vaSpread1_Change(c, r); }); });
    connect(vaSpread2, &grid::Rejilla::click, this,
            [this](int c, int r) { protegido([&] { vaSpread2_Click(c, r); }); });
    // Every keystroke runs txtObserv_Change, which caps the length and copies the text into
    // gral.gResumen.Observ; it does not set mModificado.
    connect(txtObserv, &QPlainTextEdit::textChanged, this,
            [this] { protegido([this] { txtObserv_Change(); }); });
}

void frmInteresesProfesionales::construirCuestionario(QWidget &pagina) {
    QWidget *p = panel(pagina, "Picture1_0", enPagina(360, 480, 11055, 3255));
    auto *titulo = ui::etiqueta(p, "p5Titulo1", QStringLiteral("Cuestionario de Intereses Profesionais"),
                                twips(0, 75, 11055, 375), ui::fuenteSansSerif(12, true, true),
                                Qt::AlignCenter, Qt::PlainText);
    ui::ponerColores(titulo, palette().color(QPalette::HighlightedText), kMarino);
    const char *nombres[] = {"p5Texto1", "p5Texto2", "p5Texto3"};
    for (int i = 0; i < 3; ++i) {
        auto *t = ui::etiqueta(p, nombres[i], QString::fromUtf8(kInstrucciones[i]),
                               twips(360, 600 + 600 * i, 10335, 615), ui::fuenteSansSerif(8.25),
                               Qt::AlignLeft | Qt::AlignTop, Qt::PlainText);
        t->setWordWrap(true);
    }
    // Four read-only, frameless boxes show the digits 0 to 3, each with its meaning on a label
    // below; the boxes are kept in p5V so that cargar can recolour them on each load.
    const char *digitos[] = {"p5V0", "p5V1", "p5V2", "p5V3"};
    const char *rotulos[] = {"p5T0", "p5T1", "p5T2", "p5T3"};
    const char *textos[] = {"Non me gusta", "Gústame algo", "Gústame bastante", "Gústame moito"};
    for (int i = 0; i < 4; ++i) {
        auto *v = ui::caja(p, digitos[i], twips(2460 + 1940 * i, 2250, 255, 255));
        v->setText(QString::number(i));
        v->setFrame(false);
        v->setReadOnly(true);
        v->setAlignment(Qt::AlignCenter);
        v->setFont(ui::fuenteSansSerif(8.25, true));
        p5V[i] = v;
        ui::etiqueta(p, rotulos[i], QString::fromUtf8(textos[i]), twips(1800 + 1920 * i, 2500, 1815, 255),
                     ui::fuenteSansSerif(8.25, true), Qt::AlignHCenter | Qt::AlignTop, Qt::PlainText);
    }
    ui::etiqueta(
        p, "p5Texto4",
        QStringLiteral("Cando as preguntas estean separadas por \"//\" é suficiente con que só che guste "
                       "algún dos aspectos indicados."),
        twips(1680, 2800, 8055, 375), ui::fuenteSansSerif(8.25), Qt::AlignLeft | Qt::AlignTop, Qt::PlainText)
        ->setWordWrap(true);

    // Two columns and kNumEnunciados rows, placed on the page rather than on the white panel; the
    // rows are 1-based like the statements.
    vaSpread1 = new grid::Rejilla(2, kNumEnunciados, &pagina);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setGeometry(enPagina(360, 3840, 11055, 3855));
    vaSpread1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vaSpread1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The usable width leaves 20 pixels aside. Column 1 gets 76.9/88.9 of it, truncated, and
    // column 2 the rest, so the two always add up to util; e.g. util 700 gives 605 and 95.
    const int util = vaSpread1->width() - 20;
    vaSpread1->setAnchoColumna(1, int(util * 76.9 / 88.9));
    vaSpread1->setAnchoColumna(2, util - int(util * 76.9 / 88.9));
    // enunciadosIntereses is read from index 1 to match the grid rows; index 0 is never used here.
    const auto &enunciados = enunciadosIntereses();
    for (int q = 1; q <= kNumEnunciados; ++q) {
        vaSpread1->setAltoFila(q, 21);
        vaSpread1->setTexto(1, q, enunciados[q]);
    }
    // Only the statements column is locked, so column 2 is the one users can type into.
    vaSpread1->setBloqueo(grid::Rango::columna(1), true);
    QStringList lineas;
    for (int q = 1; q <= kNumEnunciados; ++q)
        lineas << enunciados[q];
    // One font for the whole column, the largest fuenteQueCabe finds for every statement within
    // the column width less 8 pixels, so that no statement is cut off.
    vaSpread1->setFuente(grid::Rango::columna(1), ui::fuenteQueCabe(ui::fuenteSansSerif(8.25, true), lineas,
                                                                    vaSpread1->anchoColumna(1) - 8));
    // The editor takes whole numbers 0 to 3; vaSpread1_Change still checks the range of whatever
    // text arrives.
    vaSpread1->setTipoEntero(grid::Rango::columna(2), 0, 3);
    vaSpread1->setFuente(grid::Rango::columna(2), ui::fuenteSansSerif(9.75, true));
    vaSpread1->setColorTexto(grid::Rango::columna(2), kAzulTitulo);
    vaSpread1->setBordes(grid::Rango::columna(2), kAzulTitulo);
    vaSpread1->setAlineacion(grid::Rango::columna(2), Qt::AlignCenter);

    ui::control<QLabel>(&pagina, "Picture2", enPagina(120, 3840, 495, 2055))->hide();
}

void frmInteresesProfesionales::construirResultados(QWidget &pagina) {
    QWidget *p = panel(pagina, "Picture1_1", enPagina(450, 480, 11055, 2775));
    // The results panel is disabled, so its labels and score boxes only display.
    p->setEnabled(false);
    p5Titulo2 = ui::etiqueta(
        p, "p5Titulo2", QStringLiteral("Resultados cuestionario : Intereses profesionais"),
        twips(0, 120, 11055, 255), ui::fuenteSansSerif(12, true), Qt::AlignCenter, Qt::PlainText);
    ponerColorTexto(p5Titulo2, palette().color(QPalette::HighlightedText));
    QStringList captions;
    // rotulosAreas is read for areas 1 to 12; all area labels share the largest font in which each
    // caption fits 3500 twips.
    for (int k = 1; k <= 12; ++k)
        captions << QString::fromUtf8(rotulosAreas()[k].intereses);
    const QFont fuenteAreas = ui::fuenteQueCabe(ui::fuenteSansSerif(9.75, true), captions, tw(3500));
    // Two columns of six; each box 165 twips wider to the left than designed, for "10.00".
    const auto fila = [](int k) { return (k - 1) % 6; };
    DisenoPanelAreas areas;
    areas.etiqueta = [=](int k) {
        const int tops[] = {600, 960, 1320, 1680, 2040, 2400};
        // Areas up to 6 go in the left column at x 600 and the rest at x 6000.
        return twips(k <= 6 ? 600 : 6000, tops[fila(k)], 3500, 285);
    };
    areas.caja = [=](int k) {
        // The boxes sit 30 twips above their labels, except in the last row where they sit 10
        // below; e.g. area 12's box starts at 9840 - 165 = 9675.
        const int tops[] = {570, 930, 1290, 1650, 2010, 2410};
        return twips((k <= 6 ? 4200 : 9840) - 165, tops[fila(k)], 660, 285);
    };
    areas.rotulo = &RotulosArea::intereses;
    areas.fuenteEtiquetas = fuenteAreas;
    areas.fuenteCajas = ui::fuenteSansSerif(8.25, true);
    areas.alineacionEtiquetas = Qt::AlignLeft | Qt::AlignTop;
    areas.formatoEtiquetas = Qt::PlainText;
    areas.formato = Formatear_Numero;
    // mAreas is filled only here, so Mostrar_Resultados_Intereses must not run before the
    // constructor has built this page.
    mAreas.emplace(*p, areas);

    OLE1 = chart::crearGraficoIntereses(&pagina);
    OLE1->setObjectName(QStringLiteral("OLE1"));
    OLE1->setGeometry(enPagina(480, 3360, 11055, 4335));
}

void frmInteresesProfesionales::construirIntegracion(QWidget &pagina) {
    QWidget *p = panel(pagina, "Picture1_2", enPagina(240, 480, 11325, 7275));
    auto *titulo = ui::etiqueta(
        p, "OTitulo1", QStringLiteral("Integración de autoavaliacións de Aptitudes-Rendemento-Intereses"),
        twips(240, 0, 10695, 255), ui::fuenteSansSerif(9.75, true), Qt::AlignCenter, Qt::PlainText);
    ui::ponerColores(titulo, Qt::black, palette().color(QPalette::Button));

    // Five columns by thirteen rows: row 1 holds the headings and rows 2-13 the twelve areas;
    // column 1 holds the names, columns 2-4 the three steps' scores and column 5 their mean.
    vaSpread2 = new grid::Rejilla(5, 13, p);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->setGeometry(twips(240, 360, 8745, 3345));
    vaSpread2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vaSpread2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Widths are shares of 72.08, the sum of the five proportions. Columns 1-4 are truncated and
    // column 5 takes what is left, so the widths add up exactly to ancho; e.g. ancho 580 gives
    // 260, 69, 89, 69 and 93.
    const double proporciones[] = {32.35, 8.62, 11.12, 8.62, 11.37};
    const int ancho = vaSpread2->width() - 4;
    int usado = 0;
    for (int c = 1; c <= 5; ++c) {
        const int w = c < 5 ? int(ancho * proporciones[c - 1] / 72.08) : ancho - usado;
        vaSpread2->setAnchoColumna(c, w);
        usado += w;
    }
    // All rows get the same height, and the remainder of the division is left unused; e.g. 219
    // pixels give 16 per row with 11 to spare.
    const int alto = (vaSpread2->height() - 4) / 13;
    for (int r = 1; r <= 13; ++r)
        vaSpread2->setAltoFila(r, alto);
    const char *cabeceras[] = {"Áreas ou Campos Profesionais", "Aptitudes", "Rendemento", "Intereses",
                               "Media Total"};
    // The headings in one size: the largest at which each fits its column.
    QFont fuenteCabeceras = ui::fuenteSansSerif(9.75, true);
    // fuenteCabeceras starts at 9.75 points and keeps the smallest size any heading needs, leaving
    // 14 pixels to spare in each column.
    for (int c = 1; c <= 5; ++c) {
        vaSpread2->setTexto(c, 1, QString::fromUtf8(cabeceras[c - 1]));
        const QFont cabe =
            ui::fuenteQueCabe(ui::fuenteSansSerif(9.75, true), {QString::fromUtf8(cabeceras[c - 1])},
                              vaSpread2->anchoColumna(c) - 14);
        if (cabe.pointSizeF() < fuenteCabeceras.pointSizeF())
            fuenteCabeceras = cabe;
    }
    vaSpread2->setFuente(grid::Rango::fila(1), fuenteCabeceras);
    vaSpread2->setColorTexto(grid::Rango::fila(1), Qt::white);
    vaSpread2->setColorFondo(grid::Rango::fila(1), kAzulTitulo);
    vaSpread2->setAlineacion(grid::Rango::fila(1), Qt::AlignCenter);
    QStringList nombres;
    for (int k = 1; k <= 12; ++k) {
        vaSpread2->setTexto(1, k + 1, QString::fromUtf8(rotulosAreas()[k].integracion));
        nombres << QString::fromUtf8(rotulosAreas()[k].integracion);
    }
    // Column 1, rows 2-13: the area names, in one font that fits the longest name with 6 pixels to
    // spare.
    const grid::Rango areas{1, 2, 1, 13};
    vaSpread2->setFuente(
        areas, ui::fuenteQueCabe(ui::fuenteSansSerif(9.75, true), nombres, vaSpread2->anchoColumna(1) - 6));
    vaSpread2->setColorTexto(areas, kMarino);
    const grid::Rango numeros{2, 2, 5, 13};
    vaSpread2->setTipoDecimal(numeros, 2);
    vaSpread2->setFuente(numeros, ui::fuenteSansSerif(8.25, true));
    vaSpread2->setAlineacion(numeros, Qt::AlignRight | Qt::AlignVCenter);
    // fondos[c-2] colours columns 2 to 5 in order; row 1 keeps the kAzulTitulo heading background.
    const QColor fondos[] = {{220, 236, 164}, {192, 225, 245}, {252, 191, 190}, {208, 208, 208}};
    for (int c = 2; c <= 5; ++c)
        vaSpread2->setColorFondo({c, 2, c, 13}, fondos[c - 2]);
    vaSpread2->setMarco({5, 1, 5, 13}, Qt::black);
    // Column 5 of each area row is the grid's mean of columns 2-4, so the Pasar_ functions only
    // need to fill those three.
    for (int r = 2; r <= 13; ++r)
        vaSpread2->setFormulaMedia(5, r, {{2, r}, {3, r}, {4, r}});
    // The whole grid is read-only; vaSpread2_Click still reacts to clicks on the area names.
    vaSpread2->setBloqueoTotal(true);

    auto *l1 = ui::etiqueta(p, "Label1", QStringLiteral("OBSERVACIÓNS"), twips(9240, 360, 1935, 255),
                            ui::fuenteSansSerif(8.25, true), Qt::AlignCenter, Qt::PlainText);
    ui::ponerColores(l1, Qt::white, kMarino);
    // No length limit is set on the widget itself; txtObserv_Change cuts the text at kLargoObserv.
    txtObserv = new QPlainTextEdit(p);
    txtObserv->setObjectName(QStringLiteral("txtObserv"));
    txtObserv->setGeometry(twips(9240, 600, 1935, 3105));
    ui::etiqueta(
        p, "Label2",
        QStringLiteral("Pulsa sobre a área ou campo profesional que che interesa para ve-las saídas en "
                       "formación profesional ou estudios universitarios"),
        twips(240, 3840, 10695, 255), ui::fuenteSansSerif(8.25), Qt::AlignLeft | Qt::AlignTop, Qt::PlainText);

    OLE2 = chart::crearGraficoIntegracion(p);
    OLE2->setObjectName(QStringLiteral("OLE2"));
    OLE2->setGeometry(twips(240, 4080, 10935, 3015));

    ui::control<QLabel>(p, "Picture3", twips(0, 2640, 255, 1695))->hide();
}

void frmInteresesProfesionales::construirBotones() {
    // Every button shares y 8040 and a height of 495 twips; only x and width vary.
    const auto sitio = [](int x, int w) { return twips(x, 8040, w, 495); };
    BotonesPaso(*this,
                {{BotonPaso::Atras, sitio(240, 615), [this] { cmdAtras_Click(); }},
                 {BotonPaso::Alumno, sitio(1920, 1215)},
                 {BotonPaso::Imprimir, sitio(6000, 1215), [this] { cmdImpP_Click(); }},
                 {BotonPaso::ImprimirResultado, sitio(7440, 1215), [this] { cmdImpR_Click(); }},
                 {BotonPaso::Grabar, sitio(8880, 1215), [this] { cmdGrabar_Click(); }},
                 {BotonPaso::Salir, sitio(10320, 1215), [this] { cmdCancelar_Click(); }}},
                ui::fuenteSansSerif(9.75));
}

void frmInteresesProfesionales::cargar() {
    // The wait cursor stays until espera goes out of scope at the end of cargar.
    ui::CursorEspera espera;
    Centrar_Formulario(*this);
    for (QLineEdit *v : p5V)
        ponerColorTexto(v, QColor(255, 0, 0));
    ui::ponerColores(p5Titulo2, palette().color(QPalette::HighlightedText), kAzulTitulo);

    // A save made while this window was not loaded has read the step already: show that read.
    const LecturaBD leida = SesionCuestionario::instancia().lecturaParaCargar(Paso::Intereses);
    // Answers replace the grid only when the read returned rows; with no rows or a failed read,
    // the grid keeps what it shows.
    if (leida == LecturaBD::Leidas)
        Cargar_Rejilla_Intereses(*vaSpread1, gral.gRespuestasIntereses);
    // Scores are recomputed from the grid whatever the read returned, so gral's scores match the
    // answers on screen.
    Calcular_Puntos_Intereses(*vaSpread1);
    if (leida == LecturaBD::Leidas)
        txtObserv->setPlainText(gral.gResumen.Observ.trimmed());
    pintarIntegracion();
    {
        // The blocker keeps setCurrentIndex from running SSTab1_Click during the load.
        const QSignalBlocker bloqueo(SSTab1);
        SSTab1->setCurrentIndex(0);
    }
    // Cleared last, so that changes the load itself makes through the grid's signals do not count
    // as unsaved edits.
    mModificado = false;
}

// The integration grid and chart from the model: the three steps' scores by area, the rows
// coloured by their "Media Total", and the chart drawn whole.
void frmInteresesProfesionales::pintarIntegracion() {
    // Each Pasar_ call fills one score column of vaSpread2 from gral, and column 5 follows from
    // its formula; the chart is then drawn from gral as a whole.
    Pasar_Aptitudes_Areas(*vaSpread2, gral.gPuntosAptitudes);
    pasarRendementoAreas(*vaSpread2, gral);
    Pasar_Intereses_Areas(*vaSpread2, gral.gPuntosIntereses);
    Dibujar_Grafico_Integracion(*OLE2, gral);
}

void frmInteresesProfesionales::closeEvent(QCloseEvent *e) {
    // Closing the window runs the exit button's handler through cerrarComoSalir, so unsaved edits
    // get the same prompt.
    ui::cerrarComoSalir(*this, e, [this] { protegido([this] { cmdCancelar_Click(); }); });
}

void frmInteresesProfesionales::changeEvent(QEvent *e) {
    // ui::restaurarCursor runs each time the window becomes active; the base handler still
    // receives every event.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        ui::restaurarCursor();
    QWidget::changeEvent(e);
}

void frmInteresesProfesionales::Mostrar_Resultados_Intereses() {
    // Shows gral.gPuntosIntereses rather than the grid, so it shows whatever the last
    // Calcular_Puntos_Intereses left there.
    mAreas->mostrar(gral.gPuntosIntereses.Puntos);
}

void frmInteresesProfesionales::Leer_Rejilla_Intereses() {
    // The record's key is refreshed from the open questionnaire, so the answers are saved under
    // its code and date.
    gral.gRespuestasIntereses.Codigo = gral.gCodigo;
    gral.gRespuestasIntereses.Fecha = gral.gFecha;
    for (int q = 1; q <= kNumEnunciados; ++q)
        gral.gRespuestasIntereses.Puntos[q] = respuestaEntera(numeroInicial(vaSpread1->texto(2, q)));
}

void frmInteresesProfesionales::SSTab1_Click() {
    ui::CursorEspera espera;
    switch (SSTab1->currentIndex()) {
    case 0:
        // Back on the questionnaire, the scores are recomputed from the grid.
        Calcular_Puntos_Intereses(*vaSpread1);
        break;
    case 1:
        // Results tab: the chart data is loaded first, then the boxes are filled and the chart is
        // drawn, all from gral.gPuntosIntereses.
        Cargar_Grafico_Intereses(*OLE1, gral.gPuntosIntereses);
        Mostrar_Resultados_Intereses();
        Dibujar_Grafico_Intereses(*OLE1, gral.gPuntosIntereses);
        break;
    case 2:
        // Integration tab: only the interests column and its chart series are refreshed; the
        // aptitude and performance columns keep what pintarIntegracion wrote.
        Pasar_Intereses_Areas(*vaSpread2, gral.gPuntosIntereses);
        Actualizar_Grafico_Integracion(*OLE2, *vaSpread2, gral.gPuntosIntereses);
        break;
    default:
        break;
    }
}

void frmInteresesProfesionales::vaSpread1_Change(int col, int row) {
    // A change in any column other than the answers returns without recomputing anything or
    // marking the window modified.
    if (col != 2)
        return;
    const double n = numeroInicial(vaSpread1->texto(2, row));
    // Values out of range are emptied, not clamped; e.g. typing 5 empties the cell before the
    // scores are recomputed and the window is marked modified.
    if (n < 0 || n > 3)
        vaSpread1->vaciar(2, row);
    Calcular_Puntos_Intereses(*vaSpread1);
    mModificado = true;
}

void frmInteresesProfesionales::vaSpread2_Click(int col, int row) {
    // Only the area names in column 1, rows 2 to 13, open an area's outlets; the headings and the
    // numbers do nothing.
    if (col != 1 || row < 2 || row > 13)
        return;
    // Row 12, the eleventh area, has its own outlets view; every other area row passes its row
    // number to Mostrar_Salidas_Area.
    if (row == 12)
        Mostrar_Salidas_Militares(row);
    else
        Mostrar_Salidas_Area(row);
}

void frmInteresesProfesionales::txtObserv_Change() {
    const QString texto = txtObserv->toPlainText();
    if (texto.size() > kLargoObserv) { // the box takes no 256th character
        // The blocker stops setPlainText from running this handler again, and the cursor is put
        // back at the end, where typing goes on.
        const QSignalBlocker bloqueo(txtObserv);
        txtObserv->setPlainText(texto.left(kLargoObserv));
        txtObserv->moveCursor(QTextCursor::End);
    }
    // The stored observation is cleaned of control characters and passed through observacionFija,
    // the same treatment leerIntereses gives observations read back, so both forms match.
    gral.gResumen.Observ = observacionFija(sinControles(txtObserv->toPlainText(), true));
}

bool frmInteresesProfesionales::Grabar_Paso() {
    // The grid goes into gral first. The key and the answers are copied before grabarPaso, whose
    // grabar may read the interests again and overwrite gral.gRespuestasIntereses before the
    // lambda runs.
    Leer_Rejilla_Intereses();
    const QString codigo = gral.gCodigo, fecha = gral.gFecha;
    const TRespuestasIntereses respuestas = gral.gRespuestasIntereses;
    return SesionCuestionario::instancia().grabarPaso(
        Paso::Intereses, [&](db::Database &bd) { grabarRespuestasIntereses(bd, codigo, fecha, respuestas); },
        kFraseGrabarProfesiones);
}

void frmInteresesProfesionales::cmdGrabar_Click() {
    // Any answer but accept cancels without saving.
    if (ui::MessageBox::pregunta(kPreguntaGrabar) != ui::Respuesta::Aceptar)
        return;
    ui::CursorEspera espera;
    // mModificado is cleared only after a successful save, so after a failed one, leaving still
    // asks for confirmation.
    if (Grabar_Paso())
        mModificado = false;
}

void frmInteresesProfesionales::cmdAtras_Click() {
    ui::CursorEspera espera;
    // moverA marks this step done and saves through Grabar_Paso. Only when that succeeds does it
    // unload this window and show the academic step; otherwise the done flag goes back to its old
    // value.
    SesionCuestionario::instancia().moverA(Paso::Intereses, Paso::Academico,
                                           [this] { return Grabar_Paso(); });
}

informes::PantallaIntereses frmInteresesProfesionales::pantallaInforme() {
    // The grid's interests column first, so that the chart's "Media" line, the grid and the
    // printed totals come from the same answers.
    Pasar_Intereses_Areas(*vaSpread2, gral.gPuntosIntereses);
    Actualizar_Grafico_Integracion(*OLE2, *vaSpread2, gral.gPuntosIntereses);
    Dibujar_Grafico_Intereses(*OLE1, gral.gPuntosIntereses);
    bool leidas = false;
    // Answers are read from the grid on the first call only: leidas is the lambda's own mutable
    // copy. Every call returns answer k as text.
    return {[this, leidas](int k) mutable {
                if (!leidas) {
                    Leer_Rejilla_Intereses();
                    leidas = true;
                }
                return QString::number(gral.gRespuestasIntereses.Puntos[k]);
            },
            txtObserv->toPlainText(), OLE1->imagen(), OLE2->imagen()};
}

void frmInteresesProfesionales::cmdImpP_Click() {
    ui::CursorEspera espera;
    informes::Imprimir_Informe_Intereses(gral, pantallaInforme());
}

void frmInteresesProfesionales::cmdImpR_Click() {
    ui::CursorEspera espera;
    informes::Imprimir_Resultado_Global(gral, pantallaInforme());
}

void frmInteresesProfesionales::cmdCancelar_Click() {
    // Without unsaved edits, leaving goes straight to salir, which clears every step's done flag
    // and the interests answers and unloads all step windows.
    if (mModificado && ui::MessageBox::pregunta(kPreguntaSalir) != ui::Respuesta::Aceptar)
        return;
    SesionCuestionario::instancia().salir(Paso::Intereses);
}

} // namespace lumven
