/*
 * Maps unmodified Esc, Return and keypad Enter onto the window's buttons. Other keys and modified
 * keys are left to the caller.
 */
#include "defaultkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

bool pressDefaultOrCancel(const QWidget *window, QKeyEvent *event, QAbstractButton *exitButton)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        exitButton->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button that is disabled hands Enter to exitButton, so the key is never lost.
        if (auto *focused = qobject_cast<QAbstractButton *>(window->focusWidget()); focused && focused->isEnabled())
            focused->click();
        else
            exitButton->click();
        return true;
    default:
        return false;
    }
}
