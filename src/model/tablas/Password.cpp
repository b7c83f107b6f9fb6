/*
 * Checks and changes an account's password in table PASSWORD. Both paths seek the row by the
 * upper-cased account name and compare the typed password with the stored hash through
 * passwords::verifyPassword. A change then writes only the new hash.
 */
#include "model/tablas/Password.h"

#include "model/Passwords.h"

namespace lumven {

bool passwordCorrecta(db::Database &bd, const QString &usuario, const QString &password) {
    db::KeyedTable tabla(bd, QStringLiteral("PASSWORD"));
    if (!tabla.seek({usuario.toUpper()}))
        return false;
    return passwords::verifyPassword(tabla.text(QStringLiteral("PASSWORD")), password);
}

bool passwordEnBranco(const QString &password) {
    return password.trimmed().isEmpty();
}

CambioPassword cambiarPassword(db::Database &bd, const QString &usuario, const QString &actual,
                               const QString &nuevo) {
    db::KeyedTable tabla(bd, QStringLiteral("PASSWORD"));
    if (!tabla.seek({usuario.toUpper()}))
        return CambioPassword::SinUsuario;
    // The checks run in a fixed order: no account, wrong current password, blank new password. The
    // first one that fails is returned, and the row is never put in edit mode.
    if (!passwords::verifyPassword(tabla.text(QStringLiteral("PASSWORD")), actual))
        return CambioPassword::VelloIncorrecto;
    if (passwordEnBranco(nuevo))
        return CambioPassword::NovoBaleiro;
    tabla.edit();
    tabla.set(QStringLiteral("PASSWORD"), passwords::hashPassword(nuevo));
    tabla.update();
    return CambioPassword::Cambiado;
}

} // namespace lumven
