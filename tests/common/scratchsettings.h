#pragma once

// The settings store in a scratch folder for the life of a test program, so
// no test reads or writes the user's own settings.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

class ScratchSettings
{
public:
    ScratchSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path()); }

    bool isValid() const { return folder.isValid(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

    // Empties the program's store.
    static void clear()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName()).clear();
    }

private:
    QTemporaryDir folder;
};
