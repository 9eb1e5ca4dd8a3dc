// The main window's guards as plain functions: the order and texts of the
// validation messages, Gregorian leap years, and the name box's key filter
// with the key table in front of it.

#include "entry/birthdata.h"
#include "widgets/typedkey.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QTest>

using Refusal = std::optional<QString>;
using Passed = std::optional<char32_t>;
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Passed)

class tst_BirthData : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void keyFilter_data();
    void keyFilter();
    void keyTable_data();
    void keyTable();
};

namespace {
constexpr int january = 0, february = 1, march = 2, april = 3, june = 5, september = 8, november = 10;
const QString dateOfBirth = QStringLiteral("Please Enter Correct Date of Birth!");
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
    QTest::newRow("blank name is a name") << "   " << january << 1 << "1900" << Refusal() << false;
    QTest::newRow("empty name first") << "" << february << 31 << "2001"
                                      << Refusal(QStringLiteral("Please Enter Your Name")) << true;
    QTest::newRow("30 February") << anna << february << 30 << "2000" << Refusal(dateOfBirth) << false;
    QTest::newRow("31 February") << anna << february << 31 << "1999" << Refusal(dateOfBirth) << false;
    QTest::newRow("31 April") << anna << april << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 June") << anna << june << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 September") << anna << september << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("31 November") << anna << november << 31 << "1950" << Refusal(dateOfBirthSpaced) << false;
    QTest::newRow("30 April") << anna << april << 30 << "1950" << Refusal() << false;
    QTest::newRow("29 February 2001") << anna << february << 29 << "2001" << Refusal(dateOrMonth) << false;
    QTest::newRow("29 February 1999") << anna << february << 29 << "1999" << Refusal(dateOrMonth) << false;
    QTest::newRow("29 February 1900, not a leap year") << anna << february << 29 << "1900" << Refusal(dateOrMonth)
                                                       << false;
    QTest::newRow("29 February 1904") << anna << february << 29 << "1904" << Refusal() << false;
    QTest::newRow("29 February 2000") << anna << february << 29 << "2000" << Refusal() << false;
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

    const std::optional<BirthDataRefusal> refusal = birthDataRefusal(name, month, day - 1, year);
    QCOMPARE(refusal ? Refusal(refusal->message) : Refusal(), message);
    if (refusal)
        QCOMPARE(refusal->focusName, focusName);
}

void tst_BirthData::keyFilter_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<Passed>("passed");

    QTest::newRow("a upper-cased") << uint('a') << Passed(U'A');
    QTest::newRow("z upper-cased") << uint('z') << Passed(U'Z');
    QTest::newRow("A") << uint('A') << Passed(U'A');
    QTest::newRow("Z") << uint('Z') << Passed(U'Z');
    QTest::newRow("blank") << 32u << Passed(U' ');
    QTest::newRow("backspace") << 8u << Passed(U'\b');
    QTest::newRow("Enter") << 13u << Passed(U'\r');
    for (const char refused : {'0', '9', '-', '\'', '.', '@', '[', '`', '{', '~'}) {
        const QByteArray name = QByteArray("refused ") + refused;
        QTest::newRow(name.constData()) << uint(uchar(refused)) << Passed();
    }
    QTest::newRow("Ctrl+C") << 3u << Passed();
    QTest::newRow("Ctrl+V") << 22u << Passed();
    QTest::newRow("Ctrl+X") << 24u << Passed();
    QTest::newRow("NUL") << 0u << Passed();
    QTest::newRow("tab") << 9u << Passed();
    QTest::newRow("line feed") << 10u << Passed();
    QTest::newRow("DEL") << 127u << Passed();
    QTest::newRow("e acute") << 0xe9u << Passed();
    QTest::newRow("A grave") << 0xc0u << Passed();
    QTest::newRow("y diaeresis") << 0xffu << Passed();
    QTest::newRow("Greek alpha") << 0x3b1u << Passed();
}

void tst_BirthData::keyFilter()
{
    QFETCH(uint, code);
    QFETCH(Passed, passed);
    QCOMPARE(filterNameKey(char32_t(code)), passed);
}

// Key presses as the keyboard sends them: a keypad's keys carry the keypad
// modifier, which is no chord.
void tst_BirthData::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Passed>("typed");
    QTest::addColumn<bool>("chord");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << Passed(U'\r') << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << Passed(U'\r') << false;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << Passed(U'5') << false;
    QTest::newRow("Shift+a") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << Passed(U'A') << false;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << Passed(22) << false;
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "" << Passed(127) << false;
    QTest::newRow("Alt+a") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << Passed() << true;
    QTest::newRow("logo+a") << int(Qt::Key_A) << int(Qt::MetaModifier) << "a" << Passed() << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << Passed() << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << Passed() << false;
}

void tst_BirthData::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(Passed, typed);
    QFETCH(bool, chord);
    // A keyboard of the test's own: the toolkit's primary one would outlive
    // a test without an application.
    const QInputDevice keyboard(QStringLiteral("keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), 0, 0, 0, text, false, 1, &keyboard);
    QCOMPARE(typedCharacter(&event), typed);
    QCOMPARE(isChord(&event), chord);
}

QTEST_APPLESS_MAIN(tst_BirthData)
#include "tst_birthdata.moc"
