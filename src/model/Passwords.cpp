#include "model/Passwords.h"

#include <sodium.h>

#include <cerrno>
#include <mutex>

namespace lumven::passwords {

namespace {

bool minimumCost = false;
bool sinMemoria = false;

void initSodium() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium could not be initialised");
    });
}

} // namespace

QString hashPassword(const QString &plain) {
    initSodium();
    const QByteArray text = plain.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (sinMemoria || crypto_pwhash_str_alg(out, text.constData(), size_t(text.size()), ops, mem,
                                            crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw SinMemoria();
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &storedHash, const QString &typed) {
    if (!isHash(storedHash))
        return false;
    initSodium();
    const QByteArray hash = storedHash.toLatin1();
    const QByteArray text = typed.toUpper().toUtf8();
    // libsodium answers -1 both for a wrong password and for a failure to check; only the
    // memory it could not get sets ENOMEM.
    errno = 0;
    const int r = sinMemoria
                      ? (errno = ENOMEM, -1)
                      : crypto_pwhash_str_verify(hash.constData(), text.constData(), size_t(text.size()));
    if (r == 0)
        return true;
    if (errno == ENOMEM)
        throw SinMemoria();
    return false;
}

QString SinMemoria::mensaje() {
    return QStringLiteral("Non se puido comprobar o contrasinal por falta de memoria. Peche outros "
                          "programas e volva a intentalo.");
}

bool isHash(const QString &stored) {
    return stored.startsWith("$argon2id$") && stored.size() < crypto_pwhash_STRBYTES;
}

void useMinimumCostForTests() {
    minimumCost = true;
}

void simularSinMemoria(bool on) {
    sinMemoria = on;
}

} // namespace lumven::passwords
