/*
 * Lays out the student and questionnaire panel in twips on a window that derives from
 * PanelDatosAlumno, and stores each control it creates in the class's public members so the
 * window's own handlers can reach them. The Disposicion sets where the panel and its right-hand
 * column sit. Through editable it also decides whether boxes get length limits, whether the school
 * list button exists and whether the school name box is read-only. mostrarIdentidad and
 * buscarCentro both use those members, so construirPanelDatos must run first.
 */
#include "app/register/PanelDatosAlumno.h"

#include "model/Limites.h"

#include "app/register/Controles.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "model/tablas/Centros.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

void PanelDatosAlumno::construirPanelDatos(QWidget *ventana, const Disposicion &d) {
    // A length limit of the register's; the view shows a stored text whole.
    const auto caja = [&](QWidget *padre, const char *nombre, int izq, int arriba, int ancho, int max = 0) {
        // Every box is 300 twips high; when editable is false the limit passed is 0, whatever max
        // the call gives.
        return ui::caja(padre, nombre, twips(izq, arriba, ancho, 300), d.editable ? max : 0);
    };
    const auto lista = [](QWidget *padre, const char *nombre, int izq, int arriba, int ancho) {
        // Lists are 315 twips high and not editable, so a list's text is one of its items or
        // empty.
        auto *c = ui::control<QComboBox>(padre, nombre, twips(izq, arriba, ancho, 315));
        c->setEditable(false);
        return c;
    };
    // With the register's izqDerecha of 3480, the right column's boxes start at 4800 and the
    // school name box is 7905 − 4800 = 3105 wide; with the view's 3720, they start at 5040 and it
    // is 2865 wide.
    const int izqCaja = d.izqDerecha + 1320, finCajas = 7905;

    pnlpanel = ui::control<QFrame>(ventana, "pnlpanel", twips(0, d.arriba, 8415, d.alto));
    pnlpanel->setFrameShape(QFrame::Panel);
    pnlpanel->setFrameShadow(QFrame::Raised);

    fraAlumno = ui::control<QGroupBox>(pnlpanel, "fraAlumno", twips(120, d.arribaAlumno, 8175, 3885));
    fraAlumno->setTitle(QStringLiteral(" Datos do alumno e data do cuestionario "));
    ui::etiqueta(fraAlumno, "", QStringLiteral("D.N.I."), 360, 360);
    txtDNI1 = caja(fraAlumno, "txtDNI1", 1920, 360, 1900, limites::kDni);
    lblCodigo = ui::etiqueta(fraAlumno, "lblCodigo", QStringLiteral("Código do alumno"), 360, 720);
    txtCodigo = caja(fraAlumno, "txtCodigo", 1920, 720, 1900, limites::kCodigo);
    ui::etiqueta(fraAlumno, "", QStringLiteral("Apelidos e nome"), 360, 1080);
    txtApel1 = caja(fraAlumno, "txtApel1", 1920, 1080, 1900, limites::kApelido);
    txtApel2 = caja(fraAlumno, "txtApel2", 3960, 1080, 1900, limites::kApelido);
    // Kept so the font pass below can leave it bold.
    auto *coma = ui::etiqueta(fraAlumno, "", QStringLiteral(","), 5925, 1095);
    txtNombre = caja(fraAlumno, "txtNombre", 6000, 1080, 1900, limites::kNome);
    ui::etiqueta(fraAlumno, "", QStringLiteral("Data nacemento"), 360, 1440);
    txtFechaNac = caja(fraAlumno, "txtFechaNac", 1920, 1440, 1095);
    hacerCajaFecha(txtFechaNac);
    ui::etiqueta(fraAlumno, "", QStringLiteral("Idade actual"), d.izqDerecha, 1440);
    txtEdad = caja(fraAlumno, "txtEdad", izqCaja, 1440, 735);
    ui::etiqueta(fraAlumno, "", QStringLiteral("Código do centro"), 360, 1800);
    txtCenCodigo = caja(fraAlumno, "txtCenCodigo", 1920, 1800, 945, limites::kCentro);
    if (d.editable) {
        // Only the register gets the button, so code that reads cmdListarCentro must expect null
        // in the view.
        cmdListarCentro = ui::control<QPushButton>(fraAlumno, "cmdListarCentro", twips(2880, 1800, 345, 300));
        cmdListarCentro->setText(QStringLiteral("..."));
        cmdListarCentro->setToolTip(QStringLiteral(" Lista de Valores de Solicitantes "));
        cmdListarCentro->setAutoDefault(false);
    }
    ui::etiqueta(fraAlumno, "", QStringLiteral("Nome do centro"), d.izqDerecha, 1800);
    txtCenDesc = caja(fraAlumno, "txtCenDesc", izqCaja, 1800, finCajas - izqCaja);
    // Read-only in the register, where the name comes from the lookup; in the view it stays
    // writable, but frmAlumno disables the whole panel.
    txtCenDesc->setReadOnly(d.editable);

    // Nested in fraAlumno, so the font pass over fraAlumno's descendants reaches this frame's
    // labels and lists too.
    fraCuestionario = ui::control<QGroupBox>(fraAlumno, "fraCuestionario", twips(360, 2160, 7500, 1575));
    fraCuestionario->setTitle(QStringLiteral(" Datos do cuestionario "));
    lblCurso = ui::etiqueta(fraCuestionario, "lblCurso", QStringLiteral("Curso"), 480, 360);
    cmbCurso = lista(fraCuestionario, "cmbCurso", 1560, 360, 2535);
    lblGrupo = ui::etiqueta(fraCuestionario, "lblGrupo", QStringLiteral("Grupo"), 4440, 360);
    cmbGrupo = lista(fraCuestionario, "cmbGrupo", 5160, 360, 1935);
    lblModalidad = ui::etiqueta(fraCuestionario, "lblModalidad", QStringLiteral("Modalidade"), 480, 720);
    cmbModalidad = lista(fraCuestionario, "cmbModalidad", 1560, 720, 2535);
    lblOpcion = ui::etiqueta(fraCuestionario, "lblOpcion", QStringLiteral("Opción"), 4440, 720);
    cmbOpcion = lista(fraCuestionario, "cmbOpcion", 5160, 720, 1935);
    ui::etiqueta(fraCuestionario, "", QStringLiteral("Data do cuestionario"), 480, 1080);
    txtFechaAct = caja(fraCuestionario, "txtFechaAct", 3000, 1080, 1095);
    hacerCajaFecha(txtFechaAct);

    // The frames' titles and the comma bold, every other control regular.
    for (QGroupBox *f : {fraAlumno, fraCuestionario})
        f->setFont(ui::fuenteSansSerif(8.25, true));
    // Only controls whose parent is one of the two frames are reset; fraCuestionario is skipped so
    // its title stays bold, and the comma is skipped and then set bold below.
    for (QWidget *w : fraAlumno->findChildren<QWidget *>())
        if (w->parent() == fraAlumno || w->parent() == fraCuestionario)
            if (w != fraCuestionario && w != coma)
                w->setFont(ui::fuenteSansSerif(8.25));
    coma->setFont(ui::fuenteSansSerif(8.25, true));
}

void PanelDatosAlumno::mostrarIdentidad(const TDatosAlumno &a) {
    txtDNI1->setText(a.Dni);
    txtApel1->setText(a.Apel1);
    txtApel2->setText(a.Apel2);
    txtNombre->setText(a.Nombre);
    txtCodigo->setText(a.Codigo);
    txtCenCodigo->setText(a.CenCod);
}

bool PanelDatosAlumno::buscarCentro(const QString &titulo) {
    std::optional<QString> nombre;
    try {
        // The code is sought as typed, untrimmed, and an empty code is sought too; the callers
        // decide whether to skip it.
        nombre = Buscar_Centro(gral.gBD, txtCenCodigo->text());
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" buscando datos do centro."), titulo);
        return false;
    }
    if (nombre) {
        txtCenDesc->setText(*nombre);
        return true;
    }
    ui::MessageBox::aviso(QStringLiteral("O centro non está dado de alta."), ui::Icono::Exclamacion, titulo);
    txtCenDesc->clear();
    txtCenCodigo->clear();
    // True here as well, so the register's lost-focus handler copies the now empty name into
    // gCentro.
    return true;
}

} // namespace lumven
