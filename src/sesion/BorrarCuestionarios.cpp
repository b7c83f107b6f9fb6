#include "sesion/BorrarCuestionarios.h"

#include "model/ModuleState.h"
#include "model/tablas/Cuestionarios.h"
#include "widgets/ui/AvisoErrorBD.h"
#include "widgets/ui/MessageBox.h"

namespace lumven {

namespace {
const QString kFraseCompactar =
    QStringLiteral(" compactando o ficheiro da base de datos. Os cuestionarios xa están borrados.");
} // namespace

ResultadoBorrado Borrar_Cuestionarios(const QString &titulo) {
    const QString tituloCaixa = titulo.isEmpty() ? ui::MessageBox::tituloActivo() : titulo;
    if (ui::MessageBox::pregunta(
            QStringLiteral(
                "¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?"),
            tituloCaixa) != ui::Respuesta::Aceptar)
        return ResultadoBorrado::Cancelado;
    std::optional<db::DbError> sinCompactar;
    try {
        sinCompactar = borrarTodosCuestionarios(gral.gBD);
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" borrando datos dos cuestionario."), tituloCaixa);
        return ResultadoBorrado::Fallido;
    }
    if (sinCompactar) // the deletion stands; only the file keeps its size and the freed pages
        avisarErrorBD(*sinCompactar, kFraseCompactar, tituloCaixa);
    return ResultadoBorrado::Borrado;
}

} // namespace lumven
