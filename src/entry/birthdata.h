#pragma once

// The two guards of the main window: the name box's key filter and the check
// of name and date that runs before every find. Both are plain functions of
// the values the window reads.

#include <QString>
#include <QStringList>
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

// How the name box writes a letter in upper case: as Unicode does for
// every script, except that a Turkish or Azerbaijani reader writes i as İ.
enum class LetterCase { Common, Turkic };

// The letter case of a user whose languages, most wanted first, are
// `preferences` (BCP 47 or POSIX names): the first one decides.
LetterCase letterCaseFor(const QStringList &preferences);

// What goes into the name box when `typed` (a key's text, an input
// method's commit, an assistive tool's insert) is put in after `before`,
// the box's text up to that point. Letters of every script go in upper
// case; a combining mark, or a zero-width joiner or non-joiner, only after
// a letter; the space, the no-break space and the ideographic space as a
// space. Anything else is left out. The result is composed (NFC) with the
// end of `before`, so a combining accent typed after its letter makes the
// one precomposed letter.
struct NameInput {
    QString text;             // what goes in
    qsizetype recomposed = 0; // characters at the end of `before` that `text` replaces
    bool refused = false;     // something was left out: the user is told, once
};
NameInput filterNameText(QStringView before, QStringView typed, LetterCase letterCase);
