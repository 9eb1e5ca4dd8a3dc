#include "ingresstable.h"

namespace {

constexpr std::array<const char *, signCount> signNames {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

constexpr bool notAfter(const Ingress &row, int year, int month, int day)
{
    if (row.year != year)
        return row.year < year;
    if (row.month != month)
        return row.month < month;
    return row.firstDay <= day;
}

} // namespace

const char *signName(Sign sign)
{
    return signNames[static_cast<std::size_t>(sign)];
}

Sign signOn(int year, int month, int day)
{
    Sign sign = ingressTable.front().sign;
    for (const Ingress &row : ingressTable) {
        if (!notAfter(row, year, month, day))
            break;
        sign = row.sign;
    }
    return sign;
}

const Ingress *ingressIn(int year, int month)
{
    for (const Ingress &row : ingressTable) {
        if (row.year == year && row.month == month)
            return &row;
    }
    return nullptr;
}
