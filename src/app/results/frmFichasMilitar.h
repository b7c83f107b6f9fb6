#pragma once
// The military career scales, with advice on security careers.

#include "app/results/Salidas.h"

#include <QWidget>

class QTreeWidget;

namespace lumven {

class frmFichasMilitar : public QWidget {
    Q_OBJECT
  public:
    frmFichasMilitar();
    void cargar();
    void mostrarSalidas(const SalidasArea &salidas, int area);

  private:
    QTreeWidget *trFP;
};

} // namespace lumven
