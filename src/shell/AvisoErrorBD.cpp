/*
 * Builds the database-error text and shows it in an exclamation box after restoring the normal
 * pointer, so no busy cursor hangs over the message.
 */
#include "shell/AvisoErrorBD.h"

#include "platform/ui/MessageBox.h"

namespace lumven {

QString textoErrorBD(const db::DbError &e, const QString &frase) {
    return QStringLiteral("Error número: ") + QString::number(e.number) + QStringLiteral(", ") +
           e.description + frase;
}

void avisarErrorBD(const db::DbError &e, const QString &frase, const QString &titulo) {
    ui::restaurarCursor();
    ui::MessageBox::aviso(textoErrorBD(e, frase), ui::Icono::Exclamacion, titulo);
}

} // namespace lumven
