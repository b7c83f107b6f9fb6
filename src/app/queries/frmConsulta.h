#pragma once
// The count of questionnaires per school, course and group, the students behind one count, and
// the printed list of one school's questionnaires.

#include "model/Records.h"

#include <QWidget>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumven::consultas {

class PanelFiltro;

class frmConsulta : public QWidget {
    Q_OBJECT
  public:
    frmConsulta();
    void cargar();

    // Shows the school picker; `alCerrar` gets 1 when nothing was picked, else 0.
    void mnLov_Valor(const QString &rsCodValor, std::function<void(Entero)> alCerrar);

    PanelFiltro *panel;
    QTreeWidget *lstAlumnos, *lstDetalle;
    QPushButton *cmdDetalle, *cmdBuscar, *cmdImprimir, *cmdLimpiar, *cmdSalir;

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    QTreeWidgetItem *filaElegida() const;
    void cmdBuscar_Click();
    void lstAlumnos_Click();
    void cmdDetalle_Click();
    void cmdImprimir_Click();
    void cmdLimpiar_Click();
};

} // namespace lumven::consultas
