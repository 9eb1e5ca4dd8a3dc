/*
 * Finds the sign Uranus was in on a date given as year, month and day texts. It reads only as much
 * of the date as the ingress table needs: a year without a change after 1 January decides alone,
 * then a month without an ingress after day 1, and only then the day. If a needed text cannot be
 * read, the answer is nothing, and FindRebellionSign then leaves RebellionSign unchanged.
 */
#include "rebellion_sign.h"

#include "ingresstable.h"

#include <QRegularExpression>
#include <array>

namespace {

// Plain decimal numbers such as "1912", "21" or "20.5", blanks around them
// allowed. Anything else is not a number and decides nothing.
std::optional<double> toNumber(const QString &text)
{
    static const QRegularExpression plainDecimal(
        QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)\s*$)"));
    if (!plainDecimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> coveredYear(const QString &yearText)
{
    const std::optional<double> year = toNumber(yearText);
    if (!year)
        return std::nullopt;
    for (int candidate = firstCoveredYear; candidate <= lastCoveredYear; ++candidate) {
        // "1912.0" matches 1912; "1912.5" and 2018 match no candidate.
        if (*year == candidate)
            return candidate;
    }
    return std::nullopt;
}

std::optional<int> monthNumber(const QString &monthText)
{
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        if (monthText == QLatin1String(monthNames[i]))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

bool isChangeYear(int year)
{
    for (const Ingress &row : ingressTable) {
        // Only the 1 January 1900 row is skipped, so 1900 decides alone and gives Sagittarius.
        if (row.year == year && !(row.month == 1 && row.firstDay == 1))
            return true;
    }
    return false;
}

std::optional<Sign> decide(const QString &yearText, const QString &monthText, const QString &dayText)
{
    const std::optional<int> year = coveredYear(yearText);
    if (!year)
        return std::nullopt;
    if (!isChangeYear(*year))
        return signOn(*year, 1, 1);

    const std::optional<int> month = monthNumber(monthText);
    if (!month)
        return std::nullopt;
    const Ingress *row = ingressIn(*year, *month);
    // October 1912 has no row, so signOn(1912, 10, 1) returns Capricorn, from the 5 September row.
    if (!row || row->firstDay == 1)
        return signOn(*year, *month, 1);

    const std::optional<double> day = toNumber(dayText);
    if (!day)
        return std::nullopt;
    // For September 1912, with firstDay 5, day 4 gives Aquarius from the January row, while 5 or
    // 4.5 gives Capricorn.
    return *day <= row->firstDay - 1 ? signOn(*year, *month, 1) : row->sign;
}

} // namespace

std::optional<QString> rebellionSignFor(const QString &yearText, const QString &monthText,
                                        const QString &dayText)
{
    const std::optional<Sign> sign = decide(yearText, monthText, dayText);
    if (!sign)
        return std::nullopt;
    return QString::fromLatin1(signName(*sign));
}

namespace modPlanetSign {

QString RebellionSign;

void FindRebellionSign(const QString &yearText, const QString &monthText, const QString &dayText)
{
    if (const std::optional<QString> sign = rebellionSignFor(yearText, monthText, dayText))
        RebellionSign = *sign;
}

} // namespace modPlanetSign
