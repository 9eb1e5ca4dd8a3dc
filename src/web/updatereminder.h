#pragma once

// The update reminder: at start-up, when the day stored under "Duration" lies
// more than 14 days from today, ask whether to open the download page, and
// store today. The first run only stores today, and so does a start that
// finds a stored text it cannot read as a date.

#include <QDate>
#include <QLocale>
#include <QString>

// A date in the short-date format of the user's regional settings, with a
// four-digit year so that it reads back as the same date. Falls back to ISO
// form where that format holds characters the store cannot keep.
QString reminderDateText(const QDate &date, const QLocale &format);
// The date a stored text stands for; invalid when it cannot be read.
QDate reminderDateFrom(const QString &text, const QLocale &format);

enum class ReminderStep { StoreToday, Ask, Nothing };
ReminderStep reminderStep(const QString &stored, const QDate &today, const QLocale &format);

inline const QString reminderKey = QStringLiteral("Duration");
// The question, in the user's language; its lines are joined by a carriage return.
QString reminderQuestion();

void CheckUpdateReminder();
