#include "singleinstance.h"

SingleInstance::SingleInstance(const QString &lockPath)
    : lock(std::make_unique<QLockFile>(lockPath))
{
    // Staleness only by the holder's process, never by age: a long-running
    // instance keeps its lock.
    lock->setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    if (lock->isLocked() || lock->tryLock(0))
        return true;
    // A folder that cannot hold the lock says nothing of a running instance;
    // refusing the start would report one that is not there.
    return lock->error() != QLockFile::LockFailedError;
}
