#include "updatereminder.h"

#include "pages.h"
#include "platform/platform.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr int reminderInterval = 14;

QString shortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year reads back a century off ("26" as 1926).
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

QString reminderDateText(const QDate &date, const QLocale &format)
{
    const QString text = format.toString(date, shortDateFormat(format));
    return keepsSettingText(text) ? text : date.toString(Qt::ISODate);
}

QDate reminderDateFrom(const QString &text, const QLocale &locale)
{
    // The user's own short format reads texts with a two-digit year, which
    // land a century back and so bring the question, after which the date is
    // stored in full.
    for (const QString &format : {shortDateFormat(locale), locale.dateFormat(QLocale::ShortFormat)}) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    return QDate::fromString(text, Qt::ISODate);
}

QString reminderQuestion()
{
    //: question before the first window, Yes and No to answer; keep the line break between the two
    //: sentences; "maybe" is the original's slip for "may be", translate what it means
    return QCoreApplication::translate("UpdateReminder", "There maybe an update to this software available\r"
                                                         "Do you want to check for an update?");
}

ReminderStep reminderStep(const QString &stored, const QDate &today, const QLocale &format)
{
    // A text that no longer reads as a date (the user changed the date
    // format, or the store was damaged) counts as none: kept, it would
    // silence the reminder for good.
    const QDate date = reminderDateFrom(stored, format);
    if (!date.isValid())
        return ReminderStep::StoreToday;
    const qint64 days = today.daysTo(date);
    return days >= -reminderInterval && days <= reminderInterval ? ReminderStep::Nothing : ReminderStep::Ask;
}

void CheckUpdateReminder()
{
    const QDate today = Platform::today();
    const QLocale format = Platform::regionalFormat();
    switch (reminderStep(ReadSetting(reminderKey), today, format)) {
    case ReminderStep::Nothing:
        return;
    case ReminderStep::StoreToday:
        WriteSetting(reminderKey, reminderDateText(today, format));
        return;
    case ReminderStep::Ask: {
        const QMessageBox::StandardButton answer = Platform::showMessage(
            {reminderQuestion(), QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
        WriteSetting(reminderKey, reminderDateText(today, format));
        if (answer == QMessageBox::Yes)
            OpenPage(PageKey::download);
        return;
    }
    }
}
