#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes `path` mode 0700 unless it exists, and says whether it is then the
// user's own: one made by someone else is never used.
bool makePrivateFolder(const QString &path)
{
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivateFolder(path);
}

} // namespace

bool isPrivateFolder(const QString &path)
{
    struct stat status {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &status) == 0
        && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

QString SingleInstance::defaultLockPath()
{
    const QString name = QCoreApplication::applicationName();
    const QString file = QLatin1Char('/') + name + QStringLiteral(".lock");

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime + file;
    // The temporary folder is everyone's: the folder there is made by its user
    // and checked, since another user may have made one of that name first.
    const QString temporary = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-%1").arg(::getuid());
    if (makePrivateFolder(temporary))
        return temporary + file;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    makePrivateFolder(cache + QLatin1Char('/') + name);
    return cache + QLatin1Char('/') + name + file;
}

// The lock file is held open with an flock() on it. It is never unlinked: a
// file removed while another start has it open would let that start lock a
// file no later start can see.
SingleInstance::LockOutcome SingleInstance::takeLock(const QString &path, qintptr *handle)
{
    // Close-on-exec, or the browser the program starts would go on holding
    // the lock after the program has ended.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0)
        return LockOutcome::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return heldElsewhere ? LockOutcome::HeldElsewhere : LockOutcome::Unavailable;
    }
    *handle = fd;
    return LockOutcome::Taken;
}

void SingleInstance::releaseLock(qintptr handle)
{
    ::close(int(handle));
}
