#pragma once

// Killing a helper child part-way through what it does, as a crash or a power cut would: the
// child and every process it started get SIGKILL the moment the test sees the state it waits
// for, so no destructor, rollback or clean-up of theirs runs.
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/types.h>

namespace kuvo::test {

// The processes whose parent is that one.
inline QList<qint64> ProcesosHijos(qint64 pid)
{
    namespace fs = std::filesystem;
    QList<qint64> hijos;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), fin; !ec && it != fin; it.increment(ec)) {
        std::ifstream stat(it->path() / "stat");
        std::string linea;
        if (!std::getline(stat, linea))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
        const std::size_t cierre = linea.rfind(')');
        char estado = 0;
        long long padre = 0;
        if (cierre != std::string::npos && std::sscanf(linea.c_str() + cierre + 1, " %c %lld", &estado, &padre) == 2
            && padre == pid)
            hijos << std::stoll(it->path().filename().string());
    }
    return hijos;
}

// Whether the process has a file of the folder open (the path ends with '/').
inline bool TieneAbiertoEn(qint64 pid, const std::string &carpeta)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::error_code e;
        const fs::path destino = fs::read_symlink(it->path(), e);
        if (!e && destino.string().starts_with(carpeta))
            return true;
    }
    return false;
}

// Started child: looks at `momento` every tenth of a millisecond and, once it holds, kills the
// child and what it started. True when killed so; false when the child ended first or
// `segundos` passed (it is killed then too). The child has finished when this returns.
inline bool MatarCuando(QProcess &hijo, const std::function<bool()> &momento, int segundos = 120)
{
    bool cogido = false;
    QElapsedTimer reloj;
    reloj.start();
    while (!cogido && hijo.state() == QProcess::Running && reloj.elapsed() < segundos * 1000) {
        if (momento()) {
            const QList<qint64> nietos = ProcesosHijos(hijo.processId());
            ::kill(static_cast<pid_t>(hijo.processId()), SIGKILL);
            for (qint64 p : nietos)
                ::kill(static_cast<pid_t>(p), SIGKILL);
            cogido = true;
        } else {
            QThread::usleep(100);
        }
    }
    if (!cogido)
        hijo.kill();
    hijo.waitForFinished(20000);
    return cogido;
}

} // namespace kuvo::test
