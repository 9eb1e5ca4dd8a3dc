// What a screen reader finds: every list, text box, button and link on every
// window carries a name, links are links with a press action that opens
// their page, and the link labels add no stops to the keyboard order.

#include "app/linklabel.h"
#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "web/frmnagscreen2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// Registers std::function<QWidget *()> as a metatype so each data row can carry a window factory;
// the lambda runs only inside everyControlIsNamed, so each row's window is built by its own test
// run and not when the table is made.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

namespace {

// A list's name on Linux is the label it is labelled by; its own name
// there is its current entry.
QString spokenName(QAccessibleInterface *accessible)
{
    // A combo box is named by its first Label relation instead of its own text; with no such
    // relation the result is empty, which the caller counts as unnamed.
    if (accessible->role() == QAccessible::ComboBox) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    // Other controls keep their own name with mnemonic ampersands dropped and whitespace trimmed,
    // so "&Exit" gives "Exit" and a caption of only "&" or spaces counts as empty.
    return accessible->text(QAccessible::Name).remove(QLatin1Char('&')).trimmed();
}

} // namespace

class tst_Accessibility : public WindowTest
{
    Q_OBJECT

private slots:

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void listsAreLabelledByTheirHeadings();
    void linksArePressableLinksWithoutTabStops();
    void resultIsTheResultWindowsDescription();

};

// One row per window; the row name shows in the failure output, and the object name of the unnamed
// control shows in the message.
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
    // Only combo boxes, line edits, plain text edits, buttons and link labels are checked;
    // findChildren searches recursively, so controls nested in frames or groups count too.
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<LinkLabel *>(widget)) {
            // Children without an object name, or with one that starts with "qt_", are left out of
            // the check.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                controls.append(widget);
        }
    }
    // Keeps the test from passing on an empty list, for example if the type filter above matched
    // nothing on this window.
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        // The control's object name is the failure message.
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
        // Exactly one Label relation each, so a second label pointing at the same control also
        // fails.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QLatin1String(expected.heading));
    }
}

void tst_Accessibility::linksArePressableLinksWithoutTabStops()
{
    frmMain *main = form<frmMain>();
    main->show();
    auto *forum = main->findChild<LinkLabel *>(QStringLiteral("Label61"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(forum);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(accessible->text(QAccessible::Name).startsWith(QStringLiteral("The Most Popular Online")));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    // The press action must be the only action offered, not merely one of several.
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    // Pressed through the accessibility interface, not with a mouse click; the comparison below
    // needs exactly one recorded address, the forum page's.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(seams->addresses,
             QStringList {QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page")});

    // Every window is checked, not only the main one; a link whose policy includes the TabFocus
    // bit, as Qt::StrongFocus does, fails with its object name.
    for (QWidget *window : QList<QWidget *> {main, form<frmDisplay>(), form<frmAbout>(), form<frmNagScreen2>()}) {
        for (LinkLabel *link : window->findChildren<LinkLabel *>())
            QVERIFY2(!(link->focusPolicy() & Qt::TabFocus), qPrintable(link->objectName()));
    }
}

// The window is announced by its name, its caption, and then its
// description, the result: a screen reader says "HX Qelvaris v1.25" and then
// the sign and its text, never the text as a title.
void tst_Accessibility::resultIsTheResultWindowsDescription()
{
    frmDisplay *window = form<frmDisplay>();
    // The sign and its description are set before the window is shown, so the first description
    // read already holds the result.
    window->setRebellionSign(QStringLiteral("Leo"));
    window->setSignDescription(signDescriptionFor(QStringLiteral("Leo")).value());
    window->show();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    // The accessible name is the window's title, not any text of the result.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("HX Qelvaris v1.25"));
    const QString description = accessible->text(QAccessible::Description);
    // Only the first sentence and the ending are compared, so the text between them can change
    // without breaking the test; the full description is printed on failure.
    QVERIFY2(description.startsWith(QLatin1String("Uranus in Your Chart is Placed in Leo. This signifies power and leadership.")),
             qPrintable(description));
    QVERIFY(description.endsWith(QLatin1String("very innovative in your thinking.")));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
