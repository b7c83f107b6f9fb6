#pragma once
// The box of a failed database action: "Error número: N, description" and what was being done;
// and the guard that keeps an exception from leaving an event handler.

#include "db/Database.h"

#include <QString>
#include <exception>

namespace lumven {

// "Error número: " + number + ", " + description + frase (e.g. " borrando datos dos cuestionario."),
// the description without its closing full stop when a frase follows.
QString textoErrorBD(const db::DbError &e, const QString &frase);

// Puts the normal pointer back and shows that text with the exclamation icon; the title, when
// empty, is the caption of the active window.
void avisarErrorBD(const db::DbError &e, const QString &frase, const QString &titulo = QString());
// The same box from a number and a description (0 and "" when a read found nothing usable).
void avisarErrorBD(int numero, const QString &descripcion, const QString &frase,
                   const QString &titulo = QString());

// Puts the normal pointer back and shows `texto` with the exclamation icon.
void avisarFallo(const QString &texto);

// Runs a handler's body so that no exception leaves it: a database error shows the box above
// with `frase`, any other failure its own text; either way the action ends there.
template <class F> void protegido(F &&cuerpo, const QString &frase = QString()) {
    try {
        cuerpo();
    } catch (const db::DbError &e) {
        avisarErrorBD(e, frase);
    } catch (const std::exception &e) {
        avisarFallo(QString::fromUtf8(e.what()));
    }
}

} // namespace lumven
