#pragma once
// The exchange window: the complete and the anonymous export, the student list import and the
// questionnaire merge, by gModo (4, 3, 5, 7), on the file chosen in its lists.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumven {

namespace files {
class ListaDirectorios;
class ListaFicheros;
class ListaUnidades;
} // namespace files

class frmExportar : public QDialog {
    Q_OBJECT
  public:
    explicit frmExportar(QWidget *padre = nullptr);
    void cargar();

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void reject() override; // Escape is "&Cancelar"

    files::ListaUnidades *Unidad;
    files::ListaDirectorios *Directorio;
    files::ListaFicheros *Ficheros;
    QLabel *lblBD, *lbltipo;
    QLineEdit *txtBDCopia;
    QCheckBox *chkBorrar;
    QPushButton *cmdAceptar, *cmdCancelar;

  private:
    void Unidad_Change(const QString &raiz);
    void Directorio_Change(const QString &ruta);
    void Ficheros_Click(const QString &nome);
    void txtBDCopia_Change(const QString &texto);

    void exportar(const QString &ficheiro, bool anonima);
    void importarAlumnos(const QString &ficheiro);
    void importarCuestionarios(const QString &ficheiro);
    bool ficheiroExiste(const QString &ficheiro); // or a box says it is not there
    void pechar();

    bool mOcupada = false; // an operation is running
};

} // namespace lumven
