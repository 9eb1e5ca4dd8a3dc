#include "ingresstable.h"

namespace {

// The result window shows their translations (context "Signs"); the program
// compares these.
constexpr std::array<const char *, signCount> signNames {
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Aries"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Taurus"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Gemini"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Cancer"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Leo"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Virgo"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Libra"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Scorpio"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Sagittarius"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Capricorn"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Aquarius"),
    //: name of a zodiac sign, shown alone as the result: one line, up to 280 px wide
    QT_TRANSLATE_NOOP("Signs", "Pisces"),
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
