#pragma once
// Table PASSWORD: the accounts with a stored password hash. Both functions work on the database
// they are given and throw db::DbError.

#include "db/Database.h"

#include <QString>

namespace lumven {

// Whether `password` is the stored one of `usuario` (account names compare upper-cased);
// false when the account has no row.
bool passwordCorrecta(db::Database &bd, const QString &usuario, const QString &password);

// A new password made only of blanks (or nothing): never stored.
bool passwordEnBranco(const QString &password);

enum class CambioPassword { SinUsuario = -1, Cambiado = 0, VelloIncorrecto = 1, NovoBaleiro = 2 };

// Stores the hash of `nuevo` for `usuario` when `actual` is the stored password and `nuevo` is
// not blanks only; otherwise nothing changes and the result says why.
CambioPassword cambiarPassword(db::Database &bd, const QString &usuario, const QString &actual,
                               const QString &nuevo);

} // namespace lumven
