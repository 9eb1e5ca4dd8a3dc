#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <qt_windows.h>

// The lock file, held open with no sharing: no other open of it succeeds
// until the handle is closed, which Windows does when the process ends.
struct SingleInstance::Lock {
    HANDLE file = INVALID_HANDLE_VALUE;
    ~Lock() { CloseHandle(file); }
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
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A folder that cannot hold the lock says nothing of a running
        // instance; refusing the start would report one that is not there.
        return GetLastError() != ERROR_SHARING_VIOLATION;
    }
    lock = std::make_unique<Lock>();
    lock->file = file;
    return true;
}

QString SingleInstance::defaultLockPath()
{
    // The user's local application data (%LOCALAPPDATA%): its access list
    // lets only the user (and the system's administrators) write there.
    const QString name = QCoreApplication::applicationName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}
