#pragma once

// The rebellion sign: the sign Uranus stood in on a birth date, decided from
// the three texts of the main window's lists. rebellionSignFor is the pure
// decision; modPlanetSign keeps the last sign found for the find command.

#include <QString>
#include <optional>

// Year text "1900" to "2017", month text "January" to "December", day text
// a day number. No match for a year outside the covered range, a year with a
// fraction, a month text that is not one of the twelve names (in a year where
// the month matters), or a year or deciding day text that is not a number.
std::optional<QString> rebellionSignFor(const QString &yearText, const QString &monthText,
                                        const QString &dayText);

namespace modPlanetSign {

// The last sign found; empty until the first match and never cleared.
extern QString RebellionSign;

// Stores the sign of the given list texts into RebellionSign; a date without
// a match leaves the previous value.
void FindRebellionSign(const QString &yearText, const QString &monthText, const QString &dayText);

} // namespace modPlanetSign
