#pragma once

// Enter and Esc in a window whose Exit button is both its default and its
// cancel button. Qt has no default button outside dialogs, and a shortcut on
// these keys would take them from an open drop-down list, so the windows pass
// the keys that no child took to this function from keyPressEvent.

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Returns true when the key was used: Esc presses `exitButton`; Enter presses
// the button that has the focus, or `exitButton` when no button has it.
bool pressDefaultOrCancel(const QWidget *window, QKeyEvent *event, QAbstractButton *exitButton);
