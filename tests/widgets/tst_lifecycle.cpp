// The window rules and every way through the program: from each state (Main,
// Result, Leaving) each event, and the state of the four windows afterwards;
// EndProgram's unloading, its re-entry from the exit window, and nothing left
// on screen.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Checks the program's window rules by driving its four windows from a reached state through one
// event each, then comparing which windows are loaded or shown, how many process ends the seams
// recorded, and that no message appeared. reach builds each starting state from a fresh main
// window, and transitions_data pairs each event with the States expected afterwards. Every check
// runs processDeferredDeletes before reading the windows. The remaining tests register counted
// windows through Forms::registerLoaded, so they can show that EndProgram, even when called again
// from inside an unload step, runs each step once and ends the process once.
enum class Start { Main, Result, Leaving };

// One FormState per window, in the order currentStates fills them and describe prints them.
struct States {
    FormState main;
    FormState display;
    FormState about;
    FormState nag;
};

// Short names keep the rows of transitions_data readable: for example, {H, V, N, H} means main
// hidden, result visible, about not loaded, exit window hidden.
constexpr FormState N = FormState::NotLoaded;
constexpr FormState H = FormState::Hidden;
constexpr FormState V = FormState::Visible;

States currentStates()
{
    return {formState<frmMain>(), formState<frmDisplay>(), formState<frmAbout>(), formState<frmNagScreen2>()};
}

// Comparing these strings rather than the structs makes a failing QCOMPARE print both window
// tables in words.
QString describe(const States &states)
{
    const auto name = [](FormState state) {
        return state == N ? QStringLiteral("not loaded") : state == H ? QStringLiteral("hidden") : QStringLiteral("visible");
    };
    return QStringLiteral("main %1, result %2, about %3, exit window %4")
        .arg(name(states.main), name(states.display), name(states.about), name(states.nag));
}

template <class T>
void pressButton(const char *name)
{
    // The name must be the objectName of an existing button on the window.
    loadedForm<T>()->template findChild<QPushButton *>(QLatin1String(name))->click();
}

template <class T>
void chooseMenu(const char *name)
{
    loadedForm<T>()->template findChild<QAction *>(QLatin1String(name))->trigger();
}

template <class T>
void closeBox()
{
    loadedForm<T>()->close();
}

template <class T>
void key(Qt::Key which)
{
    T *window = loadedForm<T>();
    // Keys go to the focused control, so that Enter on a focused button acts on that button; the
    // window itself takes them when nothing has focus.
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, which);
}

} // namespace

using Event = std::function<void()>;
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(States)

class tst_Lifecycle : public WindowTest
{
    Q_OBJECT

private slots:

    void transitions_data();
    void transitions();
    void aboutBoxChangesNoState();
    void endProgramRunsEachUnloadStepOnce();
    void unloadingWindowThatEndsProgramRunsItsStepOnce();
    void endProgramFromResultLeavesNothingOnScreen();
    void exitWindowCloseBoxEndsProgram();

private:
    void reach(Start start);
};

// The name is filled in before cmdNext is pressed, and transitions expects no message to appear.
// Leaving presses Exit on the result window, which keeps main loaded but hidden.
void tst_Lifecycle::reach(Start start)
{
    frmMain *main = form<frmMain>();
    main->show();
    main->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    if (start == Start::Main)
        return;
    main->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    if (start == Start::Result)
        return;
    pressButton<frmDisplay>("cmdExit");
}

void tst_Lifecycle::transitions_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::addColumn<States>("after");
    // processEnds is how many times the seams recorded a process end; only the rows that close the
    // exit window expect 1.
    QTest::addColumn<int>("processEnds");

    const States result {H, V, N, H};
    // Leaving from main unloads main, while leaving from result keeps it hidden; these two rows
    // differ only in that first field.
    const States leftFromMain {N, N, N, V};
    const States leftFromResult {H, N, N, V};
    const States main {V, N, N, H};
    const States ended {N, N, N, N};

    QTest::newRow("Main: find") << Start::Main << Event([] { pressButton<frmMain>("cmdNext"); }) << result << 0;
    QTest::newRow("Main: File Find") << Start::Main << Event([] { chooseMenu<frmMain>("mnuFindMyRebellionSign"); })
                                     << result << 0;
    QTest::newRow("Main: Exit button") << Start::Main << Event([] { pressButton<frmMain>("cmdExit"); })
                                       << leftFromMain << 0;
    QTest::newRow("Main: File Exit") << Start::Main << Event([] { chooseMenu<frmMain>("mnuExit"); })
                                     << leftFromMain << 0;
    QTest::newRow("Main: close box") << Start::Main << Event(closeBox<frmMain>) << leftFromMain << 0;
    QTest::newRow("Main: Enter") << Start::Main << Event([] { key<frmMain>(Qt::Key_Return); }) << leftFromMain << 0;
    QTest::newRow("Main: Esc") << Start::Main << Event([] { key<frmMain>(Qt::Key_Escape); }) << leftFromMain << 0;

    QTest::newRow("Result: Back") << Start::Result << Event([] { pressButton<frmDisplay>("cmdBack"); }) << main << 0;
    QTest::newRow("Result: File Back") << Start::Result << Event([] { chooseMenu<frmDisplay>("mnuFileBack"); })
                                       << main << 0;
    QTest::newRow("Result: Exit button") << Start::Result << Event([] { pressButton<frmDisplay>("cmdExit"); })
                                         << leftFromResult << 0;
    QTest::newRow("Result: File Exit") << Start::Result << Event([] { chooseMenu<frmDisplay>("mnuExit"); })
                                       << leftFromResult << 0;
    QTest::newRow("Result: close box") << Start::Result << Event(closeBox<frmDisplay>) << leftFromResult << 0;
    QTest::newRow("Result: Enter") << Start::Result << Event([] { key<frmDisplay>(Qt::Key_Return); })
                                   << leftFromResult << 0;
    QTest::newRow("Result: Esc") << Start::Result << Event([] { key<frmDisplay>(Qt::Key_Escape); })
                                 << leftFromResult << 0;
    // Unlike the plain Enter row, which leaves the program, Enter on a focused Back button goes
    // back to main.
    QTest::newRow("Result: Enter on Back") << Start::Result << Event([] {
        auto *back = loadedForm<frmDisplay>()->findChild<QPushButton *>(QStringLiteral("cmdBack"));
        back->setFocus();
        QTest::keyClick(back, Qt::Key_Return);
    }) << main << 0;

    QTest::newRow("Leaving: Exit") << Start::Leaving << Event([] { pressButton<frmNagScreen2>("cmdClose"); })
                                   << ended << 1;
    QTest::newRow("Leaving: close box") << Start::Leaving << Event(closeBox<frmNagScreen2>) << ended << 1;
    // The link and the check box together leave the exit window up and the process running.
    QTest::newRow("Leaving: other-programs link keeps running")
        << Start::Leaving << Event([] {
               loadedForm<frmNagScreen2>()->lblGoToHome_Click();
               loadedForm<frmNagScreen2>()->Check1_Click();
           })
        << leftFromResult << 0;
}

void tst_Lifecycle::transitions()
{
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(States, after);
    QFETCH(int, processEnds);

    reach(start);
    // Clearing here means only the event's own effects are counted, not those of reaching the
    // start.
    seams->clear();
    event();
    processDeferredDeletes();

    QCOMPARE(describe(currentStates()), describe(after));
    QCOMPARE(seams->processEnds, processEnds);
    QVERIFY(seams->messages.isEmpty());
}

void tst_Lifecycle::aboutBoxChangesNoState()
{
    reach(Start::Result);
    const States before = currentStates();
    States during {};
    // The menu choice blocks while the box is up, so this zero timer runs inside the box's loop:
    // it reads the states while the box is showing, then closes it.
    QTimer::singleShot(0, this, [&during] {
        during = currentStates();
        if (QWidget *modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return); // OK is the default button
    });
    // Bounded: should the box never show, the timer above finds nothing and
    // the watchdog closes whatever is modal.
    const ModalWatchdog watchdog;
    chooseMenu<frmDisplay>("mnuAbout");
    processDeferredDeletes();

    // The about box is visible only while it runs; afterwards all four windows are as before.
    QCOMPARE(during.about, V);
    QCOMPARE(describe(currentStates()), describe(before));
}

namespace {

// A stand-in window whose unload step is counted, and may end the program
// from inside it as the exit window does.
struct CountedWindow {
    // A QPointer goes null once the widget is deleted, which is how the tests see that ending the
    // program deleted each window.
    QPointer<QWidget> window = new QWidget;
    int unloads = 0;
    bool endsProgram = false;

    void load()
    {
        window->show();
        // The unload step counts each call; with endsProgram set, it calls EndProgram from inside
        // the unload.
        Forms::registerLoaded(window, [this] {
            ++unloads;
            if (endsProgram)
                EndProgram();
        }, [] {});
    }
};

} // namespace

void tst_Lifecycle::endProgramRunsEachUnloadStepOnce()
{
    CountedWindow first;
    CountedWindow reentering;
    // The middle window re-enters EndProgram while it is unloading, yet every count must stay at 1
    // and the process must end once.
    reentering.endsProgram = true;
    CountedWindow last;
    for (CountedWindow *window : {&first, &reentering, &last})
        window->load();

    EndProgram();
    processDeferredDeletes();

    QCOMPARE(first.unloads, 1);
    QCOMPARE(reentering.unloads, 1);
    QCOMPARE(last.unloads, 1);
    QCOMPARE(seams->processEnds, 1);
    QVERIFY(Forms::loaded().isEmpty());
    QVERIFY(!first.window && !reentering.window && !last.window);
}

void tst_Lifecycle::unloadingWindowThatEndsProgramRunsItsStepOnce()
{
    // The exit window's close box: the unload comes first, EndProgram from
    // inside its step.
    CountedWindow other;
    CountedWindow ending;
    ending.endsProgram = true;
    other.load();
    ending.load();

    // Unloading first, with EndProgram called from inside the step, must still unload the other
    // window exactly once.
    Forms::unload(ending.window);
    processDeferredDeletes();

    QCOMPARE(ending.unloads, 1);
    QCOMPARE(other.unloads, 1);
    QCOMPARE(seams->processEnds, 1);
    QVERIFY(Forms::loaded().isEmpty());
}

void tst_Lifecycle::endProgramFromResultLeavesNothingOnScreen()
{
    reach(Start::Leaving); // the main window is still loaded, hidden
    QCOMPARE(formState<frmMain>(), H);
    pressButton<frmNagScreen2>("cmdClose");
    processDeferredDeletes();

    QCOMPARE(seams->processEnds, 1);
    QVERIFY(Forms::loaded().isEmpty());
    // Every top-level widget is checked, not only the four forms, and a visible one is named in
    // the failure.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void tst_Lifecycle::exitWindowCloseBoxEndsProgram()
{
    reach(Start::Leaving);
    closeBox<frmNagScreen2>();
    processDeferredDeletes();
    // All four windows are unloaded once the exit window's close box ends the program.
    QCOMPARE(describe(currentStates()), describe({N, N, N, N}));
    QCOMPARE(seams->processEnds, 1);
}

QTEST_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
