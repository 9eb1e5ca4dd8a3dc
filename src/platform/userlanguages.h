#pragma once

// The languages the user reads, most wanted first, as the system keeps
// them: Windows' display languages (not the regional format's), or the
// environment as gettext reads it elsewhere. They choose the program's
// translation and the name box's letter case.

#include <QStringList>

QStringList userLanguages();

// The preference list of the environment as gettext reads it: LANGUAGE
// (colon-separated) when the message locale in force, the first set of
// LC_ALL, LC_MESSAGES and LANG, is not the C locale ("C", "POSIX", "C.UTF-8",
// or none set); otherwise that locale alone, or nothing for C.
QStringList gettextLanguages(const QString &language, const QString &lcAll, const QString &lcMessages,
                             const QString &lang);
