#include "sesion/BorrarCuestionarios.h"

#include "model/ModuleState.h"
#include "model/tablas/Cuestionarios.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/MessageBox.h"

namespace lumven {

namespace {
const QString kFraseCompactar =
    QStringLiteral(" compactando o ficheiro da base de datos. Os cuestionarios xa están borrados.");

QString tituloCaixa(const QString &titulo) {
    return titulo.isEmpty() ? ui::MessageBox::tituloActivo() : titulo;
}
} // namespace

ResultadoBorrado Borrar_Cuestionarios(const QString &titulo) {
    const QString caixa = tituloCaixa(titulo);
    if (!preguntarBorrarCuestionarios(caixa))
        return ResultadoBorrado::Cancelado;
    return borrarCuestionarios(caixa);
}

bool preguntarBorrarCuestionarios(const QString &titulo) {
    return ui::MessageBox::pregunta(
               QStringLiteral(
                   "¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?"),
               tituloCaixa(titulo)) == ui::Respuesta::Aceptar;
}

ResultadoBorrado borrarCuestionarios(const QString &titulo) {
    std::optional<db::DbError> sinCompactar;
    try {
        sinCompactar = borrarTodosCuestionarios(gral.gBD);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" borrando datos dos cuestionario."), tituloCaixa(titulo));
        return ResultadoBorrado::Fallido;
    }
    if (sinCompactar) // the deletion stands; only the file keeps its size and the freed pages
        avisarErrorBD(*sinCompactar, kFraseCompactar, tituloCaixa(titulo));
    return ResultadoBorrado::Borrado;
}

} // namespace lumven
