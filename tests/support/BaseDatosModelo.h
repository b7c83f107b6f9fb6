#pragma once
// Empty database files with the program's tables, made from data/schema.sql and the schema's
// update with the model library alone (no installer, no windows): for the table, query and
// database tests.

#include "db/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumven::test {

class BaseDatosModelo {
  public:
    BaseDatosModelo();
    // A new file `nombre` in the temporary folder, with the thirteen tables and what the
    // program adds to every file it opens (the folded search copy), open in `bd`.
    void crear(db::Database &bd, const QString &nombre);
    // The path of file `nombre` in the temporary folder.
    QString ruta(const QString &nombre) const { return dir_.filePath(nombre); }

  private:
    QTemporaryDir dir_;
};

// GoogleTest base of the tests that work on the program's database without a window: a new
// file with the thirteen tables and no rows, open in gral.gBD, and the module state afresh;
// closed when the test ends.
class PruebaModelo : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The file open in gral.gBD.
    QString rutaBD() const { return base_.ruta(kNombre); }

  private:
    static constexpr const char *kNombre = "LUMVEN.MDB";
    BaseDatosModelo base_;
};

} // namespace lumven::test
