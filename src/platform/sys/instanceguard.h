#pragma once

#include <QString>

namespace kuvo::sys {

// Keeps a second copy of the program from starting: a lock on the file "KuvoConstDEMO" in the
// user's runtime folder (XDG_RUNTIME_DIR, else QStandardPaths::RuntimeLocation), held until the
// object is destroyed or release() is called. The kernel drops the lock when the process dies,
// so a crashed program never blocks the next start.
class InstanceGuard
{
public:
    static inline const QString DefaultName = QStringLiteral("KuvoConstDEMO");

    explicit InstanceGuard(const QString &name = DefaultName);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    // True when this object now holds the lock (also when it already did); false when another
    // holder has it. Throws SysError when the lock file cannot be opened at all.
    bool tryAcquire();
    bool isHeld() const { return m_fd >= 0; }
    void release();

    QString lockFilePath() const { return m_path; }

    static QString runtimeFolder();

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace kuvo::sys
