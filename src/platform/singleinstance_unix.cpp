#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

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
