#pragma once

// The dates on which Uranus entered a sign from 1 January 1900 to the end of
// 2017, its retrograde returns included. The sign of a date is that of the
// latest row on or before it; the whole years follow from the rows.

#include <QtGlobal>

#include <array>

enum class Sign {
    Aries, Taurus, Gemini, Cancer, Leo, Virgo,
    Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces
};

inline constexpr int signCount = 12;

// The month list's entries, in calendar order; the only month texts there are.
// The list shows their translations (context "Months") and keeps these as
// the values the sign decision reads.
inline constexpr std::array<const char *, 12> monthNames {
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "January"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "February"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "March"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "April"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "May"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "June"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "July"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "August"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "September"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "October"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "November"),
    //: entry of the month list, 100 px wide, one line; the full name of the month
    QT_TRANSLATE_NOOP("Months", "December"),
};
inline constexpr int firstCoveredYear = 1900;
inline constexpr int lastCoveredYear = 2017;

struct Ingress {
    int year;
    int month;    // 1 to 12
    int firstDay; // first day of the month in the new sign
    Sign sign;
};

inline constexpr std::array<Ingress, 47> ingressTable {{
    {1900, 1, 1, Sign::Sagittarius},
    {1904, 12, 21, Sign::Capricorn},
    {1912, 1, 31, Sign::Aquarius},
    {1912, 9, 5, Sign::Capricorn},
    {1912, 11, 13, Sign::Aquarius},
    {1919, 4, 2, Sign::Pisces},
    {1919, 8, 17, Sign::Aquarius},
    {1920, 1, 23, Sign::Pisces},
    {1927, 4, 1, Sign::Aries},
    {1927, 11, 5, Sign::Pisces},
    {1928, 1, 14, Sign::Aries},
    {1934, 6, 7, Sign::Taurus},
    {1934, 10, 11, Sign::Aries},
    {1935, 3, 29, Sign::Taurus},
    {1941, 8, 8, Sign::Gemini},
    {1941, 10, 6, Sign::Taurus},
    {1942, 5, 16, Sign::Gemini},
    {1948, 8, 31, Sign::Cancer},
    {1948, 11, 13, Sign::Gemini},
    {1949, 6, 11, Sign::Cancer},
    {1955, 8, 25, Sign::Leo},
    {1956, 1, 29, Sign::Cancer},
    {1956, 6, 11, Sign::Leo},
    {1961, 11, 2, Sign::Virgo},
    {1962, 1, 11, Sign::Leo},
    {1962, 8, 11, Sign::Virgo},
    {1968, 9, 29, Sign::Libra},
    {1969, 5, 21, Sign::Virgo},
    {1969, 6, 25, Sign::Libra},
    {1974, 11, 22, Sign::Scorpio},
    {1975, 5, 2, Sign::Libra},
    {1975, 9, 9, Sign::Scorpio},
    {1981, 2, 18, Sign::Sagittarius},
    {1981, 3, 21, Sign::Scorpio},
    {1981, 11, 21, Sign::Sagittarius},
    {1988, 2, 16, Sign::Capricorn},
    {1988, 5, 28, Sign::Sagittarius},
    {1988, 12, 3, Sign::Capricorn},
    {1995, 4, 2, Sign::Aquarius},
    {1995, 6, 10, Sign::Capricorn},
    {1996, 1, 13, Sign::Aquarius},
    {2003, 3, 11, Sign::Pisces},
    {2003, 9, 16, Sign::Aquarius},
    {2003, 12, 31, Sign::Pisces},
    {2010, 5, 29, Sign::Aries},
    {2010, 8, 15, Sign::Pisces},
    {2011, 3, 13, Sign::Aries},
}};

// "Aries" ... "Pisces": the sign names the rest of the program compares with.
const char *signName(Sign sign);

// The sign in force on a whole date of the covered years.
Sign signOn(int year, int month, int day);

// The row that starts within the given month, or nullptr.
const Ingress *ingressIn(int year, int month);
