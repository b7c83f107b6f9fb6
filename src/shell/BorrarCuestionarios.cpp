#include "shell/BorrarCuestionarios.h"

#include "model/ModuleState.h"
#include "platform/ui/AvisoErrorBD.h"
#include "platform/ui/MessageBox.h"

namespace lumven {

const QStringList &tablasCuestionarios() {
    static const QStringList tablas = {
        QStringLiteral("PUNTOS_APTITUDES"),
        QStringLiteral("PUNTOS_NOTAS_MEDIAS_ESO"),
        QStringLiteral("PUNTOS_NOTAS_MEDIAS_BACHI"),
        QStringLiteral("PUNTOS_PROFESIONES"),
        QStringLiteral("PUNTOS_RESUMEN"),
        QStringLiteral("ALUMNOS_FECHAS"),
    };
    return tablas;
}

ResultadoBorrado Borrar_Cuestionarios(const QString &titulo) {
    const QString tituloCaixa = titulo.isEmpty() ? ui::MessageBox::tituloActivo() : titulo;
    if (ui::MessageBox::pregunta(
            QStringLiteral(
                "¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?"),
            tituloCaixa) != ui::Respuesta::Aceptar)
        return ResultadoBorrado::Cancelado;
    try {
        db::enTransaccion(gral.gBD, [] {
            for (const QString &tabla : tablasCuestionarios())
                gral.gBD.exec(QStringLiteral("DELETE FROM ") + tabla);
        });
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" borrando datos dos cuestionario."), tituloCaixa);
        return ResultadoBorrado::Fallido;
    }
    return ResultadoBorrado::Borrado;
}

} // namespace lumven
