#include "exchange/Exportacion.h"

#include "exchange/Rutas.h"
#include "model/Esquema.h"
#include "platform/files/SubstitucionSegura.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>

namespace lumven::exchange {

namespace {

constexpr int kErrEnUso = 3045; // the file is in use (the open database itself)

// The file a statement worked on, named in a failure's description.
db::DbError conFicheiro(const db::DbError &e, const QString &ruta) {
    return db::DbError(e.number, QStringLiteral("'%1': %2").arg(ruta, e.description));
}

void copiarEn(db::Database &db, const QString &ruta, const QString &nomeAmosado) {
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {ruta});
    } catch (const db::DbError &e) {
        throw conFicheiro(e, nomeAmosado);
    }
}

// The blanks of an anonymous copy: names and numbers (in the folded copy too), questionnaire
// and account passwords.
void anonimizar(db::Database &copia) {
    const QString branco = QStringLiteral(" ");
    copia.exec(QStringLiteral("UPDATE ALUMNOS SET DNI = ?, APEL1 = ?, APEL2 = ?, NOMBRE = ?"),
               {branco, branco, branco, branco});
    esquema::plegarPendientes(copia);
    copia.exec(QStringLiteral("UPDATE ALUMNOS_FECHAS SET PASSWORD = ?"), {QString("")});
    copia.exec(QStringLiteral("DELETE FROM PASSWORD"));
}

} // namespace

void comprobarDestino(db::Database &db, const QString &destino) {
    if (mesmoFicheiro(destino, db.path()))
        throw db::DbError(kErrEnUso,
                          QStringLiteral("No se puede escribir el archivo '%1': es la base de datos abierta.")
                              .arg(destino));
}

void exportarBaseDatos(db::Database &db, const QString &destino, bool anonima, Avance *avance) {
    comprobarDestino(db, destino);
    const int pasos = anonima ? 3 : 1;
    auto paso = [&](int feito) {
        if (avance)
            avance->paso(feito, pasos);
    };
    try {
        files::FicheroTemporal temporal(QFileInfo(destino).absolutePath());
        paso(0);
        if (!anonima) {
            LatexoSqlite latexo(db, avance);
            copiarEn(db, temporal.ruta(), destino);
        } else {
            QTemporaryDir privada; // readable by its owner only
            if (!privada.isValid())
                throw db::DbError(
                    db::kErrOpen,
                    QStringLiteral("No se puede crear una carpeta temporal: %1").arg(privada.errorString()));
            const QString rutaCopia = privada.filePath(QStringLiteral("copia.mdb"));
            {
                LatexoSqlite latexo(db, avance);
                copiarEn(db, rutaCopia, destino);
            }
            paso(1);
            db::Database copia;
            copia.open(rutaCopia);
            {
                LatexoSqlite latexo(copia, avance);
                anonimizar(copia);
                paso(2);
                copiarEn(copia, temporal.ruta(), destino);
            }
            copia.close();
        }
        temporal.substituir(destino);
        paso(pasos);
    } catch (const std::runtime_error &e) {
        throw db::DbError(db::kErrOpen, QString::fromStdString(e.what()));
    }
}

} // namespace lumven::exchange
