#pragma once

// The menu bar from the keyboard, as a screen reader user meets it.
// - Left and Right from an open menu onto a top-level entry that has no
//   menu of its own (Donate) keep the keys in the menu bar: Left and Right
//   go on moving, Enter or Space chooses the entry, Esc leaves the bar.
//   Without it they went to the window's controls while the entry stayed
//   highlighted.
// - The entry selected is said, greyed ones too, which the toolkit does not
//   tell; while the menu bar holds the keys, the toolkit's passing word
//   that the window's control has the focus is not passed on.
// - When the menu bar gives the keys back (a menu closed with Esc, or the
//   bar left), the control that has them is said again, so the next Esc is
//   heard as leaving the window.

class QMenuBar;

// Watches `bar` for as long as it exists. Call it once its menus are added.
void keepKeysInMenuBar(QMenuBar *bar);
