#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

SingleInstance::SingleInstance(const QString &lockPath)
    : lock(std::make_unique<QLockFile>(lockPath))
{
    // Staleness only by the holder's process, never by age: a long-running
    // instance keeps its lock.
    lock->setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    return lock->isLocked() || lock->tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool useRuntime = !runtime.isEmpty() && QDir(runtime).exists();
    const QString folder = useRuntime ? runtime : QDir::tempPath();
    // The temporary folder is shared by all users; the user id keeps the
    // lock per user there.
    return folder + QLatin1Char('/') + QCoreApplication::applicationName()
        + QStringLiteral("-%1.lock").arg(getuid());
}
