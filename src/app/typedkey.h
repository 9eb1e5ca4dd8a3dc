#pragma once

// What a key press types, as a text box's key filter sees it.

#include <optional>

class QKeyEvent;

// The character code a key press types. Ctrl with a letter types the control
// characters 1 to 26 (Ctrl+V is 22). Nothing for keys that type no character
// (arrows, Delete, Tab, Esc, Shift, ...), which the box or the window handle.
std::optional<char32_t> typedCharacter(const QKeyEvent *event);
