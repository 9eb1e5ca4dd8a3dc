#include "singleinstance.h"

SingleInstance::SingleInstance(const QString &lockPath)
    : path(lockPath)
{
}

SingleInstance::~SingleInstance()
{
    if (held)
        releaseLock(handle);
}

bool SingleInstance::tryAcquire()
{
    if (held)
        return true;
    switch (takeLock(path, &handle)) {
    case LockOutcome::Taken:
        held = true;
        return true;
    case LockOutcome::HeldElsewhere:
        return false;
    case LockOutcome::Unavailable:
        break;
    }
    // A folder that cannot hold the lock says nothing of a running instance;
    // refusing the start would report one that is not there.
    return true;
}
