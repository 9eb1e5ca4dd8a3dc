#pragma once

// The settings store in a scratch place for the life of a test program (a
// folder; on Windows a registry key), so no test reads or writes the user's
// own settings.

#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class ScratchSettings
{
public:
    ScratchSettings() { setSettingsStoreLocation(location()); }
    ~ScratchSettings()
    {
#ifdef Q_OS_WIN
        QSettings(QString::fromLatin1(testsKey), QSettings::NativeFormat).remove(QDir(folder.path()).dirName());
#endif
    }

    bool isValid() const { return folder.isValid(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

    // Empties the program's store.
    static void clear() { openSettingsStore(QCoreApplication::applicationName())->clear(); }

    // What the store holds for an application, as the platform keeps it: the
    // INI file's text, or on Windows each registry value's name and text.
    QString stored(const QString &application) const
    {
#ifdef Q_OS_WIN
        const auto store = openSettingsStore(application);
        QString text;
        for (const QString &key : store->allKeys())
            text += key + QLatin1Char('=') + store->value(key).toString() + QLatin1Char('\n');
        return text;
#else
        QFile file(filePath(application + QStringLiteral(".ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
#endif
    }

    // Copies one application's store to another name as the platform keeps
    // it (the file, or the registry values), so the copy is read afresh.
    bool copy(const QString &from, const QString &to) const
    {
#ifdef Q_OS_WIN
        const auto source = openSettingsStore(from);
        const auto target = openSettingsStore(to);
        for (const QString &key : source->allKeys())
            target->setValue(key, source->value(key));
        return true;
#else
        openSettingsStore(from)->sync();
        const QString copyPath = filePath(to + QStringLiteral(".ini"));
        QFile::remove(copyPath);
        return QFile::copy(filePath(from + QStringLiteral(".ini")), copyPath);
#endif
    }

private:
#ifdef Q_OS_WIN
    static constexpr char testsKey[] = "HKEY_CURRENT_USER\\Software\\HX Qelvaris tests";
    QString location() const { return QString::fromLatin1(testsKey) + QLatin1Char('\\') + QDir(folder.path()).dirName(); }
#else
    QString location() const { return folder.path(); }
#endif

    QTemporaryDir folder;
};
