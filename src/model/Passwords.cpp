#include "model/Passwords.h"

#include <sodium.h>

#include <cerrno>
#include <limits>
#include <mutex>
#include <sys/mman.h>

namespace lumven::passwords {

namespace {

bool minimumCost = false;

void initSodium() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium could not be initialised");
    });
}

// The memory a stored hash asks of the check: its "m=" cost, in KiB, as bytes; 0 when the hash
// gives none.
size_t memoriaDoHash(const QByteArray &hash) {
    const qsizetype m = hash.indexOf("$m=");
    if (m < 0)
        return 0;
    size_t kib = 0;
    for (qsizetype i = m + 3; i < hash.size() && hash[i] >= '0' && hash[i] <= '9'; ++i) {
        if (kib > std::numeric_limits<size_t>::max() / 1024 / 10)
            return std::numeric_limits<size_t>::max();
        kib = kib * 10 + size_t(hash[i] - '0');
    }
    return kib * 1024;
}

// Whether that much memory can be had now, taken as the library takes it. The library answers
// a failed allocation as it answers a wrong password, so the check is made around it.
bool hayMemoria(size_t bytes) {
    void *p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    ::munmap(p, bytes);
    return true;
}

} // namespace

QString hashPassword(const QString &plain) {
    initSodium();
    const QByteArray text = plain.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str_alg(out, text.constData(), size_t(text.size()), ops, mem,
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
    const size_t memoria = memoriaDoHash(hash);
    if (memoria == 0)
        return false; // no cost to check with: matches nothing
    if (!hayMemoria(memoria))
        throw SinMemoria();
    errno = 0;
    if (crypto_pwhash_str_verify(hash.constData(), text.constData(), size_t(text.size())) == 0)
        return true;
    // A refusal is a wrong password, unless the memory went in between.
    if (errno == ENOMEM || !hayMemoria(memoria))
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

void useMinimumCostForTests(bool on) {
    minimumCost = on;
}

} // namespace lumven::passwords
