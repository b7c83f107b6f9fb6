#pragma once
// The register: finds a student, lists the student's questionnaires, and creates, opens or
// deletes one, which it hands to the aptitudes step.

#include "app/register/PanelDatosAlumno.h"
#include "model/Records.h"
#include "model/Registro.h"
#include "model/tablas/Alumnos.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace lumven {

class frmDatosPersona : public QWidget, public PanelDatosAlumno {
    Q_OBJECT
  public:
    frmDatosPersona();
    void cargar();

    // Loads the register (if needed) and shows it modally.
    static void abrir();

    // Shows the school picker; `alCerrar` gets 1 when nothing was picked, else 0 (the code is in
    // gral.gLovValor). The caller empties gLovValor and sets gLovTipo first.
    void mnLov_Valor(const QString &rsCodValor, std::function<void(Entero)> alCerrar);

  protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

  private:
    void construir();

    // Search
    void elegirTipoBusqueda();
    void cmdBuscar_Click();
    void mostrarBusqueda(const ResultadoBusqueda &r);
    void cmdElegir_Click();
    void lstPersonas_Click();
    void lstAlumnos_Click();
    void cmdLimpiar_Click();
    void cmdCancelar_Click();
    void cmbCurso_Click();
    void cmbModalidad_Click();
    void mostrarAlumno(const TDatosAlumno &a);
    void formaUnAlumno(bool uno);

    // Questionnaires
    void cmdNuevo_Click();
    void cmdModificar_Click();
    void cmdBorrar_Click();
    void cmdAceptar_Click();
    void cmdSalir_Click();
    void comprobarAcceso(const QString &fecha, std::function<void()> despues);
    void abrirCuestionario(const QString &fecha);
    void borrarCuestionario(const QString &fecha);
    TDatosAlumno datosTecleados() const; // the data panel as the register keeps it
    bool validarDatos();
    bool claveLibre();
    void grabar();
    void empezarEdicion();
    void terminarEdicion();

    // School and birth date
    void txtCenCodigo_LostFocus();
    void cmdListarCentro_Click();
    void txtFechaNac_LostFocus();

    void bloquearPanel();
    void desbloquearPanel();
    bool esInvitado() const;
    QString fechaSeleccionada() const;

  public:
    // Search panel
    QFrame *pnlDatosBusq;
    QRadioButton *optDNI, *optCodigo, *optNombre;
    QLineEdit *txtDNI, *txtCodAlumno, *txtBApel1, *txtBApel2;
    QPushButton *cmdBuscar, *cmdLimpiar, *cmdBorrar, *cmdNuevo, *cmdElegir, *cmdModificar;
    QLabel *lblRepetidos, *lblTituloLista;
    QTreeWidget *lstAlumnos, *lstPersonas;

    // The data panel's controls are PanelDatosAlumno's.

    QPushButton *cmdAceptar, *cmdCancelar, *cmdSalir;

  private:
    bool mCargando = false;
    bool mBusquedaExacta = false;

    // The one student the last search found (the questionnaire list is his); false after a
    // search that found nobody or several.
    bool mAlumnoEncontrado = false;
    // What the open edit ("&Novo" or "&Modificar") will save.
    TipoGrabacion mGrabacion = TipoGrabacion::CuestionarioNuevo;
    // The questionnaire opened by "&Modificar": its key and stored password hash.
    QString mCodigoAbierto, mFechaAbierta, mPasswordAbierto;
};

// Hands the saved questionnaire to the aptitudes step.
void abrirPasoAptitudes();

} // namespace lumven
