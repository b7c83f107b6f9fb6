#pragma once
// Step 1 of the questionnaire: the forty aptitude answers, their scores and charts.

#include "app/steps/comun/PanelAreas.h"

#include <QWidget>
#include <array>
#include <optional>

class QTabWidget;
class QLabel;

namespace lumven {
namespace informes {
struct TextosAptitudes;
}
namespace grid {
class Rejilla;
}
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

class frmAptitudes : public QWidget {
    Q_OBJECT
  public:
    frmAptitudes();
    void cargar();

    // Copies the forty answer cells into gRespuestasAptitudes.
    void Leer_Rejilla_Aptitudes();
    // Fills and colours the twelve area score boxes.
    void Mostrar_Aptitudes_Areas();

    bool modificado() const { return mModificado; }
    // Column 2 of the grid as it stands: answers, Totals and scores.
    informes::TextosAptitudes textosRejilla() const;

  protected:
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void construirCuestionario(QWidget *tab);
    void construirResultados(QWidget *tab);
    void construirRelacion(QWidget *tab);
    void construirRejilla();
    void Bloquear_Titulos_Aptitudes();
    bool gravar();
    void mostrarRespuestasReleidas();

    void sprAptitudes_Change(int col, int row);
    void SSTab1_Click(int tab);
    void cmdGrabar_Click();
    void cmdSgte_Click();
    void cmdCancelar_Click();
    void cmdImpP_Click();

    QTabWidget *SSTab1 = nullptr;
    grid::Rejilla *sprAptitudes = nullptr;
    chart::GraficoBarras *OLE1 = nullptr;
    chart::GraficoLineas *OLE2 = nullptr;
    std::array<QLabel *, 6> p3V{};
    std::optional<PanelAreas> mAreas; // p5CP1..12, MaskCP1..12
    bool mModificado = false;
};

// Fills the answer grid from gRespuestasAptitudes: the answers and each aptitude's Total.
void Cargar_Rejilla_Aptitudes(grid::Rejilla &rejilla);
// The aptitude and area scores from the answer grid into the module state.
void Calcular_Puntos_Aptitudes(const grid::Rejilla &rejilla);

} // namespace lumven
