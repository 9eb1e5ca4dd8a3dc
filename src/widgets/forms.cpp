/*
 * Keeps the list of loaded windows, each with its unload step and a callback that clears the
 * window's form<T>() slot; unload and EndProgram take entries from it. A show is deferred: the
 * first show of a step queues a single call to settleShown, which then puts every window still
 * waiting on the screen. Hide takes a window out of that queue, so the last show or hide of a step
 * decides the result.
 */
#include "forms.h"

#include "accessibility.h"
#include "look.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>

#include <utility>

namespace {

struct LoadedForm {
    // Becomes null if the widget is destroyed elsewhere; unload then skips the hide and the
    // delete.
    QPointer<QWidget> window;
    std::function<void()> unloadStep;
    std::function<void()> forget;
};

QList<LoadedForm> &loadedList()
{
    static QList<LoadedForm> list;
    return list;
}

bool ending = false;

// Windows shown during the current step and not hidden again since, for
// settleShown() to put on the screen once the step is over.
QList<QPointer<QWidget>> &shownThisStep()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void settleShown()
{
    // The queue is emptied before anything is shown, so a show requested from inside this loop
    // starts a new step with its own queued call.
    const QList<QPointer<QWidget>> shown = std::exchange(shownThisStep(), {});
    for (const QPointer<QWidget> &window : shown) {
        if (!window)
            continue;
        window->show();
        Look::keepOnScreen(window);
        announceShown(window);
        window->raise();
        window->activateWindow();
    }
}

} // namespace

namespace Forms {

void registerLoaded(QWidget *window, std::function<void()> unloadStep, std::function<void()> forget)
{
    loadedList().append({window, std::move(unloadStep), std::move(forget)});
}

void unload(QWidget *window)
{
    QList<LoadedForm> &list = loadedList();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [window](const LoadedForm &entry) { return entry.window == window; });
    if (it == list.end())
        return;
    // Off the list before the unload step runs, so a step that ends the
    // program does not unload this window a second time.
    const LoadedForm entry = *it;
    list.erase(it);
    // The slot is cleared before the unload step runs, so loadedForm<T>() returns null from inside
    // that step.
    entry.forget();
    entry.unloadStep();
    if (entry.window) {
        hide(entry.window);
        // deleteLater lets the window outlive the handler that called unload, such as its own
        // closeEvent.
        entry.window->deleteLater();
    }
}

void closeEvent(QWidget *window, QCloseEvent *event)
{
    event->accept();
    unload(window);
}

void show(QWidget *window)
{
    if (shownThisStep().contains(window))
        return;
    // Only the first show of a step posts settleShown, so each step gets exactly one queued call.
    if (shownThisStep().isEmpty())
        QMetaObject::invokeMethod(qApp, settleShown, Qt::QueuedConnection);
    shownThisStep().append(window);
}

void hide(QWidget *window)
{
    shownThisStep().removeAll(window);
    window->hide();
}

bool isShown(const QWidget *window)
{
    return window->isVisible() || shownThisStep().contains(window);
}

QList<QWidget *> loaded()
{
    QList<QWidget *> windows;
    for (const LoadedForm &entry : loadedList())
        windows.append(entry.window);
    return windows;
}

bool isEnding()
{
    return ending;
}

} // namespace Forms

void EndProgram()
{
    if (ending)
        return;
    ending = true;
    // Each call to unload erases the front entry, so the loop always moves forward, even when an
    // unload step loads nothing new.
    while (!loadedList().isEmpty())
        Forms::unload(loadedList().constFirst().window);
    ending = false;
    Platform::endProcess();
}
