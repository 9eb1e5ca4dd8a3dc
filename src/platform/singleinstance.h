#pragma once

// One running instance per user: a lock that the system itself releases when
// its holder ends, however it ends, so a crashed or killed instance never
// refuses a later start, even where process numbers start afresh (a PID
// namespace, a new Wine session, a restart of Windows). On Linux and the
// other Unix systems it is an flock() on a file; on Windows, a file held open
// with no sharing. The file lives in a folder that only the user can write,
// so no other user can plant a lock that refuses the start.

#include <QString>

class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();

    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process now holds the lock, or when no lock can be made
    // there at all; false only while another live instance holds it.
    bool tryAcquire();

    // Where the user's lock lives: on Windows in the user's own local
    // application data; elsewhere in the first of these that is the user's
    // own and no one else's: the session's runtime folder; a folder of the
    // user's in the temporary folder, made on first use; a folder in the
    // user's cache.
    static QString defaultLockPath();

private:
    enum class LockOutcome { Taken, HeldElsewhere, Unavailable };

    // The system's side: takes the lock of `path` for this process, leaving
    // in `handle` what releaseLock() lets go of.
    static LockOutcome takeLock(const QString &path, qintptr *handle);
    static void releaseLock(qintptr handle);

    QString path;
    qintptr handle = -1;
    bool held = false;
};

#ifdef Q_OS_UNIX
// True when `path` is a real folder (not a link) owned by this user that no
// other user may write to or list.
bool isPrivateFolder(const QString &path);
#endif
