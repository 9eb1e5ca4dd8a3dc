// The language the program speaks: which translation a preference list
// picks, how the environment makes that list, and a start in German with a
// small German translation of its own (fixtures/good_de.ts): the windows
// speak it, the sign decision still reads the English month, and a broken or
// empty translation leaves everything in English.

#include "app/languages.h"
#include "platform/toolkitmessages.h"
#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "result/frmdisplay.h"
#include "sign/ingresstable.h"
#include "web/tellafriend.h"
#include "widgets/forms.h"

#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choice_data();
    void choice();
    void numberLocale_data();
    void numberLocale();
    void listsShowTheLanguagesDigits();
    void qtWordsInTheLanguage_data();
    void qtWordsInTheLanguage();
    void gettextRules_data();
    void gettextRules();
    void everyShippedLanguageIsBuiltIn();
    void germanStartSpeaksGerman();
    void failureIsWordedInTheUsersLanguage_data();
    void failureIsWordedInTheUsersLanguage();
    void findGivesTheSameSignInEveryLanguage_data();
    void findGivesTheSameSignInEveryLanguage();
    void unusableTranslationLeavesEnglish_data();
    void unusableTranslationLeavesEnglish();
    void rightToLeftComesWithTheTranslation();

private:
    // The program's own: under Wine, the folder beside the test, as beside
    // the installed program.
    static QString qtFolder() { return qtTranslationsFolder(); }
    static QString yesButtonText();

    std::unique_ptr<SeamRecorder> seams;
};

void tst_Languages::init()
{
    // Each test starts with a fresh recorder.
    seams = std::make_unique<SeamRecorder>();
}

void tst_Languages::cleanup()
{
    // Windows are unloaded before the recorder is dropped; then the default locale, the layout
    // direction and the translators are reset, so the next test starts in English, left to right.
    unloadAllWindows();
    seams.reset();
    QLocale::setDefault(QLocale::system());
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    // Only translators that are children of the application object are found, removed and deleted;
    // cleanup is also called by hand between the starts of one test.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString tst_Languages::yesButtonText()
{
    // A throwaway Yes/No box reads the Yes button's text under whatever translators are installed
    // at that moment.
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

void tst_Languages::choice_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("suffix");

    // Each row gives a preference list in order and the expected translation suffix; an empty
    // suffix means English, with no translation.
    const auto row = [](const char *name, const QStringList &preferences, const char *suffix) {
        QTest::newRow(name) << preferences << QString::fromLatin1(suffix);
    };
    row("nothing", {}, "");
    row("C", {"C"}, "");
    row("en_GB", {"en_GB"}, "");
    // English listed first wins over a later German, so English counts as a match, not as a
    // language to skip.
    row("en-US before de", {"en-US", "de-DE"}, "");
    row("de", {"de"}, "de");
    row("de_AT", {"de_AT"}, "de");
    row("de-AT", {"de-AT"}, "de");
    row("de_DE.UTF-8@euro", {"de_DE.UTF-8@euro"}, "de");
    row("fr-CA", {"fr-CA"}, "fr");
    row("es_MX", {"es_MX"}, "es");
    row("it_CH", {"it_CH"}, "it");
    row("ru_UA", {"ru_UA"}, "ru");
    row("pl_PL", {"pl_PL"}, "pl");
    row("tr_TR", {"tr_TR"}, "tr");
    row("ja_JP", {"ja_JP"}, "ja");
    row("pt_BR", {"pt_BR"}, "pt_BR");
    // Portuguese from Portugal and plain "pt" both give the Brazilian translation.
    row("pt_PT", {"pt_PT"}, "pt_BR");
    row("pt", {"pt"}, "pt_BR");
    row("zh", {"zh"}, "zh_CN");
    row("zh_CN", {"zh_CN"}, "zh_CN");
    row("zh_SG", {"zh_SG"}, "zh_CN");
    // The script decides over the region: Hans with Hong Kong gives zh_CN, while Hant, Taiwan,
    // Hong Kong and Macau give zh_TW.
    row("zh-Hans-HK", {"zh-Hans-HK"}, "zh_CN");
    row("zh_TW", {"zh_TW"}, "zh_TW");
    row("zh_HK", {"zh_HK"}, "zh_TW");
    row("zh_MO", {"zh_MO"}, "zh_TW");
    row("zh-Hant", {"zh-Hant"}, "zh_TW");
    row("zh-Hant-HK then en", {"zh-Hant-HK", "en-US"}, "zh_TW");
    row("ar_MA", {"ar_MA"}, "ar");
    // Encoding suffixes such as ".UTF-8" and modifiers such as "@valencia" are ignored when
    // matching.
    row("fa_IR", {"fa_IR.UTF-8"}, "fa");
    row("he_IL", {"he_IL"}, "he");
    row("ko_KR", {"ko_KR"}, "ko");
    row("nb_NO", {"nb_NO"}, "nb");
    row("no", {"no"}, "nb");
    row("ca_ES@valencia", {"ca_ES@valencia"}, "ca");
    // Entries without a translation are passed over until one has one; if none has one, the result
    // is English.
    row("unshipped then de", {"hi_IN", "bn", "de_CH"}, "de");
    row("unshipped only", {"hi_IN", "bn_BD"}, "");
    row("unreadable then fr", {"xx_YY", "fr"}, "fr");
}

void tst_Languages::choice()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, suffix);
    QCOMPARE(translationFor(preferences), suffix);
}

// Each row gives preferences, the regional locale and how 1987 must be written by the locale
// numberLocaleFor returns.
void tst_Languages::numberLocale_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<QString>("year");

    const QLocale c = QLocale::c();
    const QString persian = QString::fromUtf8("۱۹۸۷");
    const QString arabicIndic = QString::fromUtf8("١٩٨٧");
    QTest::newRow("fa") << QStringList {"fa"} << c << persian;
    QTest::newRow("ar_EG") << QStringList {"ar_EG"} << c << arabicIndic;
    QTest::newRow("ar_SA") << QStringList {"ar-SA"} << c << arabicIndic;
    QTest::newRow("ar alone") << QStringList {"ar"} << c << arabicIndic;
    // Moroccan and Algerian Arabic keep Western digits, while Egyptian, Saudi and plain Arabic use
    // Arabic-Indic ones.
    QTest::newRow("ar_MA") << QStringList {"ar_MA.UTF-8"} << c << "1987";
    QTest::newRow("ar_DZ") << QStringList {"ar_DZ"} << c << "1987";
    // The regional settings of the same language decide.
    QTest::newRow("ar, regional ar_MA") << QStringList {"ar-SA"} << QLocale("ar_MA") << "1987";
    QTest::newRow("ar_MA, regional ar_EG") << QStringList {"ar_MA"} << QLocale("ar_EG") << arabicIndic;
    QTest::newRow("ar, regional fr_FR") << QStringList {"ar"} << QLocale("fr_FR") << arabicIndic;
    // The entry that decided the translation, not the first one.
    QTest::newRow("hi then fa") << QStringList {"hi_IN", "fa_IR"} << c << persian;
    // German, Hebrew and English all write Western digits, whatever the regional locale, e.g.
    // English with regional fa_IR.
    QTest::newRow("de") << QStringList {"de_DE"} << QLocale("de_DE") << "1987";
    QTest::newRow("he") << QStringList {"he_IL"} << c << "1987";
    QTest::newRow("English, regional fa_IR") << QStringList {"en_US", "fa"} << QLocale("fa_IR") << "1987";
    // With no preferences, even an Egyptian regional locale gives Western digits.
    QTest::newRow("nothing") << QStringList() << QLocale("ar_EG") << "1987";
}

void tst_Languages::numberLocale()
{
    QFETCH(QStringList, preferences);
    QFETCH(QLocale, regional);
    QFETCH(QString, year);
    QLocale numbers = numberLocaleFor(preferences, regional);
    // The group separator is turned off, so the result is "1987" and not "1,987" or a locale's
    // grouped form.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QCOMPARE(numbers.toString(1987), year);
}

// The lists of a Persian start, then of an Arabic one in Morocco: the days
// and years in the digits of each, read back as the same numbers.
void tst_Languages::listsShowTheLanguagesDigits()
{
    // Builds a fresh main window each call and reads day 31 (index 30), the first and last year
    // shown, and the last year's item data.
    const auto lists = [] {
        frmMain *window = form<frmMain>();
        auto *days = window->findChild<QComboBox *>(QStringLiteral("cboDate"));
        auto *years = window->findChild<QComboBox *>(QStringLiteral("cboYear"));
        return QStringList {days->itemText(30), years->itemText(0), years->itemText(years->count() - 1),
                            years->itemData(years->count() - 1).toString()};
    };
    QCOMPARE(installTranslations({QStringLiteral("fa_IR")}, QStringLiteral(":/i18n/qelvaris_"), qtFolder()),
             QStringLiteral("fa"));
    // The texts use Persian digits, while the last year's data stays "2017" in Western digits.
    QCOMPARE(lists(), (QStringList {QString::fromUtf8("۳۱"), QString::fromUtf8("۱۹۰۰"), QString::fromUtf8("۲۰۱۷"),
                                    QStringLiteral("2017")}));
    // cleanup is run by hand here, so the next installTranslations starts with no translator left
    // from the Persian one.
    cleanup();
    QCOMPARE(installTranslations({QStringLiteral("ar")}, QStringLiteral(":/i18n/qelvaris_"), qtFolder(),
                                 QLocale(QStringLiteral("ar_MA"))),
             QStringLiteral("ar"));
    QCOMPARE(lists(), (QStringList {"31", "1900", "2017", "2017"}));
    cleanup();
    // English as today, whatever the regional settings.
    QCOMPARE(installTranslations({QStringLiteral("en")}, QStringLiteral(":/i18n/qelvaris_"), qtFolder(),
                                 QLocale(QStringLiteral("fa_IR"))),
             QString());
    QCOMPARE(lists(), (QStringList {"31", "1900", "2017", "2017"}));
}

void tst_Languages::qtWordsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("copy");
    // Expected Yes and Copy texts per language, each with its mnemonic marker.
    QTest::newRow("ar") << "ar" << QString::fromUtf8("&نعم") << QString::fromUtf8("ا&نسخ");
    QTest::newRow("zh_TW") << "zh_TW" << QString::fromUtf8("是(&Y)") << QString::fromUtf8("複製(&C)");
    QTest::newRow("sk") << "sk" << QString::fromUtf8("&Áno") << QString::fromUtf8("&Kopírovať");
    QTest::newRow("vi") << "vi" << QString::fromUtf8("&Có") << QString::fromUtf8("&Sao chép");
}

// Qt's words the program shows, from Qt's catalogue (under Wine the trimmed
// copy the setup program ships) and from ours where Qt's lack them: Slovak
// has a catalogue without the message boxes' buttons, Vietnamese none.
void tst_Languages::qtWordsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, copy);
    QCOMPARE(installTranslations({language}, QStringLiteral(":/i18n/qelvaris_"), qtFolder()), language);
    QCOMPARE(yesButtonText(), yes);
    // Copy is looked up in the QLineEdit context, as Qt's own line edit menu does.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
}

void tst_Languages::gettextRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("preferences");

    // LANGUAGE is split at colons and its empty parts dropped; when set, it alone gives the list,
    // even with LANG set.
    QTest::newRow("LANGUAGE list") << "de:fr" << "" << "" << "en_US.UTF-8" << QStringList {"de", "fr"};
    QTest::newRow("LANGUAGE with empty parts") << ":de::" << "" << "" << "ja_JP.UTF-8" << QStringList {"de"};
    // Without LANGUAGE, the first set of LC_ALL, LC_MESSAGES and LANG gives a one-entry list, kept
    // whole with its encoding.
    QTest::newRow("LANG alone") << "" << "" << "" << "de_AT.UTF-8" << QStringList {"de_AT.UTF-8"};
    QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList {"fr_FR.UTF-8"};
    QTest::newRow("LC_ALL over both") << "" << "ja_JP.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8"
                                      << QStringList {"ja_JP.UTF-8"};
    // gettext ignores LANGUAGE while the messages' locale is C.
    QTest::newRow("LC_ALL C.UTF-8") << "de" << "C.UTF-8" << "" << "de_DE.UTF-8" << QStringList {};
    QTest::newRow("LC_ALL C") << "de" << "C" << "" << "" << QStringList {};
    // POSIX, like C, empties the list even with LANGUAGE set.
    QTest::newRow("LANG POSIX") << "de" << "" << "" << "POSIX" << QStringList {};
    // LANGUAGE with no locale set at all also gives an empty list.
    QTest::newRow("nothing set") << "de" << "" << "" << "" << QStringList {};
}

void tst_Languages::gettextRules()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, preferences);
    QCOMPARE(gettextLanguages(language, lcAll, lcMessages, lang), preferences);
}

void tst_Languages::everyShippedLanguageIsBuiltIn()
{
    // Each shipped suffix must have a .qm file built into the resources.
    for (const QString &suffix : shippedTranslations) {
        const QString file = QStringLiteral(":/i18n/qelvaris_") + suffix + QStringLiteral(".qm");
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
}

void tst_Languages::germanStartSpeaksGerman()
{
    // de-AT is matched first to the fixture good_de file, so English is never reached.
    QCOMPARE(installTranslations({QStringLiteral("de-AT"), QStringLiteral("en-US")}, QStringLiteral(":/fixture/good_"),
                                 qtFolder()),
             QStringLiteral("de"));

    frmMain *window = form<frmMain>();
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("cmdExit"))->text(), QStringLiteral("&Beenden"));
    auto *months = window->findChild<QComboBox *>(QStringLiteral("cboMonth"));
    // The third month shows in German, while its item data stays the English name.
    QCOMPARE(months->itemText(2), QStringLiteral("März"));
    QCOMPARE(months->itemData(2).toString(), QStringLiteral("March"));

    // 30 March 1935, the second day of Taurus: a date whose month decides,
    // found through the English name behind "März".
    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    // Index 29 is day 30, and the year is found by its item data, not by its shown text.
    window->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentIndex(29);
    months->setCurrentIndex(2);
    auto *years = window->findChild<QComboBox *>(QStringLiteral("cboYear"));
    years->setCurrentIndex(years->findData(QStringLiteral("1935")));
    window->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    QVERIFY(seams->messages.isEmpty());
    // No message may appear, and the sign found is shown in its German name.
    QCOMPARE(loadedForm<frmDisplay>()->rebellionSign(), QStringLiteral("Stier"));

    // The translated placeholder counts as an empty field, as the English does.
    const modTellAFriend::ReferralValues placeholders {QStringLiteral("Ihr Name"), QStringLiteral("a@b.c"),
                                                       QStringLiteral("Hallo"), QStringLiteral("Max"),
                                                       QStringLiteral("d@e.f")};
    QCOMPARE(modTellAFriend::sendRefusal(placeholders), QStringLiteral("Bitte geben Sie Ihren Namen ein"));
    QCOMPARE(modTellAFriend::shownPlaceholder(modTellAFriend::Placeholder::name), QStringLiteral("Ihr Name"));

    // Qt's own German catalogue must be in qtFolder, whose path is printed on failure.
    QVERIFY2(QFile::exists(qtFolder() + QStringLiteral("/qtbase_de.qm")), qPrintable(qtFolder()));
    QCOMPARE(yesButtonText(), QStringLiteral("&Ja"));
}

void tst_Languages::failureIsWordedInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("line");
    const QString cause = QStringLiteral("could not connect to display :9");
    // Expected error lines: the program prefix, then in German and Japanese a translated lead-in
    // before the toolkit's English cause; English and an empty list print the cause alone.
    QTest::newRow("English") << QStringList {QStringLiteral("en_US")} << "HXFreeQelvaris: " + cause + '\n';
    QTest::newRow("C") << QStringList() << "HXFreeQelvaris: " + cause + '\n';
    QTest::newRow("German") << QStringList {QStringLiteral("de_DE")}
                            << "HXFreeQelvaris: HX Qelvaris kann nicht fortfahren: " + cause + '\n';
    QTest::newRow("Japanese") << QStringList {QStringLiteral("ja_JP")}
                              << QString::fromUtf8("HXFreeQelvaris: HX Qelvaris の実行を続行できません：") + cause + '\n';
}

// A failure while the toolkit starts comes before any translation can be
// installed: the line is worded in the user's language all the same, with
// the toolkit's own English cause inside it; in English it is unchanged.
void tst_Languages::failureIsWordedInTheUsersLanguage()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, line);
    // The wording is chosen from the preference list and the program's catalogues alone, with no
    // translator installed.
    ToolkitMessageFilter filter("HXFreeQelvaris");
    filter.setCauseWording(failureCauseWording(preferences, QStringLiteral(":/i18n/qelvaris_")));
    // The warning prints nothing yet; its text comes out only in the line that the fatal message
    // prints.
    QVERIFY(!filter.take(QtWarningMsg, "qt.qpa.xcb", QStringLiteral("could not connect to display :9")));
    const std::optional<std::string> printed =
        filter.take(QtFatalMsg, nullptr, QStringLiteral("This application failed to start"));
    QVERIFY(printed);
    QCOMPARE(QString::fromStdString(*printed), line);
}

void tst_Languages::findGivesTheSameSignInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row per shipped translation.
    for (const QString &language : shippedTranslations)
        QTest::newRow(qPrintable(language)) << language;
}

// Every change of sign in the table, its first day and the day before, found
// through each language's lists: the sign shown is the translation of the one
// the English decision gives.
void tst_Languages::findGivesTheSameSignInEveryLanguage()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations({language}, QStringLiteral(":/i18n/qelvaris_"), qtFolder()), language);

    frmMain *window = form<frmMain>();
    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    auto *days = window->findChild<QComboBox *>(QStringLiteral("cboDate"));
    auto *months = window->findChild<QComboBox *>(QStringLiteral("cboMonth"));
    auto *years = window->findChild<QComboBox *>(QStringLiteral("cboYear"));
    auto *find = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    // For each change of sign in the table, the day before it and its first day are tried.
    for (const Ingress &row : ingressTable) {
        const QDate first(row.year, row.month, row.firstDay);
        for (const QDate &date : {first.addDays(-1), first}) {
            // Dates before 1900 are skipped, since the year list starts at 1900.
            if (date.year() < 1900)
                continue;
            // Lists are indexed from zero: day 1 is index 0 and January is index 0.
            days->setCurrentIndex(date.day() - 1);
            months->setCurrentIndex(date.month() - 1);
            years->setCurrentIndex(years->findData(QString::number(date.year())));
            find->click();
            // The English sign comes straight from signOn, so the translated name it gives is the
            // reference for the one shown.
            const char *english = signName(signOn(date.year(), date.month(), date.day()));
            QVERIFY2(seams->messages.isEmpty(), qPrintable(date.toString(Qt::ISODate)));
            QCOMPARE(loadedForm<frmDisplay>()->rebellionSign(), QCoreApplication::translate("Signs", english));
        }
    }
}

void tst_Languages::unusableTranslationLeavesEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("files");
    // A missing file, a damaged one and one with nothing translated, for German and for Arabic.
    QTest::newRow("missing") << "de_DE" << ":/fixture/missing_";
    QTest::newRow("damaged") << "de_DE" << ":/fixture/damaged_";
    QTest::newRow("nothing translated") << "de_DE" << ":/fixture/empty_";
    QTest::newRow("Arabic missing") << "ar_EG" << ":/fixture/missing_";
    QTest::newRow("Arabic damaged") << "ar_EG" << ":/fixture/damaged_";
}

void tst_Languages::unusableTranslationLeavesEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, files);
    // The language is also passed as the regional locale, and the result must still be English.
    QCOMPARE(installTranslations({language}, files, qtFolder(), QLocale(language)), QString());
    frmMain *window = form<frmMain>();
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("cmdExit"))->text(), QStringLiteral("&Exit"));
    // Qt's words stay English with the program's, the windows left to right
    // and the digits Western.
    QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(window->isLeftToRight());
    // The first year is written "1900" in Western digits even for the Arabic rows.
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboYear"))->itemText(0), QStringLiteral("1900"));
}

// Arabic, Persian and Hebrew lay the windows out right to left, by the
// program's own translation alone; every other language left to right.
void tst_Languages::rightToLeftComesWithTheTranslation()
{
    // A folder that holds no Qt catalogues, so only the program's own translation can set the
    // direction.
    const QString noQtCatalogues = QStringLiteral(":/nowhere");
    for (const QString &language : shippedTranslations) {
        QCOMPARE(installTranslations({language}, QStringLiteral(":/i18n/qelvaris_"), noQtCatalogues), language);
        // Only ar, fa and he are right to left.
        const bool rightToLeft = QStringList {"ar", "fa", "he"}.contains(language);
        QVERIFY2(form<frmMain>()->isRightToLeft() == rightToLeft, qPrintable(language));
        // cleanup resets the layout direction and removes the translators before the next
        // language.
        cleanup();
    }
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
