#pragma once
// Step 2 of the questionnaire: the academic record (ESO and Bacharelato marks), the academic
// score of each area and the first approximation to the professional areas.

#include "app/steps/comun/PanelAreas.h"

#include <QWidget>
#include <optional>

class QTabWidget;
class QLabel;

namespace lumven {
namespace grid {
class Rejilla;
}
namespace chart {
class GraficoBarras;
class GraficoLineas;
} // namespace chart

class frmDatosAcademicos : public QWidget {
    Q_OBJECT
  public:
    frmDatosAcademicos();
    // The window's load.
    void cargar();

    // Copies the mark grids into gNotasESO and gNotasBachi.
    void Leer_Rejillas_Notas();
    // Fills and colours the twelve score boxes of the results tab.
    void Mostrar_Resultados_Rendemento();
    // The area scores into the hidden area rows of each grid.
    void Mostrar_Areas_ESO();
    void Mostrar_Areas_Bachi();

    bool modificado() const { return mModificado; }

  protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void construirESO(QWidget *tab);
    void construirBachi(QWidget *tab);
    void construirResultados(QWidget *tab);
    void construirRelacion(QWidget *tab);
    void Bloquear_Segundo_Bachi();
    bool gravar();

    void sprDatosAc_Change(int col, int row);
    void sprDatosBach_Change(int col, int row);
    void SSTab1_Click(int tab);
    void pintarIntegracion();
    void cmdGrabar_Click();
    void cmdAtras_Click();
    void cmdSgte_Click();
    void cmdCancelar_Click();
    void cmdImpP_Click();

    QTabWidget *SSTab1 = nullptr;
    QLabel *p4Titulo1 = nullptr;
    QLabel *lblTitulo1 = nullptr;
    grid::Rejilla *sprDatosAc = nullptr;
    grid::Rejilla *sprDatosBach = nullptr;
    grid::Rejilla *vaSpread1 = nullptr; // the integration grid
    chart::GraficoBarras *OLE1 = nullptr;
    chart::GraficoLineas *OLE2 = nullptr;
    std::optional<PanelAreas> mAreas; // p5CP1..12, MaskCP1..12
    bool mModificado = false;
    bool mCargando = false;
};

} // namespace lumven
