#pragma once

// What a screen reader needs beyond what the toolkit tells it.
// - The drop-down lists read their value as text: the toolkit gives it only
//   as their name, which a screen reader replaces by the list's label, and
//   says nothing when the value changes (speakListValue).
// - The exit window is a window to a screen reader, not a bare container.
// - A window that comes up tells the screen reader that each of its
//   controls is showing now: one made while hidden would otherwise stay
//   "not showing" in the reader's memory (announceShown).

class QComboBox;
class QWidget;

// Installs the program's accessible interfaces; once, whoever calls first.
void installAccessibleInterfaces();

// The list tells a screen reader its new value each time it changes.
void speakListValue(QComboBox *list);

// Every showing control of `window` is announced as showing.
void announceShown(QWidget *window);
