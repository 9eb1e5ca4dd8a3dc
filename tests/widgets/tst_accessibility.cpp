// What a screen reader finds, and what the keyboard reaches: every list, text
// box, button and link on every window carries a name; links are links with
// a press action that opens their page, and Tab reaches them after each
// window's own controls; the lists' values are not left as selected text;
// the name box's text is one run; the exit window and its forum box say what
// they are; and the menu bar keeps the keys while the keyboard is in it and
// says what is selected.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "web/frmnagscreen2.h"
#include "widgets/linklabel.h"
#include "widgets/programstyle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

Q_DECLARE_METATYPE(std::function<QWidget *()>)

namespace {

// A list's name on Linux is the label it is labelled by; its own name
// there is its current entry.
QString spokenName(QAccessibleInterface *accessible)
{
    if (accessible->role() == QAccessible::ComboBox) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return accessible->text(QAccessible::Name).remove(QLatin1Char('&')).trimmed();
}

// Focus as told to a screen reader: the object, and the entry of it (-1 for
// the object itself).
struct SaidFocus {
    QObject *object;
    int child;
};
QList<SaidFocus> saidFocus;
QStringList saidInserted; // texts a screen reader is told went in

void recordFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        saidFocus.append({event->object(), event->child()});
    if (event->type() == QAccessible::TextInserted)
        saidInserted.append(static_cast<QAccessibleTextInsertEvent *>(event)->textInserted());
}

const SaidFocus *lastSaidFocus()
{
    return saidFocus.isEmpty() ? nullptr : &saidFocus.constLast();
}

bool saidFocusOn(const QObject *object, int child = -1)
{
    const SaidFocus *last = lastSaidFocus();
    return last && last->object == object && last->child == child;
}

QWidget *activeShown(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // The offscreen platform leaves a menu it has shown the active window
    // once it is closed; on a desktop the window under it keeps that.
    QApplication::setActiveWindow(window);
    return window;
}

void pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class tst_Accessibility : public WindowTest
{
    Q_OBJECT

private slots:
    // Accessibility on, as a screen reader turns it on; what the program
    // passes on to the screen reader is recorded.
    void initTestCase()
    {
        installProgramStyle(); // as start-up does before the main window
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(recordFocus);
    }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void listsAreLabelledByTheirHeadings();
    void linksArePressableLinks();
    void linksComeAfterEachWindowsOwnTabOrder_data();
    void linksComeAfterEachWindowsOwnTabOrder();
    void linkFollowsEnterAndSpaceOncePerPress();
    void listsLeaveNoSelectedTextWithoutTheKeyboard();
    void textBoxesAreOneRun_data();
    void textBoxesAreOneRun();
    void textInterfaceDeletesAndSelectsWhatIsAsked();
    void textInterfaceEditsObeyTheNameRules_data();
    void textInterfaceEditsObeyTheNameRules();
    void resultIsTheResultWindowsDescription();
    void exitWindowAndForumBoxSayWhatTheyAre();
    void menuBarKeepsTheKeysAndSaysItsEntries();
    void closingAMenuSaysTheControlWithTheKeys();

};

void tst_Accessibility::everyControlIsNamed_data()
{
    QTest::addColumn<std::function<QWidget *()>>("window");
    QTest::newRow("main") << std::function<QWidget *()>([]() -> QWidget * { return form<frmMain>(); });
    QTest::newRow("result") << std::function<QWidget *()>([]() -> QWidget * { return form<frmDisplay>(); });
    QTest::newRow("about") << std::function<QWidget *()>([]() -> QWidget * { return form<frmAbout>(); });
    QTest::newRow("exit") << std::function<QWidget *()>([]() -> QWidget * { return form<frmNagScreen2>(); });
}

void tst_Accessibility::everyControlIsNamed()
{
    QFETCH(std::function<QWidget *()>, window);
    QWidget *shown = window();
    shown->show();

    QList<QWidget *> controls;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<LinkLabel *>(widget)) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                controls.append(widget);
        }
    }
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!spokenName(accessible).isEmpty(), qPrintable(control->objectName()));
    }
}

void tst_Accessibility::listsAreLabelledByTheirHeadings()
{
    frmMain *main = form<frmMain>();
    main->show();
    const struct {
        const char *list;
        const char *heading;
    } lists[] = {{"cboDate", "Date"}, {"cboMonth", "Month"}, {"cboYear", "Year"}, {"txtName", "Name"}};
    for (const auto &expected : lists) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(main->findChild<QWidget *>(QLatin1String(expected.list)));
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QLatin1String(expected.heading));
    }
}

void tst_Accessibility::linksArePressableLinks()
{
    frmMain *main = form<frmMain>();
    main->show();
    auto *forum = main->findChild<LinkLabel *>(QStringLiteral("Label61"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(forum);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(accessible->text(QAccessible::Name).startsWith(QStringLiteral("The Most Popular Online")));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(seams->addresses,
             QStringList {QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page")});
}

void tst_Accessibility::linksComeAfterEachWindowsOwnTabOrder_data()
{
    QTest::addColumn<std::function<QWidget *()>>("window");
    QTest::addColumn<QStringList>("order"); // from the control first in the window's order, round to it
    QTest::newRow("main") << std::function<QWidget *()>([]() -> QWidget * { return form<frmMain>(); })
                          << QStringList {"txtName", "cboDate", "cboMonth", "cboYear", "cmdNext", "cmdExit",
                                          "Label61", "offer", "txtName"};
    QTest::newRow("result") << std::function<QWidget *()>([]() -> QWidget * { return form<frmDisplay>(); })
                            << QStringList {"cmdExit", "cmdBack", "Label61", "offer", "cmdExit"};
    QTest::newRow("about") << std::function<QWidget *()>([]() -> QWidget * { return form<frmAbout>(); })
                           << QStringList {"cmdOK", "lblHomePage", "Label5", "cmdOK"};
    QTest::newRow("exit") << std::function<QWidget *()>([]() -> QWidget * { return form<frmNagScreen2>(); })
                          << QStringList {"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                                          "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome",
                                          "cmdClose"};
}

void tst_Accessibility::linksComeAfterEachWindowsOwnTabOrder()
{
    QFETCH(std::function<QWidget *()>, window);
    QFETCH(QStringList, order);
    QWidget *shown = activeShown(window());
    QVERIFY(shown);
    // Of the two offers in one place, the one in front.
    if (auto *fullBrand = shown->findChild<QWidget *>(QStringLiteral("lblFullBrand")))
        order.replaceInStrings(QStringLiteral("offer"),
                               fullBrand->isVisible() ? QStringLiteral("lblFullBrand") : QStringLiteral("lblCobrand"));

    shown->findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
    QStringList reached {QApplication::focusWidget()->objectName()};
    for (qsizetype step = 1; step < order.size(); ++step) {
        pressInFocus(Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, order);
}

void tst_Accessibility::linkFollowsEnterAndSpaceOncePerPress()
{
    frmMain *main = form<frmMain>();
    QVERIFY(activeShown(main));
    auto *forum = main->findChild<LinkLabel *>(QStringLiteral("Label61"));
    const QString home = QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page");

    // A click follows it and leaves the keyboard where it was.
    QTest::mouseClick(forum, Qt::LeftButton);
    QCOMPARE(seams->addresses, QStringList {home});
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtName"));

    forum->setFocus(Qt::TabFocusReason);
    QVERIFY(saidFocusOn(forum));
    seams->clear();
    QTest::keyClick(forum, Qt::Key_Return);
    QTest::keyClick(forum, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(forum, Qt::Key_Space);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(forum, &held);
    QCOMPARE(seams->addresses, QStringList(3, home));
    // Enter on the link is the link's: the window's Exit is not pressed.
    QCOMPARE(formState<frmNagScreen2>(), FormState::NotLoaded);
    QVERIFY(main->isVisible());
}

void tst_Accessibility::listsLeaveNoSelectedTextWithoutTheKeyboard()
{
    frmMain *main = form<frmMain>();
    QVERIFY(activeShown(main));
    auto *date = main->findChild<QComboBox *>(QStringLiteral("cboDate"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(date)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->selectionCount(), 0);

    date->setFocus(Qt::TabFocusReason);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("1"));

    main->findChild<QWidget *>(QStringLiteral("txtName"))->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(text->selectionCount(), 0);
}

void tst_Accessibility::textBoxesAreOneRun_data()
{
    QTest::addColumn<bool>("exitWindow");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("name box") << false << "txtName" << "ANNA";
    QTest::newRow("your name") << true << "txtName" << "ANNA";
    QTest::newRow("your e-mail") << true << "txtEmail" << "anna@example.org";
    QTest::newRow("friend's name") << true << "txtFriendName" << "ANNA";
    QTest::newRow("friend's e-mail") << true << "txtFriendEmail" << "anna@example.org";
}

// A screen reader that joins a box's text runs reads the whole text, not
// one character short ("ANN" for "ANNA").
void tst_Accessibility::textBoxesAreOneRun()
{
    QFETCH(bool, exitWindow);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QWidget *window = exitWindow ? static_cast<QWidget *>(form<frmNagScreen2>()) : form<frmMain>();
    QVERIFY(activeShown(window));
    auto *edit = window->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(text);
    for (int offset = 0; offset < typed.size(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(text->text(start, end), typed);
    }
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(int(typed.size()) - 1, QAccessible::LineBoundary, &start, &end), typed);
}

// What assistive tools change and read through the text interface: a
// deletion removes exactly the characters asked for, and a selection is
// told by where it starts and ends.
void tst_Accessibility::textInterfaceDeletesAndSelectsWhatIsAsked()
{
    frmMain *main = form<frmMain>();
    QVERIFY(activeShown(main));
    auto *name = main->findChild<QLineEdit *>(QStringLiteral("txtName"));
    QTest::keyClicks(name, QStringLiteral("anna"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(name);
    QAccessibleTextInterface *text = accessible->textInterface();
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(text && editable);

    QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 3);
    QCOMPARE(end, 4);

    editable->deleteText(1, 2);
    QCOMPARE(name->text(), QStringLiteral("ANA"));
}

// What an assistive tool (a dictation tool, a screen reader) writes into the
// name box obeys the rules of typing: letters in capitals, blanks kept,
// anything else refused with one message per edit; offsets outside the text
// change nothing. A screen reader is then told the box's real text.
void tst_Accessibility::textInterfaceEditsObeyTheNameRules_data()
{
    QTest::addColumn<QString>("edit"); // insert, replace or delete
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("told"); // the text a screen reader hears went in
    QTest::addColumn<int>("refusals");

    // The box holds "ANNA" at the start of each row.
    QTest::newRow("insert dictated words") << "insert" << 4 << 4 << " lee 3" << "ANNA LEE " << " LEE " << 1;
    QTest::newRow("insert a Cyrillic name") << "insert" << 4 << 4 << " анна 3" << "ANNA АННА " << " АННА " << 1;
    QTest::newRow("insert at the start") << "insert" << 0 << 0 << "jo " << "JO ANNA" << "JO " << 0;
    QTest::newRow("insert signs only") << "insert" << 2 << 2 << "1-2" << "ANNA" << "" << 1;
    QTest::newRow("insert past the end") << "insert" << 6 << 6 << "b" << "ANNA" << "" << 0;
    QTest::newRow("insert before the start") << "insert" << -1 << -1 << "b" << "ANNA" << "" << 0;
    QTest::newRow("replace") << "replace" << 1 << 3 << "li" << "ALIA" << "LI" << 0;
    QTest::newRow("replace with signs") << "replace" << 0 << 4 << "eve!" << "EVE" << "EVE" << 1;
    QTest::newRow("replace past the end") << "replace" << 2 << 9 << "x" << "ANNA" << "" << 0;
    QTest::newRow("replace backwards") << "replace" << 3 << 1 << "x" << "ANNA" << "" << 0;
    QTest::newRow("replace with nothing") << "replace" << 0 << 2 << "" << "NA" << "" << 0;
    QTest::newRow("delete past the end") << "delete" << 2 << 7 << "" << "ANNA" << "" << 0;
}

void tst_Accessibility::textInterfaceEditsObeyTheNameRules()
{
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, told);
    QFETCH(int, refusals);

    frmMain *main = form<frmMain>();
    QVERIFY(activeShown(main));
    auto *name = main->findChild<QLineEdit *>(QStringLiteral("txtName"));
    QTest::keyClicks(name, QStringLiteral("anna"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(name);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);

    saidInserted.clear();
    if (edit == QLatin1String("insert"))
        editable->insertText(start, text);
    else if (edit == QLatin1String("replace"))
        editable->replaceText(start, end, text);
    else
        editable->deleteText(start, end);
    QCOMPARE(name->text(), expected);
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), expected);
    QCOMPARE(saidInserted.join(QString()), told);
    QTRY_COMPARE(seams->messages.size(), refusals);
    QTest::qWait(50); // one message, not one now and more later
    QCOMPARE(seams->messageTexts(), QStringList(refusals, QStringLiteral("Please Enter only Letters")));
}

// The window is announced by its name, its caption, and then its
// description, the result: a screen reader says "HX Qelvaris v1.25" and then
// the sign and its text, never the text as a title.
void tst_Accessibility::resultIsTheResultWindowsDescription()
{
    frmDisplay *window = form<frmDisplay>();
    window->setRebellionSign(QStringLiteral("Leo"));
    window->setSignDescription(signDescriptionFor(QStringLiteral("Leo")).value());
    window->show();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("HX Qelvaris v1.25"));
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(description.startsWith(QLatin1String("Uranus in Your Chart is Placed in Leo. This signifies power and leadership.")),
             qPrintable(description));
    QVERIFY(description.endsWith(QLatin1String("very innovative in your thinking.")));
}

// The exit window is described by its appeal, so a screen reader says, as
// it comes up, that leaving has begun; the forum box says it is a link.
void tst_Accessibility::exitWindowAndForumBoxSayWhatTheyAre()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("HX Qelvaris v1.25"));
    QCOMPARE(accessible->text(QAccessible::Description), window->appeal());

    auto *check = window->findChild<QCheckBox *>(QStringLiteral("Check1"));
    QAccessibleInterface *forum = QAccessible::queryAccessibleInterface(check);
    QCOMPARE(forum->role(), QAccessible::CheckBox);
    QVERIFY2(forum->text(QAccessible::Description).contains(QLatin1String("opens the forum's home page")),
             qPrintable(forum->text(QAccessible::Description)));
}

// Alt+F, then Right and Right: onto Donate, an entry without a menu, which
// is said. Left and Right stay in the menu bar, and Make Money Online,
// greyed, is reached and said too; Enter on Donate opens its page once and
// the keys go back to the name box, which is said; Esc leaves the bar only.
void tst_Accessibility::menuBarKeepsTheKeysAndSaysItsEntries()
{
    frmMain *main = form<frmMain>();
    QVERIFY(activeShown(main));
    QMenuBar *bar = main->menuBar();
    QWidget *name = main->findChild<QWidget *>(QStringLiteral("txtName"));
    auto *file = main->findChild<QMenu *>(QStringLiteral("mnuFile"));
    auto *help = main->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QAction *donate = main->findChild<QAction *>(QStringLiteral("mnuDonate"));
    QAction *makeMoney = main->findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
    const auto entry = [bar](QAction *action) { return int(bar->actions().indexOf(action)); };
    // Alt+F, Right, Right: onto Donate, with no menu open. The keys go to the
    // name box, which keeps the focus, as the display sends them.
    const auto toDonate = [&] {
        QVERIFY(activeShown(main));
        QTest::keyClick(name, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Right);
        QTRY_VERIFY(help->isVisible());
        QTest::keyClick(help, Qt::Key_Right);
        QTRY_VERIFY(!help->isVisible());
    };

    toDonate();
    QCOMPARE(bar->activeAction(), donate);
    QVERIFY(saidFocusOn(bar, entry(donate)));

    QTest::keyClick(name, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), makeMoney);
    QTRY_VERIFY(saidFocusOn(bar, entry(makeMoney)));
    QTest::keyClick(name, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), donate);
    QTest::keyClick(name, Qt::Key_Left);
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_Right);
    QTRY_COMPARE(bar->activeAction(), donate);
    QTest::keyClick(name, Qt::Key_Right);
    QTest::keyClick(name, Qt::Key_Return); // greyed: nothing opens, and the bar lets go
    QCOMPARE(bar->activeAction(), nullptr);
    QVERIFY(seams->addresses.isEmpty());

    toDonate();
    saidFocus.clear();
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(seams->addresses,
             QStringList {QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=donate")});
    QCOMPARE(bar->activeAction(), nullptr);
    QTRY_VERIFY(saidFocusOn(name));
    QCOMPARE(main->focusWidget(), name);
    QVERIFY(main->isVisible());

    // Space chooses the entry as Enter does.
    toDonate();
    seams->addresses.clear();
    QTest::keyClick(name, Qt::Key_Space);
    QCOMPARE(seams->addresses,
             QStringList {QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=donate")});
    QCOMPARE(bar->activeAction(), nullptr);

    // Esc on an entry leaves the bar, and only the bar.
    toDonate();
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(bar->activeAction(), nullptr);
    QVERIFY(main->isVisible());
    QCOMPARE(formState<frmNagScreen2>(), FormState::NotLoaded);

    // Any other key leaves the bar too, with nothing highlighted: the next
    // Enter is the window's, which leaves it (Exit is its default button),
    // and does not open Donate's page.
    toDonate();
    seams->addresses.clear();
    QTest::keyClick(name, Qt::Key_Down);
    QCOMPARE(bar->activeAction(), nullptr);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(seams->addresses.isEmpty());
    QCOMPARE(formState<frmMain>(), FormState::NotLoaded);
    QCOMPARE(formState<frmNagScreen2>(), FormState::Visible);
}

// Esc in an open menu closes it; the name box has the keys and is said, so
// that the next Esc, which leaves the window, is no surprise.
void tst_Accessibility::closingAMenuSaysTheControlWithTheKeys()
{
    for (QMainWindow *window : std::initializer_list<QMainWindow *> {form<frmMain>(), form<frmDisplay>()}) {
        QVERIFY(activeShown(window));
        QWidget *control = QApplication::focusWidget();
        QVERIFY(control && control->window() == window);
        auto *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
        pressInFocus(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->isVisible());
        saidFocus.clear();
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(saidFocusOn(control));
        QCOMPARE(window->focusWidget(), control);
        QCOMPARE(window->menuBar()->activeAction(), nullptr);
        QVERIFY(window->isVisible());
        window->hide();
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
