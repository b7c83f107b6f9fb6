#pragma once
// The about box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace lumven {

class frmAcercaDe : public QDialog {
    Q_OBJECT
  public:
    explicit frmAcercaDe(QWidget *padre = nullptr);
    void cargar();
    void Botones_cmd_Click();
    void reject() override; // Escape presses "&Volver"

    QLabel *lblTitulo, *Image1, *Label1, *lblVersion;
    QPushButton *Botones_cmd0;
};

} // namespace lumven
