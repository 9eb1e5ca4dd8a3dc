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

// The open file that holds the flock(). Never unlinked: a file removed while
// another start has it open would let that start lock a file no later start
// can see.
struct SingleInstance::Lock {
    int fd = -1;
    ~Lock() { ::close(fd); }
};

SingleInstance::SingleInstance(const QString &lockPath)
    : path(lockPath)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (lock)
        return true;
    // Close-on-exec, or the browser the program starts would go on holding
    // the lock after the program has ended.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    // A folder that cannot hold the lock says nothing of a running instance;
    // refusing the start would report one that is not there.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    lock = std::make_unique<Lock>();
    lock->fd = fd;
    return true;
}
