/*
 * Builds the text of a failed database action and shows it in an exclamation box. Each avisar
 * function first clears every wait cursor, so the box is shown with the normal pointer.
 */
#include "widgets/ui/AvisoErrorBD.h"

#include "widgets/ui/MessageBox.h"

namespace lumven {

namespace {

// The description's own full stop goes when the sentence goes on with what was being done.
QString texto(int numero, const QString &descripcion, const QString &frase) {
    // Example: number 7, description "Clave duplicada." and frase " guardando." give "Error
    // número: 7, Clave duplicada guardando.". A description ending in ".." keeps all its dots, and
    // with an empty frase the dot stays.
    const bool punto = !frase.isEmpty() && descripcion.endsWith(QLatin1Char('.')) &&
                       !descripcion.endsWith(QStringLiteral(".."));
    return QStringLiteral("Error número: ") + QString::number(numero) + QStringLiteral(", ") +
           (punto ? descripcion.chopped(1) : descripcion) + frase;
}

} // namespace

QString textoErrorBD(const db::DbError &e, const QString &frase) {
    return texto(e.number, e.description, frase);
}

void avisarErrorBD(const db::DbError &e, const QString &frase, const QString &titulo) {
    avisarErrorBD(e.number, e.description, frase, titulo);
}

void avisarErrorBD(int numero, const QString &descripcion, const QString &frase, const QString &titulo) {
    ui::restaurarCursor();
    ui::MessageBox::aviso(texto(numero, descripcion, frase), ui::Icono::Exclamacion, titulo);
}

void avisarFallo(const QString &texto) {
    ui::restaurarCursor();
    ui::MessageBox::aviso(texto, ui::Icono::Exclamacion);
}

} // namespace lumven
