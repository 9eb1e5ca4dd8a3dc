// The exit promotion window: the appeal text drawn once at load, the forum
// check box that opens the home page once per click and never stays checked,
// topmost without taking the focus, and Exit holding the focus.

#include "common/windowtest.h"
#include "web/frmnagscreen2.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *target, QEvent::Type type)
        : type(type)
    {
        target->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            ++count;
        return false;
    }

private:
    QEvent::Type type;
};

} // namespace

class tst_frmNagScreen2 : public WindowTest
{
    Q_OBJECT

private slots:

    void appealChoice_data();
    void appealChoice();
    void appealTexts();
    void appealStaysThroughHideAndShow();
    void forumCheckBoxOpensHomeOncePerClick();
    void topmostAndExitFocused();
    void otherProgramsText();

};

void tst_frmNagScreen2::appealChoice_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just under 1/4") << std::nextafter(0.25f, 0.0f) << 0;
    QTest::newRow("1/4") << 0.25f << 1;
    QTest::newRow("1/2") << 0.5f << 2;
    QTest::newRow("3/4") << 0.75f << 3;
    QTest::newRow("just under 1") << std::nextafter(1.0f, 0.0f) << 3;
}

void tst_frmNagScreen2::appealChoice()
{
    QFETCH(float, draw);
    QFETCH(int, number);
    QCOMPARE(appealNumberFor(draw), number);

    seams->draw = draw;
    QCOMPARE(form<frmNagScreen2>()->appeal(), appealText(number, QStringLiteral("halvexa.example")));
}

void tst_frmNagScreen2::appealTexts()
{
    const QString domain = QStringLiteral("halvexa.example");
    QCOMPARE(appealText(1, domain),
             QStringLiteral("Visit halvexa.example regularly. Support halvexa.example by taking part in the discussions "
                            "and other activities. These softwares cannot be supported and maintained, without you "
                            "regularly visiting halvexa.example"));
    QCOMPARE(appealText(2, domain),
             QStringLiteral("halvexa.example is a FREE online discussion forum for all things orvane. To help "
                            "halvexa.example develop and maintain this software visit Halvexa regularly."));
    QVERIFY(appealText(0, domain).startsWith(QStringLiteral("Orvane Softwares, such as this")));
    QVERIFY(appealText(3, domain).contains(QStringLiteral("activites")));
}

void tst_frmNagScreen2::appealStaysThroughHideAndShow()
{
    seams->draw = 0.6f;
    frmNagScreen2 *window = form<frmNagScreen2>();
    const QString first = window->appeal();
    seams->draw = 0.1f;
    window->show();
    window->hide();
    window->show();
    QCOMPARE(form<frmNagScreen2>()->appeal(), first);
    QCOMPARE(first, appealText(2, QStringLiteral("halvexa.example")));
}

void tst_frmNagScreen2::forumCheckBoxOpensHomeOncePerClick()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    window->show();
    auto *check = window->findChild<QCheckBox *>(QStringLiteral("Check1"));
    QCOMPARE(check->text(), QStringLiteral("Click Here To Visit www.halvexa.example Now"));
    const QString home = QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page");

    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(seams->addresses, QStringList {home});
    QVERIFY(!check->isChecked());

    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(seams->addresses, QStringList(2, home));

    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(seams->addresses, QStringList(3, home));
    QVERIFY(!check->isChecked());
    QCOMPARE(formState<frmNagScreen2>(), FormState::Visible);
}

void tst_frmNagScreen2::topmostAndExitFocused()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!window->isVisible()); // loading it shows nothing
    QCOMPARE(window->windowTitle(), QStringLiteral("HX Qelvaris v1.25"));
    auto *exit = window->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
    QCOMPARE(window->focusWidget(), exit);

    const char *order[] = {"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                           "txtFriendEmail", "txtFriendName", "txtMessage"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QCOMPARE(nextTabStop(window->findChild<QWidget *>(QLatin1String(order[i]))),
                 window->findChild<QWidget *>(QLatin1String(order[i + 1])));
    }

    // Every time it comes up it takes the keyboard from the window the user
    // was in, which makes way, with Exit focused wherever the focus was left
    // when it hid.
    // It asks to be raised every time too, over whatever came up meanwhile.
    // (Whether it is activated by its own request is seen on a bare X
    // server, where nothing else hands out the keyboard.)
    EventCounter raised(window, QEvent::ZOrderChange);
    QWidget userWindow;
    for (int round = 0; round < 2; ++round) {
        userWindow.show();
        userWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&userWindow, 2000));
        raised.count = 0;
        showExitPromotion(&userWindow);
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 2000); // once the step is over
        QCOMPARE(raised.count, 1);
        QCOMPARE(QApplication::focusWidget(), exit);
        QVERIFY(!userWindow.isVisible());
        window->findChild<QWidget *>(QStringLiteral("Check1"))->setFocus(Qt::TabFocusReason);
        window->hide();
    }
}

void tst_frmNagScreen2::otherProgramsText()
{
    const QString text = form<frmNagScreen2>()->findChild<QLabel *>(QStringLiteral("Label3"))->text();
    QCOMPARE(text.size(), 615);
    QVERIFY(text.contains(QStringLiteral("world\u2019s largest")));
    QVERIFY(text.contains(QString(61, QLatin1Char(' ')) + QStringLiteral("All the programs")));
    QVERIFY(text.endsWith(QStringLiteral("family. ")));
}

QTEST_MAIN(tst_frmNagScreen2)
#include "tst_frmnagscreen2.moc"
