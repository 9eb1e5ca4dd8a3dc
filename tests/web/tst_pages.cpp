// Every control and menu entry that opens a page, on every window, opens
// exactly its page once per click; the promotion labels' texts and the
// co-brand rotation's choice of the front offer.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"
#include "web/pages.h"
#include "web/promotion.h"
#include "widgets/linklabel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The four windows whose controls open pages. Nag is the exit promotion window, frmNagScreen2.
enum class Window { Main, Display, About, Nag };

// The common start of every page address. Each check expects this prefix followed by the page key.
const QString folder = QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=");

// Shows the requested window and returns it, except About, which is returned without being shown.
QWidget *openWindow(Window window)
{
    switch (window) {
    case Window::Main:
        form<frmMain>()->show();
        return form<frmMain>();
    case Window::Display:
        form<frmDisplay>()->show();
        return form<frmDisplay>();
    case Window::About:
        return form<frmAbout>();
    case Window::Nag:
        form<frmNagScreen2>()->show();
        return form<frmNagScreen2>();
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

// A window's menu bar as text, entry by entry in order: "name:caption", a
// separator as "-name", a menu's entries in brackets after its caption, and
// "(off)" after an entry that is greyed out or "(hidden)" after one that is
// not shown.
QString menuText(const QList<QAction *> &actions)
{
    // Recurses into submenus, so entries at any depth appear in order inside nested brackets.
    QStringList entries;
    for (const QAction *action : actions) {
        QString entry = action->isSeparator() ? QLatin1Char('-') + action->objectName()
                                              : action->objectName() + QLatin1Char(':') + action->text();
        // An action that carries a menu is written with the menu's own name and title in place of
        // the action's. The (off) and (hidden) marks that follow still come from the action.
        if (const QMenu *menu = action->menu())
            entry = menu->objectName() + QLatin1Char(':') + menu->title() + QLatin1Char('[')
                + menuText(menu->actions()) + QLatin1Char(']');
        if (!action->isEnabled())
            entry += QStringLiteral("(off)");
        if (!action->isVisible())
            entry += QStringLiteral("(hidden)");
        entries.append(entry);
    }
    return entries.join(QLatin1Char(' '));
}

} // namespace

// Lets Window be a QTest data column.
Q_DECLARE_METATYPE(Window)

class tst_Pages : public WindowTest
{
    Q_OBJECT

private slots:

    void pageAddressForKey();
    void eachControlOpensItsPage_data();
    void eachControlOpensItsPage();
    void makeMoneyOnlineGreyedOut();
    void updateCaptionsDiffer();
    void menuBarsEntryByEntry_data();
    void menuBarsEntryByEntry();
    void promotionTexts();
    void coBrandRotation_data();
    void coBrandRotation();
    void resultWindowAlwaysCoBrand();
    void aboutBoxIsModalAndLinksKeepItOpen();

};

void tst_Pages::pageAddressForKey()
{
    QCOMPARE(pageAddress(PageKey::help), folder + QStringLiteral("help-web-page"));
    QCOMPARE(productFolderAddress(), QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/"));
    QCOMPARE(forumHostName(), QStringLiteral("www.halvexa.example"));
    QCOMPARE(forumDomain(), QStringLiteral("halvexa.example"));
}

void tst_Pages::eachControlOpensItsPage_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");

    // Controls that the main and result windows both carry, each with its page key. Every one
    // becomes a row for each of the two windows, named like "main mnuOnline".
    const struct {
        const char *control;
        const char *key;
    } shared[] = {
        {"mnuOnline", "help-web-page"}, {"mnuVisit", "home-page"}, {"mnuUpdate", "download-web-page"},
        {"mnuDonate", "donate"},        {"Label61", "home-page"},  {"lblCobrand", "co-brand"},
        {"lblFullBrand", "fully-branded"},
    };
    // Each pair is a window and the short name that starts its row names.
    for (const auto &[window, name] : {std::pair {Window::Main, "main"}, std::pair {Window::Display, "result"}}) {
        for (const auto &row : shared) {
            const QByteArray rowName = QByteArray(name) + ' ' + row.control;
            QTest::newRow(rowName.constData()) << window << QString::fromLatin1(row.control)
                                               << QString::fromLatin1(row.key);
        }
    }
    // The About box and the exit window add their own controls.
    QTest::newRow("about lblHomePage") << Window::About << "lblHomePage" << "home-page";
    QTest::newRow("about Label5") << Window::About << "Label5" << "fully-branded";
    QTest::newRow("exit window Check1") << Window::Nag << "Check1" << "home-page";
    QTest::newRow("exit window lblGoToHome") << Window::Nag << "lblGoToHome" << "orvanesoftwares";
}

// Every click must add exactly one address to seams->addresses, so after click n the list holds n
// copies of the same page.
void tst_Pages::eachControlOpensItsPage()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, key);

    QWidget *shown = openWindow(window);
    for (int click = 1; click <= 2; ++click) {
        // The control is looked up by kind. A menu entry is triggered directly, while a check box
        // or link label gets a real mouse click at its centre.
        if (auto *action = shown->findChild<QAction *>(control))
            action->trigger();
        else if (auto *check = shown->findChild<QCheckBox *>(control))
            QTest::mouseClick(check, Qt::LeftButton);
        else if (auto *label = shown->findChild<LinkLabel *>(control))
            QTest::mouseClick(label, Qt::LeftButton);
        else
            QFAIL("no such control");
        QCOMPARE(seams->addresses, QStringList(click, folder + key));
    }
    // A double-click on a link is one click: one page.
    if (!shown->findChild<QAction *>(control)) {
        doubleClick(shown->findChild<QWidget *>(control));
        QCOMPARE(seams->addresses, QStringList(3, folder + key));
    }
    // Pressed, then let go off the link: no page, as with any button.
    if (auto *label = shown->findChild<LinkLabel *>(control)) {
        // Pressed on the label, then released 5 pixels past its right edge, outside it. The count
        // must stay at 3.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, label->height() / 2));
        QCOMPARE(seams->addresses.size(), 3);
    }
}

void tst_Pages::makeMoneyOnlineGreyedOut()
{
    // Both windows show the entry but greyed out. trigger() on a disabled QAction does nothing, so
    // no address may be recorded.
    for (QWidget *window : {openWindow(Window::Main), openWindow(Window::Display)}) {
        auto *action = window->findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
        QCOMPARE(action->text(), QStringLiteral("Make Money &Online"));
        QVERIFY(action->isVisible());
        QVERIFY(!action->isEnabled());
        action->trigger();
    }
    QVERIFY(seams->addresses.isEmpty());
}

void tst_Pages::updateCaptionsDiffer()
{
    // The same entry name carries a different caption and accelerator letter in each window.
    QCOMPARE(openWindow(Window::Main)->findChild<QAction *>(QStringLiteral("mnuUpdate"))->text(),
             QStringLiteral("Check for Software &Update"));
    QCOMPARE(openWindow(Window::Display)->findChild<QAction *>(QStringLiteral("mnuUpdate"))->text(),
             QStringLiteral("&Check for Software Update"));
}

void tst_Pages::menuBarsEntryByEntry_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("menus");
    // Expected strings use the menuText format. The two windows name their separators differently,
    // so those names are part of the check.
    QTest::newRow("main") << Window::Main
                          << "mnuFile:&File[mnuFindMyRebellionSign:Find My &Qelvaris mnuExit:E&xit] "
                             "mnuHelp:&Help[mnuOnline:&Online Help mnuVisit:&Visit Us Online -mnuHelp1 "
                             "mnuUpdate:Check for Software &Update -mnuHelp2 mnuAbout:&About Software] "
                             "mnuDonate:&Donate mnuMakeMoneyOnline:Make Money &Online(off)";
    QTest::newRow("result") << Window::Display
                            << "mnuFile:&File[mnuFileBack:&Back mnuExit:E&xit] "
                               "mnuHelp:&Help[mnuOnline:&Online Help mnuVisit:&Visit Us Online -mnuFileSep1 "
                               "mnuUpdate:&Check for Software Update -mnuFileSep2 mnuAbout:&About Software] "
                               "mnuDonate:&Donate mnuMakeMoneyOnline:Make Money &Online(off)";
}

void tst_Pages::menuBarsEntryByEntry()
{
    QFETCH(Window, window);
    QFETCH(QString, menus);
    // menuBar() needs a QMainWindow, and QVERIFY stops the slot before a null cast result is used.
    auto *mainWindow = qobject_cast<QMainWindow *>(openWindow(window));
    QVERIFY(mainWindow);
    QCOMPARE(menuText(mainWindow->menuBar()->actions()), menus);
}

void tst_Pages::promotionTexts()
{
    QWidget *main = openWindow(Window::Main);
    const auto text = [main](const char *name) { return main->findChild<LinkLabel *>(QLatin1String(name))->text(); };
    // Compared whole, so double blanks, quotes and missing spaces in the label texts must stay
    // exactly as written.
    QCOMPARE(text("Label61"), QStringLiteral("The Most Popular Online Orvane Discussion Board. Best Resource For "
                                             "Everything Orvane. Visit www.halvexa.example Now"));
    QCOMPARE(text("lblCobrand"), QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                                                "to your site. Put your site's name &  link here. See \"Help\" for "
                                                "details.Click Here for more info on co-branding."));
    QCOMPARE(text("lblFullBrand"), QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                                                  "make money online. Get this software fully branded for your "
                                                  "website. Click here for more details."));
}

void tst_Pages::coBrandRotation_data()
{
    // The expected numbers equal 6 × draw + 1 rounded to the nearest whole number, with ties going
    // to even. For example, 0.25 gives 2.5, which rounds to 2, and 0.75 gives 5.5, which rounds to
    // 6. The range is 1 to 7 for draws in [0, 1).
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("front");

    const QString full = QStringLiteral("lblFullBrand");
    const QString co = QStringLiteral("lblCobrand");
    // The neighbouring float toward 0 (below) or toward 1 (above), used to test just either side
    // of a boundary.
    const auto below = [](float value) { return std::nextafter(value, 0.0f); };
    const auto above = [](float value) { return std::nextafter(value, 1.0f); };
    // The twelfths other than 3/12 and 9/12 have no exact float; the nearest
    // one lies on one side of the boundary and its neighbour on the other.
    QTest::newRow("0") << 0.0f << 1 << co;
    QTest::newRow("just under 1/12") << below(1.0f / 12) << 1 << co;
    QTest::newRow("1/12") << 1.0f / 12 << 2 << full;
    QTest::newRow("just under 3/12") << below(0.25f) << 2 << full;
    QTest::newRow("3/12, half to even") << 0.25f << 2 << full;
    QTest::newRow("just above 3/12") << above(0.25f) << 3 << co;
    QTest::newRow("5/12") << 5.0f / 12 << 3 << co;
    QTest::newRow("just above 5/12") << above(5.0f / 12) << 4 << full;
    QTest::newRow("7/12") << 7.0f / 12 << 4 << full;
    QTest::newRow("just above 7/12") << above(7.0f / 12) << 5 << co;
    QTest::newRow("just under 9/12") << below(0.75f) << 5 << co;
    QTest::newRow("9/12, half to even") << 0.75f << 6 << full;
    QTest::newRow("just under 11/12") << below(11.0f / 12) << 6 << full;
    QTest::newRow("11/12") << 11.0f / 12 << 7 << full;
    QTest::newRow("just under 1") << below(1.0f) << 7 << full;
}

// Checks the mapping on its own first. It then checks that CoBrand_Randomize, reading seams->draw,
// stores the same number in intCoBrandRandomNumber.
void tst_Pages::coBrandRotation()
{
    QFETCH(float, draw);
    QFETCH(int, number);
    QFETCH(QString, front);

    QCOMPARE(coBrandNumberFor(draw), number);

    QWidget *main = openWindow(Window::Main);
    seams->draw = draw;
    CoBrand_Randomize();
    QCOMPARE(int(intCoBrandRandomNumber), number);

    // The front label takes the click on the shared spot.
    auto *strip = main->findChild<QWidget *>(QStringLiteral("Frame5"));
    const QWidget *label = main->findChild<QWidget *>(front);
    QCOMPARE(strip->childAt(label->geometry().center())->objectName(), front);
    QTest::mouseClick(strip->childAt(label->geometry().center()), Qt::LeftButton);
    QCOMPARE(seams->addresses,
             QStringList {folder + (front == QLatin1String("lblCobrand") ? QStringLiteral("co-brand")
                                                                         : QStringLiteral("fully-branded"))});

    // A screen reader finds the front offer alone, whatever the draw (the
    // draws of 7 keep the offer the window was built with in front).
    const QString covered = front == QLatin1String("lblCobrand") ? QStringLiteral("lblFullBrand")
                                                                 : QStringLiteral("lblCobrand");
    // The covered offer must report the invisible state, so a screen reader meets only the front
    // one.
    QVERIFY(!QAccessible::queryAccessibleInterface(main->findChild<QWidget *>(front))->state().invisible);
    QVERIFY(QAccessible::queryAccessibleInterface(main->findChild<QWidget *>(covered))->state().invisible);
}

void tst_Pages::resultWindowAlwaysCoBrand()
{
    // 0.2 gives 2 and 0.99 gives 7, and both leave lblFullBrand in front on the main window. The
    // result window must still show lblCobrand in front.
    for (const float draw : {0.2f, 0.99f}) {
        openWindow(Window::Main);
        seams->draw = draw;
        CoBrand_Randomize();
        QWidget *display = openWindow(Window::Display);
        auto *strip = display->findChild<QWidget *>(QStringLiteral("Frame5"));
        const QPoint spot = display->findChild<QWidget *>(QStringLiteral("lblCobrand"))->geometry().center();
        QCOMPARE(strip->childAt(spot)->objectName(), QStringLiteral("lblCobrand"));
        // Unloaded so that the next round builds a new result window after the new draw.
        unloadForm<frmDisplay>();
    }
}

void tst_Pages::aboutBoxIsModalAndLinksKeepItOpen()
{
    QWidget *main = openWindow(Window::Main);
    bool wasModal = false;
    bool stayedOpen = false;
    // The checks run from a zero-delay timer because they need the box open as the active modal
    // widget. If none is modal when the timer fires, both flags stay false and the test fails.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!box)
            return;
        wasModal = box->isModal() && box->parentWidget() == main;
        QTest::mouseClick(box->findChild<LinkLabel *>(QStringLiteral("lblHomePage")), Qt::LeftButton);
        QTest::mouseClick(box->findChild<LinkLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        stayedOpen = box->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const ModalWatchdog watchdog; // the box closes even when the steps above fail
    main->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    // Only after this call is the closed box expected to be unloaded, as the NotLoaded check below
    // requires.
    processDeferredDeletes();

    QVERIFY(wasModal);
    QVERIFY(stayedOpen);
    QCOMPARE(formState<frmAbout>(), FormState::NotLoaded);
    // Each link opened its page once, in click order, while the box stayed open.
    QCOMPARE(seams->addresses, (QStringList {folder + QStringLiteral("home-page"), folder + QStringLiteral("fully-branded")}));
}

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
