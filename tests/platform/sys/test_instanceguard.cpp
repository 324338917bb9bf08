/*
 * Checks that InstanceGuard lets one holder at a time into a runtime folder, within one process
 * and between processes. For the latter, the test executable starts itself again with a child
 * name; the child prints a word once it is ready, and the parent waits for that word before
 * testing the lock. Children never end by themselves, so the tests kill them. The runtime folder
 * comes from XDG_RUNTIME_DIR, which has to be set before a guard is constructed.
 */
#include "platform/sys/instanceguard.h"
#include "platform/sys/syserror.h"

#include "qtprint.h"
#include "testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using kuvo::sys::InstanceGuard;
using kuvo::sys::SysError;

namespace {

// Child: takes the guard in the runtime folder given as its argument (its own test main gave
// it a private one), says so, and waits to be killed.
int holdGuard(const QStringList &args)
{
    ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(args.value(0)).constData(), 1);
    // Constructed after setenv, since the guard settles its folder on construction. It stays alive
    // through the endless loop below, and so does the lock.
    InstanceGuard guard;
    if (!guard.tryAcquire())
        return 3;
    // Standard output is a pipe here and therefore fully buffered; without the flush the parent
    // would wait in vain for the word.
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// Child: does nothing until killed (it only inherits what its parent leaves open).
int idle(const QStringList &)
{
    std::fputs("idle\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// Evaluated during static initialisation, so both names are known by the time main runs in the
// child.
const bool registered = kuvo::test::registerChild("hold-guard", holdGuard) && kuvo::test::registerChild("idle", idle);

// Returns true once the child has printed the expected word. Output may arrive in pieces, so it is
// collected and searched as a whole, for about 20 seconds at most.
bool startChild(QProcess &p, const char *name, const QStringList &args, const QByteArray &says)
{
    p.start(kuvo::test::executablePath(), QStringList{QStringLiteral("--kuvo-child=") + QLatin1String(name)} + args);
    if (!p.waitForStarted(10000))
        return false;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains(says) && t.elapsed() < 20000) {
        // A second without output is no failure by itself; only a child that has also stopped
        // running ends the wait early.
        if (!p.waitForReadyRead(1000) && p.state() != QProcess::Running)
            return false;
        out += p.readAllStandardOutput();
    }
    return out.contains(says);
}

// Waiting for the end matters: the lock is gone only when the process is, and the caller tries to
// take it right afterwards.
void kill(QProcess &p)
{
    p.kill(); // SIGKILL: no destructor runs in the child
    p.waitForFinished(10000);
}

TEST(InstanceGuardTest, LockFileIsInTheRuntimeFolder)
{
    ASSERT_TRUE(registered);
    InstanceGuard guard;
    EXPECT_EQ(guard.lockFilePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("KuvoConstDEMO")));
    ASSERT_TRUE(guard.tryAcquire());
    EXPECT_TRUE(QFile::exists(guard.lockFilePath()));
    EXPECT_TRUE(guard.tryAcquire()); // holding it already
}

TEST(InstanceGuardTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<InstanceGuard>();
    InstanceGuard second;
    ASSERT_TRUE(first->tryAcquire());
    // The refusal holds inside one process too, so the lock belongs to the guard object. POSIX
    // record locks, which belong to the process, would let the second guard in.
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.isHeld());
    first.reset();
    EXPECT_TRUE(second.tryAcquire());

    InstanceGuard third;
    // release() frees the lock while the object lives on; destroying the first guard above did the
    // same.
    second.release();
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(third.tryAcquire());
}

TEST(InstanceGuardTest, AnotherProcessHoldsItUntilItIsKilled)
{
    QProcess child;
    ASSERT_TRUE(startChild(child, "hold-guard", {InstanceGuard::runtimeFolder()}, "held"))
        << child.readAllStandardError().toStdString();

    InstanceGuard guard;
    EXPECT_FALSE(guard.tryAcquire());
    kill(child);
    // The kernel dropped the dead process's lock: no wait, no stale file to clean.
    EXPECT_TRUE(guard.tryAcquire());
}

TEST(InstanceGuardTest, ProgramsWeStartDoNotInheritTheLock)
{
    auto guard = std::make_unique<InstanceGuard>();
    ASSERT_TRUE(guard->tryAcquire());
    QProcess child;
    ASSERT_TRUE(startChild(child, "idle", {}, "idle"));
    // The child is still running at this point. Had it inherited the open lock file, its copy
    // could keep the lock alive after the guard is gone.
    guard.reset();

    InstanceGuard next;
    EXPECT_TRUE(next.tryAcquire()) << "the running child still holds the lock";
    kill(child);
}

TEST(InstanceGuardTest, AMissingRuntimeFolderIsAnErrorNotAnotherInstance)
{
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir(kuvo::test::processRoot()).filePath(QStringLiteral("no-such"))));
    InstanceGuard guard;
    // Put back before the attempt: the guard already took its folder on construction, so it still
    // fails. A throw keeps this apart from false, which means that someone else holds the lock.
    qputenv("XDG_RUNTIME_DIR", old);
    EXPECT_THROW(guard.tryAcquire(), SysError);
}

} // namespace
