/*
 * Stores settings as per-user INI files; a set path redirects every store opened afterwards.
 */
#include "settingsstore.h"

#include <QSettings>

std::unique_ptr<QSettings> openSettingsStore(const QString &applicationName)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, applicationName);
}

void setSettingsStoreLocation(const QString &location)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, location);
}
