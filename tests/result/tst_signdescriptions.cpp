// The twelve sign descriptions, each known here on its own (its opening and
// closing words and its length), so that a text put under the wrong sign or
// cut short fails; the lookup is exact, and the result window starts with
// the Pisces text.

#include "result/signdescriptions.h"

#include <QTest>

class tst_SignDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void eachSignHasItsOwnText_data();
    void eachSignHasItsOwnText();
    void onlyExactNamesMatch_data();
    void onlyExactNamesMatch();
    void freshResultWindowShowsPisces();
};

// One row per sign, named after the sign it passes to the lookup. Opening and closing are the
// exact first and last words, and length is the QString size in UTF-16 code units. A text filed
// under another sign fails the opening or closing check, and a shortened one fails the size check.
void tst_SignDescriptions::eachSignHasItsOwnText_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("length");
    QTest::newRow("Aries") << "Aries" << "You are a firm believer in your ideas"
                           << "You may a bit prejudiced in your thinking." << 231;
    QTest::newRow("Taurus") << "Taurus" << "This may not be a very comfortable placement."
                            << "you can live a completely enjoyable and practical life." << 428;
    QTest::newRow("Gemini") << "Gemini" << "This is a great combination and will make you a very lively person"
                            << "Try different relaxation techniques." << 241;
    QTest::newRow("Cancer") << "Cancer" << "You may rebel against very specific things."
                            << "learn to relax and enjoy the positive aspects of both." << 394;
    QTest::newRow("Leo") << "Leo" << "This signifies power and leadership."
                         << "are very innovative in your thinking." << 220;
    QTest::newRow("Virgo") << "Virgo" << "This combination may not be too great."
                           << "find the right balance and learn to relax." << 309;
    QTest::newRow("Libra") << "Libra" << "You can be a very loving and caring person"
                           << "learn to compromise to maintain good relationships." << 249;
    QTest::newRow("Scorpio") << "Scorpio" << "This may be a time for a total makeover."
                             << "be it sex or drugs." << 262;
    QTest::newRow("Sagittarius") << "Sagittarius" << "You are always looking for innovative and original ideas"
                                 << "You love long journeys and exploration trips." << 217;
    QTest::newRow("Capricorn") << "Capricorn" << "This may be a conflicting match."
                               << "then you can do a lot of good to society." << 186;
    QTest::newRow("Aquarius") << "Aquarius" << "You prefer to make your own path"
                              << "able to express yourself very well." << 235;
    QTest::newRow("Pisces") << "Pisces" << "This is an idealistic combination"
                            << "not to make excuses when you are needed." << 260;
}

// Runs once per data row, with each column read into a local of the same name.
void tst_SignDescriptions::eachSignHasItsOwnText()
{
    QFETCH(QString, sign);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(int, length);
    const std::optional<QString> text = signDescriptionFor(sign);
    // The optional must hold a value before it is dereferenced. QVERIFY returns from the slot on
    // failure, so the checks below never read an empty optional.
    QVERIFY(text);
    // On a mismatch the whole text is printed, so the failure shows which description came back.
    QVERIFY2(text->startsWith(opening), qPrintable(*text));
    QVERIFY2(text->endsWith(closing), qPrintable(*text));
    // The size is checked last. With both ends already matched, a wrong size means words were lost
    // or added in the middle.
    QCOMPARE(text->size(), length);
}

// Names close to a real sign but not equal to one. The lookup compares the whole string, case and
// blanks included. An empty name or a name outside the twelve must give an empty optional.
void tst_SignDescriptions::onlyExactNamesMatch_data()
{
    QTest::addColumn<QString>("sign");
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "leo";
    QTest::newRow("trailing blank") << "Leo ";
    QTest::newRow("not a sign") << "Ophiuchus";
}

void tst_SignDescriptions::onlyExactNamesMatch()
{
    QFETCH(QString, sign);
    // An empty optional converts to false, so this passes only when nothing is found.
    QVERIFY(!signDescriptionFor(sign));
}

// The result window's starting text must be the Pisces text: the same opening and the same 260
// characters as the Pisces row above.
void tst_SignDescriptions::freshResultWindowShowsPisces()
{
    QVERIFY(initialSignDescription().startsWith(QLatin1String("This is an idealistic combination")));
    QCOMPARE(initialSignDescription().size(), 260);
}

// QTEST_APPLESS_MAIN builds no application object, so these slots may only call the lookups and
// must not create widgets.
QTEST_APPLESS_MAIN(tst_SignDescriptions)
#include "tst_signdescriptions.moc"
