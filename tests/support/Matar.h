#pragma once
// A piece of work killed (SIGKILL) in a child process at one of the steps it tells.

#include <QFile>
#include <QList>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumven::test {

// Runs `traballo` in a child process, which is killed when the `paso` given to it is called for
// the `en`-th time; true when the child died so.
inline bool mortoNoPaso(int en, const std::function<void(const std::function<void()> &paso)> &traballo) {
    std::fflush(nullptr);
    const pid_t fillo = ::fork();
    if (fillo < 0)
        return false;
    if (fillo == 0) {
        int vistos = 0;
        try {
            traballo([&] {
                if (++vistos == en)
                    ::kill(::getpid(), SIGKILL);
            });
        } catch (...) {
        }
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(fillo, &estado, 0);
    return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

// The file at `ruta` put back as `orixe` holds it, with no journal beside it: what the next killed
// run starts from.
inline bool comoEra(const QString &orixe, const QString &ruta) {
    QFile::remove(ruta + QStringLiteral("-journal"));
    QFile::remove(ruta);
    return QFile::copy(orixe, ruta);
}

// Where to kill a run of `pasos` steps: the first six, the last six and twenty-three between,
// in order.
inline QList<int> pasosParaMatar(int pasos) {
    QSet<int> onde;
    for (int i = 1; i <= 6; ++i)
        onde << i << std::max(1, pasos + 1 - i);
    for (int i = 1; i < 24; ++i)
        onde << std::max(1, pasos * i / 24);
    QList<int> r(onde.begin(), onde.end());
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace lumven::test
