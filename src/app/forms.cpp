/*
 * Keeps one process-wide list of loaded windows, each with an unload step and a forget callback.
 * registerLoaded adds an entry, and unload removes it. closeEvent accepts the close and unloads
 * the window. EndProgram unloads every entry, oldest first, then calls Platform::endProcess; its
 * ending flag, which isEnding reports, turns back nested calls.
 */
#include "forms.h"

#include "platform.h"

#include <QCloseEvent>

namespace {

struct LoadedForm {
    // A QPointer turns null when the window is destroyed elsewhere, so unload checks it before
    // hiding.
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
    // Forget runs before the unload step; hide and deleteLater run only after both.
    entry.forget();
    entry.unloadStep();
    if (entry.window) {
        entry.window->hide();
        // deleteLater defers deletion to the event loop, so a window can be unloaded from inside
        // its own handler, such as closeEvent.
        entry.window->deleteLater();
    }
}

void closeEvent(QWidget *window, QCloseEvent *event)
{
    event->accept();
    unload(window);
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
    // An EndProgram reached from an unload step returns at once.
    if (ending)
        return;
    ending = true;
    // Takes the first entry afresh on each pass, since an unload step may change the list.
    while (!loadedList().isEmpty())
        Forms::unload(loadedList().constFirst().window);
    ending = false;
    Platform::endProcess();
}
