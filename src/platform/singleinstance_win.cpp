#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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
