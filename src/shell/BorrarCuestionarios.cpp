#include "shell/BorrarCuestionarios.h"

#include "model/ModuleState.h"
#include "platform/ui/MessageBox.h"
#include "shell/AvisoErrorBD.h"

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

namespace {

// The connection's secure_delete for the life of the guard, then as it was.
class BorradoSeguro {
  public:
    BorradoSeguro(db::Database &bd, bool activo) : bd_(bd) {
        db::Selection s(bd, QStringLiteral("PRAGMA secure_delete"));
        antes_ = s.next() && s.integer(QStringLiteral("secure_delete")) != 0;
        poner(activo);
    }
    ~BorradoSeguro() {
        try {
            poner(antes_);
        } catch (const db::DbError &) { // a closed connection forgets it anyway
        }
    }

  private:
    void poner(bool activo) {
        bd_.exec(QStringLiteral("PRAGMA secure_delete = ") +
                 (activo ? QStringLiteral("ON") : QStringLiteral("OFF")));
    }
    db::Database &bd_;
    bool antes_ = true;
};

} // namespace

ResultadoBorrado Borrar_Cuestionarios(const QString &titulo) {
    const QString tituloCaixa = titulo.isEmpty() ? ui::MessageBox::tituloActivo() : titulo;
    if (ui::MessageBox::pregunta(
            QStringLiteral(
                "¿Está seguro de que desexa borra-los datos de tódolos alumnos e dos cuestionarios?"),
            tituloCaixa) != ui::Respuesta::Aceptar)
        return ResultadoBorrado::Cancelado;
    // No deleted answer may stay readable in the file. Overwriting every freed page writes the
    // whole file; rewriting the file without them (VACUUM, after the commit) is far quicker. Inside
    // a caller's transaction there is no compacting, so there the pages are overwritten.
    const bool compactar = !gral.gBD.enTransaccion();
    try {
        const BorradoSeguro seguro(gral.gBD, !compactar);
        db::enTransaccion(gral.gBD, [] {
            for (const QString &tabla : tablasCuestionarios())
                gral.gBD.exec(QStringLiteral("DELETE FROM ") + tabla);
        });
    } catch (const db::DbError &e) {
        avisarErrorBD(e, QStringLiteral(" borrando datos dos cuestionario."), tituloCaixa);
        return ResultadoBorrado::Fallido;
    }
    if (compactar) {
        try {
            gral.gBD.exec(QStringLiteral("VACUUM"));
        } catch (const db::DbError &e) {
            // The deletion stands; only the file keeps its size and the freed pages.
            ui::restaurarCursor();
            ui::MessageBox::aviso(
                QStringLiteral("Borráronse os cuestionarios, pero o ficheiro da base de datos non "
                               "se puido compactar. Error número: %1, %2")
                    .arg(e.number)
                    .arg(e.description),
                ui::Icono::Exclamacion, tituloCaixa);
        }
    }
    return ResultadoBorrado::Borrado;
}

} // namespace lumven
