#pragma once
// Empty database files with the program's tables, made from data/schema.sql and the schema's
// update with the model library alone (no installer, no windows): for the model's table tests.

#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

namespace lumven::test {

class BaseDatosModelo {
  public:
    BaseDatosModelo();
    // A new file `nombre` in the temporary folder, with the thirteen tables, open in `bd`.
    void crear(db::Database &bd, const QString &nombre);

  private:
    QTemporaryDir dir_;
};

} // namespace lumven::test
