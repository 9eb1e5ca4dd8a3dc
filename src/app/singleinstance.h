#pragma once

// One running instance per user: a lock file in the user's runtime folder
// (the temporary folder when there is none). The operating system's process
// table tells a live holder from a dead one, so a lock left by a crashed or
// killed instance never refuses a later start.

#include <QLockFile>
#include <memory>

class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());

    // True when this process now holds the lock; false while another live
    // instance holds it.
    bool tryAcquire();

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock;
};
