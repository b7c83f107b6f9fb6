#pragma once
// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str) of the
// upper-cased text, so that they compare without regard to case.

#include <QString>

namespace lumven::passwords {

// The hash to store for a password: Argon2id of the text upper-cased. Throws
// std::runtime_error when the hashing itself fails (out of memory).
QString hashPassword(const QString &plain);

// Whether a typed password matches a stored hash (the typed text is upper-cased first).
// An empty or malformed hash matches nothing.
bool verifyPassword(const QString &storedHash, const QString &typed);

// Whether a stored value is a hash made by hashPassword (and not a password in the clear).
bool isHash(const QString &stored);

// Tests only: hash with libsodium's minimum cost, so that fixtures stay fast.
// The program and the installer never call it.
void useMinimumCostForTests();

} // namespace lumven::passwords
