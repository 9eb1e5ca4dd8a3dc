#include "birthdata.h"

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
        return BirthDataRefusal {QStringLiteral("Please Enter Your Name"), true};
    if (monthPosition == february && (dayPosition == day30 || dayPosition == day31))
        return BirthDataRefusal {QStringLiteral("Please Enter Correct Date of Birth!"), false};
    if (isThirtyDayMonth(monthPosition) && dayPosition == day31)
        return BirthDataRefusal {QStringLiteral("Please Enter Correct Date of Birth !"), false};
    if (monthPosition == february && dayPosition == day29 && !QDate::isLeapYear(yearText.toInt()))
        return BirthDataRefusal {QStringLiteral("Please Enter Correct Date Or Month!"), false};
    return std::nullopt;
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
