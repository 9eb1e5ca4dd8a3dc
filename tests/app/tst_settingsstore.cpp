// The settings store: the shifted encoding of keys and values, and values
// that survive the INI file unchanged, kept in a scratch folder.

#include "app/settingsstore.h"
#include "common/scratchsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
// Builds a string from UTF-16 code units one at a time, so rows can name codes such as 171 or 182
// directly instead of going through a literal whose source encoding would matter.
QString chars(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}
} // namespace

// The test functions run in declaration order and share one store in the scratch folder.
// storeKeepsValuesEncoded finds no Duration only because otherExecutableNameStartsEmpty, which
// writes it, runs later.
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

private:
    ScratchSettings folder;
};

void tst_SettingsStore::initTestCase()
{
    QVERIFY(folder.isValid());
    // The application name picks the INI file. Later steps open HXFreeQelvaris.ini in the folder
    // by this name, and switch the name to read another file.
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
}

void tst_SettingsStore::encoding_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("stored");
    // Each character is stored 85 codes higher: 'a' is 97, stored as 182.
    QTest::newRow("abc") << "abc" << chars({182, 183, 184});
    QTest::newRow("date separator") << "/" << QString(QChar(132));
    QTest::newRow("code 170 is the last kept") << QString(QChar(170)) << QString(QChar(255));
    // 171 plus 85 would pass 255, so that code is left out and the letters on either side close
    // up.
    QTest::newRow("code 171 dropped") << chars({'a', 171, 'b'})
                                      << chars({182, 183});
    // A character above 255 is first replaced by '?', which is 63, and then stored as 148.
    QTest::newRow("outside Latin-1 counts as ?") << QStringLiteral("\u20ac") << QString(QChar('?' + 85));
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
    QString all;
    // All 171 codes from 0 through 170: the range whose shifted codes, 85 to 255, still fit in one
    // byte.
    for (int code = 0; code <= 170; ++code)
        all.append(QChar(code));
    QCOMPARE(modHelp::DecodeSettingText(modHelp::EncodeSettingText(all)), all);

    WriteSetting(QStringLiteral("Every code"), all);
    QCOMPARE(ReadSetting(QStringLiteral("Every code")), all);

    // Through the file itself, not the in-memory copy: a copy of the file
    // under another name is read afresh.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("HXFreeQelvaris")).sync();
    const QString copy = folder.filePath(QStringLiteral("Copy.ini"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("HXFreeQelvaris.ini")), copy));
    // The store follows the application name, so reading under Copy opens Copy.ini. The name is
    // set back so the later functions use the first file.
    QCoreApplication::setApplicationName(QStringLiteral("Copy"));
    QCOMPARE(ReadSetting(QStringLiteral("Every code")), all);
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
}

void tst_SettingsStore::plainValueWrittenByAnotherToolLosesLowCharacters()
{
    // Decoding subtracts 85 and drops whatever would go below zero. Every digit and the slash lie
    // below 85, so the whole date vanishes.
    QCOMPARE(modHelp::DecodeSettingText(QStringLiteral("12/12/2026")), QString());
    // 'D' (68), the space and the digits are dropped; 'e' (101) becomes 16 and 'c' (99) becomes
    // 14.
    QCOMPARE(modHelp::DecodeSettingText(QStringLiteral("Dec 12")), chars({'e' - 85, 'c' - 85}));

    // Writes a plain value under the store's encoded key, as a tool unaware of the shift would
    // write it.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("HXFreeQelvaris"))
        .setValue(QStringLiteral("Settings/") + modHelp::EncodeSettingText(QStringLiteral("Plain")),
                  QStringLiteral("2026"));
    QCOMPARE(ReadSetting(QStringLiteral("Plain")), QString());
}

void tst_SettingsStore::storeKeepsValuesEncoded()
{
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QString());
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("12/12/2026"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("12/12/2026"));
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("1/1/2027"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("1/1/2027"));

    QFile file(folder.filePath(QStringLiteral("HXFreeQelvaris.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY(contents.contains("[Settings]"));
    // Neither the plain key nor the plain year may appear in the file, only their shifted forms.
    QVERIFY(!contents.contains("Duration"));
    QVERIFY(!contents.contains("2027"));
}

void tst_SettingsStore::otherExecutableNameStartsEmpty()
{
    WriteSetting(QStringLiteral("Duration"), QStringLiteral("12/12/2026"));
    // Another name means another INI file, which is empty here; restoring the name brings the
    // value back.
    QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QString());
    QCoreApplication::setApplicationName(QStringLiteral("HXFreeQelvaris"));
    QCOMPARE(ReadSetting(QStringLiteral("Duration")), QStringLiteral("12/12/2026"));
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
