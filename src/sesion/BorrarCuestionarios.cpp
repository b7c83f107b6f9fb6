/*
 * Asks before deleting every questionnaire, runs the deletion and reports it. borrarCuestionarios
 * turns a thrown database error into a Borrado instead of a box. avisarBorrado picks its phrase by
 * whether the deletion got done. An empty caption falls back to the active window's.
 */
#include "sesion/BorrarCuestionarios.h"

#include "model/ModuleState.h"
#include "model/tablas/Cuestionarios.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/MessageBox.h"

#include <QFileInfo>

namespace lumven {

namespace {
QString tituloCaixa(const QString &titulo) {
    return titulo.isEmpty() ? ui::MessageBox::tituloActivo() : titulo;
}
} // namespace

bool preguntarBorrarCuestionarios(const QString &titulo) {
    return ui::MessageBox::pregunta(
               QStringLiteral(
                   "¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?"),
               tituloCaixa(titulo)) == ui::Respuesta::Aceptar;
}

Borrado borrarCuestionarios(const std::function<void(int, int)> &paso) {
    Borrado b;
    try {
        // feito is set only after the call returns, and what the call returns is the compaction's
        // error. A throw leaves feito false.
        b.erro = borrarTodosCuestionarios(gral.gBD, paso);
        b.feito = true;
    } catch (const db::DbError &e) {
        b.erro = e;
    }
    return b;
}

void avisarBorrado(const Borrado &borrado, const QString &titulo) {
    if (!borrado.erro)
        return;
    db::DbError erro = *borrado.erro;
    if (db::discoCheo(erro)) // the journal did not fit: the deletion's, undone whole, or the compaction's
        erro = db::DbError(erro.number, db::sinEspacioEnCarpeta(QFileInfo(gral.gBD.path()).absolutePath()));
    // After a failed compaction the deletion stands; only the file keeps its size.
    avisarErrorBD(erro,
                  borrado.feito ? QStringLiteral(" compactando o ficheiro da base de datos. Os cuestionarios "
                                                 "xa están borrados.")
                                : QStringLiteral(" borrando datos dos cuestionario."),
                  tituloCaixa(titulo));
}

} // namespace lumven
