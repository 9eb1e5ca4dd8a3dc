#pragma once

// The two guards of the main window: the name box's key filter and the check
// of name and date that runs before every find. Both are plain functions of
// the values the window reads.

#include <QString>
#include <optional>

struct BirthDataRefusal {
    QString message;
    bool focusName; // the name box takes the focus after the message
};

// The first rule that refuses the entries, or nothing when the find may go
// on. Positions count from 0 (January, day 1); the year is the year list's
// text. Leap years follow the Gregorian calendar.
std::optional<BirthDataRefusal> birthDataRefusal(const QString &name, int monthPosition,
                                                 int dayPosition, const QString &yearText);

// The refusal of a key the name box does not take, in the user's language.
QString onlyLettersMessage();

// The character that goes into the name box for a typed character code, or
// nothing when it is refused: letters (upper-cased), blank, backspace and
// Enter pass.
std::optional<char32_t> filterNameKey(char32_t code);
