#pragma once

// The window rules. Each window type exists at most once: form<T>() loads it
// on first use (its constructor is the load step) and leaves it hidden, and
// Forms::unload() runs its unload step and discards it. The loaded-window
// list is what EndProgram walks.
//
// A window class T provides `void formUnload()`, its unload step, and calls
// Forms::closeEvent() from its closeEvent() so that the close box unloads it.

#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;

enum class FormState { NotLoaded, Hidden, Visible };

namespace Forms {

void registerLoaded(QWidget *window, std::function<void()> unloadStep,
                    std::function<void()> forget);

// Runs the window's unload step once, takes it off the loaded-window list and
// discards it. A window that is not loaded is left alone.
void unload(QWidget *window);

// The close box or the system menu's Close: the window is unloaded.
void closeEvent(QWidget *window, QCloseEvent *event);

// Shows a loaded window as the one the user works in next. The show takes
// effect once the current step is over, and only if the step has not hidden
// the window again by then: the last show or hide of a step wins. Then the
// window is raised and takes the keyboard. A window shown and hidden within
// one step never reaches the window manager, which under load may map it
// late and keep it.
void show(QWidget *window);

// Hides a window now, and cancels a show of it still to come in this step.
void hide(QWidget *window);

// Shown, or to be shown when the current step is over.
bool isShown(const QWidget *window);

QList<QWidget *> loaded();

// True while EndProgram is unloading the windows.
bool isEnding();

template <class T>
QPointer<T> &slot()
{
    static QPointer<T> instance;
    return instance;
}

} // namespace Forms

template <class T>
T *form()
{
    QPointer<T> &instance = Forms::slot<T>();
    if (!instance) {
        T *window = new T;
        instance = window;
        Forms::registerLoaded(
            window, [window] { window->formUnload(); }, [] { Forms::slot<T>() = nullptr; });
    }
    return instance;
}

template <class T>
T *loadedForm()
{
    return Forms::slot<T>();
}

template <class T>
FormState formState()
{
    const T *window = loadedForm<T>();
    if (!window)
        return FormState::NotLoaded;
    return Forms::isShown(window) ? FormState::Visible : FormState::Hidden;
}

template <class T>
void unloadForm()
{
    if (T *window = loadedForm<T>())
        Forms::unload(window);
}

// Unloads every loaded window, each running its unload step, and ends the
// process. An unload step may call it again; that call returns at once and
// the first one finishes the work.
void EndProgram();
