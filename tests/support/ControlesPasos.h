#pragma once
// The controls of the three step windows, found by their object names as a person's driver
// finds them: `controles(w).sprDatosAc->texto(2, 9)`. A control that is missing fails the test.

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lumven {
class frmAptitudes;
class frmDatosAcademicos;
class frmInteresesProfesionales;
namespace grid {
class Rejilla;
}
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart
} // namespace lumven

namespace lumven::test {

struct ControlesAptitudes {
    QTabWidget *SSTab1;
    grid::Rejilla *sprAptitudes;
    chart::GraficoBarras *OLE1;
    chart::GraficoLineas *OLE2;
    std::array<QLabel *, 13> p5CP;
    std::array<QLineEdit *, 13> MaskCP;
    QPushButton *cmdSgte, *Command1, *cmdImpP, *cmdGrabar, *cmdCancelar;
};

struct ControlesAcademicos {
    QTabWidget *SSTab1;
    grid::Rejilla *sprDatosAc;   // the ESO marks
    grid::Rejilla *sprDatosBach; // the Bacharelato marks
    grid::Rejilla *vaSpread1;    // the integration grid
    chart::GraficoBarras *OLE1;
    chart::GraficoLineas *OLE2;
    std::array<QLabel *, 13> p5CP;
    std::array<QLineEdit *, 13> MaskCP;
    QPushButton *cmdAtras, *cmdSgte, *Command1, *cmdImpP, *cmdGrabar, *cmdCancelar;
};

struct ControlesIntereses {
    QTabWidget *SSTab1;
    grid::Rejilla *vaSpread1; // the answers
    grid::Rejilla *vaSpread2; // the integration grid
    chart::GraficoBarras *OLE1;
    chart::GraficoLineas *OLE2;
    QPlainTextEdit *txtObserv;
};

ControlesAptitudes controles(frmAptitudes &w);
ControlesAcademicos controles(frmDatosAcademicos &w);
ControlesIntereses controles(frmInteresesProfesionales &w);

} // namespace lumven::test
