#pragma once
// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str) of the
// upper-cased text, so that they compare without regard to case.

#include <QString>
#include <stdexcept>

namespace lumven::passwords {

// Argon2id could not get the memory it needs: the password was neither hashed nor checked.
class SinMemoria : public std::runtime_error {
  public:
    SinMemoria() : std::runtime_error("password hashing failed (out of memory)") {}
    // The box a window shows for it.
    static QString mensaje();
};

// The hash to store for a password: Argon2id of the text upper-cased. Throws SinMemoria
// when the hashing itself fails.
QString hashPassword(const QString &plain);

// Whether a typed password matches a stored hash (the typed text is upper-cased first).
// An empty or malformed hash matches nothing. Throws SinMemoria when the memory the hash asks
// for cannot be had, before the check or when it failed: that is never read as a wrong
// password.
bool verifyPassword(const QString &storedHash, const QString &typed);

// Whether a stored value is a hash made by hashPassword (and not a password in the clear).
bool isHash(const QString &stored);

// Tests only: hash with libsodium's minimum cost, so that fixtures stay fast (off: the real
// cost again). The program and the installer never call it.
void useMinimumCostForTests(bool on = true);

} // namespace lumven::passwords
