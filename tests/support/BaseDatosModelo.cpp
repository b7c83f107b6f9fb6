/*
 * Creates schema databases for the model tests inside one temporary folder, and throws when that
 * folder or the schema file is unavailable.
 */
#include "support/BaseDatosModelo.h"

#include "model/Esquema.h"

#include <QFile>
#include <stdexcept>

namespace lumven::test {

BaseDatosModelo::BaseDatosModelo() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

void BaseDatosModelo::crear(db::Database &bd, const QString &nombre) {
    QFile esquema(QStringLiteral(LUMVEN_SCHEMA));
    if (!esquema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " LUMVEN_SCHEMA);
    bd.createNew(dir_.filePath(nombre));
    bd.execScript(QString::fromUtf8(esquema.readAll()));
    // Runs after the script, on the tables the script made.
    esquema::actualizarEsquema(bd);
}

} // namespace lumven::test
