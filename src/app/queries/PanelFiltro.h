#pragma once
// The filter panel that both statistics windows carry at their top: school, course, group,
// modality, option, province, council and a range of dates. It only selects; the window reads
// its state with filtro().

#include "model/Records.h"
#include "model/consultas/Consultas.h"

#include <QObject>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lumven::consultas {

// Where the panel's controls stand in a window (twips: left, top, width, height).
struct DisposicionPanel {
    struct Lugar {
        int izq, arriba, ancho, alto;
    };
    Lugar cenCodigo, listarCentro, cenDesc, curso, grupo, modalidad, opcion, prov, concello, fecha1, fecha2;
};
extern const DisposicionPanel kPanelConsulta;   // frmConsulta
extern const DisposicionPanel kPanelResultados; // frmConResultados

// "Error número: N, description lendo datos da consulta." and the pointer back.
void avisarErrorConsulta(int numero, const QString &descripcion, const QString &titulo);

// Shows the school picker modally; `alCerrar` gets 1 when nothing was picked, else 0 (the
// code is then in gral.gLovValor).
void mostrarListaCentros(const std::function<void(Entero)> &alCerrar);

class PanelFiltro : public QObject {
    Q_OBJECT
  public:
    // Builds the controls on `ventana`. `mnLovValor` is the window's own picker call.
    PanelFiltro(QWidget *ventana, const DisposicionPanel &d,
                std::function<void(const QString &, std::function<void(Entero)>)> mnLovValor);

    // The lists filled and the first entries selected; the course rule run.
    void cargar();
    // "&Limpar" for the panel's controls (the window empties its own lists and buttons).
    void limpiar();
    Filtro filtro() const;
    // The name of the school found for the code box ("" when none).
    QString nombreCentro() const;

    void txtCenCodigo_LostFocus();
    void cmdListarCentro_Click();

    QLineEdit *txtCenCodigo, *txtCenDesc, *txtConcello, *txtFecha1, *txtFecha2;
    QPushButton *cmdListarCentro;
    QComboBox *cmbCurso, *cmbGrupo, *cmbModalidad, *cmbOpcion, *cmbProv;
    QLabel *lblModalidad, *lblOpcion;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override;

  private:
    void cmbCurso_Click();
    void cmbModalidad_Click();
    void provinciaLibre();

    QWidget *ventana_;
    std::function<void(const QString &, std::function<void(Entero)>)> mnLovValor_;
};

} // namespace lumven::consultas
