// The main window's guards as plain functions: the order and texts of the
// validation messages, Gregorian leap years, and the name box's filter (the
// letters of every script, in the user's upper case, composed) with the key
// table in front of it.

#include "entry/birthdata.h"
#include "widgets/typedkey.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QTest>

using Refusal = std::optional<QString>;
using Typed = std::optional<QString>;
// Refusal and Typed name the same type, so this one declaration lets both serve as test columns.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(LetterCase)

class tst_BirthData : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void nameFilter_data();
    void nameFilter();
    void letterCaseOfTheFirstLanguage_data();
    void letterCaseOfTheFirstLanguage();
    void keyTable_data();
    void keyTable();
};

namespace {
// Months are zero-based, as birthDataRefusal takes them.
constexpr int january = 0, february = 1, march = 2, april = 3, june = 5, september = 8, november = 10;
const QString dateOfBirth = QStringLiteral("Please Enter Correct Date of Birth!");
// This message differs from the one above only by the space before the mark, and the rows compare
// texts exactly.
const QString dateOfBirthSpaced = QStringLiteral("Please Enter Correct Date of Birth !");
const QString dateOrMonth = QStringLiteral("Please Enter Correct Date Or Month!");
} // namespace

void tst_BirthData::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day"); // 1 to 31
    QTest::addColumn<QString>("year");
    QTest::addColumn<Refusal>("message");
    QTest::addColumn<bool>("focusName");

    const QString anna = QStringLiteral("ANNA");
    QTest::newRow("accepted") << anna << january << 1 << "1900" << Refusal() << false;
    // Only an empty name is refused; spaces alone pass.
    QTest::newRow("blank name is a name") << "   " << january << 1 << "1900" << Refusal() << false;
    // The date is also wrong here, but the name is checked first, and only this refusal asks for
    // focus on the name box.
    QTest::newRow("empty name first") << "" << february << 31 << "2001"
                                      << Refusal(QStringLiteral("Please Enter Your Name")) << true;
    // Day 30 or 31 of February is refused with the plain date message, whatever the year.
    QTest::newRow("30 February") << anna << february << 30 << "2000" << Refusal(dateOfBirth) << false;
    QTest::newRow("31 February") << anna << february << 31 << "1999" << Refusal(dateOfBirth) << false;
    // Day 31 of a 30-day month gets the message with the space.
    QTest::newRow("31 April") << anna << april << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 June") << anna << june << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 September") << anna << september << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 November") << anna << november << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("30 April") << anna << april << 30 << "1950" << Refusal() << false;
    // 29 February in a year that is not a leap year gets the third message.
    QTest::newRow("29 February 2001") << anna << february << 29 << "2001" << Refusal(dateOrMonth) << false;
    QTest::newRow("29 February 1999") << anna << february << 29 << "1999" << Refusal(dateOrMonth) << false;
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is divisible by
    // 400 and is one.
    QTest::newRow("29 February 1900, not a leap year") << anna << february << 29 << "1900" << Refusal(dateOrMonth)
                                                       << false;
    QTest::newRow("29 February 1904") << anna << february << 29 << "1904" << Refusal() << false;
    QTest::newRow("29 February 2000") << anna << february << 29 << "2000" << Refusal() << false;
    // The seven 31-day months, zero-based. The row name adds one, so 6 becomes "31st of month 7".
    for (const int month : {0, 2, 4, 6, 7, 9, 11}) {
        const QByteArray name = "31st of month " + QByteArray::number(month + 1);
        QTest::newRow(name.constData()) << anna << month << 31 << "2017" << Refusal() << false;
    }
    QTest::newRow("28 February 1900") << anna << february << 28 << "1900" << Refusal() << false;
    QTest::newRow("31 March") << anna << march << 31 << "1901" << Refusal() << false;
}

void tst_BirthData::validation()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, year);
    QFETCH(Refusal, message);
    QFETCH(bool, focusName);

    // Rows give days from 1, while birthDataRefusal takes them zero-based.
    const std::optional<BirthDataRefusal> refusal = birthDataRefusal(name, month, day - 1, year);
    QCOMPARE(refusal ? Refusal(refusal->message) : Refusal(), message);
    // focusName is compared only when there is a refusal.
    if (refusal)
        QCOMPARE(refusal->focusName, focusName);
}

// Each entry of "typed" is one edit: a key's text, an input method's commit.
void tst_BirthData::nameFilter_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<LetterCase>("letterCase");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("refusals"); // edits that left something out

    // Splits text into one edit per code point, so a character beyond the basic plane stays one
    // edit with its surrogate pair together.
    const auto keys = [](const QString &text) {
        QStringList keys;
        for (const char32_t code : text.toUcs4())
            keys.append(QString::fromUcs4(&code, 1));
        return keys;
    };
    const LetterCase common = LetterCase::Common;
    QTest::newRow("a to z upper-cased") << keys("anna zoe") << common << "ANNA ZOE" << 0;
    QTest::newRow("French") << keys("hélène") << common << "HÉLÈNE" << 0;
    QTest::newRow("German") << keys("jürgen") << common << "JÜRGEN" << 0;
    // The full upper-case mapping turns one character into two, so the name grows by one.
    QTest::newRow("German sharp s, fully mapped") << keys("strauß") << common << "STRAUSS" << 0;
    QTest::newRow("Polish") << keys("łukasz") << common << "ŁUKASZ" << 0;
    QTest::newRow("Russian") << keys("анна") << common << "АННА" << 0;
    QTest::newRow("Greek") << keys("γιώργος") << common << "ΓΙΏΡΓΟΣ" << 0;
    QTest::newRow("Turkish reader") << keys("ali ayşe ılgın") << LetterCase::Turkic << "ALİ AYŞE ILGIN" << 0;
    QTest::newRow("German reader, Turkish name") << keys("ali ayşe") << common << "ALI AYŞE" << 0;
    // The ideographic space and the no-break space both become an ordinary space.
    QTest::newRow("Japanese commit, ideographic space") << QStringList {"山田\u3000花子"} << common << "山田 花子" << 0;
    QTest::newRow("no-break space") << QStringList {"jo\u00a0ann"} << common << "JO ANN" << 0;
    QTest::newRow("beyond the basic plane") << keys("𠮷田") << common << "𠮷田" << 0;
    QTest::newRow("Devanagari marks") << keys("नमस्ते") << common << "नमस्ते" << 0;
    QTest::newRow("Thai") << keys("สมชาย") << common << "สมชาย" << 0;
    QTest::newRow("Arabic") << keys("محمد") << common << "محمد" << 0;
    QTest::newRow("Hebrew") << keys("דוד") << common << "דוד" << 0;
    QTest::newRow("Persian non-joiner between letters") << keys("نیک\u200cنام") << common << "نیک\u200cنام" << 0;
    // Combining marks typed after a letter are composed into one precomposed character.
    QTest::newRow("Vietnamese tones typed as marks")
        << keys("nguye\u0302\u0303n") << common << "NGUY\u1ec4N" << 0;
    QTest::newRow("tone mark after a precomposed vowel") << keys("nguyê\u0303n") << common << "NGUY\u1ec4N" << 0;
    // The second commit starts with a mark that composes with the E already in the box.
    // filterNameText reports one character to recompose, so the loop chops that E before
    // appending.
    QTest::newRow("a commit composed with the box") << QStringList {"he", "\u0301le\u0300ne"} << common
                                                    << "HÉLÈNE" << 0;
    // One edit with a digit inside counts as one refusal; the letters around the digit are kept.
    QTest::newRow("several characters of one key") << QStringList {"ab1c"} << common << "ABC" << 1;
    for (const char *refused : {"3", "-", "'", ".", "😀", "\x16", "\x03", "\x7f", "\t", "\u2163"})
        QTest::newRow(qPrintable(QStringLiteral("refused U+%1").arg(QString::fromUtf8(refused).toUcs4().value(0), 4, 16, QLatin1Char('0'))))
            << QStringList {"a", QString::fromUtf8(refused)} << common << "A" << 1;
    // A high surrogate with no partner is refused, leaving the box empty.
    QTest::newRow("a lone surrogate") << QStringList {QString(QChar(0xd842))} << common << "" << 1;
    QTest::newRow("O'Brien") << keys("o'brien") << common << "OBRIEN" << 1;
    QTest::newRow("Anne-Marie") << keys("anne-marie") << common << "ANNEMARIE" << 1;
    // A mark with no letter before it, or only a blank, is refused, and so is a leading
    // non-joiner.
    QTest::newRow("a mark first") << keys("\u0301a") << common << "A" << 1;
    QTest::newRow("a mark after a blank") << keys("a \u0301") << common << "A " << 1;
    QTest::newRow("a non-joiner first") << keys("\u200ca") << common << "A" << 1;
}

void tst_BirthData::nameFilter()
{
    QFETCH(QStringList, typed);
    QFETCH(LetterCase, letterCase);
    QFETCH(QString, name);
    QFETCH(int, refusals);

    QString box;
    int refused = 0;
    for (const QString &edit : typed) {
        const NameInput input = filterNameText(box, edit, letterCase);
        // recomposed counts characters at the end of the box to be replaced, so it must never
        // exceed the box's length before chop.
        QVERIFY(input.recomposed <= box.size());
        box.chop(input.recomposed);
        box += input.text;
        refused += input.refused;
    }
    QCOMPARE(box, name);
    QCOMPARE(refused, refusals);
}

void tst_BirthData::letterCaseOfTheFirstLanguage_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<LetterCase>("letterCase");
    // The first preference alone decides. POSIX and BCP 47 forms are both read, Tatar is not taken
    // as Turkic, and an empty list gives Common.
    QTest::newRow("Turkish locale") << QStringList {"tr_TR.UTF-8"} << LetterCase::Turkic;
    QTest::newRow("Azerbaijani, BCP 47") << QStringList {"az-Latn-AZ", "en-US"} << LetterCase::Turkic;
    QTest::newRow("Turkish second") << QStringList {"de", "tr"} << LetterCase::Common;
    QTest::newRow("Tatar is not Turkish") << QStringList {"tt_RU"} << LetterCase::Common;
    QTest::newRow("none") << QStringList {} << LetterCase::Common;
}

void tst_BirthData::letterCaseOfTheFirstLanguage()
{
    QFETCH(QStringList, preferences);
    QFETCH(LetterCase, letterCase);
    QCOMPARE(letterCaseFor(preferences), letterCase);
}

// Key presses as the keyboard sends them: a keypad's keys carry the keypad
// modifier, which is no chord.
void tst_BirthData::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("chord");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << Typed("\r") << false;
    // The keypad modifier alone makes no chord; keypad Enter and keypad 5 type as the main keys
    // do.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << Typed("\r") << false;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << Typed("5") << false;
    QTest::newRow("Shift+a") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << Typed("A") << false;
    // Ctrl+V is no chord: it types its control character, which the name filter then refuses.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << Typed("\x16") << false;
    // Ctrl+Backspace carries no text, yet types the delete character.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "" << Typed("\x7f") << false;
    // Alt and the logo key make chords, which type nothing.
    QTest::newRow("Alt+a") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << Typed() << true;
    QTest::newRow("logo+a") << int(Qt::Key_A) << int(Qt::MetaModifier) << "a" << Typed() << true;
    // Esc and Tab type nothing, although their events carry text.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << Typed() << false;
    // One key may type several code points, passed on as they are.
    QTest::newRow("a key typing two characters") << int(Qt::Key_unknown) << none << "क्" << Typed("क्")
                                                 << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << Typed() << false;
}

void tst_BirthData::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(Typed, typed);
    QFETCH(bool, chord);
    // A keyboard of the test's own: the toolkit's primary one would outlive
    // a test without an application.
    const QInputDevice keyboard(QStringLiteral("keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    // The event names the test's own keyboard as its device.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), 0, 0, 0, text, false, 1, &keyboard);
    QCOMPARE(typedText(&event), typed);
    QCOMPARE(isChord(&event), chord);
}

// Runs without an application object, which is why keyTable builds its own keyboard device.
QTEST_APPLESS_MAIN(tst_BirthData)
#include "tst_birthdata.moc"
