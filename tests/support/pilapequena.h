#pragma once

// Runs work on a thread whose stack is small, so that a walk that recursed once per level of
// its input fails there at a depth a test can build quickly, where the main thread's stack
// would hold it. What the work throws is thrown again on the caller's thread.
#include <QThread>

#include <exception>
#include <functional>

#include <gtest/gtest.h>

namespace kuvo::test {

inline void EnPilaPequena(unsigned bytes, const std::function<void()> &trabajo)
{
    std::exception_ptr error;
    QThread *hilo = QThread::create([&] {
        try {
            trabajo();
        } catch (...) {
            error = std::current_exception();
        }
    });
    hilo->setStackSize(bytes);
    hilo->start();
    hilo->wait();
    delete hilo;
    if (error)
        std::rethrow_exception(error);
}

} // namespace kuvo::test
