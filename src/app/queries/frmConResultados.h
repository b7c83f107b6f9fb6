#pragma once
// The average final mean of each area per course, group, modality and option, and its printed
// list.

#include "model/Records.h"
#include "model/consultas/Consultas.h"

#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace lumven::consultas {

class PanelFiltro;

class frmConResultados : public QWidget {
    Q_OBJECT
  public:
    frmConResultados();
    void cargar();

    // Shows the school picker; `alCerrar` gets 1 when nothing was picked, else 0.
    void mnLov_Valor(const QString &rsCodValor, std::function<void(Entero)> alCerrar);

    PanelFiltro *panel;
    QTreeWidget *lstAlumnos;
    QGroupBox *fraMedias;
    QPushButton *cmdBuscar, *cmdImprimir, *cmdLimpiar, *cmdSalir;

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    void cmdBuscar_Click();
    void cmdImprimir_Click();
    void cmdLimpiar_Click();

    std::vector<FilaMedias> mFilas; // the rows the list shows
    QString mCentro;                // the school named in the panel when they were searched
};

} // namespace lumven::consultas
