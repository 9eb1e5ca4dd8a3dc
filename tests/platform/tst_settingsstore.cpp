// The settings store: the shifted encoding of keys and values in the
// system's single-byte code page, and values that survive the platform's
// store unchanged, kept in a scratch place. Under Wine the date checks run
// in the code pages of Windows users elsewhere too, double-byte ones among
// them.

#include "common/scratchsettings.h"
#include "platform/codepage.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

namespace {
// Builds a QString from UTF-16 code units, one QChar each, so expected decodes can be written as
// shifted letters such as 'e' - 85.
QString chars(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

// The text whose single-byte codes are these.
QString codes(std::initializer_list<unsigned char> bytes)
{
    // Goes through fromAnsiCodePage, so the expected text matches whatever single-byte code page
    // the system uses.
    QByteArray text;
    for (const unsigned char byte : bytes)
        text.append(static_cast<char>(byte));
    return fromAnsiCodePage(text);
}
} // namespace

// Test functions run in the order declared, and all of them share the scratch settings place held
// in folder.
class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encoding_data();
    void encoding();
    void roundTripOfEveryStorableCode();
    void plainValueWrittenByAnotherToolLosesLowCharacters();
    void storeKeepsValuesEncoded();
    void otherExecutableNameStartsEmpty();
    void datesSurviveTheCodePage_data();
    void datesSurviveTheCodePage();
    void dateStoredTheOldWayStillReads_data();
    void dateStoredTheOldWayStillReads();

private:
    ScratchSettings folder;
};

void tst_SettingsStore::initTestCase()
{
    QVERIFY(folder.isValid());
    // The application name chooses which store ReadSetting and WriteSetting use; tests that switch
    // it put this name back.
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
}

void tst_SettingsStore::encoding_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("stored");
    // Encoding shifts each code up by 85: 'a' 97 becomes 182 and '/' 47 becomes 132.
    QTest::newRow("abc") << "abc" << codes({182, 183, 184});
    QTest::newRow("date separator") << "/" << codes({132});
    // 170 + 85 = 255 is the largest byte; 171 would give 256, so it is dropped and only a and b
    // remain.
    QTest::newRow("code 170 is the last kept") << codes({170}) << codes({255});
    QTest::newRow("code 171 dropped") << codes({'a', 171, 'b'}) << codes({182, 183});
    // A character with no code in the code page is stored as '?', 63 + 85 = 148.
    QTest::newRow("not in the code page counts as ?") << QStringLiteral("\u4e2d") << codes({'?' + 85});
    QTest::newRow("empty") << "" << "";
}

void tst_SettingsStore::encoding()
{
    QFETCH(QString, plain);
    QFETCH(QString, stored);
    QCOMPARE(modHelp::EncodeSettingText(plain), stored);
}

void tst_SettingsStore::roundTripOfEveryStorableCode()
{
    QByteArray storable;
    // Codes 0 to 170 are 171 characters, each going through encode and decode and through the
    // store unchanged.
    for (int code = 0; code <= 170; ++code)
        storable.append(static_cast<char>(code));
    const QString all = fromAnsiCodePage(storable);
    QCOMPARE(all.size(), 171);
    QCOMPARE(modHelp::DecodeSettingText(modHelp::EncodeSettingText(all)), all);

    WriteSetting(QStringLiteral("Every code"), all);
    QCOMPARE(ReadSetting(QStringLiteral("Every code")), all);

    // Through the store itself, not the in-memory copy: a copy of the store
    // under another name is read afresh.
    QVERIFY(folder.copy(QStringLiteral("HXFreeQelvaris"), QStringLiteral("Copy")));
    QCoreApplication::setApplicationName(QStringLiteral("Copy"));
    QCOMPARE(ReadSetting(QStringLiteral("Every code")), all);
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
}

void tst_SettingsStore::plainValueWrittenByAnotherToolLosesLowCharacters()
{
    // Decoding shifts down by 85 and drops what would fall below zero: every character of
    // "12/12/2026" is below 85, so nothing is left; in "Dec 12" only e (101) and c (99) survive,
    // as 16 and 14.
    QCOMPARE(modHelp::DecodeSettingText(QStringLiteral("12/12/2026")), QString());
    QCOMPARE(modHelp::DecodeSettingText(QStringLiteral("Dec 12")), chars({'e' - 85, 'c' - 85}));

    // Writes a plain value under the encoded key in the Settings group, as another tool would;
    // reading it back gives an empty string.
    openSettingsStore(QStringLiteral("HXFreeQelvaris"))
        ->setValue(QStringLiteral("Settings/") + modHelp::EncodeSettingText(QStringLiteral("Plain")),
                  QStringLiteral("2026"));
    QCOMPARE(ReadSetting(QStringLiteral("Plain")), QString());
}

void tst_SettingsStore::storeKeepsValuesEncoded()
{
    // No test declared earlier writes Duration, so it starts empty; a second write replaces the
    // first.
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QString());
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("12/12/2026"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("12/12/2026"));
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("1/1/2027"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("1/1/2027"));

    const QString contents = folder.stored(QStringLiteral("HXFreeQelvaris"));
    // The raw store shows the group name in plain text, but neither the key nor the value.
    QVERIFY2(contents.contains(QLatin1String("Settings")), qPrintable(contents));
    QVERIFY(!contents.contains(QLatin1String("Duration")));
    QVERIFY(!contents.contains(QLatin1String("2027")));
}

void tst_SettingsStore::otherExecutableNameStartsEmpty()
{
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("12/12/2026"));
    QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
    // A store under another application name is a separate store; the original keeps its value.
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QString());
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("12/12/2026"));
}

void tst_SettingsStore::datesSurviveTheCodePage_data()
{
    // Short dates as the users' regional settings write them.
    QTest::addColumn<QString>("date");
    // Separators and field orders of several regional short-date formats.
    for (const char *date : {"2031-12-13", "13.12.2031", "2031/12/13", "13/12/2031", "12/13/2031", "2031. 12. 13."})
        QTest::newRow(date) << QString::fromLatin1(date);
}

void tst_SettingsStore::datesSurviveTheCodePage()
{
    QFETCH(QString, date);
    WriteSetting(QStringLiteral("Duration"), date);
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), date);
    const QString contents = folder.stored(QStringLiteral("HXFreeQelvaris"));
    QVERIFY(!contents.contains(QLatin1String("Duration")));
    QVERIFY(!contents.contains(QLatin1String("2031")));
}

void tst_SettingsStore::dateStoredTheOldWayStillReads_data()
{
    datesSurviveTheCodePage_data();
}

void tst_SettingsStore::dateStoredTheOldWayStillReads()
{
    QFETCH(QString, date);
    // The old way stored each code-page byte raised by 85.
    QByteArray codes = toAnsiCodePage(date);
    for (char &code : codes)
        code = static_cast<char>(static_cast<unsigned char>(code) + 85);
    // Skips when turning the shifted bytes into characters and back does not give the same bytes
    // in this code page, since such a value could never be read back.
    if (toAnsiCodePage(fromAnsiCodePage(codes)) != codes)
        QSKIP("dates stored the old way never came back in this code page");

    // As every earlier version wrote it: the shifted codes as the code page's
    // characters, under the shifted key.
    openSettingsStore(QStringLiteral("HXFreeQelvaris"))
        ->setValue(QStringLiteral("Settings/") + modHelp::EncodeSettingText(QStringLiteral("Duration")),
                   fromAnsiCodePage(codes));
    // The value written the old way reads back as the plain date.
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), date);
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
