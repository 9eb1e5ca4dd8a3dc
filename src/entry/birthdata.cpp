#include "birthdata.h"

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr int february = 1;
constexpr int day29 = 28;
constexpr int day30 = 29;
constexpr int day31 = 30;

bool isThirtyDayMonth(int monthPosition)
{
    // April, June, September, November
    return monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
}

} // namespace

std::optional<BirthDataRefusal> birthDataRefusal(const QString &name, int monthPosition,
                                                 int dayPosition, const QString &yearText)
{
    if (name.isEmpty())
        return BirthDataRefusal {
            //: message box text: the name box is empty
            QCoreApplication::translate("BirthData", "Please Enter Your Name"), true};
    if (monthPosition == february && (dayPosition == day30 || dayPosition == day31))
        return BirthDataRefusal {
            //: message box text: 30 or 31 February was chosen; the English form differs from the next
            //: message by one space only, keep a translation that reads well
            QCoreApplication::translate("BirthData", "Please Enter Correct Date of Birth!"), false};
    if (isThirtyDayMonth(monthPosition) && dayPosition == day31)
        return BirthDataRefusal {
            //: message box text: the 31st of a month with 30 days was chosen
            QCoreApplication::translate("BirthData", "Please Enter Correct Date of Birth !"), false};
    if (monthPosition == february && dayPosition == day29 && !QDate::isLeapYear(yearText.toInt()))
        return BirthDataRefusal {
            //: message box text: 29 February of a year that is not a leap year
            QCoreApplication::translate("BirthData", "Please Enter Correct Date Or Month!"), false};
    return std::nullopt;
}

QString onlyLettersMessage()
{
    //: message box text: a key other than a letter or a blank was typed in the name box
    return QCoreApplication::translate("BirthData", "Please Enter only Letters");
}

std::optional<char32_t> filterNameKey(char32_t code)
{
    constexpr char32_t backspace = 8;
    constexpr char32_t enter = 13;
    constexpr char32_t blank = 32;
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if ((code >= 'A' && code <= 'Z') || code == backspace || code == enter || code == blank)
        return code;
    return std::nullopt;
}
