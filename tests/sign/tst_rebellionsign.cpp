// The sign decision against the ingress dates: every change of sign on both
// sides of its first day, every whole-year range, and the inputs that must
// give no match.

#include "sign/rebellion_sign.h"

#include <QTest>

namespace {

// One row of the ingress table. In the given year and month the sign changes from before to after
// on firstDay, and the day before firstDay still has before.
struct Change {
    int year;
    const char *month;
    // May be 1. The day before then lies in the previous month, and no before row is built from
    // it.
    int firstDay;
    const char *before;
    const char *after;
};

// Each change with the sign on the day before its first day and from it.
const Change changes[] = {
        {1904, "December", 21, "Sagittarius", "Capricorn"},
        {1912, "January", 31, "Capricorn", "Aquarius"},
        {1912, "September", 5, "Aquarius", "Capricorn"},
        {1912, "November", 13, "Capricorn", "Aquarius"},
        {1919, "April", 2, "Aquarius", "Pisces"},
        {1919, "August", 17, "Pisces", "Aquarius"},
        {1920, "January", 23, "Aquarius", "Pisces"},
        {1927, "April", 1, "Pisces", "Aries"},
        {1927, "November", 5, "Aries", "Pisces"},
        {1928, "January", 14, "Pisces", "Aries"},
        {1934, "June", 7, "Aries", "Taurus"},
        {1934, "October", 11, "Taurus", "Aries"},
        {1935, "March", 29, "Aries", "Taurus"},
        {1941, "August", 8, "Taurus", "Gemini"},
        {1941, "October", 6, "Gemini", "Taurus"},
        {1942, "May", 16, "Taurus", "Gemini"},
        {1948, "August", 31, "Gemini", "Cancer"},
        {1948, "November", 13, "Cancer", "Gemini"},
        {1949, "June", 11, "Gemini", "Cancer"},
        {1955, "August", 25, "Cancer", "Leo"},
        {1956, "January", 29, "Leo", "Cancer"},
        {1956, "June", 11, "Cancer", "Leo"},
        {1961, "November", 2, "Leo", "Virgo"},
        {1962, "January", 11, "Virgo", "Leo"},
        {1962, "August", 11, "Leo", "Virgo"},
        {1968, "September", 29, "Virgo", "Libra"},
        {1969, "May", 21, "Libra", "Virgo"},
        {1969, "June", 25, "Virgo", "Libra"},
        {1974, "November", 22, "Libra", "Scorpio"},
        {1975, "May", 2, "Scorpio", "Libra"},
        {1975, "September", 9, "Libra", "Scorpio"},
        {1981, "February", 18, "Scorpio", "Sagittarius"},
        {1981, "March", 21, "Sagittarius", "Scorpio"},
        {1981, "November", 21, "Scorpio", "Sagittarius"},
        {1988, "February", 16, "Sagittarius", "Capricorn"},
        {1988, "May", 28, "Capricorn", "Sagittarius"},
        {1988, "December", 3, "Sagittarius", "Capricorn"},
        {1995, "April", 2, "Capricorn", "Aquarius"},
        {1995, "June", 10, "Aquarius", "Capricorn"},
        {1996, "January", 13, "Capricorn", "Aquarius"},
        {2003, "March", 11, "Aquarius", "Pisces"},
        {2003, "September", 16, "Pisces", "Aquarius"},
        {2003, "December", 31, "Aquarius", "Pisces"},
        {2010, "May", 29, "Pisces", "Aries"},
        {2010, "August", 15, "Aries", "Pisces"},
        {2011, "March", 13, "Pisces", "Aries"},
};

// A run of years, first to last inclusive, in which no change happens, so every month and day
// gives sign.
struct WholeYears {
    int first;
    int last;
    const char *sign;
};

// The gaps between these runs are exactly the years listed in changes. For example, 1903 ends one
// run, 1904 holds the December change, and 1905 starts the next. The two tables together cover
// every year from 1900 to 2017.
const WholeYears wholeYears[] = {
        {1900, 1903, "Sagittarius"},
        {1905, 1911, "Capricorn"},
        {1913, 1918, "Aquarius"},
        {1921, 1926, "Pisces"},
        {1929, 1933, "Aries"},
        {1936, 1940, "Taurus"},
        {1943, 1947, "Gemini"},
        {1950, 1954, "Cancer"},
        {1957, 1960, "Leo"},
        {1963, 1967, "Virgo"},
        {1970, 1973, "Libra"},
        {1976, 1980, "Scorpio"},
        {1982, 1987, "Sagittarius"},
        {1989, 1994, "Capricorn"},
        {1997, 2002, "Aquarius"},
        {2004, 2009, "Pisces"},
        {2012, 2017, "Aries"},
};

using Expected = std::optional<QString>;

} // namespace

// Lets std::optional<QString> be a QTest data column, so a row can expect no sign (std::nullopt)
// as well as a name.
Q_DECLARE_METATYPE(Expected)

class tst_RebellionSign : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void wholeYears_data();
    void wholeYears();
    void findKeepsPreviousSignWithoutMatch_data();
    void findKeepsPreviousSignWithoutMatch();
};

void tst_RebellionSign::decision_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<Expected>("sign");

    // Adds one row with its columns in declaration order. Taking plain strings lets the
    // hand-written rows pass blanks, letters or fractions as inputs.
    const auto row = [](const char *name, const QString &year, const QString &month, const QString &day,
                        const Expected &sign) { QTest::newRow(name) << year << month << day << sign; };

    // Each change gives rows named like "1904 December 20" and "1904 December 21". The day before
    // firstDay expects before, and firstDay itself expects after.
    for (const Change &change : changes) {
        const QString year = QString::number(change.year);
        const QString month = QLatin1String(change.month);
        // With firstDay 1 the day before is in another month, so only the first-day row is made.
        // For 1927 April 1, the March 31 side is covered by a hand-written row below.
        if (change.firstDay > 1) {
            const QByteArray before = QByteArray::number(change.year) + ' ' + change.month + ' '
                + QByteArray::number(change.firstDay - 1);
            QTest::newRow(before.constData()) << year << month << QString::number(change.firstDay - 1)
                                              << Expected(QLatin1String(change.before));
        }
        const QByteArray first = QByteArray::number(change.year) + ' ' + change.month + ' '
            + QByteArray::number(change.firstDay);
        QTest::newRow(first.constData()) << year << month << QString::number(change.firstDay)
                                         << Expected(QLatin1String(change.after));
    }

    // The two ends of the covered span, 1900 January 1 and 2017 December 31.
    row("first covered date", "1900", "January", "1", QStringLiteral("Sagittarius"));
    row("last covered date", "2017", "December", "31", QStringLiteral("Aries"));
    row("row on the 1st: day before", "1927", "March", "31", QStringLiteral("Pisces"));
    // For a change on the 1st, every day of the month is on or after it, so even a day that is no
    // number gives Aries.
    row("row on the 1st: any day text", "1927", "April", "not a day", QStringLiteral("Aries"));
    // The 1912 January 31 change carries into February: the 1st of the next month keeps Aquarius.
    row("31st row changes one day", "1912", "February", "1", QStringLiteral("Aquarius"));
    // The return to Pisces starts on 1920 January 23, so the 22nd still has the Aquarius that
    // began in August 1919.
    row("retrograde across year end", "1920", "January", "22", QStringLiteral("Aquarius"));
    // The day before the November 21 change. It lies after the March 21 return, so it is Scorpio.
    row("1981 back into Scorpio", "1981", "November", "20", QStringLiteral("Scorpio"));
    // The day is compared as a number, not checked against the calendar: 30 is past the 16th, so
    // the result is Capricorn.
    row("day no calendar has: 30 Feb", "1988", "February", "30", QStringLiteral("Capricorn"));
    row("day no calendar has: 31 Apr", "1919", "April", "31", QStringLiteral("Pisces"));
    // 20.5 already gives Capricorn while 20.0 still gives Sagittarius. The day is therefore
    // compared against 20, the last old day, and anything above it counts as the new sign.
    row("fraction above the last old day", "1904", "December", "20.5", QStringLiteral("Capricorn"));
    row("fraction at the last old day", "1904", "December", "20.0", QStringLiteral("Sagittarius"));
    // Blanks around the year and the day are accepted.
    row("blanks around numbers", " 1904 ", "December", " 21 ", QStringLiteral("Capricorn"));
    // In a year without a change, the month and day are never looked at, even when empty or lower
    // case.
    row("whole year ignores month text", "1905", "", "", QStringLiteral("Capricorn"));
    row("whole year ignores case", "1905", "january", "1", QStringLiteral("Capricorn"));
    // 1981 has no May row, so the sign follows from the earlier rows of that year (March 21, back
    // to Scorpio). The day is not needed, even when empty.
    row("month without row, empty day", "1981", "May", "", QStringLiteral("Scorpio"));

    // No match.
    row("year before range", "1899", "January", "1", std::nullopt);
    // The year must be a whole number from 1900 to 2017.
    row("year after range", "2018", "January", "1", std::nullopt);
    row("year with fraction", "1904.5", "January", "1", std::nullopt);
    // In a change year the month text must match exactly, with no difference in case and no extra
    // blanks.
    row("lower-case month in change year", "1904", "january", "1", std::nullopt);
    row("month with blank in change year", "1904", "December ", "25", std::nullopt);
    // Not numbers: no match rather than a sign the date never had.
    row("empty year", "", "January", "1", std::nullopt);
    row("year of letters", "abc", "January", "1", std::nullopt);
    // Scientific notation is not read as a year.
    row("year in another notation", "1.9e3", "January", "1", std::nullopt);
    // The day matters only in a month that has a change row. There, an empty or lettered day gives
    // no match.
    row("empty deciding day", "1981", "March", "", std::nullopt);
    row("deciding day of letters", "1904", "December", "x", std::nullopt);
}

// QCOMPARE of two optionals passes when both are empty, or when both are set with equal text.
void tst_RebellionSign::decision()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(Expected, sign);
    QCOMPARE(rebellionSignFor(year, month, day), sign);
}

void tst_RebellionSign::wholeYears_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("sign");
    for (const WholeYears &range : ::wholeYears) {
        // Rows are named "first-last", for example "1905-1911".
        const QByteArray name = QByteArray::number(range.first) + '-' + QByteArray::number(range.last);
        QTest::newRow(name.constData()) << range.first << range.last << QString::fromLatin1(range.sign);
    }
}

// Tries every year of the run with six month texts and three days, 18 calls per year, all
// expecting the same sign.
void tst_RebellionSign::wholeYears()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, sign);
    for (int year = first; year <= last; ++year) {
        // In a year without a change the month text decides nothing, even
        // one the month list never holds.
        for (const char *month : {"January", "June", "December", "", "june", "Smarch"}) {
            for (const char *day : {"1", "15", "31"}) {
                QCOMPARE(rebellionSignFor(QString::number(year), QLatin1String(month), QLatin1String(day)),
                         Expected(sign));
            }
        }
    }
}

// Inputs that give no match: years out of range, a fractional year, and a wrongly cased month in a
// change year.
void tst_RebellionSign::findKeepsPreviousSignWithoutMatch_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::newRow("1899") << "1899" << "January";
    QTest::newRow("2018") << "2018" << "January";
    QTest::newRow("1904.5") << "1904.5" << "January";
    QTest::newRow("lower-case month") << "1904" << "january";
}

// FindRebellionSign writes its result into the shared modPlanetSign::RebellionSign instead of
// returning it. A call with no match must leave that value untouched, whether it was empty or held
// an earlier result.
void tst_RebellionSign::findKeepsPreviousSignWithoutMatch()
{
    QFETCH(QString, year);
    QFETCH(QString, month);

    // Cleared first, so a value left by an earlier slot or row cannot make the empty check pass or
    // fail.
    modPlanetSign::RebellionSign.clear();
    modPlanetSign::FindRebellionSign(year, month, QStringLiteral("1"));
    QCOMPARE(modPlanetSign::RebellionSign, QString());

    // 1960 lies in the 1957–1960 Leo run, so this sets a known value before the no-match call is
    // repeated.
    modPlanetSign::FindRebellionSign(QStringLiteral("1960"), QStringLiteral("January"), QStringLiteral("1"));
    QCOMPARE(modPlanetSign::RebellionSign, QStringLiteral("Leo"));
    modPlanetSign::FindRebellionSign(year, month, QStringLiteral("1"));
    QCOMPARE(modPlanetSign::RebellionSign, QStringLiteral("Leo"));
}

QTEST_APPLESS_MAIN(tst_RebellionSign)
#include "tst_rebellionsign.moc"
