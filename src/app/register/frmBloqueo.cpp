/*
 * Runs the questionnaire password dialog as a reusable modal box that reports its outcome through
 * a callback. mostrar loads the box, installs the callback and shows it. cmdAceptar_Click acts on
 * gral.gModo: for a new questionnaire it stores a hash of the entry, and for the other modes it
 * checks the entry against the stored hash and sets gral.gAcceso. Cancel clears gAcceso, and both
 * closing paths go through cerrar, which unloads the box before calling the callback.
 */
#include "app/register/frmBloqueo.h"

#include "model/Modo.h"
#include "model/ModuleState.h"
#include "model/Passwords.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/Formularios.h"
#include "widgets/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumven {

using ui::Icono;
using ui::MessageBox;

frmBloqueo::frmBloqueo() {
    setObjectName(QStringLiteral("frmBloqueo"));
    setWindowTitle(QStringLiteral("Desbloqueo do cuestionario"));
    ui::prepararVentana(*this, 4950, 1320);

    lblContra =
        ui::etiqueta(this, "lblContra", QStringLiteral("Indique o contrasinal persoal do cuestionario:"),
                     twips(240, 180, 3360, 480));
    // Two lines where the designed width does not hold the text in one.
    lblContra->setWordWrap(true);
    // At most 8 characters, matching the 1-8 that the empty-entry message asks for.
    txtBloqueo = ui::caja(this, "txtBloqueo", twips(3720, 240, 975, 300), 8);
    txtBloqueo->setEchoMode(QLineEdit::Password);
    cmdAceptar = ui::boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), twips(240, 720, 1215, 495),
                           ui::fuenteBoton());
    cmdCancelar = ui::boton(this, "cmdCancelar", QStringLiteral("&Cancelar"), twips(3480, 720, 1215, 495),
                            ui::fuenteBoton());
    cmdAceptar->setDefault(true);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmBloqueo::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBloqueo::cmdCancelar_Click);
}

void frmBloqueo::cargar() {
    Centrar_Formulario(*this);
}

void frmBloqueo::mostrar(const QString &titulo, std::function<void(bool)> alCerrar) {
    frmBloqueo &w = ui::Carga<frmBloqueo>::ensureLoaded();
    if (!titulo.isEmpty())
        w.setWindowTitle(titulo);
    // Each call replaces any callback left over from an earlier showing.
    w.alCerrar_ = std::move(alCerrar);
    ui::mostrarModal(w);
    w.txtBloqueo->setFocus();
}

void frmBloqueo::cmdAceptar_Click() {
    // Trimmed and put in capitals before hashing or checking, so " abc " and "ABC" count as the
    // same password.
    const QString escrito = txtBloqueo->text().trimmed().toUpper();
    switch (gral.gModo) {
    case modo::Nuevo:
        // Only a new questionnaire rejects an empty entry; the checking modes pass it on to
        // verifyPassword.
        if (escrito.isEmpty()) {
            MessageBox::aviso(QStringLiteral("Debe indicar un contrasinal de 1-8 caracteres."),
                              Icono::Informacion, windowTitle());
            return;
        }
        try {
            gral.gAlumno.Password = passwords::hashPassword(escrito);
        } catch (const passwords::SinMemoria &) {
            MessageBox::aviso(passwords::SinMemoria::mensaje(), Icono::Exclamacion, windowTitle());
            return;
        }
        // gAcceso is not touched here; the hash waits in gAlumno.Password for whoever saves it.
        cerrar(true);
        return;
    case modo::Modificar:
    case modo::BorrarCuestionario: {
        // An empty stored password opens nothing: only a stored hash can match.
        bool coincide = false;
        try {
            coincide = passwords::verifyPassword(gral.gAlumno.Password, escrito);
        } catch (const passwords::SinMemoria &) {
            MessageBox::aviso(passwords::SinMemoria::mensaje(), Icono::Exclamacion, windowTitle());
            return;
        }
        if (coincide) {
            gral.gAcceso = 1;
            cerrar(true);
            return;
        }
        // A wrong entry keeps the box open with the field cleared, so the callback waits for a
        // match or a cancel.
        MessageBox::aviso(QStringLiteral("O contrasinal indicado non coincide co do cuestionario. "
                                         "Non terá acceso ó mesmo."),
                          Icono::Informacion, windowTitle());
        txtBloqueo->clear();
        gral.gAcceso = 0;
        return;
    }
    // Any other mode leaves the box open and the callback unrun.
    default:
        return;
    }
}

void frmBloqueo::cmdCancelar_Click() {
    gral.gAcceso = 0;
    cerrar(false);
}

void frmBloqueo::reject() {
    cmdCancelar_Click();
}

void frmBloqueo::cerrar(bool aceptado) {
    // Moved into a local before unload(), so the callback still exists if unloading drops the
    // window, and a mostrar() called from inside it installs a new alCerrar_ that nothing here
    // clears.
    auto alCerrar = std::move(alCerrar_);
    alCerrar_ = nullptr;
    ui::Carga<frmBloqueo>::unload();
    if (alCerrar)
        alCerrar(aceptado);
}

} // namespace lumven
