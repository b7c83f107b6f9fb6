#pragma once
// The list-of-values window: the user picks a school; the code goes to gral.gLovValor.

#include <QDialog>
#include <functional>

class QFrame;
class QPushButton;
class QStatusBar;
class QTreeWidget;

namespace lumven {

class frmLovs : public QDialog {
    Q_OBJECT
  public:
    frmLovs();
    void cargar();

    // Loads the list anew and shows it modally; `alCerrar` runs once it has closed.
    // The caller empties gLovValor and sets gLovTipo first.
    static void mostrar(std::function<void()> alCerrar);

    void reject() override; // Esc and the window's close act as "&Saír"

    QFrame *pnlLOVs, *pnlBotones;
    QTreeWidget *Lovs_lst;
    QPushButton *cmdSelec, *Salir_cmd;
    QStatusBar *staEstado;

  private:
    void Cargar_Centros();
    void Lovs_lst_DblClick();
    void cerrar();

    std::function<void()> alCerrar_;
};

} // namespace lumven
