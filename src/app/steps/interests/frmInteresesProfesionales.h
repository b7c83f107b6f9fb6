#pragma once
// The third step of the questionnaire: 120 statements rated 0 to 3, the interests score of
// each area with its chart, and the integration of the three steps with the observations.

#include "app/steps/comun/PanelAreas.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace lumven {

namespace informes {
struct PantallaIntereses;
}

namespace grid {
class Rejilla;
}
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

class frmInteresesProfesionales : public QWidget {
    Q_OBJECT
  public:
    frmInteresesProfesionales();
    // Form_Load: refills the window from the open questionnaire's stored answers.
    void cargar();

    // Fills and colours the score boxes of the results tab.
    void Mostrar_Resultados_Intereses();

    // Answers grid to gRespuestasIntereses, with the questionnaire's key.
    void Leer_Rejilla_Intereses();

    bool modificado() const { return mModificado; }

  protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void construirCuestionario(QWidget &pagina);
    void construirResultados(QWidget &pagina);
    void construirIntegracion(QWidget &pagina);
    void construirBotones();
    void pintarIntegracion();

    void SSTab1_Click();
    void vaSpread1_Change(int col, int row);
    void vaSpread2_Click(int col, int row);
    void txtObserv_Change();
    void cmdGrabar_Click();
    void cmdAtras_Click();
    void cmdCancelar_Click();
    void cmdImpP_Click();
    void cmdImpR_Click();
    // What the reports print of the window: the charts refreshed first.
    informes::PantallaIntereses pantallaInforme();

    // The step's save: the grid into the answers record, then the answers and the summary row
    // in one transaction and the copy of the last questionnaire. False (one box shown) when
    // nothing was saved.
    bool Grabar_Paso();

    QTabWidget *SSTab1 = nullptr;
    grid::Rejilla *vaSpread1 = nullptr;   // answers: column 1 the statements, column 2 the answers
    grid::Rejilla *vaSpread2 = nullptr;   // integration: areas in rows 2..13, columns 2..5
    chart::GraficoBarras *OLE1 = nullptr; // interests per area
    chart::GraficoLineas *OLE2 = nullptr; // integration of the three steps
    QPlainTextEdit *txtObserv = nullptr;
    std::optional<PanelAreas> mAreas; // p5CP1..12, MaskCP1..12
    std::array<QLineEdit *, 4> p5V{};
    QLabel *p5Titulo2 = nullptr;

    bool mModificado = false;
};

} // namespace lumven
