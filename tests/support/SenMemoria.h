#pragma once
// Runs a piece of a test in a child process whose address space is held to what it uses now and
// a little more, so that the 64 MiB that an Argon2id check asks for cannot be had: the failure
// comes from the allocator, as it would on a machine out of memory.

#include "model/Passwords.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumven::test {

// What `paso` returns in the child ("" when all is as expected), or why the child could not
// tell (it ended otherwise, or the limit did not take).
inline QString enFilloSenMemoria(const std::function<QString()> &paso) {
    int tubo[2];
    if (::pipe(tubo) != 0)
        return QStringLiteral("no pipe");
    std::fflush(nullptr);
    const pid_t fillo = ::fork();
    if (fillo < 0)
        return QStringLiteral("no fork");
    if (fillo == 0) {
        ::close(tubo[0]);
        unsigned long long paxinas = 0;
        std::ifstream("/proc/self/statm") >> paxinas;
        const rlim_t agora = rlim_t(paxinas) * rlim_t(::sysconf(_SC_PAGESIZE));
        const rlimit limite{agora + (16u << 20), agora + (16u << 20)};
        QByteArray r;
        if (::setrlimit(RLIMIT_AS, &limite) != 0) {
            r = "setrlimit failed";
        } else {
            void *p = ::mmap(nullptr, 64u << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) {
                ::munmap(p, 64u << 20);
                r = "64 MiB could still be had";
            } else {
                r = paso().toUtf8();
            }
        }
        const ssize_t escrito = ::write(tubo[1], r.constData(), size_t(r.size()));
        ::_exit(escrito == r.size() ? 0 : 1);
    }
    ::close(tubo[1]);
    QByteArray r;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(tubo[0], buf, sizeof buf)) > 0)
        r.append(buf, n);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(fillo, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return QStringLiteral("the child ended with status %1: %2").arg(estado).arg(QString::fromUtf8(r));
    return QString::fromUtf8(r);
}

// A hash at the cost the program uses (64 MiB), not the tests' minimum.
inline QString hashReal(const QString &password) {
    passwords::useMinimumCostForTests(false);
    const QString h = passwords::hashPassword(password);
    passwords::useMinimumCostForTests(true);
    return h;
}

} // namespace lumven::test
