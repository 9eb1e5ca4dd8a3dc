// The main window on the offscreen platform: its lists, the find command and
// the result window it fills, Back, the validation messages and the name
// box's key filter as the user meets them.

#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "entry/nameedit.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "sign/rebellion_sign.h"
#include "web/frmnagscreen2.h"
#include "widgets/programstyle.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// Each slot gets a new SeamRecorder from init(); the tests read the messages the window raised
// from seams->messages and messageTexts(), and check where windows went through formState and
// loadedForm.
class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshWindowLists();
    void listsDropDownEightEntriesTall();
    void findShowsSignAndDescription_data();
    void findShowsSignAndDescription();
    void backKeepsEntriesAndSecondFindReplacesResult();
    void menuFindBehavesAsButton();
    void refusalsShowMessageAndKeepWindow_data();
    void refusalsShowMessageAndKeepWindow();
    void nameBoxKeyFilter();
    void nameBoxTakesEveryScript();
    void nameBoxWritesATurkishReadersCapitals();
    void enterAndEscPressExit_data();
    void enterAndEscPressExit();
    void enterOnFindButtonFinds();
    void altAloneLeavesMenuBarAlone();

private:
    frmMain *showMain();
    void pick(frmMain *window, const QString &name, int day, const QString &month, const QString &year);

    // Rebuilt before every test and destroyed after it, so message counts start at zero in each
    // test; tests that check several steps in a row call clear() between them.
    std::unique_ptr<SeamRecorder> seams;
};

void tst_frmMain::initTestCase()
{
    installProgramStyle(); // as start-up does before the main window
}

void tst_frmMain::init()
{
    seams = std::make_unique<SeamRecorder>();
    // The stored sign is emptied so that no test starts with a sign left over from an earlier row
    // or test.
    modPlanetSign::RebellionSign.clear();
}

void tst_frmMain::cleanup()
{
    // Every window is unloaded before the recorder goes, so the next test's list defaults and
    // FormState checks start from a newly made window, not one this test edited.
    unloadAllWindows();
    seams.reset();
}

frmMain *tst_frmMain::showMain()
{
    frmMain *window = form<frmMain>();
    window->show();
    window->activateWindow();
    // Several tests compare focusWidget or send keys, which needs an active window; a failed wait
    // only warns, so the failure then shows in the later focus checks.
    if (!QTest::qWaitForWindowActive(window, 2000))
        qWarning("main window did not become active");
    return window;
}

// Fills the four inputs as a user would; pick(window, "ANNA", 15, "July", "1937") selects index 14
// of cboDate because the day list starts at "1". Month and year are found by text, so a text
// missing from the list gives findText -1, and setCurrentIndex(-1) leaves that list with no
// current item.
void tst_frmMain::pick(frmMain *window, const QString &name, int day, const QString &month, const QString &year)
{
    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(name);
    window->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentIndex(day - 1);
    auto *months = window->findChild<QComboBox *>(QStringLiteral("cboMonth"));
    months->setCurrentIndex(months->findText(month));
    auto *years = window->findChild<QComboBox *>(QStringLiteral("cboYear"));
    years->setCurrentIndex(years->findText(year));
}

void tst_frmMain::freshWindowLists()
{
    frmMain *window = showMain();
    const auto list = [window](const char *name) { return window->findChild<QComboBox *>(QLatin1String(name)); };

    // Expected size and end entries of each list; the year list runs 1900 to 2017 inclusive, 2017
    // - 1900 + 1 = 118 entries.
    const struct {
        const char *name;
        int count;
        const char *first;
        const char *last;
    } lists[] = {{"cboDate", 31, "1", "31"}, {"cboMonth", 12, "January", "December"}, {"cboYear", 118, "1900", "2017"}};
    for (const auto &expected : lists) {
        QComboBox *box = list(expected.name);
        QVERIFY(box);
        QCOMPARE(box->count(), expected.count);
        QCOMPARE(box->itemText(0), QLatin1String(expected.first));
        QCOMPARE(box->itemText(box->count() - 1), QLatin1String(expected.last));
        // Every list opens on its first entry and takes no typed text.
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    QVERIFY(name->text().isEmpty());
    // The name box holds the focus when the window first shows.
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(window->windowTitle(), QStringLiteral("HX Qelvaris v1.25"));

    // Keyboard order.
    const char *order[] = {"txtName", "cboDate", "cboMonth", "cboYear", "cmdNext", "cmdExit"};
    // Six names give five neighbouring pairs; each widget's next tab stop must be the name after
    // it.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QCOMPARE(nextTabStop(window->findChild<QWidget *>(QLatin1String(order[i]))),
                 window->findChild<QWidget *>(QLatin1String(order[i + 1])));
    }
}

// Selecting the last entry before opening puts the current item at the far end of the list, so the
// visualRect check proves the popup scrolls to it.
void tst_frmMain::listsDropDownEightEntriesTall()
{
    frmMain *window = showMain();
    for (const char *name : {"cboDate", "cboYear"}) {
        auto *list = window->findChild<QComboBox *>(QLatin1String(name));
        list->setCurrentIndex(list->count() - 1);
        list->showPopup();
        QAbstractItemView *view = list->view();
        // Polls because the popup becomes visible only after events are processed.
        QTRY_VERIFY(view->isVisible());
        const int rowHeight = view->sizeHintForRow(0);
        // Rows shown is the viewport height divided by the height of row 0; a 160-pixel viewport
        // with 20-pixel rows gives 8, inside the allowed 7 to 9.
        const int shown = view->viewport()->height() / rowHeight;
        QVERIFY2(shown >= 7 && shown <= 9, qPrintable(QStringLiteral("%1 rows").arg(shown)));
        QVERIFY(view->verticalScrollBar()->isVisible());
        // The selected entry is in view.
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        list->hidePopup();
    }
}

void tst_frmMain::findShowsSignAndDescription_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("sign");

    QTest::newRow("Leo") << 1 << "January" << "1960" << "Leo";
    QTest::newRow("Taurus") << 15 << "July" << "1937" << "Taurus";
    // The two boundary rows are neighbouring days of the same year, so moving the cut-off by one
    // day fails one of them; "last date" uses the final entry of every list.
    QTest::newRow("boundary old") << 20 << "December" << "1904" << "Sagittarius";
    QTest::newRow("boundary new") << 21 << "December" << "1904" << "Capricorn";
    QTest::newRow("last date") << 31 << "December" << "2017" << "Aries";
}

void tst_frmMain::findShowsSignAndDescription()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, sign);

    frmMain *window = showMain();
    pick(window, QStringLiteral("ANNA"), day, month, year);
    window->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();

    // A valid date raises no message at all.
    QVERIFY(seams->messages.isEmpty());
    // Find hides the main window rather than unloading it, shows the result window, and does not
    // bring up the nag screen.
    QCOMPARE(formState<frmMain>(), FormState::Hidden);
    QCOMPARE(formState<frmDisplay>(), FormState::Visible);
    QCOMPARE(formState<frmNagScreen2>(), FormState::Hidden);
    frmDisplay *display = loadedForm<frmDisplay>();
    QCOMPARE(display->rebellionSign(), sign);
    // value() means signDescriptionFor must have a description for every sign these rows expect.
    QCOMPARE(display->signDescription(), signDescriptionFor(sign).value());
    // The result window hands the focus to its exit button.
    QCOMPARE(display->focusWidget(), display->findChild<QWidget *>(QStringLiteral("cmdExit")));
}

void tst_frmMain::backKeepsEntriesAndSecondFindReplacesResult()
{
    frmMain *window = showMain();
    pick(window, QStringLiteral("ANNA"), 1, QStringLiteral("January"), QStringLiteral("1960"));
    window->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    QCOMPARE(loadedForm<frmDisplay>()->rebellionSign(), QStringLiteral("Leo"));

    // Back unloads the result window (NotLoaded) but only shows the main window again, so the four
    // entries below keep what was picked.
    loadedForm<frmDisplay>()->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();
    QCOMPARE(formState<frmMain>(), FormState::Visible);
    QCOMPARE(formState<frmDisplay>(), FormState::NotLoaded);
    QCOMPARE(formState<frmNagScreen2>(), FormState::Hidden);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("txtName"))->text(), QStringLiteral("ANNA"));
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboDate"))->currentText(), QStringLiteral("1"));
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboMonth"))->currentText(), QStringLiteral("January"));
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboYear"))->currentText(), QStringLiteral("1960"));

    // The second pick differs from the first in day, month and year; getting Taurus and its
    // description proves the result window was loaded anew rather than showing the earlier Leo.
    pick(window, QStringLiteral("ANNA"), 10, QStringLiteral("June"), QStringLiteral("1937"));
    window->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    QCOMPARE(loadedForm<frmDisplay>()->rebellionSign(), QStringLiteral("Taurus"));
    QCOMPARE(loadedForm<frmDisplay>()->signDescription(), signDescriptionFor(QStringLiteral("Taurus")).value());
}

void tst_frmMain::menuFindBehavesAsButton()
{
    frmMain *window = showMain();
    auto *find = window->findChild<QAction *>(QStringLiteral("mnuFindMyRebellionSign"));
    QVERIFY(find);
    // The "&" marks Q as the menu item's access key.
    QCOMPARE(find->text(), QStringLiteral("Find My &Qelvaris"));

    find->trigger(); // empty name
    // With the name still empty the action refuses exactly as the button does: one message, the
    // main window kept and no result window loaded.
    QCOMPARE(seams->messageTexts(), QStringList {QStringLiteral("Please Enter Your Name")});
    QCOMPARE(formState<frmMain>(), FormState::Visible);
    QCOMPARE(formState<frmDisplay>(), FormState::NotLoaded);

    pick(window, QStringLiteral("ANNA"), 1, QStringLiteral("January"), QStringLiteral("1960"));
    find->trigger();
    QCOMPARE(formState<frmDisplay>(), FormState::Visible);
    QCOMPARE(loadedForm<frmDisplay>()->rebellionSign(), QStringLiteral("Leo"));
}

void tst_frmMain::refusalsShowMessageAndKeepWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusOnName");

    // The message texts differ by wording and even by the space before "!", and are compared
    // exactly; only a missing name moves the focus to the name box.
    QTest::newRow("empty name") << "" << 31 << "February" << "2001" << "Please Enter Your Name" << true;
    QTest::newRow("31 February") << "ANNA" << 31 << "February" << "2000" << "Please Enter Correct Date of Birth!"
                                 << false;
    QTest::newRow("31 April") << "ANNA" << 31 << "April" << "2000" << "Please Enter Correct Date of Birth !" << false;
    // 1900 is not a Gregorian leap year, so 29 February is refused, with a third wording.
    QTest::newRow("29 February 1900") << "ANNA" << 29 << "February" << "1900"
                                      << "Please Enter Correct Date Or Month!" << false;
}

void tst_frmMain::refusalsShowMessageAndKeepWindow()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(bool, focusOnName);

    frmMain *window = showMain();
    pick(window, name, day, month, year);
    auto *find = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    // The button takes the focus first, so the last check can tell whether a refusal moved the
    // focus to the name box or left it on the button.
    find->setFocus();
    find->click();

    QCOMPARE(seams->messageTexts(), QStringList {message});
    // Every refusal is an information box with a single OK button.
    QCOMPARE(seams->messages.first().icon, QMessageBox::Information);
    QCOMPARE(seams->messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(formState<frmMain>(), FormState::Visible);
    QCOMPARE(formState<frmDisplay>(), FormState::NotLoaded);
    // A refusal leaves the picked day as it was.
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboDate"))->currentIndex(), day - 1);
    QCOMPARE(window->focusWidget(), focusOnName ? static_cast<QWidget *>(window->findChild<QLineEdit *>(
                                                      QStringLiteral("txtName")))
                                                : static_cast<QWidget *>(find));
}

void tst_frmMain::nameBoxKeyFilter()
{
    frmMain *window = showMain();
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    name->setFocus();

    QTest::keyClicks(name, QStringLiteral("anna"));
    // Lower-case letters go in as capitals, with no message.
    QCOMPARE(name->text(), QStringLiteral("ANNA"));
    QVERIFY(seams->messages.isEmpty());

    QTest::keyClicks(name, QStringLiteral("1-'."));
    QCOMPARE(name->text(), QStringLiteral("ANNA"));
    // Each refused character raises its own message: four characters, four identical messages.
    QCOMPARE(seams->messageTexts(), QStringList(4, QStringLiteral("Please Enter only Letters")));

    seams->clear();
    QApplication::clipboard()->setText(QStringLiteral("123"));
    // Pasting digits and Ctrl+C each leave the text alone and raise one message, two in all.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("ANNA"));
    QCOMPARE(seams->messages.size(), 2);

    seams->clear();
    // Space and Shift+B go in, giving "ANNA B"; two Backspaces give "ANNA"; Left puts the cursor
    // before the last A and Delete removes it, leaving "ANN".
    QTest::keyClick(name, Qt::Key_Space);
    QTest::keyClick(name, Qt::Key_B, Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(name->text(), QStringLiteral("ANN"));
    QVERIFY(seams->messages.isEmpty());

    // Alt or the logo key with a letter that is no access key types
    // nothing; Ctrl+Backspace is character 127, refused, not a word deletion.
    for (const Qt::KeyboardModifier chord : {Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(name, Qt::Key_K, chord);
        QCOMPARE(name->text(), QStringLiteral("ANN"));
        QVERIFY(seams->messages.isEmpty());
    }
    QTest::keyClick(name, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("ANN"));
    QCOMPARE(seams->messageTexts(), QStringList {QStringLiteral("Please Enter only Letters")});

    // Text that an input method or a dead key commits passes the same filter.
    seams->clear();
    // Sends only a commit string, the way an input method delivers text, so no key events are
    // involved.
    const auto commit = [name](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(name, &event);
    };
    commit(QStringLiteral("1"));
    QCOMPARE(name->text(), QStringLiteral("ANN"));
    // Polls because the message for committed text may be recorded only after the event loop runs.
    QTRY_COMPARE(seams->messageTexts(), QStringList {QStringLiteral("Please Enter only Letters")});
    // A dictated phrase is one edit: one message, however many characters
    // it refuses.
    seams->clear();
    // a, é, the space and b go in as capitals after "ANN", while 1 and - are refused; two refusals
    // in one commit still give one message.
    commit(QStringLiteral("aé1 b-"));
    QCOMPARE(name->text(), QStringLiteral("ANNAÉ B"));
    QTRY_COMPARE(seams->messages.size(), 1);
    // Waits past the first message and checks again, so a late second message would fail.
    QTest::qWait(50);
    QCOMPARE(seams->messages.size(), 1);
}

// Every script's letters go in whole and in capitals, however they come:
// keys of any layout, an input method's composition, a combining accent
// typed after its letter (into the middle of the name too).
void tst_frmMain::nameBoxTakesEveryScript()
{
    frmMain *window = showMain();
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    name->setFocus();
    // Key_unknown with only text is how a key of an unmapped layout arrives; the filter must go by
    // the text, not the key code.
    const auto key = [name](const QString &text) {
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, text, Qt::NoModifier);
    };

    for (const QString &letter : {u"ж"_qs, u"é"_qs, u"𠮷"_qs})
        key(letter);
    QCOMPARE(name->text(), u"ЖÉ𠮷"_qs);
    // The last letter lies outside the Basic Multilingual Plane and takes two UTF-16 units, so the
    // cursor stands at 1 + 1 + 2 = 4.
    QCOMPARE(name->cursorPosition(), 4);

    // As an input method composes: the preedit shows, then the commit.
    name->clear();
    QInputMethodEvent composing(u"やまだ"_qs, {});
    // Preedit text is only shown while composing and is not part of text(), so the box still reads
    // empty.
    QApplication::sendEvent(name, &composing);
    QCOMPARE(name->text(), QString());
    QInputMethodEvent committed;
    committed.setCommitString(u"山田\u3000"_qs);
    QApplication::sendEvent(name, &committed);
    // Only the committed string reaches the text.
    QCOMPARE(name->text(), u"山田 "_qs);

    // A tone typed after its vowel makes one letter, where the cursor is.
    name->setText(u"NGUYN"_qs);
    // The cursor sits between Y and N, so the typed letter and mark land in the middle of the
    // name.
    name->setCursorPosition(4);
    for (const QString &typed : {u"ê"_qs, u"\u0303"_qs})
        key(typed);
    QCOMPARE(name->text(), u"NGUY\u1ec4N"_qs);
    // The letter and the mark typed after it merge into one character, so the text stays six long
    // and the cursor stands one past the merged letter.
    QCOMPARE(name->cursorPosition(), 5);
    // A selection is replaced: a mark then has no letter before it.
    name->setSelection(0, 1);
    key(u"\u0301"_qs);
    // The selected first letter would be replaced, leaving the mark with no letter before it, so
    // the mark is refused: text unchanged, one message.
    QCOMPARE(name->text(), u"NGUY\u1ec4N"_qs);
    QCOMPARE(seams->messages.size(), 1);
    QVERIFY(name->isUndoAvailable());
    // The merge is one undo step: undoing it leaves the letter as it was before the mark was
    // typed.
    name->undo();
    QCOMPARE(name->text(), u"NGUYÊN"_qs);
}

// A Turkish reader's i is İ; the language comes from the same settings
// that choose the program's translation.
void tst_frmMain::nameBoxWritesATurkishReadersCapitals()
{
#ifdef Q_OS_WIN
    QSKIP("The display language of a Windows test cannot be changed from inside it");
#else
    // Both variables are saved and put back before any typing, so the two results differ only by
    // what each NameEdit took when it was constructed.
    const QByteArray language = qgetenv("LANGUAGE"), lcAll = qgetenv("LC_ALL");
    qputenv("LANGUAGE", "tr:de");
    qputenv("LC_ALL", "tr_TR.UTF-8");
    NameEdit turkish;
    // LC_ALL stays Turkish for the second box; only the order in LANGUAGE changes, so that order
    // decides the language.
    qputenv("LANGUAGE", "de:tr");
    NameEdit other;
    qputenv("LANGUAGE", language);
    qputenv("LC_ALL", lcAll);
    for (NameEdit *edit : {&turkish, &other}) {
        QInputMethodEvent typed;
        typed.setCommitString(u"ali ılgın"_qs);
        QApplication::sendEvent(edit, &typed);
    }
    // The Turkish box capitalises i as İ and ı as I; the other capitalises both as I.
    QCOMPARE(turkish.text(), u"ALİ ILGIN"_qs);
    QCOMPARE(other.text(), u"ALI ILGIN"_qs);
#endif
}

void tst_frmMain::enterAndEscPressExit_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Key and modifiers are stored as int columns and converted back to Qt::Key and
    // Qt::KeyboardModifiers when the key is sent.
    const int none = Qt::NoModifier;
    // A keypad's Enter comes with the keypad modifier, as a real keypad sends it.
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Enter in name box") << "txtName" << int(Qt::Key_Return) << none;
    QTest::newRow("keypad Enter in name box") << "txtName" << int(Qt::Key_Enter) << keypad;
    QTest::newRow("Enter on year list") << "cboYear" << int(Qt::Key_Return) << none;
    QTest::newRow("keypad Enter on year list") << "cboYear" << int(Qt::Key_Enter) << keypad;
    QTest::newRow("Esc in name box") << "txtName" << int(Qt::Key_Escape) << none;
    QTest::newRow("Esc on find button") << "cmdNext" << int(Qt::Key_Escape) << none;
}

void tst_frmMain::enterAndEscPressExit()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    frmMain *window = showMain();
    // The row names the widget by object name; Enter or Esc there must close the main window
    // entirely and show the nag screen, with no message.
    auto *target = window->findChild<QWidget *>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(formState<frmMain>(), FormState::NotLoaded);
    QCOMPARE(formState<frmNagScreen2>(), FormState::Visible);
    QVERIFY(seams->messages.isEmpty());
}

void tst_frmMain::enterOnFindButtonFinds()
{
    frmMain *window = showMain();
    pick(window, QStringLiteral("ANNA"), 1, QStringLiteral("January"), QStringLiteral("1960"));
    auto *find = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    find->setFocus();
    // Unlike Enter in the name box or on the year list, Return on the focused find button runs the
    // find.
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(formState<frmDisplay>(), FormState::Visible);
}

void tst_frmMain::altAloneLeavesMenuBarAlone()
{
    // Alt pressed and let go alone, as it is let go after an access key
    // whose window went away on the press, does not put the menu bar in
    // charge of the keys (a screen reader would announce "File", and Esc
    // would only leave the menu bar); Alt with a letter still opens a menu.
    frmMain *main = showMain();
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // A bare Alt press and release leaves the menu bar with no active action and the focus where
    // it was.
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
    QCOMPARE(main->menuBar()->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
    // Polls because the menu becomes active only after events are processed.
    QTRY_VERIFY(main->menuBar()->activeAction());
    QCOMPARE(main->menuBar()->activeAction()->text(), QStringLiteral("&File"));
    // Closes the opened menu before cleanup unloads the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
