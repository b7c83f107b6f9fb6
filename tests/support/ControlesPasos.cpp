/*
 * Fills the control structs of the three step windows by looking up each control by object name
 * through en, so a missing control adds a test failure and leaves a null pointer. The shared
 * lookups are templates over the struct type and are used by each window's function. The interests
 * window takes only the tabs, the charts, its two grids and the notes box.
 */
#include "support/ControlesPasos.h"

#include "app/steps/academic/frmDatosAcademicos.h"
#include "app/steps/aptitudes/frmAptitudes.h"
#include "app/steps/interests/frmInteresesProfesionales.h"
#include "support/Controles.h"
#include "widgets/chart/Grafico.h"
#include "widgets/grid/Rejilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lumven::test {

namespace {

// What the three windows share: the tabs and the two charts.
template <class Controles> void pestanasYGraficos(QWidget &w, Controles &c) {
    c.SSTab1 = en<QTabWidget>(&w, "SSTab1");
    c.OLE1 = en<chart::GraficoBarras>(&w, "OLE1");
    c.OLE2 = en<chart::GraficoLineas>(&w, "OLE2");
}

// Area k's label p5CP<k> and box MaskCP<k>, k 1..12 (index 0 stays null), and the buttons of
// the first two steps.
template <class Controles> void areasYBotones(QWidget &w, Controles &c) {
    for (int k = 1; k <= 12; ++k) {
        // The name is built for each area and passed to en as Latin-1 bytes, which stay valid
        // until the end of the statement.
        c.p5CP[k] = en<QLabel>(&w, QStringLiteral("p5CP%1").arg(k).toLatin1().constData());
        c.MaskCP[k] = en<QLineEdit>(&w, QStringLiteral("MaskCP%1").arg(k).toLatin1().constData());
    }
    c.cmdSgte = boton(w, "cmdSgte");
    c.Command1 = boton(w, "Command1");
    c.cmdImpP = boton(w, "cmdImpP");
    c.cmdGrabar = boton(w, "cmdGrabar");
    c.cmdCancelar = boton(w, "cmdCancelar");
}

} // namespace

ControlesAptitudes controles(frmAptitudes &w) {
    // Value-initialised so that p5CP[0] and MaskCP[0] stay null.
    ControlesAptitudes c{};
    pestanasYGraficos(w, c);
    c.sprAptitudes = en<grid::Rejilla>(&w, "sprAptitudes");
    areasYBotones(w, c);
    return c;
}

ControlesAcademicos controles(frmDatosAcademicos &w) {
    ControlesAcademicos c{};
    pestanasYGraficos(w, c);
    c.sprDatosAc = en<grid::Rejilla>(&w, "sprDatosAc");
    c.sprDatosBach = en<grid::Rejilla>(&w, "sprDatosBach");
    c.vaSpread1 = en<grid::Rejilla>(&w, "vaSpread1");
    areasYBotones(w, c);
    // Looked up only here, because of the three structs only ControlesAcademicos has cmdAtras.
    c.cmdAtras = boton(w, "cmdAtras");
    return c;
}

ControlesIntereses controles(frmInteresesProfesionales &w) {
    ControlesIntereses c{};
    pestanasYGraficos(w, c);
    c.vaSpread1 = en<grid::Rejilla>(&w, "vaSpread1");
    c.vaSpread2 = en<grid::Rejilla>(&w, "vaSpread2");
    c.txtObserv = en<QPlainTextEdit>(&w, "txtObserv");
    return c;
}

} // namespace lumven::test
