// Where each window opens: wholly on the screen and centred, the main,
// result and exit windows on the screen, the about box and a message box
// over the window they were opened from (a message with none, on the
// screen); a window too big for its screen with its title bar and close
// box on it. Run on a screen of HX_SCREEN (WIDTHxHEIGHT, default 1024x768,
// the smallest the windows are made for); CTest runs it at a common size
// too, and on a laptop's 1366x768 at twice the scale.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "platform/platform.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QDir>
#include <QTemporaryFile>
#include <QTimer>

#include <functional>

namespace {

// The window wholly inside `area`, and its middle on `centre`: the window
// is placed before its frame is known, so to within what the frame adds.
void verifyPlaced(const QWidget *window, const QRect &area, const QPoint &centre, const char *what)
{
    const QRect frame = window->frameGeometry();
    const QByteArray where = QByteArray(what) + " at " + QByteArray::number(frame.x()) + ','
        + QByteArray::number(frame.y()) + ' ' + QByteArray::number(frame.width()) + 'x'
        + QByteArray::number(frame.height()) + " on " + QByteArray::number(area.width()) + 'x'
        + QByteArray::number(area.height());
    if (frame.width() > area.width() || frame.height() > area.height()) {
        // Too big for the screen: its top edge, the title bar, and its top
        // right corner, the close box, on it; along a side where it fits,
        // wholly on it.
        QVERIFY2(area.contains(frame.topRight()), where.constData());
        if (frame.width() <= area.width())
            QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(), where.constData());
        if (frame.height() <= area.height())
            QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(), where.constData());
        else
            QVERIFY2(frame.top() == area.top(), where.constData());
        return;
    }
    QVERIFY2(area.contains(frame), where.constData());
    QVERIFY2(qAbs(frame.center().x() - centre.x()) <= frame.width() - window->width() + 1, where.constData());
    QVERIFY2(qAbs(frame.center().y() - centre.y()) <= frame.height() - window->height() + 1, where.constData());
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Runs `open`, which opens a modal box, and checks where the box stands
// while it is up, then closes it.
void verifyModalPlaced(const std::function<void()> &open, const std::function<QPoint()> &centre, const char *what)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen = true;
        verifyPlaced(box, screenArea(), centre(), what);
        box->close();
    });
    open();
    QVERIFY2(seen, what);
}

} // namespace

class tst_Placement : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsOnTheScreen();
    void boxesOverTheirWindow();
};

void tst_Placement::initTestCase()
{
    const QByteArray size = qgetenv("HX_SCREEN");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(),
             size.isEmpty() ? QSize(1024, 768)
                            : QSize(size.split('x').value(0).toInt(), size.split('x').value(1).toInt()));
}

void tst_Placement::windowsOnTheScreen()
{
    const QPoint centre = screenArea().center();
    for (QWidget *window : std::initializer_list<QWidget *> {form<frmMain>(), form<frmDisplay>(), form<frmNagScreen2>()}) {
        Forms::show(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        verifyPlaced(window, screenArea(), centre, window->metaObject()->className());
        Forms::hide(window);
    }
}

void tst_Placement::boxesOverTheirWindow()
{
    // A message with no window under it: on the screen.
    Platform::setMessageHandler({});
    verifyModalPlaced([] { Platform::showMessage({QStringLiteral("Application is already running")}); },
                      [] { return screenArea().center(); }, "a message on its own");

    frmMain *main = form<frmMain>();
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    const auto overMain = [main] { return main->frameGeometry().center(); };
    verifyModalPlaced([] { Platform::showMessage({QStringLiteral("Please Enter Your Name")}); }, overMain,
                      "a message over the main window");
    verifyModalPlaced([main] { frmAbout::showModal(main); }, overMain, "the about box");
}

// The screen of the size asked for: Qt's offscreen platform reads it from a
// configuration file named on the command line.
int main(int argc, char *argv[])
{
    QByteArray size = qgetenv("HX_SCREEN");
    if (size.isEmpty())
        size = "1024x768";
    // Named relative to the working folder: the platform's options are
    // separated by colons, as a Windows path's drive is.
    QTemporaryFile file(QStringLiteral("screen-XXXXXX.json"));
    if (!file.open())
        return 1;
    const QString configuration = QDir::current().relativeFilePath(file.fileName());
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" + size.split('x').value(0)
               + R"(, "height": )" + size.split('x').value(1) + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.flush();

    QByteArray platform = "offscreen:configfile=" + QFile::encodeName(configuration);
    char platformOption[] = "-platform";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {platformOption, platform.data()});
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    tst_Placement test;
    // The toolkit has taken its own options out of the arguments.
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_placement.moc"
