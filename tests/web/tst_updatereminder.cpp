// The update reminder: when it asks, what it stores and what it opens, with
// the clock and the answer scripted and the store in a scratch folder.

#include "common/scratchsettings.h"
#include "common/seamrecorder.h"
#include "platform/settingsstore.h"
#include "web/updatereminder.h"

#include <QSettings>

class tst_UpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reminder_data();
    void reminder();
    void storedDateReadsBackAsSameDate_data();
    void storedDateReadsBackAsSameDate();

private:
    ScratchSettings folder;
    std::unique_ptr<SeamRecorder> seams;
};

void tst_UpdateReminder::initTestCase()
{
    // If the scratch folder cannot be made, the whole test fails here, before any row writes to
    // the store.
    QVERIFY(folder.isValid());
}

void tst_UpdateReminder::init()
{
    // init runs before every row, so each row starts with a fresh recorder and an emptied store. A
    // date from an earlier row cannot leak in.
    seams = std::make_unique<SeamRecorder>();
    ScratchSettings::clear();
}

void tst_UpdateReminder::cleanup()
{
    seams.reset();
}

void tst_UpdateReminder::reminder_data()
{
    QTest::addColumn<int>("storedOffset"); // days from today; INT_MIN: nothing stored
    QTest::addColumn<QString>("storedText"); // used instead when not empty
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("pageOpened");

    // INT_MIN marks "nothing stored". No real offset in the table uses it.
    const int none = std::numeric_limits<int>::min();
    const QString today = QStringLiteral("12/12/2026");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("first run") << none << QString() << yes << false << today << false;
    QTest::newRow("today") << 0 << QString() << yes << false << today << false;
    // Fourteen days either way is too soon to ask, and the stored date is left as it was. Fifteen
    // days, in either direction, asks and restamps today whatever the answer.
    QTest::newRow("14 days ago") << -14 << QString() << yes << false << "11/28/2026" << false;
    QTest::newRow("14 days ahead") << 14 << QString() << yes << false << "12/26/2026" << false;
    QTest::newRow("15 days ago, Yes") << -15 << QString() << yes << true << today << true;
    QTest::newRow("15 days ago, No") << -15 << QString() << no << true << today << false;
    // A date ahead of today, as after the clock is set back, counts by its distance just like one
    // in the past.
    QTest::newRow("15 days ahead (clock set back), No") << 15 << QString() << no << true << today << false;
    QTest::newRow("far past, Yes") << -4000 << QString() << yes << true << today << true;
    // The two-digit year text is asked about, so it is not read as today. After the answer, it is
    // rewritten in today's full form.
    QTest::newRow("two-digit year from an older run") << 0 << "12/12/26" << yes << true << today << true;
    // An unreadable text is quietly replaced by today, with no question.
    QTest::newRow("unreadable text is replaced by today") << 0 << "not a date" << yes << false << today << false;
    // Stored under another regional format: 25 December in en_US's, read in
    // en_GB's, has no 25th month; de_DE's has dots.
    QTest::newRow("other format, no such month") << 0 << "25/12/2026" << yes << false << today << false;
    QTest::newRow("other format, other separators") << 0 << "25.12.2026" << yes << false << today << false;
}

void tst_UpdateReminder::reminder()
{
    QFETCH(int, storedOffset);
    QFETCH(QString, storedText);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, storedAfter);
    QFETCH(bool, pageOpened);

    // A non-empty storedText overrides the offset. Otherwise the date is written with the same
    // reminderDateText and regional format as the recorder's clock.
    if (!storedText.isEmpty())
        WriteSetting(reminderKey, storedText);
    else if (storedOffset != std::numeric_limits<int>::min())
        WriteSetting(reminderKey, reminderDateText(seams->today.addDays(storedOffset), seams->regionalFormat));
    seams->answer = QMessageBox::StandardButton(answer);

    CheckUpdateReminder();

    // Exactly one message when the question is expected, and none otherwise.
    QCOMPARE(seams->messages.size(), asked ? 1 : 0);
    if (asked) {
        const Platform::Message &question = seams->messages.first();
        // The two sentences are joined by a bare CR, with no LF.
        QCOMPARE(question.text, QStringLiteral("There maybe an update to this software available\r"
                                               "Do you want to check for an update?"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
    }
    QCOMPARE(ReadSetting(reminderKey), storedAfter);
    // Only a Yes opens the download page, and it opens it once.
    QCOMPARE(seams->addresses,
             pageOpened ? QStringList {QStringLiteral(
                 "https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=download-web-page")}
                        : QStringList());
}

void tst_UpdateReminder::storedDateReadsBackAsSameDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("C") << QLocale::c();
    // Short formats with characters the store cannot keep.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
}

void tst_UpdateReminder::storedDateReadsBackAsSameDate()
{
    QFETCH(QLocale, locale);
    // The dates are 1999, so a two-digit year could lose its century, and 29 February 2040, a leap
    // day. Each must come back as exactly the same date after passing through the store under the
    // same locale.
    for (const QDate &date : {QDate(2026, 12, 12), QDate(1999, 1, 2), QDate(2040, 2, 29)}) {
        WriteSetting(reminderKey, reminderDateText(date, locale));
        QCOMPARE(reminderDateFrom(ReadSetting(reminderKey), locale), date);
    }
}

QTEST_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"
