/*
 * Shows a database failure as one exclamation box that joins number, description and phrase, after
 * restoring the normal pointer.
 */
#include "results/ErrorBD.h"

#include "platform/ui/MessageBox.h"

namespace lumven {

void avisarErrorBD(int numero, const QString &descripcion, const QString &frase)
{
    ui::restaurarCursor();
    ui::MessageBox::aviso(QStringLiteral("Error número: ") + QString::number(numero) + QStringLiteral(", ") +
                              descripcion + frase,
                          ui::Icono::Exclamacion);
}

} // namespace lumven
