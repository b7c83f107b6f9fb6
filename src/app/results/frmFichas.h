#pragma once
// The study and career outlets of one area: vocational training and university.

#include "app/results/Salidas.h"

#include <QWidget>

class QTreeWidget;

namespace lumven {

class frmFichas : public QWidget {
    Q_OBJECT
  public:
    frmFichas();
    void cargar();
    // Title and both trees, from empty.
    void mostrarSalidas(const SalidasArea &salidas, int area);

  private:
    QTreeWidget *trFP;
    QTreeWidget *trUNIV;
};

} // namespace lumven
