#include "birthdata.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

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

namespace {

bool isLetter(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

bool isMark(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Persian and Indic names need them between letters.
bool isJoiner(char32_t code)
{
    return code == 0x200C || code == 0x200D;
}

bool isBlank(char32_t code)
{
    return code == U' ' || code == 0x00A0 || code == 0x3000;
}

// The last whole character of `text`, 0 when it is empty.
char32_t lastCharacter(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const QChar last = text.back();
    if (last.isLowSurrogate() && text.size() > 1 && text[text.size() - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[text.size() - 2], last);
    return last.unicode();
}

// Where the run that a typed mark may still compose with starts: the last
// character that is no mark, and the marks after it.
qsizetype composingRunStart(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0) {
        const char32_t code = lastCharacter(text.first(start));
        start -= QChar::requiresSurrogates(code) ? 2 : 1;
        if (!isMark(code))
            break;
    }
    return start;
}

QString upperCase(char32_t letter, LetterCase letterCase)
{
    if (letterCase == LetterCase::Turkic && letter == U'i')
        return QString(QChar(0x0130)); // İ; ı becomes I as everywhere
    return QString::fromUcs4(&letter, 1).toUpper();
}

} // namespace

LetterCase letterCaseFor(const QStringList &preferences)
{
    if (preferences.isEmpty())
        return LetterCase::Common;
    // "tr_TR.UTF-8", "az-Latn-AZ", "tr"
    const QString first = preferences.first().trimmed();
    const qsizetype end = first.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    const QString language = first.left(end).toLower();
    return language == QLatin1String("tr") || language == QLatin1String("az") ? LetterCase::Turkic
                                                                                : LetterCase::Common;
}

NameInput filterNameText(QStringView before, QStringView typed, LetterCase letterCase)
{
    QString accepted;
    bool refused = false;
    for (const char32_t code : typed.toUcs4()) { // lone surrogates come as U+FFFD, no letter
        const char32_t previous = accepted.isEmpty() ? lastCharacter(before) : lastCharacter(accepted);
        const bool afterLetter = isLetter(previous) || isMark(previous);
        if (isBlank(code))
            accepted.append(QLatin1Char(' '));
        else if (isLetter(code))
            accepted.append(upperCase(code, letterCase));
        else if ((isMark(code) || isJoiner(code)) && afterLetter)
            accepted.append(QString::fromUcs4(&code, 1));
        else
            refused = true;
    }
    if (accepted.isEmpty())
        return {{}, 0, refused};
    const QStringView run = before.sliced(composingRunStart(before));
    const QString composed = (run.toString() + accepted).normalized(QString::NormalizationForm_C);
    if (composed.startsWith(run))
        return {composed.sliced(run.size()), 0, refused};
    return {composed, run.size(), refused};
}
