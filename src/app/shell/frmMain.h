#pragma once
// The main window: the menus that reach every function, and the status bar that shows the
// student of the last questionnaire saved.

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QStatusBar;

namespace lumven {

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    frmMain();
    void cargar();

    // The loaded main window, or nullptr.
    static frmMain *instancia();

    // A menu item by its name ("mnuBorrar"); a submenu's item opens it ("mnuImportar").
    QAction *item(const QString &nombre) const;

    // The status bar and its two panels (counted from 1).
    QStatusBar *staEstado = nullptr;
    void ponerEstado(const QString &panel1, const QString &panel2);
    QString panel(int n) const;

    // Menu handlers
    void mnuImpCuestionarios_Click();
    void mnuImpAlumnos_Click();
    void mnuExpTodosCompleto_Click();
    void mnuExpTodoAnonimo_Click();
    void mnuSelecImpresora_Click();
    void mnuImprimirCuestionario_Click();
    void mnuImprimirUltCuest_Click();
    void mnuSalir_Click();
    void mnuCuestionarios_Click();
    void mnuNumAlumnos_Click();
    void mnuConResultados_Click();
    void mnuBorrar_Click();
    void mnuMantPasswd_Click();
    void mnuAcerca_Click();

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    void crearMenus();
    bool preguntarSalida();
    void salir();

    QLabel *mPanel1 = nullptr, *mPanel2 = nullptr;
    bool mSaliendo = false;
};

} // namespace lumven
