#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <qt_windows.h>

// The lock file is held open with no sharing: no other open of it succeeds
// until the handle is closed, which Windows does when the process ends.
SingleInstance::LockOutcome SingleInstance::takeLock(const QString &path, qintptr *handle)
{
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? LockOutcome::HeldElsewhere : LockOutcome::Unavailable;
    *handle = reinterpret_cast<qintptr>(file);
    return LockOutcome::Taken;
}

void SingleInstance::releaseLock(qintptr handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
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
